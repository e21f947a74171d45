/*
 * Drives the Clock by hand with advance(), so that timers and deferred calls run without real
 * waiting and their order can be read from a log.
 */
#include "Platform/Clock.h"

#include <gmock/gmock.h>

TEST(Clock, TimersFireInOrderAtTheirOwnTimesAndThenNothingWaits) {
    Clock clock;
    std::string log;
    const auto record = [&](const char* name) {
        return [&, name] { log += name + std::to_string(clock.now().count()) + ' '; };
    };
    Timer fast(10ms, 3), slow(25ms, 1);
    fast.tick.listen(record("f"));
    fast.complete.listen(record("done"));
    slow.tick.listen(record("s"));
    slow.start();
    fast.start();
    clock.advance(9ms);
    // Starting a running timer changes nothing: its tick is still due at 10 ms, not 19.
    fast.start();
    EXPECT_EQ(clock.time_to_next(), 1ms);
    clock.advance(1s);
    EXPECT_EQ(log, "f10 f20 s25 f30 done30 ");
    EXPECT_EQ(clock.time_to_next(), std::nullopt);
}

TEST(Clock, RestartPostponesAndResetCancels) {
    Clock clock;
    Timer timer(600ms);
    timer.start();
    clock.advance(599ms);
    timer.restart();
    clock.advance(599ms);
    EXPECT_EQ(timer.current_count(), 0);
    // 1201 ms complete 1800 since the restart, so ticks fall at 600, 1200 and 1800.
    clock.advance(1201ms);
    EXPECT_EQ(timer.current_count(), 3);
    timer.reset();
    clock.advance(1s);
    EXPECT_EQ(timer.current_count(), 0);
}

TEST(Clock, ATickMayDestroyItsOwnTimerAndAnotherThatIsDue) {
    Clock clock;
    auto first = std::make_unique<Timer>(5ms, 1), second = std::make_unique<Timer>(5ms, 1);
    // Both are due at 5 ms; the second must not fire once destroyed.
    first->tick.listen([&] { first.reset(), second.reset(); });
    second->tick.listen([] { ADD_FAILURE(); });
    first->start();
    second->start();
    clock.advance(5ms);
    EXPECT_FALSE(first);
}

TEST(Clock, DeferredCallsAndThoseTheyDeferRunBeforeTheEventEnds) {
    Clock clock;
    std::string log;
    clock.event_ended.listen([&] { log += '.'; });
    clock.defer([&] {
        // Queued behind the running call, so b follows a, and both precede event_ended.
        clock.defer([&] { log += 'b'; });
        log += 'a';
    });
    EXPECT_EQ(clock.time_to_next(), 0ms);
    clock.advance(0ms);
    EXPECT_EQ(log, "ab.");
}
