/*
 * Drives the running app by taps and drags with the preferences screen open, and checks what
 * becomes of drawings, units and files. Small accessors reach the thumbnail strip, the file list
 * and the current drawing through the app's shared objects, so a check sees the state the last tap
 * left. The order of steps matters: a file's row is tapped before the button that acts on it, and
 * a note is closed with OK before the test goes on.
 */
#include "Actions/Drawing_Files.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/manager/Load_File_Prefs.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/prefs_subpanels/Prefs_Prefs.h"
#include "support/Running_App.h"

namespace {

struct Preferences : Running_App {
    Preferences() { tap(toolbar().prefs_button); }

    static Drawing& current() { return *Drawing::current_drawing; }
    static Thumbnail_Container& strip() { return Prefs_Prefs::prefs->thumbnail_panel.thumbnail_conatiner; }
    // The index counts open drawings and the strip is asked for the thumbnail by drawing, so a
    // deletion shifts which one an index means.
    static Thumbnail& thumbnail(int index) { return strip().thumbnail(*open_drawings().drawings()[index]); }
    static QStringList documents() { return Files::files->list(Folder::documents); }
    static double list_top() { return Load_File_Prefs::load_file_prefs->filename_container.thumbnail_shelf.y(); }
    /// The thumbnail's left and right edges on the strip that shows the shelf.
    static std::pair<double, double> on_strip(int index) {
        const double left = strip().from_stage(thumbnail(index).to_stage({0, 0})).x();
        return {left, left + Thumbnail::WIDTH};
    }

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
    // Three drawings are open and the first one goes. The wait lets the others slide up to slots
    // that start at 13 and lie 258 apart.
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
    // The shelf follows the finger 300 past its start and has to return; 300 the other way is
    // within its range, so the same wait must leave it there.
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
    // The units were changed after the scaling, yet one undo reaches the scaling, so the change of
    // units leaves no undo record.
    tap(toolbar().undo_button);
    EXPECT_EQ(wall.e->position(), QPointF(100, 50));
    EXPECT_EQ(current().units, Unit_System::METERS);
    EXPECT_EQ(current().grid_size, 25);
}

// Even a window that stands off its place on a wall that moved since it last carried it stays where it stands.
TEST_F(Preferences, AChangeOfUnitsMovesNothing) {
    Wall& wall = current().add<Wall>({0, 0}, {400, 0});
    const Window& window = current().add<Window>({100, 0}, {160, 0});
    wall.m_points.add_m_point(*window.s, 0.25);
    // A quarter of the wall is (100, 0), and (100, 2.5) once its end is at (400, 10). The window
    // stands at (100, 3), so carrying it again would show.
    window.s->move_to({100, 3});
    wall.e->set_position({400, 10});
    const auto records = [] {
        // The first record holds the drawing's own settings, units among them, and is bound to
        // change.
        QStringList records = drawing_text(current()).split("}{");
        records.removeFirst();
        return records;
    };
    const QStringList before = records();
    tap_text("METERS");
    EXPECT_EQ(records(), before);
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

    // The new name is taken already. Three files become two, and deleting the nameless one leaves
    // b.velbrim alone.
    rename("a.velbrim", "b");
    tap_text(".velbrim");
    tap_text("DELETE");
    EXPECT_THAT(documents(), testing::ElementsAre("b.velbrim"));
    tap_text("b.velbrim");
    tap_text("LOAD");
    EXPECT_EQ(current().name, "b.velbrim");
    EXPECT_EQ(app().current_mode, Mode::SELECT);
}

TEST_F(Preferences, ADrawingOpenedBeyondTheStripIsBroughtIntoView) {
    // With the first drawing this makes five; slot 4 starts at 13 + 4 * 258 = 1045, so the shelf
    // has to move.
    for (int i = 0; i < 4; ++i)
        tap_text("NEW");
    EXPECT_GE(on_strip(4).first, 0);
    EXPECT_LE(on_strip(4).second, 950);

    drag({400, 175}, {900, 175}); // back to the first slots, from the shelf's face
    wait(125ms);
    ASSERT_EQ(strip().thumbnail_shelf.x(), 0);
    tap_text("CLONE");
    EXPECT_LE(on_strip(5).second, 950);
    const double shelf_x = strip().thumbnail_shelf.x();
    tap(thumbnail(4).to_stage({5, 100})); // one partly in view stays where the finger is
    EXPECT_EQ(strip().thumbnail_shelf.x(), shelf_x);
    EXPECT_EQ(&current(), open_drawings().drawings()[4].get());
}

TEST_F(Preferences, ALoadRefusedForTooManyDrawingsSaysWhy) {
    ASSERT_TRUE(Files::files->write(Folder::documents, "a.velbrim", {}));
    while (!open_drawings().full())
        tap_text("NEW");
    notes.clear();
    tap_text("LOAD");
    tap_text("a.velbrim");
    tap_text("LOAD");
    EXPECT_THAT(notes, testing::ElementsAre("You can have a maximum of 20 drawings"));
    EXPECT_EQ(current().name, "Drawing_20.velbrim");
}

TEST_F(Preferences, AShorterFileListMovesOnlyAsFarAsItsNewEnd) {
    // Names padded to two digits sort in number order. A row takes 50, so the list's end goes from
    // -65 to -15, and then would be at 35, which is cut to 0.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(Files::files->write(Folder::documents, QString("plan %1.velbrim").arg(i, 2, 10, QChar('0')), {}));
    tap_text("LOAD");
    drag({500, 450}, {500, 50});
    ASSERT_EQ(list_top(), -65);
    tap_text("plan 10.velbrim");
    tap_text("DELETE");
    EXPECT_EQ(list_top(), -15) << "ten rows: the last one ends at the box's bottom";
    tap_text("plan 09.velbrim");
    tap_text("DELETE");
    EXPECT_EQ(list_top(), 0) << "nine rows fit, and the first one must not hide above the box";
}

} // namespace
