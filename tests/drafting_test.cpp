/*
 * Drives the running app with presses, moves, pauses and taps given in drawing units, then checks
 * what the plan holds: the elements, the end points they share, the undo records, the read-out,
 * sounds and pixels. The fixture's helpers turn drawing points into stage points and act on
 * whichever drawing is current, so they still hold after a pan, a zoom or a restart. Tests reach
 * elements by their index in the plan, which follows the order of drawing and of the file. Many
 * save the file's text, undo and redo, and compare the text again, since that catches changes in
 * places, joins and hosts that a check of a few positions would miss.
 */
#include "support/Running_App.h"

#include "Actions/Drawing_Files.h"
#include "Actions/Grid.h"
#include "Actions/Repaint.h"
#include "Actions/Touch_Handler.h"
#include "Actions/Zoom.h"
#include "Data/Open_Drawings.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Freehand.h"
#include "Data/elements/Text.h"
#include "Interface/hit_areas/Hit_Area.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/prefs_subpanels/Setting_Boxes.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

/// Its pointer helpers take drawing units. The origin is in the middle of the screen.
class Drafting : public Running_App {
protected:
    static Drawing& plan() { return *Drawing::current_drawing; }
    // The index counts the elements now in the plan, so it shifts when an earlier one is undone or
    // deleted. Tests that delete or undo and still need a certain element keep a reference
    // instead.
    static Line& line(std::size_t index) { return *plan().lines.at(index); }
    // Built from copies of the positions, so a saved result does not follow later moves. Qt
    // compares two QPointF or QLineF approximately, so an equality of ends forgives a rounding;
    // comparing the file's text is the stricter check.
    static QLineF ends(std::size_t index) { return {line(index).s->position(), line(index).e->position()}; }
    static std::vector<Undo::Kind> records() { return plan().undo.kinds(); }
    // Uses the view as it stands at the call. With the origin at (512, 384) and no zoom, (100, 0)
    // becomes (612, 384); after a pan or a zoom the same drawing point gives another stage point,
    // so a stage point kept from before would miss.
    static QPointF at(QPointF point) { return plan().to_stage(point); }

    void begin(Mode mode, QPointF point) {
        // The mode must be set before the press, because the press decides by the mode which
        // gesture starts. After a stroke that drew something the app is back in SELECT, so it is
        // set anew for each stroke.
        app().current_mode = mode;
        press(at(point));
    }
    /// With a pause at every point but the first and the last.
    void stroke(Mode mode, std::vector<QPointF> points) {
        begin(mode, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            // The wait comes before the move, so it is spent at the point before: three points
            // pause once, at the second, and make two chained walls. With a single point the loop
            // does not run, which leaves a press and a release with no move between.
            wait(i > 1 ? 600ms : 0ms);
            move(at(points[i]));
        }
        release();
    }
    void walls(std::vector<QPointF> points) { stroke(Mode::DRAW_WALL, std::move(points)); }
    void pull(QPointF from, QPointF to) { drag(at(from), at(to)); }
    static void undo_all() {
        // undo() does the work in the loop's condition and answers false once no step is left.
        while (plan().undo.undo()) {
        }
    }
    static void redo_all() {
        while (plan().undo.redo()) {
        }
    }
    /// The plan's file, a record a line.
    static QStringList file() { return drawing_text(plan()).split("}{"); }
    /// Undoing all gives back `first`, and redoing all the file as it is now.
    static void expect_exact_replay(const QStringList& first = {"{" + plan().get_json_object().mid(1)}) {
        // Taken before anything is undone, as the state to come back to. The default for `first`
        // is also worked out at each call, from the plan as it then stands, so a test whose steps
        // change the plan's own header must save that header beforehand and pass it in. The lists
        // are joined with line breaks so that a mismatch shows the record that differs.
        const QStringList last = file();
        undo_all();
        EXPECT_EQ(file().join("}\n{"), first.join("}\n{"));
        redo_all();
        EXPECT_EQ(file().join("}\n{"), last.join("}\n{"));
    }
};

TEST_F(Drafting, PauseChainsWallsAtOneCorner) {
    begin(Mode::DRAW_WALL, {0, 0});
    // The pointer is 3 units off level over 200, less than one degree, so the wall is straightened
    // to level: the angle reads 0º and the wall ends at (200, 0).
    move(at({200, 3}));
    // Two units make an inch: 200 units are 100 inches, or 8 feet 4.
    EXPECT_EQ(feedback, "Length\t8' - 4.0\"\nAngle\t0º");
    // The pause completes at 600 ms. One millisecond earlier no wall may stand yet; the next wait
    // of 1 ms reaches the limit.
    wait(599ms);
    EXPECT_THAT(plan().lines, IsEmpty());
    wait(1ms);
    EXPECT_THAT(sounds, Contains(Sounds::blip_1));
    move(at({200, 150}));
    release();

    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
    EXPECT_EQ(ends(1), QLineF(200, 0, 200, 150));
    // Compares the pointers, not the places: both walls must hold the very same point, or a later
    // drag of the corner would take only one of them along.
    EXPECT_EQ(line(0).e, line(1).s);
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL, Undo::DRAW_WALL)) << "the join is the wall's own step";
    EXPECT_EQ(plan().current_element, &line(1));
    EXPECT_EQ(app().current_mode, Mode::SELECT);

    undo_all();
    EXPECT_THAT(plan().points, IsEmpty());
    redo_all();
    EXPECT_EQ(ends(1), QLineF(200, 0, 200, 150));
    EXPECT_EQ(line(0).e, line(1).s) << "redo joins the corner again";
}

TEST_F(Drafting, EveryModeMakesItsKindWithOneRecordEvenAfterAnOpeningPause) {
    using enum Element_Type;
    const struct {
        Mode mode;
        Element_Type type;
        Undo::Kind record;
    } cases[] = {
        {Mode::DRAW_LINE, LINE, Undo::DRAW_LINE},
        {Mode::DRAW_DASHED_LINE, DASHED_LINE, Undo::DRAW_DASHED_LINE},
        {Mode::DRAW_DIMENSION_LINE, DIMENSION_LINE, Undo::DRAW_DIMENSION_LINE},
        {Mode::DRAW_WALL, WALL, Undo::DRAW_WALL},
        {Mode::DRAW_CIRCLE, CIRCLE, Undo::DRAW_LINE},
        {Mode::DRAW_QUARTER_ARC, QUARTER_ARC, Undo::DRAW_LINE},
        {Mode::DRAW_STAIRS, STAIRS, Undo::DRAW_STAIRS},
        {Mode::DRAW_SQUARE, LINE, Undo::DRAW_SQUARE},
        {Mode::DRAW_SQUARE_WALL, WALL, Undo::DRAW_SQUARE_WALL},
        {Mode::DRAW_DOOR, DOOR, Undo::DRAW_DOOR},
        {Mode::DRAW_WINDOW, WINDOW, Undo::DRAW_WINDOW},
        {Mode::DRAW_TEXT, TEXT, Undo::DRAW_TEXT},
        {Mode::DRAW_FURNITURE, FURNITURE, Undo::DRAW_FURNITURE},
    };
    for (const auto& [mode, type, record] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        begin(mode, {12.7, -33.4});
        // Longer than the pause that chains walls, but before the first move, so there is no
        // length to end yet. It must not leave an extra element or a second record.
        wait(700ms);
        move(at({130, 40}));
        release();
        EXPECT_EQ(line(0).type, type);
        // The start is cut toward zero, not rounded: 12.7 gives 12 where rounding would give 13,
        // and -33.4 gives -33 where rounding down would give -34.
        EXPECT_EQ(line(0).s->position(), QPointF(12, -33));
        EXPECT_THAT(records(), ElementsAre(record));
        EXPECT_EQ(app().current_mode, Mode::SELECT);
        undo_all();
        // Stops the test if something is left, since the next case reads its own element as
        // line(0).
        ASSERT_THAT(plan().lines, IsEmpty());
    }
}

TEST_F(Drafting, TheReadOutNamesWhatTheStrokeMeasures) {
    const struct {
        Mode mode;
        const char* text;
    } cases[] = {
        {Mode::DRAW_CIRCLE, "Radius\t2' - 1.0\"\nAngle\t53º"},
        {Mode::DRAW_QUARTER_ARC, "Length\t2' - 1.0\"\nAngle\t53º"},
        {Mode::DRAW_STAIRS, "Length\t2' - 1.0\"\nAngle\t53º"},
        {Mode::DRAW_FREEHAND, ""},
        {Mode::DRAW_FREESHAPE, ""},
    };
    for (const auto& [mode, text] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The freehand modes write no read-out, so the text of the case before would still stand
        // and fail the comparison with the empty one.
        feedback.clear();
        begin(mode, {0, 0});
        // A 3-4-5 triangle: (30, 40) is 50 units away, which reads as 25 inches or 2 feet 1, at an
        // angle of 53.13 degrees.
        move(at({30, 40}));
        EXPECT_EQ(feedback, text);
        release();
    }
    // The circle was drawn first and nothing is undone between the cases, so it is still line(0).
    EXPECT_EQ(dynamic_cast<Circle&>(line(0)).rad(), 50);
}

TEST_F(Drafting, PressesInTheModesWithoutAStrokeOnlyShowTheGrid) {
    walls({{0, 0}, {200, 0}});
    for (const Mode mode : {Mode::ZOOM, Mode::PREFS_MODE, Mode::RECORD_AUDIO, Mode::SUB_SHELF, Mode::TAKE_PHOTO}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The press lands on the wall's body, where SELECT would take hold of the wall. The checks
        // after the loop show that neither the wall nor the view has moved.
        begin(mode, {100, 0});
        move(at({130, 50}));
        EXPECT_TRUE(Grid::grid->on_stage());
        release();
        EXPECT_FALSE(Grid::grid->on_stage());
        // Of these modes TAKE_PHOTO alone falls back to SELECT when the pointer is let go; the
        // others stay on.
        EXPECT_EQ(app().current_mode, mode == Mode::TAKE_PHOTO ? Mode::SELECT : mode);
    }
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
    EXPECT_EQ(plan().position(), prefs().screen_centre());
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL));
}

TEST_F(Drafting, AStrokeOfNoLengthMakesNothing) {
    for (const Mode mode : {Mode::DRAW_WALL, Mode::DRAW_SQUARE, Mode::DRAW_FREEHAND, Mode::DRAW_FREESHAPE})
        stroke(mode, {{10, 10}});
    // Both points are cut to (10, 10), so a stroke that did move on the screen still has no length
    // in the plan.
    walls({{10.1, 10.1}, {10.8, 10.6}});
    EXPECT_THAT(plan().lines, IsEmpty());
    EXPECT_THAT(records(), IsEmpty());
}

TEST_F(Drafting, AStillPressLetsGoOfTheSelectionUnlessAStraightStrokeWouldGoOnFromTheLastEnd) {
    walls({{0, 0}, {210, 0}});
    Line& wall = line(0);
    const QPointF last_end{210, 0}, elsewhere{-130, 70};
    const struct {
        Mode mode;
        QPointF at;
        bool keeps;
    } cases[] = {
        {Mode::DRAW_LINE, last_end, true},       {Mode::DRAW_SQUARE, last_end, true},
        {Mode::DRAW_CIRCLE, last_end, true},     {Mode::DRAW_FREEHAND, last_end, false},
        {Mode::DRAW_FREESHAPE, last_end, false}, {Mode::DRAW_WALL, elsewhere, false},
        {Mode::DRAW_LINE, last_end, true}, // the still press elsewhere did not move the last end
    };
    for (const auto& [mode, point, keeps] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Selected again for each case, because the cases that let go of it leave no current
        // element behind.
        wall.select();
        // One point only, so the pointer is pressed and let go without a move. The straight modes
        // keep the selection at (210, 0), where the last wall ended; the two free modes let go of
        // it even there.
        stroke(mode, {point});
        EXPECT_EQ(plan().current_element, keeps ? &wall : nullptr);
    }
    wall.select();
    begin(Mode::DRAW_LINE, elsewhere);
    wait(600ms);
    EXPECT_EQ(plan().current_element, nullptr) << "a pause before the first move completes as the release would";
    release();
    // None of these presses may have drawn or recorded anything.
    EXPECT_THAT(plan().lines, ElementsAre(&wall));
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL));
}

TEST_F(Drafting, TheCrosshairWaitsAtTheLastEndUntilTheFirstMove) {
    // Each point lies clear of the grid lines, the wall and the guides of its ends.
    const auto crosshair_through = [](double x) { return pixel(at({x, -70})) != pixel(at({x + 3, -70})); };
    // Leaves the last end at (210, 100), whose x is where the crosshair is looked for after the
    // next press.
    walls({{-100, 100}, {210, 100}});

    begin(Mode::DRAW_LINE, {-130, 70});
    // The press was at x -130, yet the upright of the crosshair goes through the last end at x
    // 210. With the first move it jumps to the pointer at x -60.
    EXPECT_TRUE(crosshair_through(210));
    EXPECT_FALSE(crosshair_through(-130));
    move(at({-60, 130}));
    EXPECT_TRUE(crosshair_through(-60));
    EXPECT_FALSE(crosshair_through(210));
    release();
    EXPECT_FALSE(crosshair_through(-60));
}

TEST_F(Drafting, EndsSnapToOtherEndsToWallFacesAndToTheGrid) {
    walls({{0, 0}, {0, 100}});
    // The start is 6 units from the x of the first wall's ends and is drawn to x 0. The end is 7
    // units from the y of the end at (0, 100) and stays at 107, so the reach of the snap lies
    // between the two.
    walls({{6, 200}, {207, 107}});
    EXPECT_EQ(ends(1), QLineF(0, 200, 207, 107));

    stroke(Mode::DRAW_DIMENSION_LINE, {{-200, -100}, {-100, -100}});
    pull({-100, -100}, {-3, -100});
    // The end stops at x -5, on the wall's face, and not at x 0, its middle line. The wall spans y
    // 0 to 100, so at y -100 it is the face's line carried on past the wall that catches the end.
    EXPECT_EQ(line(2).e->position(), QPointF(-5, -100));

    prefs().GRID_SNAPPING = true;
    walls({{50, -50}, {260, -130}});
    // The grid is 24 units apart and places are cut toward zero: 50 gives 48, -50 gives -48, 260
    // gives 240 and -130 gives -120.
    EXPECT_EQ(ends(3), QLineF(48, -48, 240, -120));
}

TEST_F(Drafting, EndsSnapToWhereOtherEndsAreNowNotWhereTheyWere) {
    walls({{0, 0}, {0, 100}});
    walls({{200, 0}, {400, 0}});
    // The end moves from (0, 100) to (300, 150), so from here on x 300 must attract new ends and y
    // 100 must not.
    pull({0, 100}, {300, 150});
    ASSERT_EQ(line(0).e->position(), QPointF(300, 150));
    walls({{303, 300}, {303, 400}});
    walls({{500, 103}, {600, 103}});
    EXPECT_EQ(ends(2), QLineF(300, 300, 300, 400)) << "to the corner where it was pulled";
    EXPECT_EQ(ends(3), QLineF(500, 103, 600, 103)) << "not to where it stood before";

    undo_all();
    // 4 units from x 0, well within reach of the first wall's ends had they still counted. The
    // plan was emptied first, so this wall is line(0).
    walls({{4, 250}, {4, 300}});
    EXPECT_EQ(ends(0), QLineF(4, 250, 4, 300)) << "nor to ends that were undone";
}

TEST_F(Drafting, ABoxSharesItsCornersAndSkipsSidesThatStandAlready) {
    // 240 by 120 units are 10 by 5 feet, hence 50 square feet. The four sides hold four points
    // between them and not eight.
    stroke(Mode::DRAW_SQUARE_WALL, {{0, 0}, {240, 120}});
    EXPECT_EQ(feedback, "Width\t10' - 0.0\"\nHeight\t5' - 0.0\"\nArea\t50'²");
    EXPECT_EQ(plan().points.size(), 4);
    undo_all();
    redo_all();
    EXPECT_EQ(plan().points.size(), 4) << "redo joins the corners again";

    // The left side of this box is the right side of the first. Three sides are added to the four,
    // and two corners to the four that stand.
    stroke(Mode::DRAW_SQUARE_WALL, {{240, 0}, {400, 120}});
    EXPECT_EQ(plan().lines.size(), 7);
    EXPECT_EQ(plan().points.size(), 6);
    // A box with no width: the sides across it have no length and the two along it would coincide,
    // so one side of the four is left.
    stroke(Mode::DRAW_SQUARE, {{-100, 0}, {-100, 50}});
    EXPECT_EQ(plan().lines.size(), 8);
    Line& lone_side = line(7);
    plan().undo.undo();
    plan().undo.redo();
    EXPECT_EQ(plan().current_element, &lone_side) << "the only side, the second, comes back selected";

    // Covers the second box from the opposite corner, so no side is missing and nothing is added.
    // The stroke is recorded all the same: the record before it was a DRAW_SQUARE.
    stroke(Mode::DRAW_SQUARE_WALL, {{400, 120}, {240, 0}});
    EXPECT_EQ(plan().lines.size(), 8);
    EXPECT_EQ(records().back(), Undo::DRAW_SQUARE_WALL);
    EXPECT_EQ(plan().current_element, nullptr) << "a stroke lets go of the selection, even one that adds nothing";
}

// Without element snapping a new end finds no host, and only the box's own join takes the corner over.
TEST_F(Drafting, UndoingABoxLeavesTheCornersItJoinedAsTheyStood) {
    walls({{0, 0}, {200, 0}, {200, 150}});
    prefs().ELEMENT_SNAPPING = false;
    const QStringList before = file();
    stroke(Mode::DRAW_SQUARE_WALL, {{400, -100}, {200, 0}});
    // Makes sure that the box did take over the walls' corner at (200, 0); without that the undo
    // below would have nothing to give back.
    ASSERT_EQ(line(1).s, line(4).e);
    const QStringList after = file();
    plan().undo.undo();
    EXPECT_EQ(line(0).e, line(1).s);
    EXPECT_EQ(file(), before);
    plan().undo.redo();
    EXPECT_EQ(file(), after);
}

TEST_F(Drafting, AnAreaStrokeLeavesOnlyItsLabel) {
    stroke(Mode::DRAW_SQUARE_FOOTAGE, {{240, 120}, {0, 0}});
    ASSERT_EQ(plan().lines.size(), 1);
    // The middle of the box is (120, 60), and the label starts 25 to the left of it and 10 above.
    // The stroke runs from the far corner back to the origin, which must give the same place.
    EXPECT_EQ(line(0).s->position(), QPointF(95, 50));
    EXPECT_EQ(dynamic_cast<Text&>(line(0)).content().text, "50'²");
}

TEST_F(Drafting, APauseSplitsAFreehandStrokeButMakesACornerOfAFreeShape) {
    const auto points = [](std::size_t index) {
        std::vector<QPointF> result;
        // Read in drawing units, since a path keeps its own coordinates relative to where it
        // stands.
        for (const auto& command : dynamic_cast<Freehand&>(line(index)).convert_coords_to_drawing_space())
            result.push_back(command.point);
        return result;
    };
    const QPointF a{10, 10}, b{100, 13}, c{120, 90}, d{40, 120};
    begin(Mode::DRAW_FREEHAND, a);
    for (const QPointF point : {b, c}) {
        move(at(point));
        // This also pauses at the last point, unlike stroke(). That pause ends the second piece at
        // c, and the release on the same spot adds no third piece with no length.
        wait(600ms);
    }
    release();
    ASSERT_EQ(plan().lines.size(), 2);
    EXPECT_EQ(plan().current_element, &line(1));
    // The last point of a path appears twice. The second piece starts at b, where the first ended,
    // so the two together still follow the pointer.
    EXPECT_THAT(points(0), ElementsAre(a, b, b));
    EXPECT_THAT(points(1), ElementsAre(b, c, c));

    stroke(Mode::DRAW_FREESHAPE, {a, c, d, b});
    // The points where the pointer rested, c and d, become corners. The release at b comes without
    // a pause and makes none; the last corner d is the one that appears twice.
    EXPECT_THAT(points(2), ElementsAre(a, c, d, d));
}

TEST_F(Drafting, ADraggedCornerTakesBothWallsAndOneUndoBringsThemBack) {
    walls({{0, 0}, {200, 0}, {200, 150}});
    // The press is 5 units off the corner each way, and the corner moves by the pointer's travel
    // of (40, -30) rather than to the pointer: it lands on (240, -30), not (245, -25).
    pull({205, 5}, {245, -25});
    EXPECT_EQ(ends(0), QLineF(0, 0, 240, -30));
    // From (240, -30) to (200, 150) the wall is 184.39 long, and the length is kept as a whole
    // number.
    EXPECT_EQ(line(1).length, 184);
    // The travel of 40 units reads as 20 inches, or 1 foot 8, and -30 units as -15 inches.
    EXPECT_EQ(feedback, "±X\t1' - 8.0\"\n±Y\t-1' - 3.0\"") << "the travel of the point, as an element drag shows it";
    plan().undo.undo();
    EXPECT_EQ(ends(1), QLineF(200, 0, 200, 150));
    EXPECT_EQ(line(0).length, 200);
}

/// The text that an element shows on its own nodes: its length label, while it has one.
const Text_Node* label_of(const Node& element) {
    // Searches depth first and returns the first visible text, or null. Only text nodes are asked
    // whether they are visible; a hidden text is passed over and its own children are searched
    // like those of other nodes. Callers must check for null before they use the result.
    for (const Node* child : element.children())
        if (const auto* text = dynamic_cast<const Text_Node*>(child); text && child->visible())
            return text;
        else if (const Text_Node* inner = label_of(*child))
            return inner;
    return nullptr;
}

TEST_F(Drafting, ALengthStandsItsOwnHeightAboveTheLineOrBelowItAtAHalfTurn) {
    const struct {
        Mode mode;
        QPointF end;
        double offset;
        int side; ///< the label's top stands at offset + side × its height
    } cases[] = {
        {Mode::DRAW_LINE, {200, 0}, -5, -1}, {Mode::DRAW_LINE, {-200, 0}, -15, 1}, {Mode::DRAW_LINE, {0, 200}, -5, -1},
        {Mode::DRAW_WALL, {200, 0}, -7, -1}, {Mode::DRAW_WALL, {-200, 0}, -13, 1},
    };
    for (const auto& [mode, end, offset, side] : cases) {
        SCOPED_TRACE(testing::PrintToString(end));
        stroke(mode, {{0, 0}, end});
        const Text_Node* label = label_of(line(0));
        ASSERT_TRUE(label);
        // With side -1, a label 20 high at offset -5 has its top at -25 and its foot at -5, just
        // clear of the line. The height is read from the label, so the check does not depend on
        // the font's size.
        EXPECT_EQ(label->position().y(), offset + side * label->height());
        undo_all();
    }
}

TEST_F(Drafting, AWallsLengthFadesAfterEachChangeButADimensionKeepsItsLength) {
    walls({{0, 0}, {200, 0}});
    stroke(Mode::DRAW_DIMENSION_LINE, {{0, -80}, {300, -80}});
    ASSERT_TRUE(label_of(line(0)) && label_of(line(1)));
    const QString dimension = label_of(line(1))->text();
    // Within the time that a fresh length is held. The change that follows must start that time
    // anew, or the label would be fading 1.2 s later.
    wait(1s);
    EXPECT_EQ(label_of(line(0))->parent()->alpha(), 1) << "held a moment before it fades";
    line(0).nudge({0, 10});
    wait(1200ms);
    ASSERT_TRUE(label_of(line(0))) << "a change shows the length afresh";
    EXPECT_EQ(label_of(line(0))->parent()->alpha(), 1);
    // The times are counted from the nudge: still opaque at 1.2 s, fading by 1.4 s and gone by 2.4
    // s.
    wait(200ms);
    EXPECT_LT(label_of(line(0))->parent()->alpha(), 1);
    wait(1s);
    EXPECT_FALSE(label_of(line(0)));
    ASSERT_TRUE(label_of(line(1)));
    EXPECT_EQ(label_of(line(1))->text(), dimension);
    EXPECT_EQ(label_of(line(1))->parent()->alpha(), 1);
}

TEST_F(Drafting, LevelElementsSlideOnlyAcrossThemselvesAndEvenAShortSlideIsUndone) {
    walls({{0, 0}, {200, 0}});
    // The pointer travels (50, 5), but a level wall takes only the part across itself and moves by
    // (0, 5). Five units are few, yet they must count as a move that can be undone.
    pull({100, 0}, {150, 5});
    EXPECT_EQ(ends(0), QLineF(0, 5, 200, 5));
    plan().undo.undo();
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));

    stroke(Mode::DRAW_CIRCLE, {{-200, 100}, {-120, 100}});
    // The press is on the rim, 80 units above the centre. Though the radius was drawn level, a
    // circle follows the pointer both ways, here by (-30, 40).
    pull({-200, 20}, {-230, 60});
    EXPECT_EQ(ends(1), QLineF(-230, 140, -150, 140));
}

TEST_F(Drafting, UndoingADragThatMadeACornerLeavesTheOtherLineAlone) {
    prefs().ELEMENT_SNAPPING = false;
    walls({{0, 0}, {0, 200}});
    walls({{0, -100}, {200, -100}});
    // Lays the second wall's start on the first wall's end at the origin, where the two join.
    pull({100, -100}, {100, 0});
    ASSERT_EQ(line(0).s, line(1).s);
    // The drag left two steps, the move and the join it ended in. Undoing them must neither pull
    // the first wall up with the second nor leave the second at the origin.
    plan().undo.undo();
    plan().undo.undo();
    EXPECT_EQ(ends(0), QLineF(0, 0, 0, 200));
    EXPECT_EQ(ends(1), QLineF(0, -100, 200, -100));
}

TEST_F(Drafting, AWallShrunkToNothingDoesNotSplitItsCorner) {
    prefs().ELEMENT_SNAPPING = false;
    walls({{0, 0}, {200, 0}, {200, 150}});
    double_tap(at({200, 0}));
    pull({200, 150}, {200, 0});
    EXPECT_EQ(line(0).e, line(1).s);
    // A wall needs two points even when both ends are dragged to one place. If it took the corner
    // as both its ends, they could not be told apart or pulled apart again.
    EXPECT_NE(line(1).s, line(1).e);
    undo_all();
    EXPECT_THAT(plan().points, IsEmpty());
}

// Only a double tap makes a line's end ride on the element that it was drawn onto.
TEST_F(Drafting, ANewEndLandsOnABodyWithoutRidingOnItAndJoinsAnEndAudibly) {
    walls({{0, 0}, {200, 100}});
    // At x 98 the first wall passes through y 49, so the end let go at y 52 is close enough to
    // land on the wall's body.
    walls({{98, 152}, {98, 52}});
    const A_Point& end = *line(1).e;
    const QPointF landed = end.position();
    EXPECT_LT(Utility::distance_from_line(landed, {0, 0}, {200, 100}).distance, 1e-9);
    // The end takes the wall's angle from landing there, but `registered_on` stays null, so the
    // wall does not carry it: the drag below moves the wall by 50 and the end stays where it
    // landed.
    EXPECT_EQ(end.angle, line(0).angle);
    EXPECT_EQ(end.registered_on, nullptr);
    pull({60, 30}, {60, 80});
    EXPECT_EQ(ends(0), QLineF(0, 50, 200, 150));
    EXPECT_EQ(end.position(), landed);
    EXPECT_THAT(sounds, Not(Contains(Sounds::snap)));

    // Ends 3 units right of and 2 below the first wall's moved end at (200, 150). This time it is
    // an end that is found and not a body, so the two become one point and the sounds are heard.
    walls({{300, 250}, {203, 152}});
    EXPECT_EQ(line(2).e, line(0).e);
    EXPECT_THAT(sounds, IsSupersetOf({Sounds::snap, Sounds::merge}));
    // Four steps, so the join at the end of the last wall has no record of its own.
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL, Undo::DRAW_WALL, Undo::MOVE_LINE, Undo::DRAW_WALL));
}

TEST_F(Drafting, ATapSelectsAndRecordsNothing) {
    walls({{0, 0}, {200, 0}});
    // Moved by half a unit without a record. A tap that took itself for a drag would put the end
    // on a whole unit or add a step.
    line(0).e->move_to({200.5, 0.5});
    tap(at({200, 0}));
    EXPECT_EQ(plan().current_element, line(0).e);
    tap(at({100, 0}));
    EXPECT_EQ(plan().current_element, &line(0));
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL));
}

TEST_F(Drafting, ALabelIsTakenOnlyWithinItsText) {
    stroke(Mode::DRAW_TEXT, {{0, 100}});
    walls({{-300, -200}, {300, -200}});
    const QSizeF text = dynamic_cast<Text&>(line(0)).t.text_size();
    for (const auto& [inside, taken] : {std::pair{QPointF(-1, -1), true}, {QPointF(1, 1), false}}) {
        // Selects the other wall first, so that a label left selected by the round before cannot
        // pass for one just taken.
        tap(at({0, -200}));
        // The label starts at (0, 100), so this is its lower right corner, taken one unit inside
        // and then one unit outside.
        tap(at(QPointF(text.width(), text.height() + 100) + inside));
        EXPECT_EQ(plan().current_element == &line(0), taken) << testing::PrintToString(inside);
    }
}

// The join is recorded as the point's move onto the end it found and the merge there, so that undo takes back what
// the file says it was found on too; the two are one step, as they are one tap.
TEST_F(Drafting, ADoubleTapPartsACornerAndJoinsItAgain) {
    walls({{0, 0}, {200, 0}, {200, 150}});
    double_tap(at({200, 0}));
    EXPECT_NE(line(0).e, line(1).s);
    EXPECT_EQ(records().back(), Undo::UNMERGE);
    const QStringList parted = file();
    // The same gesture on the same spot now does the opposite: with the corner parted, the two
    // ends stand on one another as separate points and are joined.
    double_tap(at({200, 0}));
    EXPECT_EQ(line(0).e, line(1).s);
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL, Undo::DRAW_WALL, Undo::UNMERGE, Undo::HARD_MERGE));
    const QStringList joined = file();
    plan().undo.undo();
    EXPECT_EQ(file(), parted);
    plan().undo.redo();
    EXPECT_EQ(file(), joined);
}

// A wall shrunk to nothing has an end at the corner that its other end shares, and which cannot join it.
TEST_F(Drafting, UndoingAPartedCornerJoinsOnlyTheEndsThatItParted) {
    walls({{200, 150}, {300, 150}});
    walls({{0, 0}, {200, 0}, {200, 150}});
    // Shrinks the first wall onto the corner. Three ends now stand at (200, 150): two share a
    // point, and the third is the first wall's other end, which has to stay a point of its own.
    pull({300, 150}, {200, 150});
    ASSERT_EQ(line(0).s, line(2).e);
    ASSERT_NE(line(0).e, line(0).s);
    const QStringList before = file();
    // Parts the shared point. The undo must find the right one of the ends that stand there, or
    // the wall would join itself.
    double_tap(at({200, 150}));
    ASSERT_EQ(records().back(), Undo::UNMERGE);
    plan().undo.undo();
    EXPECT_EQ(file(), before);
    EXPECT_EQ(line(0).s, line(2).e);
}

TEST_F(Drafting, FlippingADimensionLeavesTheCornerItSharesWithAWall) {
    walls({{0, 0}, {200, 0}});
    stroke(Mode::DRAW_DIMENSION_LINE, {{260, 0}, {260, 100}});
    auto& dimension = static_cast<Dimension_Line&>(line(1));
    // Moves the start onto the wall's end, where they become one point. Flipping then has to swap
    // the dimension's two points and not their places, or the wall would be dragged along.
    pull({260, 0}, {200, 0});
    ASSERT_EQ(dimension.s, line(0).e);
    const QPointF outer_end = dimension.e_extension->position();

    dimension.select();
    app().panel_wanted.emit();
    tap_text("FLIP");
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
    EXPECT_EQ(ends(1), QLineF(260, 100, 200, 0));
    EXPECT_EQ(dimension.e, line(0).e);
    // The old outer end mirrored through (260, 100), the point it belongs to: twice (260, 100) is
    // (520, 200), and taking the old place from that gives the opposite side at the same distance.
    EXPECT_LT(Utility::distance(dimension.s_extension->position(), QPointF(520, 200) - outer_end), 0.01)
        << "the extension keeps its length at its point and crosses to the other side";

    plan().undo.undo();
    EXPECT_EQ(ends(1), QLineF(200, 0, 260, 100));
    EXPECT_EQ(dimension.e_extension->position(), outer_end);
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
}

TEST_F(Drafting, UndoingADeleteJoinsTheCornerAgainAndTakesTheDoorBackOn) {
    walls({{-200, 0}, {200, 0}, {200, 200}});
    stroke(Mode::DRAW_DOOR, {{-100, 2}});
    // Held by reference, because an element that is deleted still exists for its undo and is asked
    // about while it is out of the plan.
    Line &first = line(0), &second = line(1), &door = line(2);
    ASSERT_EQ(door.s->registered_on, &first);
    // The second round starts from what an undo has rebuilt, so a join or a host that was only
    // partly restored shows up there.
    for (int round = 0; round < 2; ++round) {
        first.select();
        tap(toolbar().delete_button);
        ASSERT_TRUE(first.is_deleted());
        tap(toolbar().undo_button);
        EXPECT_EQ(first.e, second.s) << round;
        EXPECT_TRUE(first.e->hard_merged);
        EXPECT_EQ(door.s->registered_on, &first) << round;
        EXPECT_TRUE(door.s->soft_merged);
    }
    // Proves that the restored ties work and not only that they are set: one pull at the corner
    // must move both walls, and the door must stay on the first.
    pull({200, 0}, {200, -60});
    EXPECT_EQ(QLineF(first.s->position(), first.e->position()), QLineF(-200, 0, 200, -60));
    EXPECT_EQ(second.s->position(), QPointF(200, -60));
    EXPECT_LT(Utility::distance_from_line(door.s->position(), first.s->position(), first.e->position()).distance, 0.01);
}

TEST_F(Drafting, WallsThatRideOnEachOtherInAPinwheelSettle) {
    prefs().ELEMENT_SNAPPING = false;
    // Each blade ends on the body of the next and the last on the first: blade 0 ends at (100,
    // -100), on blade 1, which runs down x 100. Every wall thus hangs on every other in a ring.
    const QLineF blades[] = {
        {-200, -100, 100, -100}, {100, -200, 100, 100}, {200, 100, -100, 100}, {-100, 200, -100, -100}};
    for (const QLineF& blade : blades)
        walls({blade.p1(), blade.p2()});
    // The double taps make the ends ride on the walls they touch, which drawing them there does
    // not do.
    for (const QLineF& blade : blades)
        double_tap(at(blade.p2()));
    // Tilts blade 1 about its far end. A move handed round the ring returns to its start, so it
    // must come to rest instead of being passed on for ever.
    pull({100, -200}, {160, -230});
    for (std::size_t i = 0; i < 4; ++i) {
        const QLineF host = ends((i + 1) % 4);
        EXPECT_LT(Utility::distance_from_line(ends(i).p2(), host.p1(), host.p2()).distance, 0.01) << i;
    }
    // Shows that the ring followed and did not merely stay put. With blade 1's far end still at
    // (100, 100), it would cross y -100 near x 136.
    EXPECT_GT(line(0).e->x(), 120);
}

TEST_F(Drafting, ADoorFindsAWallJustNudgedAndRidesOnItWhereUndoLeftIt) {
    walls({{-200, 0}, {200, 0}});
    line(0).nudge({0, 1});
    stroke(Mode::DRAW_DOOR, {{-100, 3}});
    ASSERT_EQ(line(1).s->registered_on, &line(0));

    // The pointer travels (100, 2), but the door stays on its wall at y 1 and so moves only along
    // it, from (-100, 1) to (0, 1).
    pull({-80, 1}, {20, 3});
    EXPECT_EQ(line(1).s->position(), QPointF(0, 1));
    plan().undo.undo();
    // The wall goes down by 50 and must carry the door from where the undo put it, x -100, not
    // from where the drag had left it.
    pull({110, 1}, {110, 51});
    EXPECT_EQ(line(1).s->position(), QPointF(-100, 51));
}

// Nothing snaps an element's ends while it is dragged, so nothing may when the drag is replayed.
TEST_F(Drafting, ADragIsReplayedToWhereItEndedAndNotSnappedAgain) {
    walls({{0, 0}, {200, 0}});
    walls({{300, 5}, {300, 200}});
    // Ends at y 3, only 2 units from the end of the other wall at y 5. A redo that looked for a
    // snap again would put the wall at y 5.
    pull({100, 0}, {100, 3});
    ASSERT_EQ(ends(0), QLineF(0, 3, 200, 3));
    plan().undo.undo();
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
    plan().undo.redo();
    EXPECT_EQ(ends(0), QLineF(0, 3, 200, 3));
    expect_exact_replay();
}

// The file says where each end was last found on a host, so a double tap that finds none must leave that alone.
TEST_F(Drafting, ADoubleTapThatFindsNothingToJoinChangesNothing) {
    stroke(Mode::DRAW_DIMENSION_LINE, {{0, 0}, {200, 0}});
    const QStringList before = file();
    double_tap(at({200, 0}));
    EXPECT_EQ(file(), before);
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_DIMENSION_LINE));
}

// The order of the file is also the order in which hosts are tried.
TEST_F(Drafting, UndoingADeleteGivesTheElementItsPlaceInTheFile) {
    walls({{0, 0}, {200, 0}});
    walls({{0, 100}, {200, 100}});
    Line& first = line(0);
    first.select();
    tap(toolbar().delete_button);
    tap(toolbar().undo_button);
    // The same object at the same index, not a copy put at the end of the list.
    EXPECT_EQ(&line(0), &first);
    stroke(Mode::DRAW_SQUARE, {{-300, -300}, {-200, -200}});
    expect_exact_replay();
}

TEST_F(Drafting, AWallDrawnExactlyOverAnotherSharesBothItsEndsAgainWhenRedone) {
    walls({{0, 0}, {200, 0}});
    walls({{0, 0}, {200, 0}});
    ASSERT_EQ(line(1).s, line(0).s);
    ASSERT_EQ(line(1).e, line(0).e);
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL, Undo::DRAW_WALL));
    expect_exact_replay();
    plan().undo.undo();
    plan().undo.redo();
    EXPECT_EQ(line(1).s, line(0).s);
    EXPECT_EQ(line(1).e, line(0).e);
}

TEST_F(Drafting, ACornerDraggedOntoAnotherIsPartedIntoTheTwoCornersItJoined) {
    walls({{0, 0}, {200, 0}, {200, 150}});
    walls({{400, 0}, {600, 0}, {600, 150}});
    const QStringList before = file();
    // Lays one shared point on another, so all four walls meet in one. The drag leaves two steps,
    // the move and the join, and the first undo has to know which walls came from which corner.
    pull({200, 0}, {600, 0});
    ASSERT_EQ(line(0).e, line(3).s);
    ASSERT_THAT(records(), ElementsAre(Undo::DRAW_WALL, Undo::DRAW_WALL, Undo::DRAW_WALL, Undo::DRAW_WALL,
                                       Undo::MOVE_POINT, Undo::HARD_MERGE));
    const QStringList after = file();
    plan().undo.undo();
    plan().undo.undo();
    EXPECT_EQ(line(0).e, line(1).s);
    EXPECT_EQ(line(2).e, line(3).s);
    EXPECT_NE(line(0).e, line(2).e);
    EXPECT_EQ(file(), before);
    plan().undo.redo();
    plan().undo.redo();
    EXPECT_EQ(file(), after);
}

// A drag passes through places that its replay skips, so what rides on a wall dragged down to nothing must not stay
// where the drag last saw the wall with a length.
TEST_F(Drafting, ADoorOnAWallShrunkToNothingComesToWhereTheWallStands) {
    walls({{0, 0}, {200, 0}});
    stroke(Mode::DRAW_DOOR, {{100, 2}});
    const Line& door = line(1);
    ASSERT_EQ(door.s->registered_on, &line(0));
    // The wall's start is dragged onto its end, which leaves one place where the door can be.
    pull({0, 0}, {200, 0});
    EXPECT_EQ(door.s->position(), QPointF(200, 0));
    expect_exact_replay();
}

// A wall of no length has no way to face, so the replay of a drag that gives it one back cannot tell its door which way
// it faced before.
TEST_F(Drafting, ADoorOnAWallOfNoLengthFacesAsItDidWhenADragOfTheWallIsUndone) {
    walls({{0, 0}, {200, 0}, {300, 150}});
    stroke(Mode::DRAW_DOOR, {{100, 2}});
    pull({0, 0}, {200, 0});
    const QStringList shrunk = file();
    // Moves the second wall up by 40 and the shared corner with it. The first wall's other end
    // stays at (200, 0), so that wall has a length again and now stands upright, which turns its
    // door.
    pull({250, 75}, {250, 35});
    ASSERT_NE(line(2).angle, 0);
    const QStringList turned = file();
    plan().undo.undo();
    EXPECT_EQ(file(), shrunk);
    plan().undo.redo();
    EXPECT_EQ(file(), turned);
    expect_exact_replay();
}

// Undoing all takes the door away before the drags that came before it, which must not carry it meanwhile: they
// would bring it back a rounding off where it was put.
TEST_F(Drafting, ADoorPutOnADraggedSlantedWallComesBackWhereItWasPut) {
    walls({{0, 0}, {230, -137}});
    // The wall runs over a slope with no round numbers and has been moved by (16, 27), so each
    // time a door were carried along it the place could differ in the last digits.
    pull({115, -68}, {131, -41});
    stroke(Mode::DRAW_DOOR, {{97, -23}});
    ASSERT_EQ(line(1).s->registered_on, &line(0));
    expect_exact_replay();
}

// The pointer's way from the drawing to the screen and back may be a rounding off, which is no move.
TEST_F(Drafting, PressingAnEndAndLettingGoWhereItStandsLeavesTheFileAsItWas) {
    walls({{-80, -100}, {-240, -100}, {-240, 20}});
    // A view at a fractional position, so that the way to the screen and back leaves remainders in
    // the last digits.
    plan().set_position({534.68, 492.92});
    const QStringList before = file();
    for (const QPointF end : {QPointF(-80, -100), QPointF(-240, -100), QPointF(-240, 20)}) {
        press(at(end));
        // The app gets a move here although the place is the same, which is what could be mistaken
        // for a drag.
        move(at(end));
        release();
        EXPECT_EQ(file(), before) << testing::PrintToString(end);
    }
    EXPECT_THAT(records(), Not(Contains(Undo::MOVE_POINT)));
    // The same of a wall pressed on its body and let go a hair from where it was pressed.
    for (const QPointF body : {QPointF(-160, -100), QPointF(-240, -40)}) {
        press(at(body));
        move(at(body) + QPointF(3e-13, -3e-13));
        release();
        EXPECT_EQ(file(), before) << testing::PrintToString(body);
    }
    EXPECT_THAT(records(), Not(Contains(Undo::MOVE_LINE)));
}

// What rides on an element is carried as its end is dragged: let go a hair from where it was pressed, the end goes
// back to its very place, and the door on the element with it.
TEST_F(Drafting, AnEndDraggedAndLetGoAHairFromWhereItWasPressedLeavesItsRidersAsTheyStood) {
    stroke(Mode::DRAW_DIMENSION_LINE, {{186, 99}, {-206, -99}});
    stroke(Mode::DRAW_DOOR, {{-205.8, -99.1}});
    ASSERT_EQ(line(1).s->registered_on, &line(0));
    app().current_mode = Mode::SELECT;
    const QStringList before = file();
    // Calls the hit area directly with drawing points. Going through the screen would add
    // roundings of its own and blur the tiny distances that matter here.
    Hit_Area& end = static_cast<Hit_Area&>(*line(0).e->hit_area.behaviour);
    const QPointF from = line(0).e->position();
    end.m_begin(from);
    // First a real move, which carries the door along, then one back to within a hair of the
    // start.
    end.m_move(from + QPointF(0.1078, 0.0545));
    end.m_move(from + QPointF(5e-14, 3e-14));
    end.m_end();
    EXPECT_EQ(file(), before);
    EXPECT_THAT(records(), Not(Contains(Undo::MOVE_POINT)));
}

// An element's ends join what they land on before the element is recorded; undoing it alone would part a corner that
// stood there before it, whole, and leave a state that the drawing never had.
TEST_F(Drafting, AnElementDrawnOntoACornerIsOneStepThatGivesTheCornerBackAsItStood) {
    for (const Mode mode : {Mode::DRAW_WALL, Mode::DRAW_SQUARE_WALL}) {
        // Each mode starts from a fresh app, so the counts and the indexes of one do not depend on
        // the other.
        restart();
        walls({{0, 0}, {200, 0}, {200, 150}});
        const QStringList corner = file();
        const std::size_t steps = records().size();
        stroke(mode, {{200, 0}, {300, -100}});
        ASSERT_EQ(plan().lines.back()->s, line(0).e) << int(mode);
        EXPECT_EQ(records().size(), steps + 1) << int(mode);
        const QStringList after = file();
        plan().undo.undo();
        EXPECT_EQ(file(), corner) << int(mode);
        EXPECT_EQ(line(0).e, line(1).s) << int(mode);
        plan().undo.redo();
        EXPECT_EQ(file(), after) << int(mode);
    }
}

// A box's corner lands on a wall beside a corner off the grid and joins it; the next side's end then lands on that
// joined corner, which it takes over as it is drawn.
TEST_F(Drafting, UndoingABoxGivesBackACornerThatTwoOfItsSidesTookInTurn) {
    const struct {
        QPointF far_start, far_end, corner, box_from, box_to;
    } cases[] = {
        {{0, 0}, {100, 100}, {100.1, 0.3}, {100, -100}, {300, 0}},
        {{0, 0}, {100, -100}, {100.1, -0.1}, {100, 100}, {-100, 0}},
    };
    for (const auto& [far_start, far_end, corner, box_from, box_to] : cases) {
        restart();
        walls({far_start, {100, 0}, far_end});
        // Moves the shared corner off the whole units without a record, so both walls follow and
        // `before` holds the fraction that the undo must give back.
        line(0).e->move_to(corner);
        const QStringList before = file();
        stroke(Mode::DRAW_SQUARE_WALL, {box_from, box_to});
        const QStringList after = file();
        plan().undo.undo();
        EXPECT_EQ(file(), before) << corner.x() << "," << corner.y();
        EXPECT_EQ(line(0).e, line(1).s);
        plan().undo.redo();
        EXPECT_EQ(file(), after) << corner.x() << "," << corner.y();
    }
}

// Two sides of the box start on the end of a line, one after the other; undone, neither leaves its corner behind
// for the line's end to join when it comes back there.
TEST_F(Drafting, UndoingABoxThatBeganOnAnEndLeavesNoCornerOfItsSides) {
    stroke(Mode::DRAW_LINE, {{-100, 0}, {0, 0}});
    stroke(Mode::DRAW_SQUARE, {{0, 0}, {100, 100}});
    ASSERT_EQ(line(0).e, line(1).s);
    plan().undo.undo();
    for (const A_Point* point : plan().points)
        EXPECT_FALSE(std::ranges::all_of(point->users, &Line::is_deleted)) << point->x() << "," << point->y();
    // Takes the end away and brings it back. A forgotten corner at the origin would be joined on
    // the return, and the end would then count as merged.
    pull({0, 0}, {0, 40});
    pull({0, 40}, {0, 0});
    EXPECT_EQ(ends(0), QLineF(-100, 0, 0, 0));
    EXPECT_FALSE(line(0).e->hard_merged);
    expect_exact_replay();
}

TEST_F(Drafting, UndoingADeleteJoinsTheCornerWhereItStoodToTheFraction) {
    walls({{0, 0}, {200, 0}, {200, 150}});
    // The shared corner leaves the whole units. Deleting one wall and bringing it back must not
    // round the corner to (201, 0) or (200, 0).
    line(0).e->move_to({200.6, 0.4});
    const QStringList before = file();
    line(1).select();
    tap(toolbar().delete_button);
    EXPECT_EQ(line(0).e->position(), QPointF(200.6, 0.4));
    tap(toolbar().undo_button);
    EXPECT_EQ(line(0).e, line(1).s);
    EXPECT_EQ(file(), before);
}

TEST_F(Drafting, AnExtensionHandleStaysUnderThePointerAndItsDragIsRedoneToTheSameSize) {
    stroke(Mode::DRAW_DIMENSION_LINE, {{0, 0}, {200, 0}});
    auto& dimension = static_cast<Dimension_Line&>(line(0));
    const QPointF tip = dimension.s_extension->position();
    pull(tip, tip + QPointF(0, 60));
    EXPECT_LT(Utility::distance(dimension.s_extension->position(), tip + QPointF(0, 60)), 0.01);
    const int size = dimension.s_extension_size;
    plan().undo.undo();
    EXPECT_EQ(dimension.s_extension->position(), tip);
    plan().undo.redo();
    EXPECT_EQ(dimension.s_extension_size, size);
    expect_exact_replay();
}

// A symbol looks for a host at every move of a drag; one that ends where it began has found none.
TEST_F(Drafting, ASymbolPressedAndMovedNowhereKeepsTheHostItHad) {
    // Drawn before the wall, so it had no host to find. The wall is then laid right beneath it,
    // where a fresh search would come upon one.
    stroke(Mode::DRAW_FURNITURE, {{100, 2}});
    walls({{-200, 0}, {300, 0}});
    const QStringList before = file();
    press(at({110, 12}));
    move(at({110, 12}));
    release();
    EXPECT_EQ(file(), before);
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_FURNITURE, Undo::DRAW_WALL));
}

// A window dropped on a corner stays where it was dropped when the wall turns, and a tap must not turn it after.
TEST_F(Drafting, ATapOnAWindowLeftAtATurnedCornerTurnsNothing) {
    walls({{-200, 0}, {0, 0}, {0, 200}});
    stroke(Mode::DRAW_WINDOW, {{-300, -100}});
    Line& window = line(2);
    // Worked out at each call, since the window moves between the uses.
    const auto middle = [&window] { return QLineF(window.s->position(), window.e->position()).center(); };
    pull(middle(), middle() + QPointF(300, 100));
    ASSERT_EQ(window.s->position(), QPointF(0, 0));
    ASSERT_EQ(window.s->snapped_to_element, &line(0));
    // Turns the first wall by swinging its far end up. The window keeps its angle although it
    // still names that wall as the one it snapped to, and this is what a tap could wrongly act
    // upon.
    pull({-200, 0}, {-200, -200});
    ASSERT_NE(line(0).angle, window.angle);
    const QStringList before = file();
    const std::vector<Undo::Kind> made = records();
    tap(at(middle()));
    EXPECT_EQ(plan().current_element, &window);
    EXPECT_EQ(file(), before);
    EXPECT_EQ(records(), made);
    // Nor does anything else that tells it its end moved, as undoing what was drawn onto that corner does.
    window.s->announce_move();
    EXPECT_EQ(file(), before);
    expect_exact_replay();
}

// A rider stepped off its host from the point panel stays on the host's registry, and the host's next move sets
// it back in place.
TEST_F(Drafting, WhatOnlyDrawsAHostAgainLeavesARiderOffItsPlaceAndUndoingADragPutsItBack) {
    walls({{0, 0}, {400, 0}});
    stroke(Mode::DRAW_WINDOW, {{100, 2}});
    Line& window = line(1);
    ASSERT_EQ(window.s->registered_on, &line(0));
    const QPointF on = window.s->position();
    // The record names the point, its old place and its new one. redo() carries the step out here,
    // then the record is added for the undo to find.
    const Records::Point_Set stepped{{window.s, on, on + QPointF(0, 1)}};
    stepped.redo();
    plan().undo.add_command(stepped);
    ASSERT_EQ(window.s->registered_on, &line(0));
    const QStringList off = file();
    const std::vector<Undo::Kind> made = records();
    tap(at({300, 0}));
    EXPECT_EQ(file(), off);
    EXPECT_EQ(records(), made);
    // A change that only draws the host again leaves it there; its undo gives back the file as it was.
    const Records::Wall_Thickness_Set thicker{&line(0), line(0).wall_thickness, 30};
    thicker.redo();
    plan().undo.add_command(thicker);
    EXPECT_EQ(window.s->position(), on + QPointF(0, 1));
    plan().undo.undo();
    EXPECT_EQ(file(), off);
    // This drag really moves the host and so sets the rider back on it. Undoing it must restore
    // the rider's own place one unit off, not the place that the wall's return would work out.
    pull({300, 0}, {300, 100});
    plan().undo.undo();
    EXPECT_EQ(file(), off);
    plan().undo.redo();
    expect_exact_replay();
}

TEST_F(Drafting, AnElementJustShortOfAWholeTurnFacesAsOneJustPastIt) {
    // (400, -1) points about 0.14 degrees short of a whole turn, which would round to 360. It has
    // to wrap to 0 like its mirror image, or two walls that look parallel would count as 360
    // degrees apart.
    for (const QPoint end : {QPoint(400, -1), QPoint(400, 1)}) {
        const Line& line = plan().add<Line>({0, 0}, end);
        EXPECT_EQ(line.angle, 0) << end.y();
    }
}

// Each would carry the other off by its own step at every move, across the whole plan.
TEST_F(Drafting, ADoorRidesNothingThatRidesOnIt) {
    stroke(Mode::DRAW_DOOR, {{0, 0}});
    stroke(Mode::DRAW_DOOR, {{300, 300}});
    Line& first = line(0);
    Line& second = line(1);
    const auto middle = [](const Line& door) { return QLineF(door.s->position(), door.e->position()).center(); };
    // The travel is chosen so that the second door's start, not its middle, lands one unit below
    // the middle of the first.
    pull(middle(second), middle(second) + middle(first) + QPointF(0, 1) - second.s->position());
    ASSERT_EQ(second.s->registered_on, &first);
    first.s->set_position(middle(second) + QPointF(0, 1));
    // The search itself does find the second door. It is complete_merge() that must refuse to
    // register it, since the second already rides on the first.
    ASSERT_TRUE(first.s->merge.soft_merge_point_to_closest_line());
    ASSERT_EQ(first.s->snapped_to_element, &second);
    first.s->merge.complete_merge();
    EXPECT_EQ(first.s->registered_on, nullptr);
}

// A door keeps its width, so a line's end on a door on that line would be carried off by its own step at every move.
TEST_F(Drafting, AnEndRidesNoDoorThatRidesOnItsOwnLine) {
    stroke(Mode::DRAW_LINE, {{0, 0}, {200, 0}});
    stroke(Mode::DRAW_DOOR, {{190, 2}});
    Line& wall = line(0);
    Line& door = line(1);
    ASSERT_EQ(door.s->registered_on, &wall);
    // Asks for the merge in code, in place of the double tap that would otherwise ask for it.
    wall.e->soft_merge_request = true;
    ASSERT_TRUE(wall.e->merge.soft_merge_point_to_closest_line());
    ASSERT_EQ(wall.e->snapped_to_element, &door);
    wall.e->merge.complete_merge();
    // The end has snapped to the door but must not be carried by it: the wall moves the door and
    // the door would then move the wall's end.
    EXPECT_EQ(wall.e->registered_on, nullptr);
    const QPointF end = wall.e->position();
    pull({0, 0}, {0, 40});
    EXPECT_EQ(wall.e->position(), end);
    expect_exact_replay();
}

// A short wall from a corner to a point of the corner's other wall rides on that wall by its start. A replay of a
// drag of the other wall carries that start along it again, a rounding off where it stood.
TEST_F(Drafting, UndoingADragOfAWallGivesBackTheVeryEndsOfAWallOfItsCornerThatRidesOnIt) {
    // Counts the mismatches over all the rounds, so that one number tells how many replays went
    // wrong: six places along the wall times three drags, each with an undo and a redo, make 36.
    int differing = 0;
    for (const double along : {0.004395144411887819, 0.0137, 0.0291, 0.0453, 0.0619, 0.0877})
        for (const QPointF by : {QPointF(528, -144), QPointF(-132, 84), QPointF(36, 300)}) {
            restart();
            walls({{-72, 0}, {-240, -100}});
            walls({{-80, 10}, {-72, 0}});
            Line& rider = line(1);
            ASSERT_EQ(rider.e, line(0).s);
            // The wall is about 195.5 long, so the start is put from under 1 to about 17 units
            // from the corner, slightly off the wall's line; the merge below draws it onto the
            // wall.
            rider.s->set_position(QLineF(-72, 0, -240, -100).pointAt(along) + QPointF(0.01, -0.02));
            rider.s->soft_merge_request = true;
            ASSERT_TRUE(rider.s->merge.soft_merge_point_to_closest_line());
            rider.s->merge.complete_merge();
            ASSERT_EQ(rider.s->registered_on, &line(0));
            const QStringList before = file();
            Hit_Area& body = static_cast<Hit_Area&>(*line(0).hit_area.behaviour);
            const QPointF from = QLineF(line(0).s->position(), line(0).e->position()).center();
            body.m_begin(from);
            // A stop halfway, so that the rider is carried twice on the way and only once in the
            // replay.
            body.m_move(from + by / 2);
            body.m_move(from + by);
            body.m_end();
            ASSERT_THAT(records(), Contains(Undo::MOVE_LINE));
            const QStringList after = file();
            plan().undo.undo();
            differing += file() != before;
            plan().undo.redo();
            differing += file() != after;
        }
    EXPECT_EQ(differing, 0) << "of 36 replays";
}

// A panel that keeps its releases to itself, as a box of the preferences does, must not keep a drag or a stroke
// from ending when the pointer is let go over it.
TEST_F(Drafting, ADragOrAStrokeLetGoOverAPanelThatTakesItsReleaseEnds) {
    walls({{0, 0}, {200, 0}});
    Node panel;
    QPainterPath box;
    box.addRect(at({150, 100}).x(), at({150, 100}).y(), 200, 200);
    panel.graphics.fill(box, {.color = 0x333333});
    // Consumes the release before it can travel further. A gesture that waited for it at the stage
    // would go on following the pointer.
    panel.events().release.listen([](Pointer_Event& event) { event.consume(); });
    stage().add_child(panel);
    app().current_mode = Mode::SELECT;
    drag(at({200, 0}), at({160, 120}) + QPointF(20, 20));
    // The move is recorded although the panel took the release; the moves after it must add
    // nothing.
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_WALL, Undo::MOVE_POINT));
    move(at({300, 300}));
    EXPECT_EQ(records().size(), 2u);
    const QPointF end = line(0).e->position();
    move(at({-300, 300}));
    EXPECT_EQ(line(0).e->position(), end) << "the end follows the pointer no more";
    stroke(Mode::DRAW_WALL, {{-200, -200}, {160, 120}});
    EXPECT_EQ(records().size(), 3u);
    move(at({-300, 300}));
    EXPECT_EQ(records().size(), 3u);
    // The panel is local to this test, so it is taken off the stage before it goes out of scope.
    panel.remove_from_parent();
}

TEST_F(Drafting, ADimensionShrunkToNothingKeepsItsHandlesAtTheTipsOfItsExtensions) {
    stroke(Mode::DRAW_DIMENSION_LINE, {{0, 0}, {200, 0}});
    auto& dimension = static_cast<Dimension_Line&>(line(0));
    pull({200, 0}, {0, 0});
    ASSERT_EQ(dimension.e->position(), dimension.s->position());
    for (const auto& [end, handle, size] : {std::tuple{dimension.s, dimension.s_extension, dimension.s_extension_size},
                                            std::tuple{dimension.e, dimension.e_extension, dimension.e_extension_size}})
        EXPECT_NEAR(Utility::distance(end->position(), handle->position()), dimension.line_width + size, 1e-6);
    expect_exact_replay();
}

TEST_F(Drafting, WhatRidesOnASymbolGoesWithIt) {
    stroke(Mode::DRAW_FURNITURE, {{100, 100}});
    Line& furniture = line(0);
    const QPointF middle = QLineF(furniture.s->position(), furniture.e->position()).center();
    stroke(Mode::DRAW_DOOR, {middle + QPointF(0, 1)});
    const Line& door = line(1);
    ASSERT_EQ(door.s->registered_on, &furniture);
    const QPointF rides_at = door.s->position() - furniture.s->position();
    // Pressed near the symbol's corner, clear of the door in its middle, and pulled by (60, 40).
    pull(furniture.s->position() + QPointF(2, 2), furniture.s->position() + QPointF(62, 42));
    // If the symbol had not moved, the door's unchanged distance from it would prove nothing.
    ASSERT_NE(furniture.s->position(), QPointF(100, 100));
    EXPECT_LT(Utility::distance(door.s->position() - furniture.s->position(), rides_at), 1e-6);
    expect_exact_replay();
}

TEST_F(Drafting, ADoorDraggedOntoASlantedWallAndBackTakesBackItsAngle) {
    walls({{0, 0}, {200, 200}});
    stroke(Mode::DRAW_DOOR, {{-200, -100}});
    Line& door = line(1);
    ASSERT_EQ(door.angle, 0);
    // Travels (300, 200), which brings the door's start from (-200, -100) to (100, 100), on the
    // wall that runs at 45 degrees. Undoing it has to take back the angle and the host as well as
    // the place.
    pull({-170, -100}, {130, 100});
    ASSERT_EQ(door.s->registered_on, &line(0));
    ASSERT_EQ(door.angle, 45);
    plan().undo.undo();
    EXPECT_EQ(door.angle, 0);
    EXPECT_EQ(door.s->registered_on, nullptr);
    plan().undo.redo();
    EXPECT_EQ(door.angle, 45);
    EXPECT_EQ(door.s->registered_on, &line(0));
    expect_exact_replay();
}

TEST_F(Drafting, UndoingAScaleGivesEachWallTheThicknessItHad) {
    // Saved before the scale changes, because the plan's header at the end of the test need not be
    // the one it began with.
    const QStringList first = {"{" + plan().get_json_object().mid(1)};
    walls({{0, 0}, {200, 0}});
    Line& wall = line(0);
    Scale::convert(4);
    const Records::Wall_Thickness_Set thicker{&wall, wall.wall_thickness, 50};
    thicker.redo();
    plan().undo.add_command(thicker);
    Scale::convert(1); // a quarter of 50 is not a whole unit
    // 50 divided by 4 is 12.5 and is cut to 12. Multiplying back would give 48, so the undo has to
    // bring back the 50 that was there.
    ASSERT_EQ(wall.wall_thickness, 12);
    plan().undo.undo();
    EXPECT_EQ(wall.wall_thickness, 50);
    plan().undo.redo();
    EXPECT_EQ(wall.wall_thickness, 12);
    expect_exact_replay(first);
}

TEST_F(Drafting, UndoingAScaleLeavesARiderOffItsPlaceWhereItStood) {
    const QStringList first = {"{" + plan().get_json_object().mid(1)};
    walls({{0, 0}, {400, 0}});
    stroke(Mode::DRAW_WINDOW, {{100, 2}});
    A_Point& rider = *line(1).s;
    ASSERT_EQ(rider.registered_on, &line(0));
    // Steps the window one unit off its wall. Undoing the scale must not take the chance to set it
    // back on.
    const Records::Point_Set stepped{{&rider, rider.position(), rider.position() + QPointF(0, 1)}};
    stepped.redo();
    plan().undo.add_command(stepped);
    const QStringList off = file();
    Scale::convert(4);
    plan().undo.undo();
    EXPECT_EQ(file(), off);
    plan().undo.redo();
    expect_exact_replay(first);
}

TEST_F(Drafting, APathMovedByFractionsAndBackHasItsHitStrokeWhereItStood) {
    stroke(Mode::DRAW_FREEHAND, {{10, 10}, {50, 10}});
    auto& path = dynamic_cast<Freehand&>(line(0));
    for (int step = 0; step < 30; ++step) {
        const QPointF at = path.shape.position();
        // The factor runs from -3.3 to 2.7, so the path goes back and forth by fractions; the
        // first step is about (-407.4, 256.4). Added up over 30 steps, the roundings would show if
        // an undo subtracted the travel instead of setting the old place.
        const Records::Path_Moved moved{&path, at, at + QPointF(123.457, -77.71) * (step % 7 - 3.3)};
        moved.redo();
        plan().undo.add_command(moved);
    }
    expect_exact_replay();
}

TEST_F(Drafting, APathPressedAndLetGoAHairFromWhereItWasPressedStaysWhereItStood) {
    stroke(Mode::DRAW_FREEHAND, {{10, 10}, {50, 10}});
    // Puts the path at y 11, off any grid line, so that a snap would show; the presses below aim
    // at that height.
    dynamic_cast<Freehand&>(line(0)).set_offset({0, 1});
    const QStringList before = file();
    for (const QPointF hair : {QPointF(3e-13, -3e-13), QPointF()}) {
        press(at({30, 11}));
        move(at({30, 11}) + hair);
        release();
        EXPECT_EQ(file(), before) << hair.x();
    }
    // Nor does a tap snap it to the grid, as a drag would.
    prefs().GRID_SNAPPING = true;
    tap(at({30, 11}));
    EXPECT_EQ(file(), before);
    EXPECT_THAT(records(), ElementsAre(Undo::DRAW_LINE));
}

TEST_F(Drafting, ASlowlyDraggedPathStaysUnderThePointerAtAnyZoomAndScale) {
    stroke(Mode::DRAW_FREEHAND, {{10, 10}, {50, 10}});
    plan().rescale(2);
    Zoom::zoom_by(3);
    const auto start = [] { return dynamic_cast<Freehand&>(line(0)).convert_coords_to_drawing_space()[0].point; };
    const QPointF grip = at({60, 20});
    press(grip);
    for (int step = 1; step <= 45; ++step)
        move(grip + QPointF(step, 0));
    release();
    // The scale has put the start at x 20. At a zoom of 3 the 45 pixels are 15 units, which gives
    // 35. Each step is a third of a unit, so cutting every one to a whole unit would leave the
    // path where it was.
    EXPECT_NEAR(start().x(), 35, 1e-9);
    plan().undo.undo();
    EXPECT_EQ(start(), QPointF(20, 20));
}

TEST_F(Drafting, AGridSnappedLabelKeepsItsPlaceUnderThePointer) {
    stroke(Mode::DRAW_TEXT, {{0, 100}});
    prefs().GRID_SNAPPING = true;
    // Takes the label 30 right of and 10 below its start. Each step below takes that offset from
    // the pointer and then cuts to the grid, so a snap does not add to the one before.
    press(at({30, 110}));
    const struct {
        QPointF pointer, start;
    } steps[] = {
        {{80, 123}, {48, 96}},    // the pointer puts it at (50, 113), on a grid 24 apart
        {{-20, -20}, {-48, -24}}, // toward zero from (-50, -30)
        {{29, 121}, {0, 96}},     // from (-1, 111)
    };
    for (const auto& [pointer, start] : steps) {
        move(at(pointer));
        EXPECT_EQ(line(0).s->position(), start) << testing::PrintToString(pointer);
    }
    release();
    EXPECT_EQ(line(0).s->position(), QPointF(0, 96));
}

TEST_F(Drafting, ADraggedPathShowsItsOpaqueHitStrokeAndACustomSymbolItsHalfOne) {
    const QPointF beside = at({80, 59}); // within the hit stroke once the path is at y 50, clear of the grid
    const Color ground = pixel(beside);
    const auto seen_while_dragged = [&] {
        press(at({80, 10}));
        move(at({80, 30}));
        move(at({80, 50}));
        const Color seen = pixel(beside);
        release();
        // Takes back the stroke as well as the drag, so the path is gone before the symbol is
        // looked at.
        undo_all();
        return seen;
    };
    // The hit area fades to a quarter while dragged, on top of the stroke's own opacity.
    const auto expect_red_at = [&](Color seen, double share) {
        // One colour channel at a time, from red down to blue. Red over a channel of 128 at a
        // share of 0.25 gives 128 + 127 × 0.25, about 160; the two other channels are drawn toward
        // 0.
        for (const int shift : {16, 8, 0}) {
            const int under = (ground >> shift) & 0xFF, red = shift == 16 ? 0xFF : 0;
            EXPECT_NEAR((seen >> shift) & 0xFF, under + (red - under) * share, 2) << shift;
        }
    };

    stroke(Mode::DRAW_FREEHAND, {{10, 10}, {150, 10}});
    expect_red_at(seen_while_dragged(), 0.25);

    auto& symbol = plan().add<Custom_Symbol>({}, {});
    symbol.custom_symbol_init({{Draw_Path::WIDE_MOVE_TO, {}, {10, 10}}, {Draw_Path::WIDE_LINE_TO, {}, {150, 10}}});
    // Half the opacity of the path's stroke, faded to a quarter: 0.5 × 0.25.
    expect_red_at(seen_while_dragged(), 0.125);
}

TEST_F(Drafting, ALockedElementTogglesItsSelectionAndLetsTheViewPan) {
    walls({{0, 0}, {200, 0}});
    line(0).lock();
    // Drawing the wall left it selected, so this press lets go of it, and the tap at the end takes
    // it back. The travel goes to the view, which the two pulls move by (0, 40) and (30, 0).
    pull({100, 0}, {100, 40});
    EXPECT_FALSE(line(0).is_selected);
    pull({200, 0}, {230, 0});
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
    EXPECT_EQ(plan().position(), prefs().screen_centre() + QPointF(30, 40));
    tap(at({100, 0}));
    EXPECT_TRUE(line(0).is_selected);
}

TEST_F(Drafting, ADoubleTapOpensAPanelOrALabelButNothingOfALockedElement) {
    walls({{0, 0}, {200, 0}});
    stroke(Mode::DRAW_TEXT, {{0, 100}});
    QStringList opened;
    // Removes the app's own listeners, so that no panel opens over the drawing and takes the next
    // taps.
    app().panel_wanted.disconnect_all();
    app().open_wanted.disconnect_all();
    const Connection panel = app().panel_wanted.connect([&] { opened << "panel"; });
    const Connection label = app().open_wanted.connect([&](Line&) { opened << "label"; });
    // Both elements are locked at the end of the first round, so the second must add nothing to
    // the list.
    for (int round = 0; round < 2; ++round) {
        double_tap(at({100, 0}));
        double_tap(at({30, 110}));
        line(0).lock();
        line(1).lock();
    }
    EXPECT_THAT(opened, ElementsAre("panel", "label"));
}

TEST_F(Drafting, AGestureEndsWhenItsDrawingCloses) {
    walls({{0, 0}, {200, 0}});
    for (const Mode mode : {Mode::SELECT, Mode::DRAW_WALL}) {
        begin(mode, {100, 0});
        move(at({100, 50}));
        // Closes the drawing in mid-gesture. The moves, the pause and the release that follow
        // would otherwise act on a wall that is gone, or end a stroke in the emptied plan.
        open_drawings().clear_drawing(plan());
        move(at({100, 90}));
        // Long enough for a pause to complete, so a timer left running by the wall stroke would
        // show itself here.
        wait(600ms);
        release();
        EXPECT_THAT(records(), IsEmpty());
        EXPECT_FALSE(Grid::grid->on_stage());
    }
}

TEST_F(Drafting, ZoomKeepsToItsLadderAndLimitsAndADoubleTapResetsIt) {
    app().current_mode = Mode::SELECT;
    stage().gestures_enabled = true;
    stage().pinch_by(1.37);
    // From 1.37 a step out lands on 1.25, the next rung below, and not on a fraction of the
    // current zoom.
    EXPECT_TRUE(Zoom::zoom_out());
    EXPECT_EQ(feedback, "Scale = 1.25");
    // Would reach 11.25 but is held at the largest zoom, 3, so no step in is left.
    stage().pinch_by(9);
    EXPECT_FALSE(Zoom::zoom_in());

    Touch_Handler::touch_handler->off();
    // With the handler off neither the pinch nor the drag may reach the view: it stays at 3 with
    // the origin in the middle of the screen.
    stage().pinch_by(0.5);
    drag({300, 300}, {350, 320});
    EXPECT_EQ(plan().transform(), QTransform(3, 0, 0, 3, 512, 384));
    Touch_Handler::touch_handler->on();

    drag({300, 300}, {350, 320});
    double_tap({300, 300});
    wait(50ms);
    EXPECT_EQ(plan().transform(), QTransform::fromTranslate(512, 384));
    EXPECT_EQ(feedback, "Scale = 1.00\nDrawing centered");
}

TEST_F(Drafting, ReCentringKeepsTheContentOnTheScreenAtAnyZoomAndCanBeUndone) {
    walls({{0, 0}, {200, 0}, {200, 150}});
    stroke(Mode::DRAW_FREEHAND, {{-90, 50}, {-50, 70}});
    // Pressed on empty ground, so the view moves by (30, 20). Re-centring puts the view back and
    // moves the content by the same amount instead.
    pull({-200, -200}, {-170, -180});
    Zoom::re_center();
    // The second call finds the view centred already and records nothing: one undo is enough to
    // bring the walls back.
    Zoom::re_center();
    EXPECT_EQ(plan().position(), prefs().screen_centre());
    EXPECT_EQ(ends(1), QLineF(230, 20, 230, 170));
    EXPECT_EQ(line(2).position(), QPointF(-60, 70));
    plan().undo.undo();
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));

    Zoom::zoom_by(2);
    pull({-100, 100}, {-85, 110});
    const QPointF corner = at(line(0).e->position());
    Zoom::re_center();
    // At a zoom of 2 the view's offset on the screen and the shift of the content in drawing units
    // differ. The corner stays on the same pixel only if the zoom is divided out.
    EXPECT_EQ(at(line(0).e->position()), corner) << "the page moves under the content";
    plan().undo.undo();
    EXPECT_EQ(ends(0), QLineF(0, 0, 200, 0));
}

TEST_F(Drafting, ReCentringAndUndoingItPutsEveryEndBackToTheFraction) {
    walls({{0, 0}, {200, 0}});
    stroke(Mode::DRAW_DOOR, {{100, 2}});
    line(0).s->move_to({0.1, 0.3});
    const auto elements = [] { return file().mid(1); }; // the header holds the view too
    const QStringList first = elements();
    Zoom::zoom_by(3);
    // At a zoom of 3 this is a shift of (11.1, -5.7) in the drawing. Adding and then subtracting
    // such fractions may not give back the very same numbers, so the undo has to restore the
    // places themselves.
    plan().set_position(prefs().screen_centre() + QPointF(33.3, -17.1));
    Zoom::re_center();
    ASSERT_NE(elements(), first);
    plan().undo.undo();
    EXPECT_EQ(elements(), first);
}

TEST_F(Drafting, TheGridFollowsAPanAndTheSchemeAndOutlastsAReleaseOnlyWhenPinned) {
    begin(Mode::SELECT, {-100, -100});
    move(at({-93, -100}));
    // x 48 is on a grid line, two steps of 24, and x 49 is beside it. Both are turned into stage
    // points after the pan, so the line is found there only if the grid has moved with the page.
    EXPECT_EQ(pixel(at({48, 60})), 0x444499);
    EXPECT_EQ(pixel(at({49, 60})), 0x333388);
    release();
    // Letting go takes the grid away, so the line's pixel has the colour of the ground again.
    // Pinned, the grid still shows after the strokes that follow.
    EXPECT_EQ(pixel(at({48, 60})), 0x333388);

    Grid::grid->pinned = true;
    walls({{100, 100}, {300, 100}});
    tap(at({200, 100}));
    EXPECT_GT(line(0).hit_area.alpha(), 0);
    Repaint::repaint(false);
    EXPECT_EQ(pixel(at({48, 60})), 0xEAEAE7);
    EXPECT_EQ(pixel(at({110, 102})), 0xCCCCCC);

    plan().set_units(Unit_System::METERS);
    plan().grid_size = 2;
    Zoom::zoom_by(0.25);
    EXPECT_EQ(pixel({400, 500}), 0xFBFBF8) << "too fine to draw";
}

} // namespace
