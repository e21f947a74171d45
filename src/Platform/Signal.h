// Typed signals. Listeners run in the order they connected; one may stop the delivery, and any of them may be
// disconnected, or the signal destroyed, while it is under way.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Keeps one listener connected for as long as it lives. It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        disconnect();
        alive_ = std::move(other.alive_);
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (const auto alive = std::exchange(alive_, nullptr))
            *alive = false;
    }
    bool connected() const { return alive_ != nullptr; }

private:
    std::shared_ptr<bool> alive_;
};

/// Connections that begin and end together.
class Connections {
public:
    void operator+=(Connection connection) { connections_.push_back(std::move(connection)); }
    void clear() { connections_.clear(); }
    bool empty() const { return connections_.empty(); }

private:
    std::vector<Connection> connections_;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnect_all(); }

    Connection connect(Listener listener) {
        const auto& slot = add(std::move(listener));
        return Connection({slot, &slot->alive});
    }

    /// Connects for the life of the signal: for an owner that listens to its own member.
    void listen(Listener listener) { add(std::move(listener)); }

    void disconnect_all() {
        if (!state_)
            return;
        for (const auto& slot : state_->listeners)
            slot->alive = false;
    }

    /// Keeps the delivery under way from reaching later listeners.
    void stop() {
        if (state_)
            state_->stopped = true;
    }

    void emit(Args... args) const {
        emit_while([] { return true; }, args...);
    }

    /// Delivers for as long as `go_on()` holds. Listeners connected meanwhile wait for the next delivery.
    template <class Condition>
    void emit_while(Condition go_on, Args... args) const {
        const auto state = state_;
        if (!state)
            return;
        const bool outer_stopped = std::exchange(state->stopped, false);
        ++state->depth;
        for (std::size_t i = 0, n = state->listeners.size(); i < n && !state->stopped && go_on(); ++i) {
            Slot& slot = *state->listeners[i];
            if (slot.alive)
                slot.listener(args...);
        }
        --state->depth;
        state->stopped = outer_stopped;
    }

private:
    struct Slot {
        Listener listener;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> listeners;
        int depth = 0; // deliveries under way; dead slots are swept only between them
        bool stopped = false;
    };

    const std::shared_ptr<Slot>& add(Listener listener) {
        if (!state_)
            state_ = std::make_shared<State>();
        auto& listeners = state_->listeners;
        if (state_->depth == 0 && listeners.size() == listeners.capacity())
            std::erase_if(listeners, [](const auto& slot) { return !slot->alive; });
        return listeners.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
    }

    std::shared_ptr<State> state_; // made with the first listener: most signals never get one
};
