/*
 * Checks the size limits on one file, on all drawings open together and on what undo keeps. Most
 * tests write a generated file into the documents folder, open it so that it becomes the current
 * drawing, and then try a stroke, a copy, another load or a symbol. A refusal must give its reason
 * in `notes`, and the tests look at what it leaves unchanged. Files near the limit in values are
 * built from the program's own count of a small probe file, not from numbers fixed here.
 */
#include "Actions/Drawing_Files.h"
#include "Actions/Symbol_Prototype.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "support/Running_App.h"

namespace {

using testing::IsEmpty;

const QString TOO_LARGE = "That would make the drawing too large to open again,\nso it was not done.";

/// Drawings whose one label is long enough to bring their file within a few values of the limit.
class Budget : public Running_App {
protected:
    static Drawing& plan() { return *Drawing::current_drawing; }
    static void put(const QString& name, const QByteArray& text) {
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(Files::files->write(Folder::documents, name, text));
    }
    /// A free path of `commands` and a label of `characters`.
    static QByteArray plan_of(qsizetype commands, qsizetype characters) {
        // Each command after the first adds five values, its own number and four coordinates, and
        // each character of the label adds one. plan_leaving depends on these two step sizes.
        return R"({"drawing_globals":true}{"type":512,"name":"Free_1","s_x":0,"s_y":0,"e_x":0,"e_y":0,)"
               R"("draw_commands":[4)" +
               QByteArray(",5").repeated(commands - 1) + R"(],"draw_coords":[0,0,0,0)" +
               QByteArray(",0,0,1,1").repeated(commands - 1) +
               R"(]}{"type":64,"name":"Text_2","s_x":0,"s_y":0,"e_x":0,"e_y":0,"text":")" +
               QByteArray(characters, 'a') + "\"}";
    }
    /// A plan that, once opened, asks `spare` values less than a file may.
    static QByteArray plan_leaving(qsizetype spare) {
        put("probe.velbrim", plan_of(2, 1)); // an empty label would be given a text
        EXPECT_TRUE(load_drawing("probe.velbrim"));
        // What the probe already costs, with its header and positions, comes off the limit, so
        // only the rest has to be filled.
        const qsizetype more = File_Limits::VALUES - plan().exact_file_cost().values - spare;
        open_drawings().delete_drawing(plan());
        // Commands fill the bulk in fives and the label takes the remainder. With 12 values to
        // fill, 12 / 5 gives two more commands for ten values and 12 % 5 gives two more
        // characters.
        return plan_of(2 + more / 5, 1 + more % 5);
    }
    void draw_wall() {
        app().current_mode = Mode::DRAW_WALL;
        press(plan().to_stage({0, 100}));
        move(plan().to_stage({200, 100}));
        release();
    }
};

TEST_F(Budget, AnEditThatWouldMakeTheFileTooLargeIsRefusedAndAPlanAtTheLimitOpensAgain) {
    // Ten values are fewer than the record of a wall needs, so the stroke below cannot fit.
    put("full.velbrim", plan_leaving(10));
    ASSERT_TRUE(load_drawing("full.velbrim"));
    EXPECT_EQ(plan().exact_file_cost().values, File_Limits::VALUES - 10);
    const std::vector<Undo::Kind> before = plan().undo.kinds();

    draw_wall();
    EXPECT_THAT(elements_of<Wall>(), IsEmpty());
    EXPECT_EQ(notes.back(), TOO_LARGE);
    EXPECT_EQ(plan().undo.kinds(), before) << "nothing to undo or redo";
    EXPECT_FALSE(plan().undo.redo());

    // The first element is the path, which holds nearly all the values of the file, so a copy of
    // it is far beyond the ten that are left.
    plan().lines.front()->select();
    notes.clear();
    EXPECT_FALSE(clone_current_element(10));
    EXPECT_EQ(notes, QStringList{TOO_LARGE});
    EXPECT_EQ(plan().lines.size(), 2);

    ASSERT_TRUE(write_drawing(plan()));
    open_drawings().delete_drawing(plan());
    ASSERT_TRUE(load_drawing("full.velbrim"));
    ASSERT_EQ(plan().lines.size(), 2);
    EXPECT_EQ(plan().exact_file_cost().values, File_Limits::VALUES - 10) << "saved and opened again whole";
}

TEST_F(Budget, ADrawingWithAsManyElementsAsAFileMayHoldTakesNoStroke) {
    QByteArray lines = R"({"drawing_globals":true})";
    for (int i = 1; i < File_Limits::RECORDS; ++i)
        lines += QString(R"({"type":1,"s_x":%1,"s_y":%2,"e_x":%3,"e_y":%2})")
                     .arg(i % 400 * 5)
                     .arg(i / 400 * 5)
                     .arg(i % 400 * 5 + 3)
                     .toUtf8();
    put("many.velbrim", lines);
    ASSERT_TRUE(load_drawing("many.velbrim"));
    app().current_mode = Mode::DRAW_WALL;
    press(plan().to_stage({0, 100}));
    EXPECT_EQ(notes.back(), TOO_LARGE) << "said at the press";
    // The refused press also ends the drawing mode, so the move and release that follow must not
    // make a wall.
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    move(plan().to_stage({200, 100}));
    release();
    EXPECT_THAT(elements_of<Wall>(), IsEmpty());
}

TEST_F(Budget, WhatIsAssumedOfARecordReadIsNoLessThanItsRecordWrittenAgain) {
    // Records that leave out most keys, and then the same plan as the program writes it.
    QByteArray walls = R"({"drawing_globals":true})";
    for (int i = 0; i < 3; ++i)
        walls += QString(R"({"type":8,"name":"Wall_%1","s_x":%2,"s_y":0,"e_x":%3,"e_y":5})")
                     .arg(i)
                     .arg(10 * i)
                     .arg(10 * i + 7)
                     .toUtf8();
    put("compact.velbrim", walls);
    for (const bool compact : {true, false}) {
        ASSERT_TRUE(load_drawing("compact.velbrim"));
        // The assumed cost may be higher than the exact one but never lower, or a drawing could
        // pass the limit without being noticed.
        const Cost assumed = plan().file_cost(), exact = plan().exact_file_cost();
        EXPECT_GE(assumed.values, exact.values);
        EXPECT_GE(assumed.bytes, exact.bytes);
        if (compact) {
            EXPECT_GT(assumed.bytes, exact.bytes) << "assumed, not written again to count it";
        }
        EXPECT_EQ(assumed.records, exact.records);
        // Replaces the compact file, so the second pass loads the records with all their keys.
        ASSERT_TRUE(write_drawing(plan()));
    }
}

TEST_F(Budget, NothingOpensBeyondWhatAllOpenDrawingsMayHoldTogether) {
    put("full.velbrim", plan_leaving(0));
    put("small.velbrim", R"({"type":64,"s_x":0,"s_y":0,"e_x":0,"e_y":0,"text":")" + QByteArray(100, 'a') + "\"}");
    // Taken before the load, because plan() follows whichever drawing is current. Closing this one
    // later leaves only full drawings to be counted.
    Drawing& empty = plan();
    ASSERT_TRUE(load_drawing("full.velbrim"));
    open_drawings().delete_drawing(empty);
    ASSERT_TRUE(load_drawing("full.velbrim")) << "two files at their limit may be open together";
    Drawing* const before = &plan();
    const std::size_t open_before = open_drawings().drawings().size();

    EXPECT_FALSE(load_drawing("small.velbrim"));
    EXPECT_EQ(notes.back(), "Too much is open at once to open\nsmall.velbrim\nClose a drawing first.");
    EXPECT_FALSE(clone_drawing(plan()));
    EXPECT_EQ(notes.back(), "Too much is open at once to open\na copy of\nfull.velbrim\nClose a drawing first.");
    EXPECT_EQ(&plan(), before);
    EXPECT_EQ(open_drawings().drawings().size(), open_before);

    open_drawings().delete_drawing(plan());
    EXPECT_TRUE(load_drawing("small.velbrim")) << "once a drawing is closed";
}

TEST_F(Budget, WhereWhatUndoKeepsHoldsTheRoomTheMessageSaysSoAndWhatFreesIt) {
    // A path of some 3 million values, copied and the copy undone until what undo keeps leaves no room for another.
    put("path.velbrim", plan_of(600'000, 1));
    Drawing& empty = plan();
    ASSERT_TRUE(load_drawing("path.velbrim"));
    open_drawings().delete_drawing(empty);
    const auto copy = [] {
        plan().lines.front()->select();
        return clone_current_element(10);
    };
    int copies = 0;
    // Each round undoes its copy, so the drawing stays at two elements while undo holds on to
    // another 600,000 x 5 = 3 million values. The loop normally ends when a copy is refused; the
    // ten only stops it if none is.
    for (; copies < 10 && copy(); ++copies)
        ASSERT_TRUE(plan().undo.undo());
    EXPECT_GE(copies, 3);
    EXPECT_EQ(open_drawings().drawings().size(), 1);
    EXPECT_EQ(notes.back(),
              "Too much is open at once for that.\nMost of the room is held by the undo of\npath.velbrim,\n"
              "which keeps all that was deleted or undone there.\n"
              "Save it, CLEAR it and LOAD it again to free that.");

    ASSERT_TRUE(write_drawing(plan()));
    open_drawings().clear_drawing(plan());
    ASSERT_TRUE(load_drawing("path.velbrim"));
    EXPECT_TRUE(copy()) << "as the message said";
}

TEST_F(Budget, NoCustomSymbolIsKeptThatItsFileCouldNotOpen) {
    // Moved by a long offset, each short number of the path comes out long in drawing space.
    const int commands = 1'100'000;
    // Each further command takes ten characters here. In drawing space a coordinate of 0 becomes
    // 0.123456789012345, seventeen characters instead of one, so the same path written as a symbol
    // is several times longer.
    const QByteArray path = R"({"drawing_globals":true}{"type":512,"name":"Free_1","s_x":0,"s_y":0,"e_x":0,"e_y":0,)"
                            R"("x":0.123456789012345,"y":0.123456789012345,"draw_commands":[4)" +
                            QByteArray(",5").repeated(commands - 1) + R"(],"draw_coords":[0,0,0,0)" +
                            QByteArray(",0,0,1,1").repeated(commands - 1) + "]}";
    put("long.velbrim", path);
    ASSERT_TRUE(load_drawing("long.velbrim"));
    // The drawing itself is within the limit, so the refusal below can only come from the symbol's
    // longer text.
    ASSERT_LE(plan().exact_file_cost().bytes, File_Limits::BYTES);
    notes.clear();
    EXPECT_EQ(Symbol_Prototype::capture(plan()), std::nullopt);
    EXPECT_EQ(notes, QStringList{"The symbol would be too large to open again, so it was not kept."});
}

} // namespace
