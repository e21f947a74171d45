/*
 * Starts the application on various devices and stage sizes and checks the profile, scale and
 * logical screen it settles on, and whether a workspace appears. restart gives the two size
 * notices that let the start go ahead at once; launch gives none, so a test can hold the start
 * back. Results are read from the preferences, the stage and the notes of the latest run.
 */
#include "Interface/Shelf.h"
#include "support/Running_App.h"

namespace {

using Start_Up = Running_App;
using enum Device_Profile;

QSize logical_screen() {
    return {prefs().SCREEN_WIDTH, prefs().SCREEN_HEIGHT};
}

} // namespace

TEST_F(Start_Up, TheDeviceDecidesProfileScaleAndLogicalScreen) {
    // Fractions are dropped: 2048 / 1.66666 is 1228.8 and gives 1228. The third device value
    // counts too: 1280 x 800 has scale 1 with 320, but with 480 the warning test below gets 640 x
    // 400.
    const std::tuple<Device, Device_Profile, double, QSize> cases[] = {
        {{}, WEB, 1, {1100, 700}},
        {{"iPhone OS iPad2,1"}, IPAD_STANDARD, 1, {1024, 768}},
        {{"iPhone OS iPad3,1"}, IPAD_RETINA, 2, {1024, 768}},
        {{"iPhone4,1", {640, 960}}, IPHONE, 1, {960, 640}},
        {{"Linux 3", {2048, 1536}, 320}, ANDROID, 1.66666, {1228, 921}},
        {{"Linux 3", {1800, 1080}, 320}, ANDROID, 1.66666, {1080, 648}},
        {{"Linux 3", {1920, 1080}, 480}, ANDROID, 1.66666, {1152, 648}},
        {{"Linux 3", {1280, 800}, 320}, ANDROID, 1, {1280, 800}},
        {{"Linux 3", {1281, 800}, 480}, ANDROID, 2, {640, 400}}};
    for (const auto& [device, os, scale, size] : cases) {
        SCOPED_TRACE(device.os.toStdString() + ' ' + std::to_string(device.resolution.width()));
        restart(device, {1100, 700});
        EXPECT_EQ(prefs().OS, os);
        EXPECT_EQ(prefs().touch_screen, os != WEB);
        EXPECT_EQ(app().root.scale_x(), scale);
        EXPECT_EQ(logical_screen(), size);
        stage().resize({1500, 900});
        // Only WEB follows the stage after the start; the other profiles keep their first logical
        // size.
        EXPECT_EQ(logical_screen(), os == WEB ? QSize(1500, 900) : size);
    }
}

TEST_F(Start_Up, WithoutASecondSizeNoticeItRunsAfterThreeSeconds) {
    launch({"iPad3"});
    stage().resize({2048, 1536});
    wait(2999ms);
    // One millisecond short of the three seconds, the device's own profile is not yet in force.
    EXPECT_EQ(prefs().OS, WEB);
    wait(1ms);
    EXPECT_EQ(logical_screen(), QSize(1024, 768));
}

TEST_F(Start_Up, NothingRunsWhileIdle) {
    wait(2s);
    EXPECT_EQ(Clock::clock->time_to_next(), std::nullopt);
}

TEST_F(Start_Up, ASmallScreenGetsAWarningAndNoWorkspace) {
    // The limits themselves pass; one less in either direction is refused.
    for (const auto& [size, accepted] : {std::pair{QSize(960, 540), true}, {{959, 540}, false}, {{960, 539}, false}}) {
        restart({}, size);
        EXPECT_EQ(Shelf::shelf != nullptr, accepted);
        EXPECT_EQ(notes.empty(), accepted);
    }

    // The stage is large enough, but scale 2 halves it, and it is the logical size that is judged.
    restart({"Linux", {1280, 800}, 480}, {1280, 800});
    const QString warning = "WARNING!!!!\nMinimum resolution required: 960 x 540\nYour resolution: 640 x 400\n"
                            "WARNING:This app will not function properly.";
    const Text_Node* label = find_text(warning);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->to_stage(label->bounds().topLeft()), QPointF(4, 4));
    // These strokes reach an application without a workspace, and the warning must outlast them
    // for tap_text to find its OK.
    drag({900, 600}, {1000, 700});
    double_tap({900, 600});
    tap_text("OK");
    EXPECT_FALSE(find_text(warning));
    EXPECT_EQ(app().current_mode, Mode::DRAW_WALL);
}
