// A server whose every answer the test gives, one request at a time, each as one event.
// It notes the statistics lines apart.
#pragma once

#include "Platform/Clock.h"
#include "Platform/network/Web.h"

#include <deque>
#include <gtest/gtest.h>

class Scripted_Web : public Web {
public:
    struct Call {
        Web_Request request;
        Web_Reply reply;
        QString value(const QString& key) const { return request.query.queryItemValue(key, QUrl::FullyDecoded); }
    };

    /// Statistics lines are only noted: nothing that sends them hears of an answer.
    void send(const Web_Request& request, Web_Reply reply) override {
        Call call{request, std::move(reply)};
        if (request.path == "/uploads/log_stats_1.8.4.php")
            statistics << call.value("UID") + " " + call.value("STRING");
        else
            calls.push_back(std::move(call));
    }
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
    QStringList statistics; ///< identifier, a space, and the line
    QStringList pages;

private:
    void answer(const std::function<void(const Web_Reply&)>& outcome) {
        if (calls.empty())
            return ADD_FAILURE() << "no call waits for an answer";
        const Call call = std::move(calls.front());
        calls.pop_front();
        outcome(call.reply);
        Clock::clock->end_event();
    }
};
