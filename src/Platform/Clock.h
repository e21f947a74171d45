// The one timer queue. The window advances it with real time; a test advances it by hand.
#pragma once

#include "Platform/Handle.h"
#include "Platform/Signal.h"

#include <chrono>
#include <map>
#include <optional>

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Timer;

class Clock {
public:
    static inline Clock* clock = nullptr;

    ~Clock();

    Milliseconds now() const { return now_; }
    /// Moves time on, firing the timers that fall due in their order. Each tick is one event.
    void advance(Milliseconds time);
    /// Time until the next timer or deferred call, or none while nothing waits.
    std::optional<Milliseconds> time_to_next() const;

    /// Runs `call` once, after the event being handled has ended.
    void defer(std::function<void()> call);
    /// Ends an event: runs the deferred calls, then announces `event_ended`.
    void end_event();
    Signal<> event_ended;

private:
    friend class Timer;
    using Queue = std::multimap<Milliseconds, Timer*>;

    void fire(Timer& timer);

    Handle<Clock> handle_{clock, this};
    Milliseconds now_{0};
    Queue queue_;
    Timer* ticking_ = nullptr; // cleared if a listener resets or destroys that timer
    std::vector<std::function<void()>> deferred_;
};

/// Ticks every `interval` once started, and completes after `repeat_count` ticks (never, with 0).
class Timer {
public:
    explicit Timer(Milliseconds interval, int repeat_count = 0) : interval_(interval), repeat_count_(repeat_count) {}
    ~Timer() { reset(); }

    /// Does nothing while running. A timer that has completed counts afresh.
    void start();
    /// Stops, and forgets the ticks counted.
    void reset();
    void restart();
    bool running() const { return entry_.has_value(); }
    int current_count() const { return current_count_; }

    Signal<> tick;
    Signal<> complete;

private:
    friend class Clock;

    void schedule();
    void unschedule();
    bool finished() const { return repeat_count_ > 0 && current_count_ >= repeat_count_; }

    Milliseconds interval_;
    int repeat_count_;
    int current_count_ = 0;
    std::optional<Clock::Queue::iterator> entry_;
};
