// A server whose every answer the test gives, one request at a time, each as one event.
#pragma once

#include "Platform/Clock.h"
#include "Platform/network/Web.h"

class Scripted_Web : public Web {
public:
    struct Call {
        Web_Request request;
        Web_Reply reply;
        QString value(const QString& key) const { return request.query.queryItemValue(key, QUrl::FullyDecoded); }
    };

    void send(const Web_Request& request, Web_Reply reply) override { calls.push_back({request, std::move(reply)}); }
    void open_page(const QString& path) override { pages << path; }
    void open_store_page() override { pages << "store"; }

    /// Each answers the oldest call still waiting.
    void complete(const QByteArray& body) {
        answer([&](const Web_Reply& reply) {
            if (reply.completed)
                reply.completed(body);
        });
    }
    void fail() {
        answer([](const Web_Reply& reply) {
            if (reply.transport_failure)
                reply.transport_failure();
        });
    }
    void refuse() {
        answer([](const Web_Reply& reply) {
            if (reply.security_refusal)
                reply.security_refusal();
        });
    }

    std::deque<Call> calls; ///< waiting, oldest first
    QStringList pages;

private:
    void answer(const std::function<void(const Web_Reply&)>& outcome) {
        const Call call = std::move(calls.front());
        calls.pop_front();
        outcome(call.reply);
        Clock::clock->end_event();
    }
};
