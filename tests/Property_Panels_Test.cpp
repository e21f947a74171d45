/*
 * Opens the property panel of an element, changes values through its editors and plates, and
 * checks the shown text, the element and the undo history. open() adds the element and asks for
 * the panel; editor() and widgets() then read the panel off the shared shelf, and edit() either
 * taps a step button or goes through the shared keypad. The drawing, shelf and keypad outlive a
 * single case, so tables that need a fresh start clear the drawing or restart the app.
 * Whole-drawing checks compare the saved text, which shows even a small drift in a coordinate.
 */
#include "Actions/Drawing_Files.h"
#include "Data/Open_Drawings.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Door.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "Interface/Keypad.h"
#include "Interface/Shelf.h"
#include "Interface/attributes/Editors.h"
#include "Interface/prefs/Property_Panels.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Looked up afresh at each call, because tests load, open and clear drawings, and a kept reference
// would stay with the earlier one.
Drawing& drawing() {
    return *Drawing::current_drawing;
}

Keypad& keypad() {
    return *Keypad::keypad;
}

/// Adds an element and opens its panel.
template <class Kind>
Line& open() {
    Kind& element = drawing().add<Kind>({0, 0}, {100, 0});
    // A freehand takes its shape from a path, so it needs one before its panel opens. Returning
    // Line& for every kind gives all instances one function type, which lets the tables below hold
    // them as plain pointers.
    if constexpr (std::is_same_v<Kind, Freehand>)
        element.free_init({{Draw_Path::WIDE_MOVE_TO, {}, {0, 0}}, {Draw_Path::WIDE_LINE_TO, {}, {80, 40}}});
    app().panel_wanted.emit();
    return element;
}

class Panels : public Running_App {
protected:
    static Attribute& editor(const QString& label) {
        // Searches what is on the shelf now, so the panel must be open. A missing label throws,
        // which fails the test with the label's name instead of dereferencing null.
        for (Node* widget : Shelf::shelf->children())
            if (auto* attribute = dynamic_cast<Attribute*>(widget); attribute && attribute->label.text() == label)
                return *attribute;
        throw std::runtime_error("no editor " + label.toStdString());
    }

    static QStringList widgets() {
        QStringList labels;
        // Labels come in shelf order, which the tests rely on; a child that is neither an editor
        // nor a plate is left out.
        for (Node* widget : Shelf::shelf->children())
            if (auto* attribute = dynamic_cast<Attribute*>(widget))
                labels << attribute->label.text();
            else if (auto* plate = dynamic_cast<Plate<Button>*>(widget))
                labels << plate->label();
        return labels;
    }

    void hold(const Node& button) {
        press(centre_of(button));
        wait(1000ms);
        release();
    }

    void type(const QString& keys) {
        // A key is found by the text on its button. A minus presses "+/-", and C presses the
        // button of that name. A character with no button is skipped silently.
        for (const QChar key : keys)
            for (Node* widget : keypad().children())
                for (Node* part : widget->children())
                    if (auto* text = dynamic_cast<Text_Node*>(part);
                        text && text->text() == (key == '-' ? "+/-" : QString(key)))
                        tap(*widget);
    }

    /// "+" and "-" are steps; anything else is typed on the keypad.
    void edit(const QString& label, const QString& input) {
        // A lone sign is taken as a step, so it can't be typed here; "-20" is typed.
        if (input == "+" || input == "-")
            return input == "+" ? tap(editor(label).plus_button) : tap(editor(label).minus_button);
        editor(label).plus_button.held.emit(); // not hold(), whose release is also a step on some editors
        type(input);
        tap(keypad().done_button);
    }
};

TEST_F(Panels, EachKindHasItsWidgetsApartAndOnTheScreen) {
    const std::pair<Line& (*)(), QString> panels[] = {
        {open<Line>, "LENGTH,ANGLE,LINE THICKNESS,SHOW LENGTH"},
        {open<Circle>, "LENGTH,ANGLE,LINE THICKNESS,SHOW RADIUS"},
        {open<Wall>, "LENGTH,ANGLE,LINE THICKNESS,WALL THICKNESS,SHOW LENGTH"},
        {open<Stairs>, "LENGTH,ANGLE,LINE THICKNESS,STAIR WIDTH,SHOW LENGTH"},
        {open<Dashed_Line>, "LENGTH,ANGLE,LINE THICKNESS,DASH SIZE,SHOW LENGTH"},
        {open<Dimension_Line>, "LENGTH,ANGLE,S EXTENSION SIZE,E EXTENSION SIZE,FLIP,SHOW LENGTH"},
        {open<Door>, "DOOR LENGTH,ANGLE,WALL THICKNESS,FLIP,CHANGE SWING,CHANGE TYPE"},
        {open<Window>, "WINDOW LENGTH,ANGLE,WALL THICKNESS,CHANGE TYPE"},
        {open<Furniture>, "ANGLE,CHANGE TYPE"},
        {open<Text>, "FONT SIZE,ANGLE"},
        {open<Freehand>, "ANGLE,LINE THICKNESS"},
    };
    for (const QSize screen : {QSize(1024, 768), QSize(1024, 600), QSize(960, 540)}) {
        restart({}, screen);
        for (const auto& [open_panel, labels] : panels) {
            SCOPED_TRACE(labels.toStdString());
            open_panel();
            EXPECT_EQ(widgets().join(','), "X,Y," + labels + ",DONE");
            // Starts as the whole screen and loses each widget's box in turn. A box that leaves
            // the screen or overlaps an earlier one is not wholly inside what remains, so a single
            // test catches both.
            QRegion free(QRect({0, 0}, screen));
            for (const Node* widget : Shelf::shelf->children()) {
                const QRect box = widget->bounds().translated(widget->to_stage({})).toRect();
                EXPECT_TRUE((QRegion(box) - free).isEmpty());
                free -= box;
            }
        }
    }
}

TEST_F(Panels, EditsShowAtOnceAndAreUndoneAndRedone) {
    // Lengths are held in whole units of half an inch here: 12.3 inches is 24.6 units, rounded to
    // 25 and shown as 12.5. The second point in "12.3." is ignored. A width of .1 would round to
    // nothing and ends at one unit, 0.5. C leaves a zero, not an empty entry, so "7C" moves X to
    // 0. Lines show angles from 0 up to 360, so -30 reads 330, while doors and texts show 181 as
    // -179 and 270 as -90.
    const struct {
        Line& (*open_panel)();
        QString label, input, shown;
    } edits[] = {
        {open<Wall>, "X", "+", "51"},
        {open<Wall>, "Y", "-20", "-20"},
        {open<Wall>, "X", "7C", "0"},
        {open<Wall>, "LENGTH", "-", "49.5\""},
        {open<Circle>, "LENGTH", "12.3.", "12.5\""},
        {open<Line>, "ANGLE", "-", "359º"},
        {open<Line>, "ANGLE", "450", "90º"},
        {open<Line>, "ANGLE", "-30", "330º"},
        {open<Line>, "LINE THICKNESS", "+", "2px"},
        {open<Line>, "LINE THICKNESS", "2.5", "3px"},
        {open<Wall>, "WALL THICKNESS", "-", "4.5\""},
        {open<Stairs>, "STAIR WIDTH", ".1", "0.5\""},
        {open<Dashed_Line>, "DASH SIZE", "+", "0.0011"},
        {open<Dashed_Line>, "DASH SIZE", ".1234567", "0.1234"},
        {open<Dimension_Line>, "S EXTENSION SIZE", "+", "45px"},
        {open<Dimension_Line>, "E EXTENSION SIZE", "3.5", "4px"},
        {open<Door>, "DOOR LENGTH", "40", "40.0\""},
        {open<Door>, "ANGLE", "181", "-179º"},
        {open<Door>, "ANGLE", "12.345", "12.345º"}, // a symbol's rotation as it is held
        {open<Furniture>, "ANGLE", "12.5", "13º"},  // but a catalogue symbol's in whole degrees
        {open<Window>, "X", "300", "300"},
        {open<Furniture>, "Y", "+", "1"},
        {open<Furniture>, "X", "300", "300"}, // a symbol shows its start point, not its centre
        {open<Text>, "ANGLE", "-", "-1º"},
        {open<Text>, "ANGLE", "270", "-90º"},
        {open<Freehand>, "X", "+", "1"},
        {open<Freehand>, "Y", "-2.5", "-2.5"},
        {open<Freehand>, "X", "12.345", "12.345"},
        {open<Freehand>, "ANGLE", "+", "1º"},
        {open<Freehand>, "LINE THICKNESS", "+", "2px"},
    };
    for (const auto& [open_panel, label, input, shown] : edits) {
        SCOPED_TRACE((label + ' ' + input).toStdString());
        // Clearing empties the undo history too, so the count of one below is this edit alone;
        // adding the element records nothing. The units are set before the panel is opened.
        open_drawings().clear_drawing(drawing());
        drawing().set_units(Unit_System::INCHES);
        open_panel();
        // Held by reference across undo and redo, so the panel has to refresh this same box rather
        // than build another.
        const Text_Field& box = editor(label).value;
        const QString before = box.text();
        edit(label, input);
        EXPECT_EQ(box.text(), shown);
        EXPECT_EQ(drawing().undo.kinds().size(), 1);
        drawing().undo.undo();
        EXPECT_EQ(box.text(), before);
        drawing().undo.redo();
        EXPECT_EQ(box.text(), shown);
    }
}

// A replay carries what rides on the element along the way the edit went, a rounding off where the edit left it.
TEST_F(Panels, WhatRidesOnAnElementComesBackToTheFractionWhenItsEditsAreUndoneAndRedone) {
    for (const auto& [label, input] : {std::pair{"ANGLE", "37"}, {"LENGTH", "33"}, {"X", "7"}}) {
        restart();
        Line& wall = drawing().add<Wall>({0, 0}, {230, -137});
        app().current_mode = Mode::DRAW_DOOR;
        // At x = 97 the wall runs at y = -57.8, so the tap lands on it and the door registers
        // there. The uneven slope gives the door fractional coordinates, in which a rounding slip
        // would show.
        tap(drawing().to_stage({97, -58}));
        const Line& door = *drawing().lines.back();
        ASSERT_EQ(door.s->registered_on, &wall) << label;
        // The panel is for the selected element, and it is the wall that must be edited while the
        // door rides along.
        wall.select();
        app().panel_wanted.emit();
        const QString before = drawing_text(drawing());
        edit(label, input);
        const QString after = drawing_text(drawing());
        ASSERT_NE(after, before) << label;
        drawing().undo.undo();
        EXPECT_EQ(drawing_text(drawing()), before) << label;
        drawing().undo.redo();
        EXPECT_EQ(drawing_text(drawing()), after) << label;
    }
}

TEST_F(Panels, EmptyAndOutOfRangeEntriesChangeNothing) {
    // An entry with no digits is dropped, and so is a number out of range. The "-" for line
    // thickness is a step down from the least, 1px. C leaves a zero, which X would accept but a
    // thickness does not.
    const std::pair<QString, QString> entries[] = {
        {"X", ""},
        {"X", "-."},
        {"X", "99999"},
        {"Y", "-100001"},
        {"LENGTH", "0"},
        {"LENGTH", "-3"},
        {"LENGTH", "9999999"},
        {"ANGLE", QString(310, '9')},
        {"LINE THICKNESS", "-"},
        {"LINE THICKNESS", "C"},
        {"WALL THICKNESS", "9999999"},
    };
    const Line& wall = open<Wall>();
    const QString record = wall.get_json_object();
    for (const Unit_System units : {Unit_System::FEET_INCHES, Unit_System::CENTIMETERS}) {
        drawing().set_units(units);
        for (const auto& [label, input] : entries) {
            edit(label, input);
            EXPECT_EQ(wall.get_json_object(), record) << label.toStdString() << ' ' << input.toStdString();
            EXPECT_FALSE(keypad().on_stage());
        }
    }
    // A refused entry must not leave an undo record either, or the next undo would seem to do
    // nothing.
    EXPECT_THAT(drawing().undo.kinds(), IsEmpty());
}

TEST_F(Panels, AValueShownInFullStaysInsideItsBox) {
    open<Freehand>();
    edit("X", "-12345.6789012345");
    const Attribute& x = editor("X");
    ASSERT_EQ(x.value.text(), "-12345.6789012345");
    // The text's corners go out to the stage and back into the editor's coordinates, so a scale
    // put on the text to make it fit is counted.
    const QRectF shown(x.from_stage(x.value.to_stage(x.value.bounds().topLeft())),
                       x.from_stage(x.value.to_stage(x.value.bounds().bottomRight())));
    EXPECT_TRUE(QRectF(2.5, 18.5, 129, 24).contains(shown)) << shown.left() << ' ' << shown.right();
}

TEST_F(Panels, AStepDownEndsAtTheLeastDashAndNeverRaisesOne) {
    const auto& line = static_cast<Dashed_Line&>(open<Dashed_Line>());
    const double first = line.dash_size;
    ASSERT_LT(first, 0.001);
    // The first dash is already below 0.001, the least a step down may reach. Cutting the result
    // to that least would lengthen the dash, so the step has to do nothing.
    edit("DASH SIZE", "-");
    EXPECT_EQ(line.dash_size, first);
    EXPECT_THAT(drawing().undo.kinds(), IsEmpty());

    edit("DASH SIZE", ".0015");
    // A full step of 0.001 would give 0.0005, so it stops at 0.001. Undo must restore the old
    // 0.0015; adding the step back would give 0.002.
    edit("DASH SIZE", "-");
    EXPECT_EQ(line.dash_size, 0.001);
    EXPECT_EQ(editor("DASH SIZE").value.text(), "0.001");
    drawing().undo.undo();
    EXPECT_EQ(line.dash_size, 0.0015);
}

TEST_F(Panels, KeypadWorksInInchesAndKeepsItsNumberThroughOtherEdits) {
    const Line& wall = open<Wall>();
    hold(editor("LENGTH").minus_button);
    EXPECT_EQ(keypad().label.text(), "LENGTH");
    EXPECT_EQ(keypad().value.text(), "50.0\"");
    type("30");
    // A step on another editor must not reset the number half typed. The 30 inches then become 60
    // units, shown as 2 feet 6.
    edit("X", "+");
    EXPECT_EQ(keypad().value.text(), "30\"");
    tap(keypad().done_button);
    EXPECT_EQ(wall.length, 60);
    EXPECT_EQ(editor("LENGTH").value.text(), "2' - 6.0\"");

    drawing().set_units(Unit_System::METERS);
    // A unit is a centimetre here, and 0.29 * 100 comes out just under 29 in floating point, so
    // cutting off the fraction would give 28.
    edit("WALL THICKNESS", ".29");
    EXPECT_EQ(wall.wall_thickness, 29);
}

TEST_F(Panels, KeypadTakesTheUnitsOfTheDrawingOnTheScreen) {
    Drawing& in_inches = drawing();
    ASSERT_TRUE(Files::files->write(Folder::documents, "metric.velbrim", R"({"drawing_globals":true,"units":2})"));
    ASSERT_TRUE(load_drawing("metric.velbrim"));
    // The metric drawing was opened last but is no longer the one shown. A keypad that kept its
    // units would not turn 30 into 60.
    open_drawings().select(in_inches);
    const Line& wall = open<Wall>();
    edit("LENGTH", "30");
    EXPECT_EQ(wall.length, 60);
}

TEST_F(Panels, KeypadStaysOnTheScreenFollowsTheLastHoldAndLeavesWithItsPanel) {
    open<Line>();
    hold(editor("X").plus_button);
    const QPointF home = keypad().position();
    // Twenty digits are typed and sixteen kept, besides the sign.
    type("-12345678901234567890");
    EXPECT_EQ(keypad().value.text(), "-1234567890123456px");
    // The keypad is gripped 20 from its left edge and the finger ends at 2, which would put the
    // edge at -18; it stops at 0.
    drag(home + QPointF(20, 370), {2, 380});
    EXPECT_EQ(keypad().x(), 0);

    // A new hold brings the keypad back to its first place and drops the old number, so 5 is not
    // added to the digits before it.
    hold(editor("Y").plus_button);
    EXPECT_EQ(keypad().position(), home);
    type("5");
    EXPECT_EQ(keypad().value.text(), "5px");
    open<Wall>();
    EXPECT_FALSE(keypad().on_stage());
}

TEST_F(Panels, OnTextsAndPathsTheReleaseThatEndsAHoldAlsoSteps) {
    // The first two step from 0 to 1 when the finger lifts. The plain line is the counter-case:
    // its hold opens the keypad and the release leaves the angle at 0.
    const struct {
        Line& (*open_panel)();
        QString label, held;
    } holds[] = {
        {open<Text>, "ANGLE", "1º"},
        {open<Freehand>, "X", "1"},
        {open<Line>, "ANGLE", "0º"},
    };
    for (const auto& [open_panel, label, held] : holds) {
        SCOPED_TRACE(label.toStdString());
        open_panel();
        hold(editor(label).plus_button);
        EXPECT_TRUE(keypad().on_stage());
        EXPECT_EQ(editor(label).value.text(), held);
    }
}

TEST_F(Panels, ADragOfATextThatEndsOverItsAngleStepIsNoStep) {
    auto& text = static_cast<Text&>(open<Text>());
    // The press began on the text, so the release over the button belongs to the drag: the text
    // moves and its angle stays.
    drag(centre_of(text.t), centre_of(editor("ANGLE").minus_button));
    EXPECT_EQ(text.own_angle(), 0);
    EXPECT_THAT(drawing().undo.kinds(), ElementsAre(Undo::MOVE_LINE));
}

TEST_F(Panels, UndoOfAnExtensionStepHeldAtZeroRestoresTheSize) {
    const auto& line = static_cast<Dimension_Line&>(open<Dimension_Line>());
    edit("S EXTENSION SIZE", "3");
    // The step is larger than 3, so the size is held at 0. Undo must put back the stored 3, since
    // reversing the step would overshoot.
    edit("S EXTENSION SIZE", "-");
    EXPECT_EQ(line.s_extension_size, 0);
    drawing().undo.undo();
    EXPECT_EQ(line.s_extension_size, 3);
}

// A symbol draws itself again from its angle at a flip; once a move of its wall has carried it, undoing the flip
// must give back the very places its ends stood, not where a draw puts them.
TEST_F(Panels, UndoingAFlipOrASwingOfADoorGivesBackItsVeryEnds) {
    for (const char* plate : {"FLIP", "CHANGE SWING"}) {
        restart();
        drawing().add<Wall>({0, 0}, {230, -137});
        app().current_mode = Mode::DRAW_DOOR;
        tap(drawing().to_stage({97, -58}));
        app().current_mode = Mode::SELECT;
        Line& door = *drawing().lines.back();
        // The drag starts on the wall, which is at y = -109.6 where x = 184, and carries the door
        // with it. The door is selected afterwards, because the panel must be the door's.
        drag(drawing().to_stage({184, -110}), drawing().to_stage({221, -87}));
        door.select();
        app().panel_wanted.emit();
        const QString before = drawing_text(drawing());
        tap_text(plate);
        const QString after = drawing_text(drawing());
        ASSERT_NE(after, before) << plate;
        // The second round starts from a replayed state, so an error that builds up over replays
        // shows as well.
        for (int twice = 0; twice < 2; ++twice) {
            drawing().undo.undo();
            EXPECT_EQ(drawing_text(drawing()), before) << plate;
            drawing().undo.redo();
            EXPECT_EQ(drawing_text(drawing()), after) << plate;
        }
    }
}

TEST_F(Panels, DoorPlatesActOnceAndFollowTheKind) {
    auto& door = static_cast<Door&>(open<Door>());
    // The panel is asked for a second time on purpose. If its plates were then connected twice,
    // one tap would flip the door and flip it back.
    app().panel_wanted.emit();
    tap_text("FLIP");
    tap_text("CHANGE SWING");
    EXPECT_EQ(door.is_flipped, -1);
    EXPECT_EQ(door.is_mirrored, 1);
    EXPECT_THAT(drawing().undo.kinds(), ElementsAre(Undo::FLIP, Undo::IS_MIRRORED));

    std::vector<Element_Type> wanted;
    const Connection listener = Property_Panels::property_panels->change_type_wanted.connect(
        [&](Element_Type type) { wanted.push_back(type); });
    tap_text("CHANGE TYPE");
    EXPECT_THAT(wanted, ElementsAre(Element_Type::DOOR));

    // A code from a file that is no kind's is drawn as the doorway or the fixed window, and offers what they do.
    auto& window = static_cast<Window&>(open<Window>());
    const std::tuple<Drawn_Symbol&, int, QString> kinds[] = {
        {door, Door::SLIDING, "FLIP,CHANGE TYPE,DONE"},
        {door, Door::DOORWAY, "CHANGE TYPE,DONE"},
        {door, 7, "CHANGE TYPE,DONE"},
        {window, Window::SINGLE_SWING_IN, "FLIP,CHANGE SWING,CHANGE TYPE,DONE"},
        {window, Window::DOUBLE_HUNG, "FLIP,CHANGE TYPE,DONE"},
        {window, 9, "CHANGE TYPE,DONE"},
    };
    for (const auto& [symbol, kind, plates] : kinds) {
        symbol.change_type(kind);
        symbol.select();
        Property_Panels::property_panels->show();
        // The first five labels, X, Y, length, angle and wall thickness, are common to doors and
        // windows, so just the plates are compared.
        EXPECT_EQ(widgets().mid(5).join(','), plates) << kind;
    }
}

// Each is in the file, so that undoing all must take it back too.
TEST_F(Panels, FontSizeLengthLabelAndEndPointEditsAreUndone) {
    const auto& text = static_cast<Text&>(open<Text>());
    tap(editor("FONT SIZE").plus_button);
    EXPECT_EQ(text.content().font_size, 21);

    const Line& line = open<Line>();
    tap_text("SHOW LENGTH");
    EXPECT_EQ(line.label_status, Label_Status::LABEL_ON);
    tap_text("SHOW LENGTH");
    EXPECT_EQ(line.label_status, Label_Status::LABEL_OFF);

    line.e->select();
    app().panel_wanted.emit();
    EXPECT_THAT(widgets(), ElementsAre("X", "Y", "DONE"));
    // An end point stands on whole units and the fraction is cut off: 150.7 gives 150, not 151.
    edit("X", "150.7");
    EXPECT_EQ(line.length, 150);
    tap(editor("Y").plus_button);
    EXPECT_EQ(line.e->position(), QPointF(150, 1));

    drawing().saved = true;
    EXPECT_THAT(drawing().undo.kinds(), ElementsAre(Undo::ADJUST_TEXT, Undo::SHOW_LENGTH, Undo::SHOW_LENGTH,
                                                    Undo::MOVE_LINE_NO_SNAP, Undo::MOVE_LINE_NO_SNAP));
    // The history belongs to the drawing, not to the panel, so undoing walks back through the two
    // moves, the two label changes and then the text's font size. The saved mark, set by hand
    // above, has to be gone at the end.
    drawing().undo.undo();
    drawing().undo.undo();
    EXPECT_EQ(line.e->position(), QPointF(100, 0));
    EXPECT_EQ(line.length, 100);
    drawing().undo.undo();
    drawing().undo.undo();
    EXPECT_EQ(line.label_status, Label_Status::LABEL_FADE);
    drawing().undo.undo();
    EXPECT_EQ(text.content().font_size, 20);
    EXPECT_FALSE(drawing().saved);
}

TEST_F(Panels, SettingsEditorsKeepToTheirRanges) {
    Attribute grid, wall;
    drawing().set_units(Unit_System::CENTIMETERS);
    grid.init(Grid_Size_Attr());
    wall.init(Default_Wall_Width_Attr());
    Shelf::shelf->add(grid, {0, 100});
    Shelf::shelf->add(wall, {0, 200});
    // The rows run in order, each from the value the last one left. Typed sizes are cut down to a
    // whole step, 2.9 to 2 cm and 1995 to 1990 mm, and held within 10 and 3000 mm for walls. The
    // plus button has a lower ceiling than the keypad: it stops at 2000, and at 2990 it leaves the
    // value alone instead of pulling it down.
    const std::array<QString, 3> edits[] = {
        {"GRID SIZE", "2.9", "2 cm"},
        {"GRID SIZE", "-", "2 cm"},
        {"DEFAULT WALL THICKNESS", "5", "10 mm"},
        {"DEFAULT WALL THICKNESS", "9999", "3000 mm"},
        {"DEFAULT WALL THICKNESS", "-", "2990 mm"},
        {"DEFAULT WALL THICKNESS", "+", "2990 mm"},
        {"DEFAULT WALL THICKNESS", "1995", "1990 mm"},
        {"DEFAULT WALL THICKNESS", "+", "2000 mm"},
        {"DEFAULT WALL THICKNESS", "+", "2000 mm"},
    };
    for (const auto& [label, input, shown] : edits) {
        edit(label, input);
        EXPECT_EQ(editor(label).value.text(), shown);
    }
}

TEST_F(Panels, PanelGivesWayToTheToolbarWhenDoneOrWhenItsElementGoes) {
    const std::function<void(Line&)> endings[] = {
        [this](Line&) { tap(*Shelf::shelf->children().back()); },
        [](Line& line) { line.delete_element(); },
        [](Line&) { open_drawings().new_drawing(); },
        [](Line&) { open_drawings().clear_drawing(drawing()); },
    };
    // The line may be gone once end() has run, so it is not used after that. The keypad is opened
    // first to show that it leaves along with the panel.
    for (const auto& end : endings) {
        Line& line = open<Line>();
        EXPECT_EQ(app().current_mode, Mode::ATTRIBUTE_EDIT);
        hold(editor("X").plus_button);
        end(line);
        // Three of the endings call the program directly instead of tapping, so the end of the
        // event is signalled by hand before the mode is checked.
        Clock::clock->end_event();
        EXPECT_EQ(app().current_mode, Mode::SELECT);
        EXPECT_TRUE(toolbar().select_button.on_stage());
        EXPECT_FALSE(keypad().on_stage());
    }
}

} // namespace
