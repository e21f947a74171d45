/*
 * Keeps a time of its own that moves only in advance(). Timers wait in a map sorted by due time;
 * each one due is fired at exactly that time and followed by end_event(), which runs the deferred
 * calls. A timer's entry_ is its place in that map, so both change together.
 */
#include "Platform/Clock.h"

Clock::~Clock() {
    // Each reset() takes its timer out of the queue, so the loop ends and no timer keeps an entry
    // in a queue that is gone.
    while (!queue_.empty())
        queue_.begin()->second->reset();
}

void Clock::advance(Milliseconds time) {
    const Milliseconds until = now_ + time;
    if (!deferred_.empty())
        end_event();
    while (!queue_.empty() && queue_.begin()->first <= until) {
        // With a timer of 10 ms started at 0, advance(25ms) ticks at 10 and at 20, and time then
        // ends at 25.
        now_ = queue_.begin()->first;
        fire(*queue_.begin()->second);
        end_event();
    }
    now_ = std::max(now_, until);
}

void Clock::fire(Timer& timer) {
    timer.unschedule();
    ++timer.current_count_;
    if (!timer.finished())
        timer.schedule();
    ticking_ = &timer;
    timer.tick.emit();
    // A tick listener may have destroyed the timer. ticking_ is then null, and the test stops
    // before it touches the timer.
    if (std::exchange(ticking_, nullptr) && timer.finished())
        timer.complete.emit();
}

std::optional<Milliseconds> Clock::time_to_next() const {
    if (!deferred_.empty())
        return 0ms;
    if (queue_.empty())
        return {};
    return queue_.begin()->first - now_;
}

void Clock::defer(std::function<void()> call) {
    deferred_.push_back(std::move(call));
}

void Clock::end_event() {
    // A deferred call may defer another. That one runs in the next round, still before
    // event_ended.
    while (!deferred_.empty())
        for (const auto& call : std::exchange(deferred_, {}))
            call();
    event_ended.emit();
}

void Timer::start() {
    if (running())
        return;
    current_count_ = 0;
    schedule();
}

void Timer::reset() {
    unschedule();
    current_count_ = 0;
    if (Clock::clock && Clock::clock->ticking_ == this)
        Clock::clock->ticking_ = nullptr;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::schedule() {
    // With no interval at all, a repeating timer would keep time from moving on.
    entry_ = Clock::clock->queue_.emplace(Clock::clock->now_ + std::max(interval_, 1ms), this);
}

void Timer::unschedule() {
    if (const auto entry = std::exchange(entry_, std::nullopt))
        Clock::clock->queue_.erase(*entry);
}
