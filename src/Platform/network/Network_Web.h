// The maker's server over HTTPS. Each reply is handled as one event of the clock; a reply still under way when the run
// ends, or when this object goes, is dropped unheard.
#pragma once

#include "Platform/Clock.h"
#include "Platform/network/Web.h"

#include <QNetworkAccessManager>
#include <QSslCertificate>

class QNetworkReply;

class Network_Web : public Web {
public:
    struct Settings {
        QUrl server = built_server_address(); ///< https; a path in it prefixes every request's path
        QUrl store = built_store_address();   ///< the review page; none when empty
        /// Replaces the system's certificate authorities when given.
        std::optional<QList<QSslCertificate>> trusted;
        Milliseconds time_out = 30s; ///< without a byte moving
    };

    Network_Web(Settings settings, Open_Url open_url);
    ~Network_Web() override;

    void send(const Web_Request& request, Web_Reply reply) override;
    void open_page(const QString& path) override;
    void open_store_page() override;
    void drop_replies() override;

private:
    struct Pending {
        Web_Reply reply;
        qint64 max_bytes;            ///< of headers and body together
        bool asked_for_part = false; ///< the request named a range, so a partial reply is one
        qint64 header_bytes = 0;
        bool refused = false, oversized = false;
    };

    QUrl address(const QString& path) const;
    /// Stops the reply once its headers and `body_bytes` are past its limit.
    void limit(QNetworkReply* network_reply, Pending& pending, qint64 body_bytes);
    void finish(QNetworkReply* network_reply);

    Settings settings_;
    Open_Url open_url_;
    QNetworkAccessManager manager_;
    std::map<QNetworkReply*, Pending> pending_;
};
