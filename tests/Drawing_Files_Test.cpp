/*
 * Checks how drawings are written to files and read back, and what is refused on the way. The
 * tests build a drawing from elements or from raw record text, pass it through saving and loading,
 * and compare the result with the file, the messages in `notes` and the state of the drawing.
 * Several look at what must stay untouched after a failure: the current drawing, the files on the
 * disk and the mark that says the work is saved. Loading makes the opened drawing current, so
 * plan() means a different object before and after it. The last test needs no running program and
 * checks only how the cost of a record is counted.
 */
#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Actions/Symbol_Prototype.h"
#include "Data/Open_Drawings.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Dashed_Line.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Door.h"
#include "Data/elements/Freehand.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Quarter_Arc.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "Interface/Drawing_Questions.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/boxes/Note_Panel.h"
#include "Platform/media/Deflate.h"
#include "support/Running_App.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The start has fractions so that a test can see them cut off toward zero: it is read as (10, -3).
const QByteArray A_LINE = R"({"type":1,"s_x":10.75,"s_y":-3.5,"e_x":90,"e_y":0})";

class Drawing_Files : public Running_App {
protected:
    static Drawing& plan() { return *Drawing::current_drawing; }
    static QString file(const QString& name) {
        // A missing file reads as an empty text, so comparing with this cannot tell the two apart.
        return QString::fromUtf8(Files::files->read(Folder::documents, name).value_or(""));
    }
    static void put(const QString& name, const QByteArray& text) {
        ASSERT_TRUE(Files::files->write(Folder::documents, name, text));
    }
    static void open(const QByteArray& text) {
        put("plan.velbrim", text);
        // On success plan() is the drawing just opened, and references into the one before it no
        // longer speak of the current drawing.
        ASSERT_TRUE(load_drawing("plan.velbrim"));
    }
    template <class Kind>
    static Kind& add(QPoint s, QPoint e) {
        // Puts the element into the drawing without any pointer gesture. Ends that meet are still
        // joined, which the tests with two walls at a common corner rely on.
        Kind& element = plan().add<Kind>(s, e);
        Merge::clean_merge_flags(plan());
        return element;
    }
    void save_as(const QString& typed) {
        // Goes through the box as a user would, so the name is checked and gets its extension
        // there. The message is hidden afterwards so that it does not cover the next gesture, but
        // its text stays in `notes`.
        drawing_questions().save_drawing(plan());
        Filename_Input_Panel::filename_input_panel->input.set_text(typed);
        tap(Filename_Input_Panel::filename_input_panel->ok_button);
        Note_Panel::note_panel->hide();
    }
    static bool window_may_close() {
        // The listeners receive this by reference and object by setting it to false; without an
        // objection the window may close.
        bool may_close = true;
        stage().close_requested.emit(may_close);
        return may_close;
    }
};

TEST_F(Drawing_Files, EveryKindComesBackAsItWasSaved) {
    plan().rescale(2);
    plan().set_units(Unit_System::METERS);
    plan().grid_size = 25;
    plan().set_scale(0.5);
    add<Wall>({0, 0}, {400, 0}).wall_thickness = 14;
    // Starts where the first wall ends, so the two share one end; the test checks after loading
    // that they still do.
    add<Wall>({400, 0}, {400, 300}).lock();
    add<Door>({100, 0}, {110, 0}).flip();
    add<Window>({200, 0}, {210, 0}).change_type(Window::DOUBLE_HUNG);
    add<Line>({0, 20}, {90, 20}).has_e_arrow = true;
    add<Dashed_Line>({0, 40}, {90, 40}).dash_size = 0.025;
    add<Dimension_Line>({0, 60}, {90, 60}).adjust_extension(5, -38);
    add<Stairs>({0, 80}, {90, 80}).label_status = Label_Status::LABEL_ON;
    add<Circle>({0, 100}, {90, 100}).line_width = 4;
    add<Quarter_Arc>({0, 120}, {90, 120});
    add<Furniture>({0, 140}, {10, 140}).adjust_angle(30);
    // Brackets, quotes, a backslash, a carriage return and a letter outside ASCII all have a
    // meaning in the file or need care in writing it.
    add<Text>({0, 160}, {10, 160}).set_text("{\"Küche\"}\r\\");
    const Draw_Path::Path path{{Draw_Path::WIDE_MOVE_TO, {}, {5, 6}}, {Draw_Path::WIDE_LINE_TO, {}, {12.5, 70}}};
    auto& stroke = add<Freehand>({}, {});
    stroke.free_init(path);
    stroke.nudge({7, 8});
    stroke.adjust_angle(45);
    auto& symbol = add<Custom_Symbol>({}, {1, 0});
    symbol.custom_symbol_init(path);
    symbol.set_position({30.5, 40});
    save_as("house");
    EXPECT_TRUE(plan().saved);
    EXPECT_THAT(sounds, Contains(Sounds::save));
    EXPECT_THAT(notes, ElementsAre("File successfully saved to your tablet as\nhouse.velbrim"));
    // Fourteen elements and the record of the drawing itself make 15. The bracket in the label's
    // text would be a sixteenth, so it must not stand in the file as a plain bracket.
    EXPECT_EQ(file("house.velbrim").count('{'), 15);

    restart();
    // A preference changed between saving and loading must not find its way into the elements that
    // are read.
    prefs().HAS_S_ARROW = true;
    ASSERT_TRUE(load_drawing("house.velbrim"));
    // Writing the loaded drawing again and comparing the texts covers every key that is saved,
    // without naming each one.
    EXPECT_EQ(drawing_text(plan()), file("house.velbrim"));
    EXPECT_THAT(plan().undo.kinds(), IsEmpty());
    // Compares the end points themselves, not their positions: the two walls must hold the same
    // one.
    EXPECT_EQ(plan().lines[0]->e, plan().lines[1]->s);
    // The door's start must ride along with the wall, which proves that its attachment was
    // restored and not only its place.
    plan().lines[0]->nudge({0, -50});
    EXPECT_EQ(plan().lines[2]->s->position(), QPointF(100, -50));
}

TEST_F(Drawing_Files, ReadingMakesOnlyTheMergesThatTheFileHolds) {
    // The opening stands before the wall it names, so names can be resolved only after all records
    // are read. Two walls are called W, and the first of them is taken.
    open(R"({"type":16,"s_x":50,"e_x":110,"s_soft_merged":true,"s_snapped_to_element_name":"W",)"
         R"("s_snapped_to_position":0.25}{"type":8,"name":"W","e_x":200}{"type":8,"name":"W","s_y":90,"e_y":200})"
         R"({"type":4,"s_y":300,"e_x":200,"e_y":300}{"type":1,"s_x":100,"s_y":302,"e_x":200})");
    const auto& lines = plan().lines;
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0]->s->registered_on, lines[1]);
    // This line starts only 2 away from the element at a height of 300. Snapping would pull it
    // there, but the file records no such merge.
    EXPECT_EQ(lines[4]->s->position(), QPointF(100, 302));
    // Both ends lie at (200, 0), yet equal positions alone do not join them.
    EXPECT_NE(lines[4]->e, lines[1]->e);
    EXPECT_TRUE(prefs().ELEMENT_SNAPPING);
}

TEST_F(Drawing_Files, DamageCostsOnlyTheRecordItTouches) {
    for (const char* damaged :
         {R"({"type":1,"s_x":)", R"({"type":1,"name":"cut sho)", R"("type":1})", R"({"type":1,"s_x":"4"})",
          R"({"type":1,"e_y":1000001})", R"({"type":8,"wall_thickness":1e999})", R"({"type":512})",
          R"({"type":128,"draw_commands":[4,5],"draw_coords":[0,0,1,1]})"}) {
        // Each damaged piece stands between two good lines. Both must survive, even when the piece
        // breaks off inside a text or has no opening bracket, so the reader has to find its place
        // again at the next record.
        const auto [records, skipped, too_large, no_room, icons, costs, cost] = read_records(A_LINE + damaged + A_LINE);
        EXPECT_EQ(records.size(), 2) << damaged;
        EXPECT_EQ(skipped, 1) << damaged;
    }
    // Brackets inside a text do not begin or end a record.
    EXPECT_EQ(read_records(R"({"type":64,"text":"a{b}c"})").records.size(), 1);

    // A door or window whose width is no number has the width of a new one.
    open(R"({"type":16,"s_width":"wide"}{"type":32,"s_x":100,"e_x":110,"s_width":true})");
    ASSERT_EQ(plan().lines.size(), 2);
    for (const Line* opening : plan().lines)
        EXPECT_EQ(static_cast<const Symbol*>(opening)->s_width, 60);

    // The zeros in the header are replaced by usable values and are not counted as damage. The one
    // record skipped is the fragment that breaks off before A_LINE.
    open(R"({"drawing_globals":true,"scale":0,"scaleX":0,"grid_size":0}{"type)" + A_LINE);
    EXPECT_THAT(notes, ElementsAre("1 damaged record was skipped in\nplan.velbrim"));
    EXPECT_EQ(plan().lines.at(0)->s->position(), QPointF(10, -3));
    EXPECT_EQ(plan().grid_step(), 24);
    EXPECT_EQ(plan().scale_x(), 1);
}

TEST_F(Drawing_Files, APathsHitStrokeStandsWhereItsFileSays) {
    const QByteArray path = R"("draw_commands":[4,5],"draw_coords":[0,0,0,0,0,0,50,0],"shape_x":10,"shape_y":20,)"
                            R"("shape_rotation":30)";
    for (const char* type : {"512", "128"}) {
        open(R"({"type":)" + QByteArray(type) + "," + path +
             R"(,"hit_area_x":40,"hit_area_y":-5,"hit_area_rotation":90})"
             R"({"type":)" +
             type + "," + path + "}");
        ASSERT_EQ(plan().lines.size(), 2) << type;
        // The first record gives the hit stroke a place of its own; the second leaves those keys
        // out and has to fall back on the shape's position and rotation.
        const QJsonObject moved = plan().lines[0]->record(), unmoved = plan().lines[1]->record();
        EXPECT_EQ(QPointF(moved["hit_area_x"].toDouble(), moved["hit_area_y"].toDouble()), QPointF(40, -5)) << type;
        EXPECT_EQ(moved["hit_area_rotation"].toDouble(), 90) << type;
        EXPECT_EQ(moved["shape_x"].toDouble(), 10) << type;
        EXPECT_EQ(QPointF(unmoved["hit_area_x"].toDouble(), unmoved["hit_area_y"].toDouble()), QPointF(10, 20))
            << "without keys of its own it stays on the shape";
        EXPECT_EQ(unmoved["hit_area_rotation"].toDouble(), 30) << type;
    }
}

TEST_F(Drawing_Files, APathsHitStrokeKeepsItsOwnPlaceThroughNudgesAndDrags) {
    for (const char* type : {"512", "128"}) {
        open(R"({"type":)" + QByteArray(type) +
             R"(,"draw_commands":[4,5],"draw_coords":[0,0,0,0,0,0,50,0],)"
             R"("shape_x":10,"shape_y":20,"hit_area_x":40,"hit_area_y":-30})");
        auto& path = dynamic_cast<Freehand&>(*plan().lines.at(0));
        // The hit stroke starts at (40, -30) with the shape at (10, 20), so the offset between
        // them is (30, -50) and must stay so after every step.
        const auto expect_at = [&](QPointF shape, const char* after) {
            EXPECT_EQ(path.shape.position(), shape) << type << " after " << after;
            EXPECT_EQ(path.hit_area.position(), shape + QPointF(30, -50)) << type << " after " << after;
        };
        path.nudge({7, -8});
        expect_at({17, 12}, "a nudge");
        // The hit stroke runs from (47, -38) to (97, -38).
        drag(plan().to_stage({70, -38}), plan().to_stage({70, 2}));
        expect_at({17, 52}, "a drag");
        plan().undo.undo();
        expect_at({17, 12}, "its undo");
    }
}

/// A photo note whose icon, small in the file, would be `side` x `side` pixels once decoded.
QByteArray photo_with_icon(int side) {
    // One bit for each pixel and a single colour throughout compress to very little, so the size
    // in the file says nothing about the size in memory.
    QImage icon(side, side, QImage::Format_Mono);
    icon.fill(1);
    QJsonArray bytes;
    // Each byte is stored as a signed number, so 200 is written as -56.
    for (const char byte : Deflate::compress(encode_picture(icon)))
        bytes.append(static_cast<signed char>(byte));
    return R"({"type":256,"s_x":0,"s_y":0,"e_x":0,"e_y":0,"icon_arr":)" +
           QJsonDocument(bytes).toJson(QJsonDocument::Compact) + "}";
}

TEST_F(Drawing_Files, AFileBeyondItsLimitsOpensNothingAndSaysSo) {
    const QByteArray header = R"({"drawing_globals":true})", bare = R"({"type":1})";
    // The header and RECORDS - 1 lines come to exactly the limit, which is still allowed.
    EXPECT_FALSE(read_records(header + bare.repeated(File_Limits::RECORDS - 1)).too_large);
    EXPECT_TRUE(read_records(header.repeated(File_Limits::RECORDS + 1)).too_large) << "a header is a record";
    const Sound_Records dense = read_records(bare.repeated(File_Limits::RECORDS + 1));
    EXPECT_TRUE(dense.too_large);
    EXPECT_THAT(dense.records, IsEmpty());
    // The trailing 0 makes the list one number longer than File_Limits::VALUES.
    const QByteArray long_path =
        R"({"type":512,"draw_commands":[1],"draw_coords":[)" + QByteArray("0,").repeated(File_Limits::VALUES) + "0]}";
    EXPECT_TRUE(read_records(long_path).too_large);
    // Each escape is six characters in the file but one in the text, and it is the one that
    // counts. The text alone reaches the limit, and the values around it pass it.
    const QByteArray long_label =
        R"({"type":64,"text":")" + QByteArray("\\u00fc").repeated(File_Limits::VALUES) + "\"}";
    EXPECT_TRUE(read_records(long_label).too_large) << "a text counts by its length";
    // An empty array counts as two, so VALUES / 2 of them fill the limit and the object and its
    // type go past it. Counted as one each, they would stay far below.
    const QByteArray empty_lists = R"({"type":1)" + QByteArray(R"(,"x":[])").repeated(File_Limits::VALUES / 2) + "}";
    EXPECT_TRUE(read_records(empty_lists).too_large) << "an empty array is a value";
    const Sound_Records deep = read_records(R"({"type":1,"x":[[[1]]]})");
    // Depth damages only its own record: it is skipped, and the file as a whole is not called too
    // large.
    EXPECT_THAT(deep.records, IsEmpty()) << "nested deeper than any record";
    EXPECT_EQ(deep.skipped, 1);
    EXPECT_FALSE(read_records(photo_with_icon(1024)).too_large);
    EXPECT_TRUE(read_records(photo_with_icon(6000)).too_large);

    open(A_LINE);
    ASSERT_TRUE(write_drawing(plan()));
    // Kept to show that the refused loads below neither switch to another drawing nor leave one
    // open.
    Drawing* const before = &plan();
    const std::size_t open_before = open_drawings().drawings().size();
    const QString saved = file("plan.velbrim");
    put("exact.velbrim", QByteArray(File_Limits::BYTES, ' '));
    put("huge.velbrim", QByteArray(File_Limits::BYTES + 1, ' '));
    put("dense.velbrim", bare.repeated(File_Limits::RECORDS + 1));
    put("path.velbrim", long_path);
    notes.clear();
    for (const char* name : {"huge.velbrim", "dense.velbrim", "path.velbrim"})
        EXPECT_FALSE(load_drawing(name)) << name;
    // A file over the limit in bytes and a drawing with too many records or values get different
    // messages.
    EXPECT_THAT(notes, ElementsAre("The file is too large to open:\nhuge.velbrim",
                                   "The drawing is too large to open:\ndense.velbrim",
                                   "The drawing is too large to open:\npath.velbrim"));
    EXPECT_EQ(&plan(), before);
    EXPECT_EQ(open_drawings().drawings().size(), open_before);
    EXPECT_TRUE(plan().saved);
    EXPECT_EQ(file("plan.velbrim"), saved);

    EXPECT_TRUE(load_drawing("exact.velbrim")) << "a file of just the largest size opens";
    put("long.velsym", long_path);
    // Loading a symbol only collects the refusal here; announce puts it on the screen.
    Load_Refusals refusals;
    EXPECT_EQ(Symbol_Prototype::load("long.velsym", refusals), std::nullopt);
    refusals.announce();
    EXPECT_EQ(notes.back(), "The symbol file is too large to open:\nlong.velsym");
}

TEST_F(Drawing_Files, AnythingButARegularFileUnderTheNameIsNotOpenedAndSaysSo) {
    const QString folder = locations().documents;
    ASSERT_TRUE(QDir().mkpath(folder + "/folder.velbrim"));
    // Reading this would never come to an end, and opening a pipe that nobody writes to would wait
    // forever. The kind of file therefore has to be known before it is read.
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/zero.velbrim"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.velbrim").constData(), 0600), 0);
    Drawing* const before = &plan();
    for (const char* name : {"zero.velbrim", "pipe.velbrim", "folder.velbrim"})
        EXPECT_FALSE(load_drawing(name)) << name;
    EXPECT_THAT(notes,
                ElementsAre("The file could not be read:\nzero.velbrim", "The file could not be read:\npipe.velbrim",
                            "The file could not be read:\nfolder.velbrim"));
    EXPECT_EQ(&plan(), before);
    EXPECT_EQ(open_drawings().drawings().size(), 1);
}

TEST_F(Drawing_Files, QuickSaveReplacesOnlyTheDrawingsOwnFile) {
    put("Drawing_1.velbrim", A_LINE);
    put("Drawing_2.velbrim", A_LINE);
    // The first save takes the first free number, 3, and the second writes to that same file
    // instead of moving on to 4.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(quick_save(plan()));
        EXPECT_EQ(plan().name, "Drawing_3.velbrim");
    }
    EXPECT_EQ(file("Drawing_1.velbrim"), QString(A_LINE));

    open(A_LINE);
    quick_save(plan());
    EXPECT_EQ(plan().name, "plan.velbrim");

    // Saving over this file would lose the damaged part that could not be read, so quick save must
    // leave it alone.
    open(A_LINE + "{");
    quick_save(plan());
    // This drawing has the name of a file in the folder but did not come from it, so it may not
    // replace that file either.
    load_remote_drawing("plan.velbrim", A_LINE);
    quick_save(plan());
    EXPECT_EQ(file("plan.velbrim"), QString(A_LINE + "{"));

    // A file that grew to gigabytes in the meantime is another file, told from its size without reading it.
    open(A_LINE);
    QFile grown(locations().documents + "/plan.velbrim");
    ASSERT_TRUE(grown.resize(qint64(3) << 30)) << "a sparse file";
    EXPECT_TRUE(quick_save(plan()));
    EXPECT_NE(plan().name, "plan.velbrim");
    EXPECT_EQ(Files::files->size(Folder::documents, "plan.velbrim"), qint64(3) << 30);
}

TEST_F(Drawing_Files, ASaveThatFailsOrIsRefusedSaysSoAndLeavesTheDrawingUnsaved) {
    save_as("../outside");
    EXPECT_EQ(plan().name, "Drawing_1.velbrim");
    // A folder of that name makes the write fail after the name itself was accepted, which is the
    // second kind of refusal.
    QDir().mkpath(locations().documents + "/folder.velbrim");
    save_as("folder");
    EXPECT_THAT(notes, ElementsAre("Nothing was saved. This is not a valid file name:\n../outside.velbrim",
                                   "The drawing could not be saved as\nfolder.velbrim"));
    EXPECT_FALSE(plan().saved);
    EXPECT_THAT(sounds, Not(Contains(Sounds::save)));
}

TEST_F(Drawing_Files, ANameTooLongForTheDiskIsRefusedAndShownCutInTheMiddle) {
    // The limit is 255 bytes, not characters, and the extension takes 8. With two bytes to a
    // letter, 123 letters make 246 + 8 = 254, while 124 make 256.
    const struct {
        QString typed;
        bool saved;
    } names[] = {{QString(247, 'x'), true}, // 255 bytes with the extension
                 {QString(248, 'x'), false},
                 {QString(123, u'ü'), true}, // two bytes each
                 {QString(124, u'ü'), false}};
    for (const auto& [typed, saved] : names) {
        notes.clear();
        drawing_questions().save_drawing(plan());
        Filename_Input_Panel::filename_input_panel->input.set_text(typed);
        tap(Filename_Input_Panel::filename_input_panel->ok_button);
        EXPECT_EQ(Files::files->exists(Folder::documents, typed + ".velbrim"), saved) << typed.size();
        if (!saved) {
            EXPECT_THAT(notes, ElementsAre("Nothing was saved. This file name is too long:\n" + typed + ".velbrim"));
        }
    }
    EXPECT_THAT(Files::files->list(Folder::documents),
                ElementsAre(QString(247, 'x') + ".velbrim", QString(123, u'ü') + ".velbrim"));

    const Text_Field& label = Note_Panel::note_panel->label;
    EXPECT_EQ(label.scale_x(), 1) << "the text keeps its size";
    EXPECT_LE(label.width(), Note_Panel::note_panel->bounds().width() - 20);
    // The last message shown is for the name of 124 letters. It must stay on one line, with its
    // beginning and its extension still readable.
    const QStringList lines = label.text().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Nothing was saved. This file name is too long:");
    EXPECT_TRUE(lines[1].startsWith(u"üüü") && lines[1].endsWith(u"üü.velbrim") &&
                (lines[1].contains(u'…') || lines[1].contains("...")))
        << lines[1].toStdString();

    // A message of many lines, as for many refused files, pushes the OK plate down below its last line.
    app().note.emit("One\ntwo\nthree\nfour\nfive\nsix\nseven");
    const Note_Panel& box = *Note_Panel::note_panel;
    EXPECT_GE(box.ok_button.y(), label.y() + label.height());
    EXPECT_LE(box.ok_button.y() + box.ok_button.bounds().height(), box.bounds().height());
}

TEST_F(Drawing_Files, UnsavedWorkIsNotClosedWithoutAQuestion) {
    EXPECT_TRUE(window_may_close());
    auto& wall = add<Wall>({0, 0}, {100, 0});
    quick_save(plan());
    EXPECT_TRUE(window_may_close());
    // Any change after the save, even to a lock, makes the work unsaved again, so the next request
    // to close is held back by a question.
    wall.lock();
    EXPECT_FALSE(window_may_close());
    bool quit = false;
    const Connection on_quit = stage().quitting.connect([&] { quit = true; });
    tap(drawing_questions().choice_panel.ok_button);
    EXPECT_TRUE(quit);

    ASSERT_TRUE(clone_drawing(plan()));
    // Cancel must leave the copy's one wall in place.
    drawing_questions().clear_drawing(plan());
    tap(drawing_questions().choice_panel.cancel_button);
    EXPECT_EQ(plan().lines.size(), 1);
    drawing_questions().delete_drawing(plan());
    // Asking closes nothing yet; the drawing goes only when OK is tapped.
    EXPECT_EQ(open_drawings().drawings().size(), 2);
    tap(drawing_questions().choice_panel.ok_button);
    EXPECT_EQ(open_drawings().drawings().size(), 1);
}

// The file holds what was saved, so stepping back or forward from there is work that closing would lose.
TEST_F(Drawing_Files, AnUndoOrRedoAfterASaveIsUnsavedWork) {
    plan().undo.add_command(Records::Made{Undo::DRAW_WALL, &add<Wall>({0, 0}, {100, 0})});
    // The order matters, because redo has something to do only after the undo. The drawing is
    // saved before each step, so the step alone must clear the mark.
    for (const auto replay : {&Undo::undo, &Undo::redo}) {
        ASSERT_TRUE(quick_save(plan()));
        ASSERT_TRUE(window_may_close());
        ASSERT_TRUE((plan().undo.*replay)());
        EXPECT_FALSE(plan().saved);
    }
}

TEST_F(Drawing_Files, ACopyStandsFreeAndLeavesSnappingAsItWas) {
    add<Wall>({0, 0}, {200, 0});
    ASSERT_TRUE(add<Wall>({200, 0}, {200, 100}).s->hard_merged);
    // Switched off so that the test sees whether copying hands back the value it found or simply
    // turns snapping on.
    prefs().ELEMENT_SNAPPING = false;
    ASSERT_TRUE(clone_current_element(20));
    const Line& copy = *plan().lines.back();
    EXPECT_EQ(copy.s->position(), QPointF(220, 20));
    EXPECT_FALSE(copy.s->hard_merged);
    EXPECT_EQ(copy.s->snapped_to_element, nullptr);
    EXPECT_FALSE(prefs().ELEMENT_SNAPPING);

    // With an end point selected instead of an element there is nothing to copy.
    copy.s->select();
    EXPECT_FALSE(clone_current_element(20));
    // One step takes back the copy, so the refused second attempt left nothing of its own to undo.
    plan().undo.undo();
    EXPECT_EQ(plan().lines.size(), 2);
}

} // namespace

// An object, an array, a number, a null and a text count one each, and a text adds one for each
// character once escapes are resolved. So {"key":"xyz"} costs 1 + 1 + 3 = 5. An empty array costs
// two, as if it held one value, which makes two of them in an object 5.
TEST(File_Cost, CountsEveryValueAndEachCharacterOfATextButNoKey) {
    const std::vector<std::pair<QByteArray, qsizetype>> cases = {
        {R"({"a":1})", 2},
        {R"({"a":1,"b":[1,2,3]})", 6},
        {R"({"key":"xyz"})", 5},
        {R"({"a":"\u00fc\n"})", 4},
        {"{\"a\":\"\xc3\xbc\"}", 3},
        {R"({"a":[],"b":[]})", 5},
        {R"({"a" : "b" , "c":null})", 4},
    };
    for (const auto& [json, values] : cases) {
        const std::optional<Cost> cost = cost_of_json(json, 2);
        ASSERT_TRUE(cost) << json.data();
        EXPECT_EQ(cost->values, values) << json.data();
        // Bytes are those of the text as given, with its keys and spaces.
        EXPECT_EQ(cost->bytes, json.size());
    }
    // The second argument is the depth allowed: an object with arrays in it is two levels, and an
    // array inside such an array is a third.
    EXPECT_FALSE(cost_of_json(R"({"a":[[1]]})", 2));
    EXPECT_TRUE(cost_of_json(R"({"a":"[[[["})", 2)) << "brackets in a text are text";
}
