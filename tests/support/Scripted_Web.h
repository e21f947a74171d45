// The maker's server as a test plays it: it keeps every request, and the test says how each one ends.
#pragma once

#include "Platform/Clock.h"
#include "Platform/network/Web.h"

#include <deque>

class Scripted_Web : public Web {
public:
    struct Call {
        Web_Request request;
        Web_Reply reply;
    };

    void send(const Web_Request& request, Web_Reply reply) override { calls.push_back({request, std::move(reply)}); }
    void open_page(const QString& path) override { pages << path; }
    void open_store_page() override { pages << "store"; }
    void drop_replies() override { calls.clear(); }

    /// The requests to that path, in the order sent.
    std::vector<Call*> to(const QString& path) {
        std::vector<Call*> found;
        for (Call& call : calls)
            if (call.request.path == path)
                found.push_back(&call);
        return found;
    }

    // Each ends the call as one event of its own, as the network would.
    static void complete(Call& call, const QByteArray& body = {}) { answer(call.reply.completed, body); }
    static void fail(Call& call) { answer(call.reply.transport_failure); }
    static void refuse(Call& call) { answer(call.reply.security_refusal); }
    static void overflow(Call& call) { answer(call.reply.when_oversized()); }

    std::deque<Call> calls; ///< a deque, so that a call stays where it is while its answer sends more
    QStringList pages;

private:
    template <class Outcome, class... Arguments>
    static void answer(const Outcome& outcome, const Arguments&... arguments) {
        // A copy, because what the answer does may end the call it came from.
        if (const Outcome run = outcome)
            run(arguments...);
        Clock::clock->end_event();
    }
};
