/*
 * Drives libcurl's multi interface from Qt events. Through `Callbacks` libcurl names the sockets
 * and the time-out it waits for, which become notifiers and `timer_`. When one of these fires,
 * `act` lets libcurl work, and libcurl feeds headers and body to the `Transfer`. `act` then passes
 * each finished exchange to `finish`, which takes it out of `transfers_` and calls its `done`.
 * That map owns an exchange from a successful `start` until `finish` or `cancel_all`.
 */
#include "Platform/network/Https_Client.h"

#include <QSocketNotifier>

#include <curl/curl.h>

#include <climits>

// One exchange and what libcurl points into while it runs. The easy handle keeps this object's
// address for its callbacks, hence no copying and a place on the heap that does not move.
struct Https_Client::Transfer {
    CURL* easy = curl_easy_init();
    curl_slist* header_lines = nullptr;
    QByteArray url, body; // the library reads them while it works
    qint64 max_bytes = 0;
    qint64 header_bytes = 0;
    bool oversized = false;
    Reply reply;
    std::function<void(Reply)> done;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes before the header list, which libcurl does not copy. It must have left
        // the multi handle by then, as `finish` and `cancel_all` see to.
        curl_easy_cleanup(easy);
        curl_slist_free_all(header_lines);
    }

    /// What the body may still take, once the headers so far are counted.
    qint64 room() const { return max_bytes - header_bytes - reply.body.size(); }

    /// Each returns the bytes taken; fewer than came stops the exchange.
    size_t take_header(const char* data, size_t size);
    size_t take_body(const char* data, size_t size);

    void set_up(Request&& request);
};

// `toLongLong` alone would also take a sign or surrounding spaces, so the digit check rules out
// `+5`; a number past the 64-bit range passes that check and fails the reading.
std::optional<qint64> Https_Client::length_in(const QByteArray& text) {
    const bool digits = !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    bool read = false;
    const qint64 length = text.toLongLong(&read);
    return digits && read ? std::optional(length) : std::nullopt;
}

std::optional<QByteArray> Https_Client::Reply::header(const QByteArray& name) const {
    std::optional<QByteArray> values;
    for (const auto& [each, value] : headers)
        if (each.compare(name, Qt::CaseInsensitive) == 0)
            values = values ? *values + ", " + value : value;
    return values;
}

// Gets one header line at a time, status line included. The count is not set back when a new
// response begins, so interim responses use up the same bounds. Passing `max_bytes` marks the
// exchange `oversized`; passing only MAX_HEADER_BYTES stops it without the mark, which
// `outcome_of` turns into a transport failure.
size_t Https_Client::Transfer::take_header(const char* data, size_t size) {
    header_bytes += qint64(size);
    if (room() < 0) {
        oversized = true;
        return 0;
    }
    if (header_bytes > MAX_HEADER_BYTES)
        return 0;
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.startsWith("HTTP/")) { // a response begins, the last one after any "100 Continue"
        reply.headers.clear();
        return size;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return size;
    const QByteArray name = line.left(colon).trimmed(), value = line.mid(colon + 1).trimmed();
    // A stated length past the room is refused before its body comes.
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0 && length_in(value).value_or(0) > room()) {
        // With `max_bytes` at 1000 and 200 header bytes so far, the room is 800: a stated length
        // of 900 ends here, one of 800 goes on.
        oversized = true;
        return 0;
    }
    reply.headers.append({name, value});
    return size;
}

size_t Https_Client::Transfer::take_body(const char* data, size_t size) {
    if (qint64(size) > room()) {
        oversized = true;
        return 0;
    }
    // Grown by doubling as far as the room and no further, so that what is kept stays within the limit.
    QByteArray& kept = reply.body;
    // Say the body may reach 100 KiB. With 40 kept in a capacity of 40 and 10 arriving, 80 are
    // reserved; with 80 kept and 10 more, doubling would give 160 and the room holds it to 100.
    const qint64 needed = kept.size() + qint64(size);
    if (needed > kept.capacity())
        kept.reserve(qsizetype(std::min(kept.size() + room(), std::max<qint64>(needed, 2 * kept.capacity()))));
    kept.append(data, qsizetype(size));
    return size;
}

/// The library's calls into the client.
struct Https_Client::Callbacks {
    static size_t header(char* data, size_t size, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->take_header(data, size * count);
    }

    static size_t body(char* data, size_t size, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->take_body(data, size * count);
    }

    // Called by libcurl when what it waits for on a socket changes. CURL_POLL_REMOVE matches
    // neither test below, so both notifiers are let go before the entry that holds their pointers
    // is erased.
    static int socket(CURL*, curl_socket_t socket, int what, void* client_data, void*) {
        Https_Client& client = *static_cast<Https_Client*>(client_data);
        Watch& watch = client.watches_[socket];
        want(client, watch.read, socket, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT,
             CURL_CSELECT_IN);
        want(client, watch.write, socket, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT,
             CURL_CSELECT_OUT);
        if (what == CURL_POLL_REMOVE)
            client.watches_.erase(socket);
        return 0;
    }

    // libcurl keeps one time-out for the whole multi handle, and a negative value cancels it. Zero
    // means at once, yet still goes through the event loop, since libcurl must not be called to
    // act from within its own callback.
    static int timer(CURLM*, long milliseconds, void* client_data) {
        QTimer& timer = static_cast<Https_Client*>(client_data)->timer_;
        if (milliseconds < 0)
            timer.stop();
        else
            timer.start(int(std::min<long>(milliseconds, INT_MAX)));
        return 0;
    }

    /// A notifier no longer wanted may be the one whose signal is being handled, so it is only deleted later.
    static void want(Https_Client& client, QSocketNotifier*& notifier, curl_socket_t socket, QSocketNotifier::Type type,
                     bool wanted, int events) {
        if (wanted == (notifier != nullptr))
            return;
        if (wanted) {
            notifier = new QSocketNotifier(socket, type, &client.context_);
            QObject::connect(notifier, &QSocketNotifier::activated, &client.context_,
                             [&client, socket, events] { client.act(socket, events); });
        } else {
            // Disabled at once, because it lives on until the event loop deletes it and must not
            // call `act` in the meantime.
            notifier->setEnabled(false);
            notifier->deleteLater();
            notifier = nullptr;
        }
    }
};

void Https_Client::Transfer::set_up(Request&& request) {
    url = request.url.toEncoded();
    // libcurl does not copy what CURLOPT_POSTFIELDS points to, so the body moves into the transfer
    // and lives as long as the handle.
    body = std::move(request.body);
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    // Only https, and no redirection followed: a 3xx is a status like any other that is not a success.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROXY, ""); // none, whatever the environment says
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (request.trusted) {
        QByteArray authorities;
        for (const QSslCertificate& certificate : *request.trusted)
            authorities += certificate.toPem();
        // Copied, because `authorities` ends with this block while the handle goes on.
        curl_blob blob{authorities.data(), size_t(authorities.size()), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }

    // libcurl counts this limit in whole seconds, so 1500 ms rounds up to 2. The least is 1,
    // because 0 would switch the check for slow transfers off.
    const auto seconds = [](Milliseconds time) { return long(std::max<qint64>(1, (time.count() + 999) / 1000)); };
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.stall.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, SLOWEST_BYTES_A_SECOND);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds(request.stall));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.whole.count()));

    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Callbacks::header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Callbacks::body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    for (const auto& [name, value] : request.headers)
        header_lines = curl_slist_append(header_lines, (name + ": " + value).constData());
    header_lines = curl_slist_append(header_lines, "Expect:"); // the body follows at once, without asking first
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_lines);
    if (request.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size stated, libcurl does not measure the body as a C string, which would end
        // it at a zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
    }
}

Https_Client::Https_Client() {
    [[maybe_unused]] static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Callbacks::socket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &Callbacks::timer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

Https_Client::~Https_Client() {
    cancel_all();
    curl_multi_cleanup(multi_);
}

void Https_Client::start(Request request, std::function<void(Reply)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->max_bytes = request.max_bytes;
    transfer->done = std::move(done);
    CURL* easy = transfer->easy;
    if (easy) {
        transfer->set_up(std::move(request));
        // Adding the handle only makes libcurl ask for a time-out through `Callbacks::timer`. The
        // exchange begins when that fires, so `done` cannot run in here.
        if (curl_multi_add_handle(multi_, easy) == CURLM_OK) {
            transfers_.emplace(easy, std::move(transfer));
            return;
        }
    }
    // The library could not take it: a transport failure, told later as any other, unless cancelled first.
    QTimer::singleShot(0, &context_, [this, generation = generation_, done = std::move(transfer->done)] {
        // This failure is not in `transfers_`, so `cancel_all` cannot drop it there. Queued at
        // generation 3, it finds 4 after a cancellation and stays untold.
        if (generation == generation_)
            done(Reply{});
    });
}

void Https_Client::cancel_all() {
    ++generation_;
    // The old map lives until the loop ends, so each handle leaves the multi handle before its
    // `Transfer` cleans it up.
    for (auto& [easy, transfer] : std::exchange(transfers_, {}))
        curl_multi_remove_handle(multi_, easy);
}

void Https_Client::act(int socket, int events) {
    int running = 0;
    curl_multi_socket_action(multi_, socket, events, &running);
    int left = 0;
    // Removing the handle in `finish` makes the message invalid, so its handle and result are
    // passed by value and the message is not touched again.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE)
            finish(message->easy_handle, message->data.result);
}

namespace {

Https_Client::Reply::Outcome outcome_of(CURLcode result, bool oversized) {
    using Outcome = Https_Client::Reply::Outcome;
    // Tested first: a callback that refuses bytes makes libcurl report a write error, which would
    // otherwise count as a transport failure.
    if (oversized)
        return Outcome::oversized;
    switch (result) {
    case CURLE_OK:
        return Outcome::received;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return Outcome::security_refusal;
    default: // headers past their bound, a time-out, a short body, a dropped connection...
        return Outcome::transport_failure;
    }
}

} // namespace

void Https_Client::finish(void* easy, int result) {
    auto node = transfers_.extract(easy);
    curl_multi_remove_handle(multi_, easy);
    if (node.empty())
        return;
    Transfer& transfer = *node.mapped();
    Reply reply;
    reply.outcome = outcome_of(CURLcode(result), transfer.oversized);
    if (reply.outcome == Reply::Outcome::received) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = int(status);
        reply.headers = std::move(transfer.reply.headers);
        reply.body = std::move(transfer.reply.body);
    }
    // `done` is moved out and the transfer destroyed before the call, so that `done` may start or
    // cancel exchanges without meeting this one. The status has to be read before that, while the
    // handle exists.
    const std::function<void(Reply)> done = std::move(transfer.done);
    node = {};
    done(std::move(reply));
}
