#include "Data/Open_Drawings.h"
#include "Data/elements/Wall.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/prefs_subpanels/Prefs_Prefs.h"
#include "support/Running_App.h"

namespace {

struct Preferences : Running_App {
    Preferences() { tap(toolbar().prefs_button); }

    static Drawing& current() { return *Drawing::current_drawing; }
    static Thumbnail_Container& strip() { return Prefs_Prefs::prefs->thumbnail_panel.thumbnail_conatiner; }
    static Thumbnail& thumbnail(int index) { return strip().thumbnail(*open_drawings().drawings()[index]); }
    static QStringList documents() { return Files::files->list(Folder::documents); }

    void rename(const QString& name, const QString& text) {
        tap_text(name);
        tap_text("RENAME");
        Filename_Input_Panel::filename_input_panel->input.set_text(text);
        tap(Filename_Input_Panel::filename_input_panel->ok_button);
    }
};

TEST_F(Preferences, ThumbnailsSwitchDrawingsAndCloseRanks) {
    tap_text("NEW");
    tap_text("CLONE");
    tap(thumbnail(0));
    EXPECT_EQ(current().name, "Drawing_1.velbrim");
    tap_text("DELETE");
    tap_text("OK");
    wait(250ms);
    EXPECT_EQ(current().name, "Drawing_2.velbrim");
    EXPECT_EQ(thumbnail(0).position(), QPointF(13, 20));
    EXPECT_EQ(thumbnail(1).position(), QPointF(271, 20));

    EXPECT_EQ(pixel(thumbnail(1).to_stage({50, 50})), 0x333388u);
    tap_text("Light");
    EXPECT_EQ(pixel(thumbnail(1).to_stage({50, 50})), 0xFBFBF8u);
}

TEST_F(Preferences, ShelfEasesBackOnlyFromBeyondItsEnds) {
    drag({400, 260}, {700, 260});
    EXPECT_EQ(strip().thumbnail_shelf.x(), 300);
    wait(125ms);
    EXPECT_EQ(strip().thumbnail_shelf.x(), 0);
    drag({700, 260}, {400, 260});
    wait(125ms);
    EXPECT_EQ(strip().thumbnail_shelf.x(), -300);
}

TEST_F(Preferences, ScaleIsUndoneButUnitsAreNot) {
    const Wall& wall = current().add<Wall>({0, 0}, {100, 50});
    tap_text("2X");
    EXPECT_EQ(wall.e->position(), QPointF(200, 100));
    tap_text("METERS");
    EXPECT_THAT(notes, testing::ElementsAre("WARNING:\nImperial to Metric scale conversion not 1:1"));
    tap_text("OK");
    tap_text("DONE");
    tap(toolbar().undo_button);
    EXPECT_EQ(wall.e->position(), QPointF(100, 50));
    EXPECT_EQ(current().units, Unit_System::METERS);
    EXPECT_EQ(current().grid_size, 25);
}

TEST_F(Preferences, FileScreenRenamesDeletesAndLoads) {
    for (const char* name : {".velbrim", "a.velbrim", "b.velbrim"})
        ASSERT_TRUE(Files::files->write(Folder::documents, name, {}));
    tap_text("LOAD");
    for (const char* refused : {"", "../c"}) {
        rename("a.velbrim", refused);
        tap_text("OK");
    }
    EXPECT_EQ(notes.size(), 2);
    drag(centre_of(*find_text("a.velbrim")), centre_of(*find_text("DELETE")));
    EXPECT_EQ(documents().size(), 3);

    rename("a.velbrim", "b");
    tap_text(".velbrim");
    tap_text("DELETE");
    EXPECT_THAT(documents(), testing::ElementsAre("b.velbrim"));
    tap_text("b.velbrim");
    tap_text("LOAD");
    EXPECT_EQ(current().name, "b.velbrim");
    EXPECT_EQ(app().current_mode, Mode::SELECT);
}

} // namespace
