// The maker's server as the rest of the program sees it: a request names a path on it, and one of three outcomes
// arrives later. Whether a real server or the stand-in inside the program answers is decided when the run is built.
#pragma once

#include "Platform/Handle.h"
#include "Platform/Signal.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

struct Web_Request {
    enum class Method { get, post };

    Method method = Method::get;
    QString path; ///< on the server, such as "/uploads/get_files_1.8.4.php"
    QUrlQuery query;
    QByteArray content_type; ///< of a post's body
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    qint64 max_reply_bytes = 4 << 20; ///< of headers and body; a longer reply is not read, and is `oversized`

    /// Appends `key=value`. The value is taken as it stands, a "%" in it included.
    Web_Request& add_query(const QString& key, const QString& value) {
        query.addQueryItem(key, QString(value).replace('%', "%25"));
        return *this;
    }
};

/// Exactly one of these runs, in a later event than the request, unless the replies are dropped first. A missing
/// one means the caller ignores it.
struct Web_Reply {
    std::function<void(const QByteArray& body)> completed;
    std::function<void()> transport_failure; ///< no connection, a time-out or a trickle, an error status, long headers
    std::function<void()> security_refusal;  ///< the secure connection could not be trusted
    std::function<void()> oversized;         ///< longer than `max_reply_bytes`; a transport failure where missing
    /// The stand-in could not keep an upload on this machine, for the reason given; a transport failure where missing.
    std::function<void(const QString& reason)> not_stored = {};

    /// What an oversized reply is told.
    const std::function<void()>& when_oversized() const { return oversized ? oversized : transport_failure; }
};

class Web {
public:
    static inline Web* web = nullptr;

    /// Opens an address in the browser or the file manager, or pretends to, in a test. False when no program took it.
    using Open_Url = std::function<bool(const QUrl& url)>;

    /// The addresses that the build was given; each is empty or an https address.
    static QUrl built_server_address();
    static QUrl built_store_address();
    /// The server the build names over HTTPS, or else the stand-in inside the program.
    static std::unique_ptr<Web> make_built(Open_Url open_url);

    Web() = default;
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;
    virtual ~Web() = default;

    virtual void send(const Web_Request& request, Web_Reply reply) = 0;
    /// Opens a page of the server in the browser.
    virtual void open_page(const QString& path) = 0;
    /// Opens the store's review page; does nothing where there is none.
    virtual void open_store_page() = 0;
    /// Forgets every reply still under way, unheard: the run that asked for them is ending.
    virtual void drop_replies() = 0;

    /// A page or folder that no program on the desktop would open.
    Signal<const QUrl&> open_failed;

protected:
    /// Opens the address, and tells of it when nothing could.
    void open(const Open_Url& open_url, const QUrl& url) {
        if (!open_url(url))
            open_failed.emit(url);
    }

private:
    Handle<Web> handle_{web, this};
};
