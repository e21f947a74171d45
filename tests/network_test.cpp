#include "Platform/network/Network_Web.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

/// The loopback echo server, with a certificate of its own. It stops after `connections`, or a minute, or with the
/// test.
class Echo_Server {
public:
    explicit Echo_Server(int connections) {
        process_.start("/usr/bin/python3", {ECHO_SERVER, folder_.path(), QString::number(connections)});
        const QString first = next_line();
        if (first.startsWith("PORT "))
            port_ = first.mid(5).toInt();
    }
    ~Echo_Server() {
        process_.terminate();
        process_.waitForFinished();
    }

    bool started() const { return port_ > 0; }
    QUrl address() const { return QUrl(QString("https://127.0.0.1:%1/base/").arg(port_)); }
    QList<QSslCertificate> certificate() const { return QSslCertificate::fromPath(folder_.filePath("cert.pem")); }

    /// The next line the server prints, as it begins on a request: "GOT" and the path. Empty if none comes.
    QString next_line() {
        const QDeadlineTimer give_up(30'000);
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning && !give_up.hasExpired()) {
            QCoreApplication::processEvents();
            process_.waitForReadyRead(100);
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
};

struct Outcome {
    QString kind; ///< "completed", "transport failure", "security refusal" or "oversized"; empty while waiting
    QByteArray body;
    int events_ended_before = -1;
    std::chrono::steady_clock::time_point at;
};

struct Network : testing::Test {
    Web_Reply recording(Outcome& outcome) {
        const auto note = [this, &outcome](const QString& kind, const QByteArray& body = {}) {
            outcome = {kind, body, events_ended, std::chrono::steady_clock::now()};
        };
        return {.completed = [note](const QByteArray& body) { note("completed", body); },
                .transport_failure = [note] { note("transport failure"); },
                .security_refusal = [note] { note("security refusal"); },
                .oversized = [note] { note("oversized"); }};
    }

    /// Lets the network work until every outcome has come, or half a minute has gone by.
    static void wait_for(std::initializer_list<const Outcome*> outcomes) {
        const QDeadlineTimer give_up(30'000);
        while (std::ranges::any_of(outcomes, [](const Outcome* each) { return each->kind.isEmpty(); }) &&
               !give_up.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }

    static Web_Request get(const QString& path) {
        Web_Request request;
        request.path = path;
        return request;
    }

    static QJsonObject echo(const Outcome& outcome) { return QJsonDocument::fromJson(outcome.body).object(); }

    Clock clock;
    int events_ended = 0;
    Connection on_event_ended = clock.event_ended.connect([this] { ++events_ended; });
    QList<QUrl> opened;
    Web::Open_Url open = [this](const QUrl& url) {
        opened << url;
        return true;
    };
};

TEST_F(Network, QueriesArriveEncodedAndFailuresAreTold) {
    Echo_Server server(10); // Qt tries a dropped request once more
    ASSERT_TRUE(server.started());
    Network_Web web({.server = server.address(), .store = {}, .trusted = server.certificate()}, open);

    const QString awkward = QString::fromUtf8("Plan ä€ 100%41 a&b=c+d/e?.velbrim");
    Web_Request statistics = get("/uploads/log_stats_1.8.4.php");
    statistics.add_query("UID", "D_0123").add_query("STRING", "APP_STARTED, 4").add_query("FILE", awkward);
    Web_Request upload = get("/uploads/upload_1.8.4.php");
    upload.method = Web_Request::Method::post;
    upload.content_type = "multipart/form-data; boundary=abc";
    upload.headers = {{"Cache-Control", "no-cache"}};
    upload.body = QByteArray("\0\r\n--abc\xff", 10);
    Web_Request big = get("/big");
    big.max_reply_bytes = 1 << 20;

    Outcome stats_outcome, upload_outcome, error_outcome, dropped_outcome, big_outcome;
    web.send(statistics, recording(stats_outcome));
    web.send(upload, recording(upload_outcome));
    web.send(get("/fail/500"), recording(error_outcome));
    web.send(get("/fail/drop"), recording(dropped_outcome));
    web.send(big, recording(big_outcome));
    wait_for({&stats_outcome, &upload_outcome, &error_outcome, &dropped_outcome, &big_outcome});

    ASSERT_EQ(stats_outcome.kind, "completed") << stats_outcome.body.toStdString();
    EXPECT_EQ(echo(stats_outcome)["path"], "/base/uploads/log_stats_1.8.4.php");
    EXPECT_EQ(
        echo(stats_outcome)["query"],
        QJsonArray({QJsonArray{"UID", "D_0123"}, QJsonArray{"STRING", "APP_STARTED, 4"}, QJsonArray{"FILE", awkward}}));
    ASSERT_EQ(upload_outcome.kind, "completed");
    EXPECT_EQ(echo(upload_outcome)["method"], "POST");
    EXPECT_EQ(echo(upload_outcome)["content_type"], "multipart/form-data; boundary=abc");
    EXPECT_EQ(echo(upload_outcome)["cache_control"], QJsonArray{"no-cache"});
    EXPECT_EQ(echo(upload_outcome)["body_md5"],
              QString(QCryptographicHash::hash(upload.body, QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(error_outcome.kind, "transport failure");
    EXPECT_EQ(dropped_outcome.kind, "transport failure");
    EXPECT_EQ(big_outcome.kind, "oversized");
    // Each outcome is heard within an event of its own, which has ended before the next one is heard.
    std::vector<int> before;
    for (const Outcome* each : {&stats_outcome, &upload_outcome, &error_outcome, &dropped_outcome, &big_outcome})
        before.push_back(each->events_ended_before);
    std::ranges::sort(before);
    EXPECT_THAT(before, testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(events_ended, 5);

    // The system's authorities do not know the server's own certificate.
    Network_Web untrusting({.server = server.address(), .store = {}, .trusted = {}}, open);
    Outcome refused;
    untrusting.send(get("/uploads/get_files_1.8.4.php"), recording(refused));
    wait_for({&refused});
    EXPECT_EQ(refused.kind, "security refusal");
}

TEST_F(Network, RepliesThatAreNotWholeFilesAreNeverCompleted) {
    // Headers past the limit are oversized; on a busy machine the server may close before the client has counted
    // them, which is a transport failure, and no more a file than the other.
    const std::pair<const char*, const char*> cases[] = {
        {"headers", "oversized"},          // many headers, that alone are past the limit (the first two rows)
        {"wide", "oversized"},             // fewer and longer ones
        {"negative", "transport failure"}, // a length that cannot be read
        {"huge", "transport failure"},
        {"part", "transport failure"},  // a part that no one asked for
        {"short", "transport failure"}, // less than its stated length
        {"gzip", "oversized"},          // a short body that opens to a hundred times the limit
        {"deflate", "oversized"},
        {"chunks", "oversized"}, // chunks that never end
    };
    Echo_Server server(int(std::size(cases)));
    ASSERT_TRUE(server.started());
    Network_Web web({.server = server.address(), .store = {}, .trusted = server.certificate()}, open);
    std::vector<Outcome> outcomes(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        Web_Request request = get(QString("/hostile/") + cases[i].first);
        request.max_reply_bytes = 100'000;
        web.send(request, recording(outcomes[i]));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        wait_for({&outcomes[i]});
        const bool headers = i < 2;
        const bool cut_short = headers && outcomes[i].kind == "transport failure";
        if (!cut_short) {
            EXPECT_EQ(outcomes[i].kind, cases[i].second) << cases[i].first << ": " << outcomes[i].body.toStdString();
        }
    }
}

TEST_F(Network, HeadersAreCountedBeforeTheyAreKept) {
    // Each server goes on until the client has hung up, then tells how much it wrote. Past their bound, headers are
    // no reply, and no larger a file for that: the client stops reading them long before its limit for the body.
    const char* cases[] = {"flood", "line", "cookies"}; // 2 GB of headers, a line that never ends, 430 kB of cookies
    Echo_Server server(int(std::size(cases)));
    ASSERT_TRUE(server.started());
    Network_Web web({.server = server.address(), .store = {}, .trusted = server.certificate()}, open);
    for (const char* kind : cases) {
        Web_Request request = get(QString("/hostile/") + kind);
        request.max_reply_bytes = 64 << 20;
        Outcome outcome;
        web.send(request, recording(outcome));
        wait_for({&outcome});
        EXPECT_EQ(outcome.kind, "transport failure") << kind;
        EXPECT_EQ(server.next_line(), QString("GOT /base/hostile/") + kind);
        const QString wrote = server.next_line();
        ASSERT_TRUE(wrote.startsWith("WROTE ")) << kind;
        EXPECT_LT(wrote.mid(6).toLongLong(), 16 << 20) << kind;
    }
}

TEST_F(Network, AReplyThatTricklesFailsWithinItsTime) {
    // A second to connect or to stall, and for the whole a second more for the mebibyte that each may hold.
    const std::pair<const char*, const char*> cases[] = {
        {"/uploads/x", "completed"},            // a prompt reply is well within that
        {"/hostile/drip", "transport failure"}, // a byte every 0.2 s of a stated length
        {"/hostile/drip-chunked", "transport failure"},
        {"/hostile/slow", "transport failure"}, // 4 kB/s: no stall, but 100 kB take 25 s
    };
    Echo_Server server(int(std::size(cases)));
    ASSERT_TRUE(server.started());
    Network_Web web(
        {.server = server.address(), .store = {}, .trusted = server.certificate(), .time_out = 1s, .slowest = 1 << 20},
        open);
    std::vector<Outcome> outcomes(std::size(cases));
    const auto sent = std::chrono::steady_clock::now();
    for (size_t i = 0; i < std::size(cases); ++i) {
        Web_Request request = get(cases[i].first);
        request.max_reply_bytes = 1 << 20;
        web.send(request, recording(outcomes[i]));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        wait_for({&outcomes[i]});
        EXPECT_EQ(outcomes[i].kind, cases[i].second) << cases[i].first;
        EXPECT_LT(outcomes[i].at - sent, 10s) << cases[i].first; // the server would go on for a minute
    }
}

TEST_F(Network, AReplyStillUnderWayWhenTheWebGoesIsDropped) {
    Echo_Server server(1);
    ASSERT_TRUE(server.started());
    Outcome outcome;
    {
        Network_Web web({.server = server.address(), .store = {}, .trusted = server.certificate()}, open);
        web.send(get("/hold"), recording(outcome));
        ASSERT_EQ(server.next_line(), "GOT /base/hold");
    }
    ASSERT_EQ(server.next_line(), "SENT /hold");
    const QDeadlineTimer settle(200);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(outcome.kind, "");
    EXPECT_EQ(events_ended, 0);
}

TEST_F(Network, PagesOpenOnTheServerAndTheStoreOnlyWhenThereIsOne) {
    Network_Web web({.server = QUrl("https://example.org/app/"), .store = {}, .trusted = {}}, open);
    web.open_page("/instructions/instructions.html");
    web.open_store_page();
    Network_Web with_store(
        {.server = QUrl("https://example.org"), .store = QUrl("https://store.example/r"), .trusted = {}}, open);
    with_store.open_store_page();
    EXPECT_THAT(opened, testing::ElementsAre(QUrl("https://example.org/app/instructions/instructions.html"),
                                             QUrl("https://store.example/r")));
}

} // namespace
