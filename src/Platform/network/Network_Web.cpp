#include "Platform/network/Network_Web.h"

#include <QNetworkReply>
#include <QSslConfiguration>

namespace {

/// Every byte but the unreserved ones percent-encoded, the comma and the space included.
QByteArray encoded(const QUrlQuery& query) {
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

/// The headers as they came, each line with its ": " and line break.
qint64 header_bytes(const QNetworkReply& network_reply) {
    qint64 bytes = 0;
    for (const auto& [name, value] : network_reply.rawHeaderPairs())
        bytes += name.size() + value.size() + 4;
    return bytes;
}

/// Qt keeps no header at all of a reply whose headers are past its own limits, and then reads the body without its
/// length; such headers are past ours too. Every server sends some header, a length if nothing else.
bool headers_dropped(const QNetworkReply& network_reply) {
    return network_reply.rawHeaderPairs().isEmpty() &&
           network_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

/// The stated length, when it is one: digits only, and within range. Qt reads "-5" or a number past 64 bits as no
/// length at all, and would then take whatever came as the whole body.
std::optional<qint64> stated_length(const QNetworkReply& network_reply) {
    const QByteArray text = network_reply.rawHeader("Content-Length").trimmed();
    const bool digits = !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    bool read = false;
    const qint64 length = text.toLongLong(&read);
    return digits && read ? std::optional(length) : std::nullopt;
}

/// Whether the body is all that the headers promised. A compressed body is checked by its decompression instead.
bool is_whole(const QNetworkReply& network_reply, const QByteArray& body) {
    if (!network_reply.hasRawHeader("Content-Length"))
        return true;
    const auto length = stated_length(network_reply);
    if (!length)
        return false;
    const QByteArray coding = network_reply.rawHeader("Content-Encoding").trimmed().toLower();
    return (!coding.isEmpty() && coding != "identity") || body.size() == *length;
}

} // namespace

Network_Web::Network_Web(Settings settings, Open_Url open_url)
    : settings_(std::move(settings)), open_url_(std::move(open_url)) {
    manager_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

Network_Web::~Network_Web() {
    drop_replies();
}

void Network_Web::drop_replies() {
    for (auto& [network_reply, pending] : std::exchange(pending_, {})) {
        network_reply->disconnect();
        network_reply->abort();
    }
}

QUrl Network_Web::address(const QString& path) const {
    QUrl url = settings_.server;
    QString base = url.path();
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

    QNetworkRequest network_request(url);
    network_request.setTransferTimeout(int(settings_.time_out.count()));
    if (settings_.trusted) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(*settings_.trusted);
        network_request.setSslConfiguration(tls);
    }
    for (const auto& [name, value] : request.headers)
        network_request.setRawHeader(name, value);
    if (!request.content_type.isEmpty())
        network_request.setHeader(QNetworkRequest::ContentTypeHeader, request.content_type);

    QNetworkReply* network_reply = request.method == Web_Request::Method::post
                                       ? manager_.post(network_request, request.body)
                                       : manager_.get(network_request);
    const bool asked_for_part = std::ranges::any_of(
        request.headers, [](const auto& header) { return header.first.compare("Range", Qt::CaseInsensitive) == 0; });
    pending_.emplace(network_reply, Pending{std::move(reply), request.max_reply_bytes, asked_for_part});

    // Not ignoring the errors makes the handshake fail; this only tells why it did.
    QObject::connect(network_reply, &QNetworkReply::sslErrors, &manager_, [this, network_reply] {
        if (const auto found = pending_.find(network_reply); found != pending_.end())
            found->second.refused = true;
    });
    QObject::connect(network_reply, &QNetworkReply::metaDataChanged, &manager_, [this, network_reply] {
        if (const auto found = pending_.find(network_reply); found != pending_.end()) {
            Pending& pending = found->second;
            pending.header_bytes = header_bytes(*network_reply);
            limit(network_reply, pending, headers_dropped(*network_reply) ? pending.max_bytes + 1 : 0);
        }
    });
    QObject::connect(network_reply, &QNetworkReply::downloadProgress, &manager_,
                     [this, network_reply](qint64 received, qint64 total) {
                         if (const auto found = pending_.find(network_reply); found != pending_.end())
                             limit(network_reply, found->second, std::max(received, total));
                     });
    QObject::connect(network_reply, &QNetworkReply::finished, &manager_,
                     [this, network_reply] { finish(network_reply); });
}

void Network_Web::limit(QNetworkReply* network_reply, Pending& pending, qint64 body_bytes) {
    if (pending.oversized || pending.header_bytes + body_bytes <= pending.max_bytes)
        return;
    pending.oversized = true;
    network_reply->abort();
}

void Network_Web::finish(QNetworkReply* network_reply) {
    auto node = pending_.extract(network_reply);
    network_reply->deleteLater();
    if (node.empty())
        return;
    const Pending& pending = node.mapped();
    const int status = network_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body =
        pending.oversized || network_reply->error() != QNetworkReply::NoError ? QByteArray() : network_reply->readAll();

    const Web_Reply& reply = pending.reply;
    if (pending.refused || network_reply->error() == QNetworkReply::SslHandshakeFailedError) {
        if (reply.security_refusal)
            reply.security_refusal();
    } else if (pending.oversized || pending.header_bytes + body.size() > pending.max_bytes) {
        if (reply.when_oversized())
            reply.when_oversized()();
    } else if (network_reply->error() != QNetworkReply::NoError || !is_success(status, pending.asked_for_part) ||
               !is_whole(*network_reply, body)) {
        if (reply.transport_failure)
            reply.transport_failure();
    } else if (reply.completed) {
        reply.completed(body);
    }
    Clock::clock->end_event();
}

void Network_Web::open_page(const QString& path) {
    open(open_url_, address(path));
}

void Network_Web::open_store_page() {
    if (!settings_.store.isEmpty())
        open(open_url_, settings_.store);
}
