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

bool is_success(int status) {
    return status >= 200 && status < 300;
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
    pending_.emplace(network_reply, Pending{std::move(reply), request.max_reply_bytes});

    // Not ignoring the errors makes the handshake fail; this only tells why it did.
    QObject::connect(network_reply, &QNetworkReply::sslErrors, &manager_, [this, network_reply] {
        if (const auto found = pending_.find(network_reply); found != pending_.end())
            found->second.refused = true;
    });
    QObject::connect(network_reply, &QNetworkReply::downloadProgress, &manager_,
                     [this, network_reply](qint64 received, qint64 total) {
                         const auto found = pending_.find(network_reply);
                         if (found == pending_.end())
                             return;
                         if (std::max(received, total) > found->second.max_bytes) {
                             found->second.oversized = true;
                             network_reply->abort();
                         }
                     });
    QObject::connect(network_reply, &QNetworkReply::finished, &manager_,
                     [this, network_reply] { finish(network_reply); });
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
    } else if (pending.oversized || body.size() > pending.max_bytes) {
        if (reply.when_oversized())
            reply.when_oversized()();
    } else if (network_reply->error() != QNetworkReply::NoError || !is_success(status)) {
        if (reply.transport_failure)
            reply.transport_failure();
    } else if (reply.completed) {
        reply.completed(body);
    }
    Clock::clock->end_event();
}

void Network_Web::open_page(const QString& path) {
    open_url_(address(path));
}

void Network_Web::open_store_page() {
    if (!settings_.store.isEmpty())
        open_url_(settings_.store);
}
