// The maker's server over HTTPS. Each reply is handled as one event of the clock; a reply still under way when the run
// ends, or when this object goes, is dropped unheard.
#pragma once

#include "Platform/Clock.h"
#include "Platform/network/Https_Client.h"
#include "Platform/network/Web.h"

#include <QSslCertificate>

class Network_Web : public Web {
public:
    struct Settings {
        QUrl server = built_server_address(); ///< https; a path in it prefixes every request's path
        QUrl store = built_store_address();   ///< the review page; none when empty
        /// Replaces the system's certificate authorities when given.
        std::optional<QList<QSslCertificate>> trusted;
        Milliseconds time_out = 30s; ///< to connect, and the longest a reply may stall
        /// The slowest that a whole exchange may be, in bytes a second: it has `time_out` and the time that its request
        /// and the most that its reply may hold take at this speed.
        qint64 slowest = 64 << 10;
    };

    Network_Web(Settings settings, Open_Url open_url);
    ~Network_Web() override;

    void send(const Web_Request& request, Web_Reply reply) override;
    void open_page(const QString& path) override;
    void open_store_page() override;
    void drop_replies() override;

private:
    QUrl address(const QString& path) const;

    Settings settings_;
    Open_Url open_url_;
    Https_Client client_;
};
