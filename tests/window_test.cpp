// The window around a bare stage, fed with the system's own events.
#include "Platform/Main_Window.h"
#include "Platform/display/Stage.h"

#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Records what reaches the stage when a real window gets system events: presses, releases and
// double clicks by name in log, pinches multiplied into zoom, and size notices counted. The
// listeners are attached before the window is shown, so the notices sent on opening are counted
// too.
class Window : public testing::Test {
protected:
    Window() {
        stage.resized.listen([this] { ++resizes; });
        stage.pinch.listen([this](double factor) { zoom *= factor; });
        for (const auto& [signal, name] : {std::pair{&Node_Events::press, "press"},
                                           {&Node_Events::release, "release"},
                                           {&Node_Events::double_click, "double"}})
            (stage.events().*signal).listen([this, name](Pointer_Event&) { log.push_back(name); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The returned sequence sends its event when it is destroyed, at the end of the statement.
    // Fingers chained in one statement therefore arrive together, and separate statements are
    // separate events.
    auto touch() { return QTest::touchEvent(window.windowHandle(), screen.get()); }
    /// The window looks at the stage after every input.
    void nudge() { QTest::mouseMove(window.windowHandle(), {500, 500 + ++nudges}); }
    void type(std::string_view keys) {
        for (const char key : keys)
            QTest::keyClick(window.windowHandle(), key);
    }

    // Members are destroyed in reverse order, so the window goes while the stage and the clock
    // still exist.
    Clock clock;
    Stage stage;
    Main_Window window;
    std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};
    std::vector<std::string> log;
    // nudges keeps growing so that each nudge moves the mouse to a new place: y is 501, then 502.
    int resizes = 0, nudges = 0;
    double zoom = 1;
};

} // namespace

TEST_F(Window, OpensWithTwoNoticesAndFollowsResizes) {
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(stage.size(), QSize(1024, 768));
    window.resize(800, 600);
    EXPECT_EQ(stage.size(), QSize(800, 600));
}

TEST_F(Window, MouseAndFingerGiveTheSameDoubleTap) {
    const auto double_tap = ElementsAre("press", "release", "press", "release", "double");
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, {50, 50});
    // Taking the log also empties it, so the finger taps are judged alone.
    EXPECT_THAT(std::exchange(log, {}), double_tap);
    // The second tap lands 8 across and 5 down from the first, about 9.4 away, and must still
    // count as the same spot.
    for (const QPoint at : {QPoint(50, 50), QPoint(58, 55)}) {
        touch().press(0, at);
        touch().release(0, at);
    }
    EXPECT_THAT(log, double_tap);
}

TEST_F(Window, TwoFingersPinchOnlyWhileGesturesAreOn) {
    // Off comes first because zoom is never reset: it has to stay 1 in the first pass and reach 2
    // in the second, when the fingers go from 100 to 200 apart.
    for (const bool enabled : {false, true}) {
        stage.gestures_enabled = enabled;
        touch().press(0, {100, 100});
        // Finger 0 is named again at its old place so that the event carries both fingers.
        touch().move(0, {100, 100}).press(1, {200, 100});
        touch().move(0, {100, 100}).move(1, {300, 100});
        touch().release(0, {100, 100}).release(1, {300, 100});
        EXPECT_DOUBLE_EQ(zoom, enabled ? 2 : 1);
        // The second finger leaves no press or release of its own, with gestures on or off.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("press", "release"));
        touch().press(0, {600, 600}); // far away, so that the next press is no second tap
        touch().release(0, {600, 600});
        log.clear();
    }
}

TEST_F(Window, ClosingCanBeRefusedButQuittingCannot) {
    stage.close_requested.listen([](bool& allowed) { allowed = false; });
    window.close();
    EXPECT_TRUE(window.isVisible());
    // The listener that refuses is still attached, so quitting has to get past it.
    stage.quit();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, EditorsComeAndGoWithTheirFields) {
    for (const auto lines : {Text_Input::Lines::one, Text_Input::Lines::many}) {
        Text_Input field({200, 100}, {}, 0, 0, lines);
        field.set_text("old");
        stage.add_child(field);
        // With the old text selected, typing replaces it; the nudge lets the window put its editor
        // over the focused field before the keys arrive.
        field.focus(), field.select_all(), nudge();
        type("new");
        EXPECT_EQ(field.text().toStdString(), "new");

        Node cover;
        // The shape covers the whole 200 x 100 field, and the editor has to give way, or it would
        // show above the cover.
        cover.graphics.fill(Shapes::rect({0, 0, 300, 300}), {});
        stage.add_child(cover), nudge();
        EXPECT_EQ(window.childAt(50, 50), nullptr);
        cover.remove_from_parent(), nudge();
        EXPECT_NE(window.childAt(50, 50), nullptr);
    }
    // Field and cover ended with the loop body; the window notices at its next look and must leave
    // no editor behind.
    nudge();
    EXPECT_EQ(window.childAt(50, 50), nullptr);
}
