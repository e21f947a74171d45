/*
 * Turns a `Web_Request` into one bounded HTTPS exchange, and its outcome into at most one call on
 * the `Web_Reply`. `send` builds the address, the query and the time limits and hands them to
 * `client_`; when the exchange ends, `tell` chooses the handler, and then the clock's event is
 * ended. Pages for the user do not pass through the client: their addresses go to `open_url_`.
 */
#include "Platform/network/Network_Web.h"

namespace {

/// Every byte but the unreserved ones percent-encoded, the comma and the space included.
QByteArray encoded(const QUrlQuery& query) {
    // Decoded first and then encoded, so that nothing is encoded twice: a value `a,b c` comes out
    // as `a%2Cb%20c`.
    QByteArray text;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!text.isEmpty())
            text += '&';
        text += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return text;
}

/// A part of a file is only what a request asks for with a range.
bool is_success(int status, bool asked_for_part) {
    return status >= 200 && status < 300 && (status != 206 || asked_for_part);
}

/// Whether the body is all that the headers promised. A compressed body is checked by its decompression instead.
bool is_whole(const Https_Client::Reply& got) {
    const std::optional<QByteArray> stated = got.header("Content-Length");
    if (!stated)
        return true;
    // Repeated lengths arrive joined, such as `5, 5`, which is not all digits, so the body does
    // not count as whole.
    const std::optional<qint64> length = Https_Client::length_in(*stated);
    if (!length)
        return false;
    const QByteArray coding = got.header("Content-Encoding").value_or("").toLower();
    return (!coding.isEmpty() && coding != "identity") || got.body.size() == *length;
}

// A 404, a 206 that no range asked for and a body shorter than stated all end as transport
// failures. A security refusal or an oversized reply without a handler of its own stays silent and
// does not fall through to that one.
void tell(const Web_Reply& reply, const Https_Client::Reply& got, bool asked_for_part) {
    using Outcome = Https_Client::Reply::Outcome;
    if (got.outcome == Outcome::security_refusal) {
        if (reply.security_refusal)
            reply.security_refusal();
    } else if (got.outcome == Outcome::oversized) {
        if (reply.when_oversized())
            reply.when_oversized()();
    } else if (got.outcome == Outcome::received && is_success(got.status, asked_for_part) && is_whole(got)) {
        if (reply.completed)
            reply.completed(got.body);
    } else if (reply.transport_failure) {
        reply.transport_failure();
    }
}

} // namespace

Network_Web::Network_Web(Settings settings, Open_Url open_url)
    : settings_(std::move(settings)), open_url_(std::move(open_url)) {}

Network_Web::~Network_Web() {
    drop_replies();
}

void Network_Web::drop_replies() {
    client_.cancel_all();
}

QUrl Network_Web::address(const QString& path) const {
    QUrl url = settings_.server;
    QString base = url.path();
    // A server path `/base/` and a request path `/x` give `/base/x`, so `path` must bring its own
    // leading slash.
    while (base.endsWith('/'))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

void Network_Web::send(const Web_Request& request, Web_Reply reply) {
    QUrl url = address(request.path);
    if (url.scheme() != "https")
        return Clock::clock->defer([reply = std::move(reply)] {
            if (reply.transport_failure)
                reply.transport_failure();
        });
    url.setQuery(QString::fromLatin1(encoded(request.query)), QUrl::StrictMode);

    // `whole` adds to `time_out` the time that the request's body and the largest reply take at
    // `slowest`: no body and 4 MiB at 64 KiB a second make 64 s, so 94 s with a `time_out` of 30
    // s.
    Https_Client::Request exchange{.url = url,
                                   .post = request.method == Web_Request::Method::post,
                                   .headers = request.headers,
                                   .body = request.body,
                                   .trusted = settings_.trusted,
                                   .max_bytes = request.max_reply_bytes,
                                   .stall = settings_.time_out,
                                   .whole = settings_.time_out +
                                            Milliseconds((request.body.size() + request.max_reply_bytes) * 1000 /
                                                         std::max<qint64>(1, settings_.slowest))};
    if (!request.content_type.isEmpty())
        exchange.headers.append({"Content-Type", request.content_type});
    // Worked out now and captured by value, because the reply comes after `send` has returned,
    // when `request` may be gone.
    const bool asked_for_part = std::ranges::any_of(
        request.headers, [](const auto& header) { return header.first.compare("Range", Qt::CaseInsensitive) == 0; });
    client_.start(std::move(exchange), [reply = std::move(reply), asked_for_part](const Https_Client::Reply& got) {
        tell(reply, got, asked_for_part);
        Clock::clock->end_event();
    });
}

void Network_Web::open_page(const QString& path) {
    open(open_url_, address(path));
}

void Network_Web::open_store_page() {
    if (!settings_.store.isEmpty())
        open(open_url_, settings_.store);
}
