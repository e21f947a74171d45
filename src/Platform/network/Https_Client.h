// HTTPS exchanges over libcurl, run by the Qt event loop of the thread that made the client. Each is bounded before
// it starts, in what it keeps and in how long it takes, so that no server can make one cost more than it may hold:
// header bytes are counted as they come, before they are kept, and the body after its decompression. Qt's own client
// keeps a reply's headers whole, however long they run, before anything can count them.
#pragma once

#include "Platform/Clock.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

class QSocketNotifier;

class Https_Client {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    /// The most that the headers of one reply may run to, all lines together; more is a transport failure.
    static constexpr qint64 MAX_HEADER_BYTES = 256 << 10;
    /// The slowest rate: a reply that moves slower than this for `Request::stall` on end has stalled.
    static constexpr long SLOWEST_BYTES_A_SECOND = 1024;

    struct Request {
        QUrl url; ///< https; any other scheme is a transport failure
        bool post = false;
        Headers headers;
        QByteArray body; ///< of a post
        /// Replaces the system's certificate authorities when given.
        std::optional<QList<QSslCertificate>> trusted;
        qint64 max_bytes = 4 << 20; ///< of headers and body together; more is `oversized`
        Milliseconds stall = 30s;   ///< to connect, and the longest a reply may move slower than the slowest rate
        Milliseconds whole = 60s;   ///< for the whole exchange, from the request to the last byte of its reply
    };

    struct Reply {
        enum class Outcome { received, transport_failure, security_refusal, oversized };

        Outcome outcome = Outcome::transport_failure;
        int status = 0;  ///< of a received reply
        Headers headers; ///< of a received reply, as they came
        QByteArray body; ///< of a received reply, decompressed

        /// The values of a header, joined by ", " where it came more than once; none where it did not come.
        std::optional<QByteArray> header(const QByteArray& name) const;
    };

    /// A stated length, when it is one: digits only, and within range.
    static std::optional<qint64> length_in(const QByteArray& text);

    Https_Client();
    Https_Client(const Https_Client&) = delete;
    Https_Client& operator=(const Https_Client&) = delete;
    /// Drops every exchange still under way, unheard.
    ~Https_Client();

    /// `done` runs once, from the event loop, never within this call; it may start or cancel exchanges.
    void start(Request request, std::function<void(Reply)> done);
    /// Forgets every exchange still under way; none of their `done` runs.
    void cancel_all();

private:
    struct Transfer;
    /// What the library waits for on one socket; a notifier that is no longer wanted is deleted later.
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };
    struct Callbacks;
    friend Callbacks;

    /// Tells the library that a socket is ready, or that its time has come, then hands over what has finished.
    void act(int socket, int events);
    void finish(void* easy, int result);

    void* multi_; ///< the library's handle of all exchanges under way
    QObject context_;
    QTimer timer_;
    std::map<int, Watch> watches_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    int generation_ = 0; ///< counts the cancellations, so that a failure told later is not told after one
};
