/*
 * Checks that a delivery holds up when listeners connect, disconnect, stop, emit again or destroy
 * the signal from inside it.
 */
#include "Platform/Signal.h"

#include <gmock/gmock.h>

TEST(Signal, ListenersMayComeAndGoDuringADelivery) {
    Signal<> signal;
    std::string heard;
    Connection a, b, c, d;
    // b is cut before its turn and d comes too late for this delivery, so the first emit gives
    // "ac" and the second adds "cd".
    a = signal.connect([&] {
        a.disconnect();
        b.disconnect();
        d = signal.connect([&] { heard += 'd'; });
        heard += 'a';
    });
    b = signal.connect([&] { heard += 'b'; });
    c = signal.connect([&] { heard += 'c'; });
    signal.emit();
    EXPECT_EQ(heard, "ac");
    signal.emit();
    EXPECT_EQ(heard, "accd");
}

TEST(Signal, StopEndsOnlyTheDeliveryUnderWay) {
    Signal<int> signal;
    std::vector<int> heard;
    // The nested emit of 2 is stopped before the second listener hears it; the outer delivery of 1
    // goes on.
    signal.listen([&](int value) { value == 1 ? signal.emit(2) : value == 2 ? signal.stop() : void(); });
    signal.listen([&](int value) { heard.push_back(value); });
    signal.emit(1);
    signal.emit(3);
    EXPECT_THAT(heard, testing::ElementsAre(1, 3));
}

TEST(Signal, MayBeDestroyedByItsListenerAndOutlivedByItsConnections) {
    auto signal = std::make_unique<Signal<>>();
    Connections connections;
    // The signal dies within its own emit, so the second listener must not run, and the
    // connections are released after it has gone.
    connections += signal->connect([&] { signal.reset(); });
    connections += signal->connect([] { ADD_FAILURE(); });
    signal->emit();
}
