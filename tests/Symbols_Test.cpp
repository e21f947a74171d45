/*
 * Drives the running app by taps, drags and palette labels to check doors, windows, furniture,
 * text labels and custom symbols. A typical test places elements through the toolbar, changes them
 * by hand or through their editor, and then reads the drawing's element list, its undo list or its
 * text. Several tests write the drawing out and load it again, to show that the file carries what
 * the screen showed. Screen points and drawing points differ: the drawing's origin lies at (512,
 * 384) on the stage, so file coordinates have to be shifted before they are tapped.
 */
#include "Actions/Drawing_Files.h"
#include "Actions/Symbol_Prototype.h"
#include "Actions/export/Export_DXF.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Door.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "Interface/buttons/Symbol_Button.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Platform/Files.h"
#include "Platform/display/Text_Input.h"
#include "support/Running_App.h"

namespace {

// Holds the steps that these tests share. The current drawing is looked up afresh on each call, so
// after a reopening the helpers work on the newly loaded drawing, while a reference taken before
// still names an element of the former one.
class Symbols : public Running_App {
protected:
    static Drawing& drawing() { return *Drawing::current_drawing; }
    template <class Kind>
    static Kind& last() {
        // The cast is to a reference, so a last element of another kind throws std::bad_cast and
        // fails the test instead of yielding null.
        return dynamic_cast<Kind&>(*drawing().lines.at(drawing().lines.size() - 1));
    }

    template <class Kind>
    Kind& place(const Node& tool, QPointF at) {
        // The first tap arms the tool and the second places the element. The result is simply the
        // last in the list, so if the second tap placed nothing, an older element of the same kind
        // would come back unnoticed.
        tap(tool);
        tap(at);
        return last<Kind>();
    }
    void draw_wall(QPointF from, QPointF to) {
        tap(toolbar().line_button);
        drag(from, to);
    }
    // Writes the drawing to its text and loads that under another name, which then appears in the
    // text of the new drawing. A failed assertion here leaves only this helper, not the test that
    // called it.
    void reopen() { ASSERT_TRUE(load_remote_drawing("again.velbrim", drawing_text(drawing()).toUtf8())); }
    void open_custom_tab() {
        double_tap(centre_of(toolbar().furniture_button));
        tap_text("Custom");
        wait(100ms); // its symbol files load one a tick
    }
    void type(const QString& text) {
        // Without this check a missing text box would be a null dereference on the next line.
        ASSERT_NE(input(stage()), nullptr);
        input(stage())->set_text(text);
    }
    // Searches depth first and tests a node only after its children, so the deepest box on a
    // branch wins. The result is null when no text box lies under the node.
    static Text_Input* input(Node& node) {
        for (Node* child : node.children())
            if (Text_Input* found = input(*child))
                return found;
        return dynamic_cast<Text_Input*>(&node);
    }
};

TEST_F(Symbols, OpeningsFollowTheirWallThroughDragsReopeningAndRescaling) {
    // The spans make the wall run level, upright, diagonally and backwards, so that a seat worked
    // out from one axis or for one direction alone would show.
    for (const QPointF span : {QPointF(400, 0), QPointF(0, 400), QPointF(400, 400), QPointF(-400, 200)}) {
        restart();
        const QPointF from(512, 200);
        draw_wall(from, from + span);
        // For the level span this is (593, 201), one unit off the wall in both directions, so the
        // door also has to be drawn onto its line.
        place<Door>(toolbar().door_button, from + span * 0.2 + QPointF(1, 1));
        place<Window>(toolbar().window_button, from + span * 0.6);
        // The wall is element 0, the door 1 and the window 2, in the order they were drawn and
        // also after reading. Each opening has to keep its share of the wall's length: when the
        // level wall's end moves from (912, 200) to (972, 290), the door's seat at 0.2 becomes
        // (604, 218).
        const auto expect_seated = [](double width) {
            const Line& wall = *drawing().lines[0];
            for (const auto& [index, position] : {std::pair(1, 0.2), std::pair(2, 0.6)}) {
                const auto& opening = dynamic_cast<Symbol&>(*drawing().lines[index]);
                const QPointF seat = QLineF(wall.s->position(), wall.e->position()).pointAt(position);
                EXPECT_LT(Utility::distance(opening.position(), seat), 4);
                EXPECT_EQ(opening.angle, wall.angle);
                EXPECT_EQ(opening.s_width, width);
            }
        };
        drag(from + span, from + span + QPointF(60, 90));
        expect_seated(60);
        reopen();
        // Moving the other end of the reopened wall shows that the openings are tied to it again,
        // not merely stored at the right place.
        drag(from, from + QPointF(-50, -40));
        expect_seated(60);
        drawing().rescale(2);
        expect_seated(120);
    }
}

TEST_F(Symbols, OpeningsRideTheirWallAgainWhenItsDeleteIsUndone) {
    draw_wall({200, 600}, {600, 600});
    Door& door = place<Door>(toolbar().door_button, {300, 601});
    Window& window = place<Window>(toolbar().window_button, {450, 599});
    const Line& wall = *drawing().lines[0];
    // The second round repeats delete and undo on the wall as the first round left it, sloping
    // from (200, 600) to (600, 700). Its middle is then at y = 600 + 100 / 2 = 650, which is where
    // the tap goes.
    for (const double end_y : {600, 700}) {
        tap(QPointF(400, 600 + (end_y - 600) / 2)); // selects the wall, between its door and its window
        // The address is compared, so in the second round this also shows that undo brought back
        // the same wall object and that the references taken above still hold.
        ASSERT_EQ(drawing().current_element, &wall);
        tap(toolbar().delete_button);
        tap(toolbar().undo_button);
        drag({600, end_y}, {600, end_y + 100});
        for (const Symbol* opening : {static_cast<const Symbol*>(&door), static_cast<const Symbol*>(&window)}) {
            SCOPED_TRACE(opening->name.toStdString() + " " + std::to_string(end_y));
            EXPECT_LT(Utility::distance_from_line(opening->position(), wall.s->position(), wall.e->position()).distance,
                      1);
            EXPECT_EQ(opening->angle, wall.angle);
        }
    }
}

TEST_F(Symbols, ADoorCarriedOntoWhereItsFarEndStoodFollowsAllTheSame) {
    draw_wall({200, 600}, {440, 600});
    Door& door = place<Door>(toolbar().door_button, {260, 601});
    // The door starts 60 along a wall of 240 and is 60 wide, so its far end stands at x = 320.
    // Stretched to 480, the wall has its quarter point at 200 + 120 = 320 too.
    ASSERT_EQ(door.e->position().x() - door.s->position().x(), 60);
    const QPointF far_end = door.e->position();
    // A quarter of the way along a wall stretched to twice its length is where the far end stood.
    press({440, 600});
    // One single move covers the whole distance. Smaller steps would carry the door's start past
    // the critical spot gradually, with the far end already moved on.
    move({680, 600});
    release();
    EXPECT_EQ(door.s->position(), far_end);
    EXPECT_EQ(door.position(), far_end);
    EXPECT_EQ(door.e->position(), far_end + QPointF(60, 0));
}

TEST_F(Symbols, ASymbolReadWithBothEndsAtOnePointShowsNothingAndBreaksNothing) {
    const QByteArray wall = R"({"type":8,"s_x":-200,"s_y":100,"e_x":200,"e_y":100,"wall_thickness":10})";
    ASSERT_TRUE(load_remote_drawing("wall.velbrim", wall));
    // A selected element may be drawn differently, so the picture to compare with is taken with
    // nothing selected.
    drawing().current_element->de_select();
    const QImage plain = stage().snapshot();

    // The door's end lies a fraction away, which reading cuts off.
    const QByteArray at_one_point = R"({"type":16,"s_x":20,"s_y":-50,"e_x":20.4,"e_y":-50,"s_width":60})"
                                    R"({"type":32,"s_x":-80,"s_y":-50,"e_x":-80,"e_y":-50})"
                                    R"({"type":1024,"s_x":60,"s_y":30,"e_x":60,"e_y":30})"
                                    R"({"type":256,"s_x":-150,"s_y":0,"e_x":-150,"e_y":0})"
                                    R"({"type":2048,"s_x":150,"s_y":0,"e_x":150,"e_y":0})"
                                    R"({"type":64,"text":"Hall","s_x":-20,"s_y":40,"e_x":-20,"e_y":40})";
    ASSERT_TRUE(load_remote_drawing("odd.velbrim", wall + at_one_point));
    ASSERT_EQ(drawing().lines.size(), 7);
    Text& label = last<Text>();
    // Reading leaves the last element selected, so the next check also covers the marks of a
    // selection on an element without length.
    EXPECT_EQ(drawing().current_element, &label);
    EXPECT_EQ(stage().snapshot(), plain) << "neither where they stand nor at the origin";
    const Line& wall_read = *drawing().lines[0];
    // The wall lies at y = 100 in the drawing, which is 484 on the stage. This tap selects it, so
    // that any later change of the selection must come from one of the spots below.
    tap({512, 384 + 100});
    // The spots lie just beside the origin, the label at (-20, 40) and the element at (60, 30).
    for (const QPointF spot : {QPointF(5, 5), QPointF(-20 + 5, 40 + 5), QPointF(60 + 5, 30 + 5)})
        tap(QPointF(512, 384) + spot);
    EXPECT_EQ(drawing().current_element, &wall_read) << "nor do they take the pointer";

    const QString text = drawing_text(drawing());
    // One brace for each of the seven elements and one more: those that show nothing are still
    // written out.
    EXPECT_EQ(text.count('{'), 8);
    const QString dxf = QString::fromLatin1(Export_DXF::file(drawing()).value());
    EXPECT_FALSE(dxf.contains("INSERT") || dxf.contains("Hall"));

    label.select();
    tap(toolbar().copy_button);
    tap(toolbar().delete_button);
    // Copy and delete are separate steps even for an element that cannot be seen. After both are
    // undone and the copy is redone, the seven elements are eight.
    EXPECT_THAT(drawing().undo.kinds(), testing::ElementsAre(Undo::COPY, Undo::DELETE));
    tap(toolbar().undo_button);
    tap(toolbar().undo_button);
    tap(toolbar().redo_button);
    EXPECT_EQ(drawing().lines.size(), 8);
    EXPECT_EQ(stage().snapshot(), plain);
    tap(toolbar().undo_button);
    EXPECT_EQ(drawing_text(drawing()), text);
    reopen();
    // The name is part of the text, so it has to be exchanged before the two can be equal.
    EXPECT_EQ(drawing_text(drawing()), QString(text).replace("odd.velbrim", "again.velbrim"));
}

TEST_F(Symbols, ADoorKeepsItsRealWidthWhateverTheScaleFactor) {
    // At scale factor 1 a foot is 24 units, so the default door of 2' - 6 is 2.5 * 24 = 60 wide.
    // Factor 2 doubles that to 120, and makes a 3' - 0 door 144.
    EXPECT_EQ(place<Door>(toolbar().door_button, {300, 400}).s_width, 60);
    drawing().rescale(2);
    EXPECT_EQ(place<Door>(toolbar().door_button, {300, 500}).s_width, 120);
    double_tap(centre_of(toolbar().door_button));
    tap_text("Door 3' - 0");
    Door& picked = place<Door>(toolbar().door_button, {300, 600});
    EXPECT_EQ(picked.s_width, 144);
    // Picking a kind with no door being edited must not change the doors already placed, so the
    // list holds nothing but drawings of doors.
    EXPECT_THAT(drawing().undo.kinds(), testing::Each(Undo::DRAW_DOOR));

    reopen(); // at scale factor 2, as the file says
    ASSERT_NE(open_drawings().new_drawing(), nullptr);
    // The new drawing has factor 1 again while the palette's pick stays, hence 3 * 24 = 72. Undo
    // and redo below must not bring back another kind or width for the tool.
    EXPECT_EQ(place<Door>(toolbar().door_button, {300, 400}).s_width, 72);
    tap(toolbar().undo_button);
    tap(toolbar().redo_button);
    EXPECT_EQ(place<Door>(toolbar().door_button, {300, 500}).s_width, 72);
}

TEST_F(Symbols, DoorAndWindowTilesKeepTheChosenKindMarkedAndDoorsTakeTheUnitsOfTheDrawing) {
    const auto tile = [](const QString& label) -> const Symbol_Button& {
        // The label is a node inside its tile, so the search climbs through the parents until it
        // meets the tile itself. Throwing on failure avoids returning a reference to nothing.
        const Node* node = find_text(label);
        while (node && !dynamic_cast<const Symbol_Button*>(node))
            node = node->parent();
        if (!node)
            throw std::runtime_error("no tile " + label.toStdString());
        return dynamic_cast<const Symbol_Button&>(*node);
    };
    double_tap(centre_of(toolbar().window_button));
    EXPECT_TRUE(tile("Fixed").is_down());
    toolbar().show();
    double_tap(centre_of(toolbar().door_button));
    EXPECT_TRUE(tile("Door 2' - 6").is_down()); // the group spans both palettes, which start with one chosen each
    const Symbol_Button& door_36 = tile("Door 3' - 0");
    EXPECT_FALSE(door_36.is_down());
    tap_text("Folding Door 3' - 0");

    double_tap(centre_of(toolbar().window_button));
    EXPECT_FALSE(tile("Fixed").is_down());
    tap_text("Double Hung");
    double_tap(centre_of(toolbar().window_button));
    EXPECT_TRUE(tile("Double Hung").is_down());
    toolbar().show();

    // The new units relabel the tiles instead of replacing them: 3' - 0 is 72 units and reads 720
    // mm, and the address checked below is that of the tile found earlier.
    drawing().set_units(Unit_System::CENTIMETERS);
    double_tap(centre_of(toolbar().door_button));
    EXPECT_EQ(&tile("Door 720 mm"), &door_36);
    // The folding door was picked before the window, so a mark here would mean that relabelling
    // had brought back an old choice.
    EXPECT_FALSE(tile("Folding Door 720 mm").is_down());
    tap_text("Door 720 mm");
    double_tap(centre_of(toolbar().door_button));
    EXPECT_TRUE(door_36.is_down());
}

TEST_F(Symbols, ChangeTypeIsUndoneToTheDoorsOwnFormerKindAndWidth) {
    Door& door = place<Door>(toolbar().door_button, {300, 400});
    double_tap(centre_of(toolbar().door_button));
    tap_text("Opening 2' - 4");
    // The pick has already armed the tool, so one tap on the drawing places the opening. Its width
    // is 2' - 4, or 28 / 12 * 24 = 56.
    tap(QPointF(600, 400));
    EXPECT_EQ(last<Door>().sub_type, Door::DOORWAY);
    EXPECT_EQ(last<Door>().s_width, 56);

    // This lands on the first door, placed at (300, 400), and opens its editor.
    double_tap({330, 430});
    tap_text("CHANGE TYPE");
    tap_text("Sliding Door 3' - 0");
    EXPECT_EQ(std::pair(door.sub_type, door.s_width), std::pair(int(Door::SLIDING), 72.0));
    EXPECT_EQ(find_text("CHANGE SWING"), nullptr);
    tap_text("DONE");
    tap(toolbar().undo_button);
    // The last kind picked for the tool before the change was the opening of 56. Getting DOOR and
    // 60 shows that undo uses what this door was, not what the tool held.
    EXPECT_EQ(std::pair(door.sub_type, door.s_width), std::pair(int(Door::DOOR), 60.0));
}

TEST_F(Symbols, ALockedDoorSelectedWhileThePaletteIsOpenKeepsItsKind) {
    const Door& door = place<Door>(toolbar().door_button, {300, 400});
    Door& locked = place<Door>(toolbar().door_button, {600, 690}); // below the palette
    locked.select();
    tap(toolbar().lock_button);

    double_tap({330, 430});
    tap_text("CHANGE TYPE");
    // Selects the locked door while the palette still serves the first one. The pick that follows
    // must change neither door and add no undo step.
    tap({630, 720});
    ASSERT_EQ(drawing().current_element, &locked);
    tap_text("Sliding Door 3' - 0");
    EXPECT_EQ(locked.sub_type, Door::DOOR);
    EXPECT_EQ(door.sub_type, Door::DOOR);
    EXPECT_THAT(drawing().undo.kinds(), testing::ElementsAre(Undo::DRAW_DOOR, Undo::DRAW_DOOR, Undo::LOCK));
    EXPECT_EQ(app().current_mode, Mode::SELECT);
}

TEST_F(Symbols, PaletteItemsShowTheirPictureAtTheCornerAndTheLabelBesideItsBox) {
    double_tap(centre_of(toolbar().furniture_button));
    const std::pair<QString, QString> items[] = {{"Bathroom", "Toilet"}, {"Custom", "EMPTY"}};
    for (const auto& [tab, text] : items) {
        tap_text(tab);
        const Text_Node& label = *find_text(text);
        const Node& item = *label.parent();
        // The label starts 32 to the right of the picture, which is 128 wide, and is centred in a
        // height of 64: one that is 20 high would stand at y = 22.
        EXPECT_EQ(label.position(), QPointF(160, (64 - label.height()) / 2));
        const auto* picture = dynamic_cast<const Sprite*>(item.children().front());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->position(), QPointF(0, 0));
        EXPECT_EQ(picture->cell().size(), QSize(128, 64));
    }
}

TEST_F(Symbols, TheSymbolToolPlacesTheKindLastPickedOrSelected) {
    double_tap(centre_of(toolbar().furniture_button));
    tap_text("Kitchen");
    tap_text("Washer");
    tap(QPointF(300, 600));
    EXPECT_EQ(last<Furniture>().sub_type, Catalogue::WASHER);
    double_tap(centre_of(toolbar().furniture_button));
    tap_text("Bathroom");
    tap_text("Toilet");
    tap(QPointF(500, 600));
    // The toolbar button is pressed anew without opening the palette, so the kind has to come from
    // the earlier pick.
    EXPECT_EQ(place<Furniture>(toolbar().furniture_button, {600, 600}).sub_type, Catalogue::TOILET);

    tap(QPointF(310, 610)); // selects the first washer
    EXPECT_EQ(place<Furniture>(toolbar().furniture_button, {700, 600}).sub_type, Catalogue::WASHER);
    double_tap({710, 610});
    tap_text("CHANGE TYPE"); // opens where the palette was left, on the Bathroom tab
    tap_text("Kitchen");
    tap_text("Dryer");
    EXPECT_EQ(last<Furniture>().sub_type, Catalogue::DRYER);
    tap_text("DONE");
    // Changing the type of a placed symbol also sets the kind that the tool places next.
    EXPECT_EQ(place<Furniture>(toolbar().furniture_button, {300, 700}).sub_type, Catalogue::DRYER);
}

TEST_F(Symbols, ASwitchLosesItsMarkWithItsKindAndKeepsItsSpanInFiles) {
    drawing().rescale(2);
    double_tap(centre_of(toolbar().furniture_button));
    tap_text("Electrical");
    tap_text("Switch\nSingle Pole");
    tap(QPointF(300, 600));
    EXPECT_NE(find_text("S"), nullptr);

    double_tap({310, 610});
    tap_text("CHANGE TYPE");
    tap_text("Bathroom");
    tap_text("Bathtub");
    EXPECT_EQ(last<Furniture>().sub_type, Catalogue::BATHTUB);
    EXPECT_EQ(find_text("S"), nullptr);
    reopen();
    // The second round trip catches an error that builds up: at scale factor 2, a width doubled on
    // each trip would come back four times too large.
    reopen();
    EXPECT_EQ(last<Furniture>().s_width, 20);
}

TEST_F(Symbols, UndoingAKindThatShowsAMarkGivesTheLengthLabelBackAsItWas) {
    double_tap(centre_of(toolbar().furniture_button));
    tap_text("Bathroom");
    tap_text("Bathtub");
    tap(QPointF(300, 600));
    // The whole text is kept, not just the label status, so that anything else the change of kind
    // touched would show after undo.
    const QString before = drawing_text(drawing());
    double_tap({310, 610});
    tap_text("CHANGE TYPE");
    tap_text("Electrical");
    tap_text("Switch\nSingle Pole");
    ASSERT_EQ(last<Furniture>().label_status, Label_Status::LABEL_ON);
    tap_text("DONE");
    tap(toolbar().undo_button);
    EXPECT_EQ(drawing_text(drawing()), before);
    tap(toolbar().redo_button);
    EXPECT_EQ(last<Furniture>().label_status, Label_Status::LABEL_ON);
}

TEST_F(Symbols, LettersKeepTheSizeThatAnEarlierKindGaveThemThroughAKindWithout) {
    double_tap(centre_of(toolbar().furniture_button));
    tap_text("Electrical");
    tap_text("Thermostat");
    tap(QPointF(300, 600));
    ASSERT_NE(find_text("T"), nullptr);
    EXPECT_EQ(find_text("T")->font_format().size, 11);

    double_tap({310, 610});
    tap_text("CHANGE TYPE");
    tap_text("Kitchen");
    tap_text("Sink");
    EXPECT_EQ(find_text("T"), nullptr);
    tap_text("CHANGE TYPE");
    // The palette opens on the Kitchen tab, where the sink was picked, so no tab has to be tapped
    // first.
    tap_text("Washer");
    ASSERT_NE(find_text("W"), nullptr);
    EXPECT_EQ(find_text("W")->font_format().size, 11);
}

TEST_F(Symbols, ALabelIsTypedUndoneAndReadBackIntact) {
    Text& label = place<Text>(toolbar().text_button, {300, 400});
    double_tap({340, 410});
    // Quotes, braces, a line break and letters beyond ASCII all have to survive the file, whose
    // records are themselves set in braces and quotes. The line break comes back as a carriage
    // return.
    type("{\"Küche\"}\n12 m²");
    tap_text("DONE");
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    tap(toolbar().undo_button);
    EXPECT_EQ(label.t.text(), Text::PLACEHOLDER);
    tap(toolbar().redo_button);
    label.adjust_angle(45);
    reopen();
    EXPECT_EQ(last<Text>().t.text(), "{\"Küche\"}\r12 m²");
    EXPECT_EQ(last<Text>().angle, 45);
}

TEST_F(Symbols, TheEditorBringsALabelBackAtAWholeAngleAndUndoKeepsIt) {
    Text& label = place<Text>(toolbar().text_button, {300, 400});
    // Fractions are cut off towards zero, so 12.5 gives 12 and -12.5 gives -12, while 270 is
    // turned into the equal angle -90.
    for (const auto& [angle, kept] : {std::pair{12.5, 12}, {-12.5, -12}, {270.0, -90}}) {
        label.adjust_angle(angle, true, true);
        // The tap has to turn with the label to hit it: at 270 degrees the offset (20, 10) becomes
        // (10, -20), so the tap goes to (310, 380).
        double_tap(QPointF(300, 400) + QTransform().rotate(angle).map(QPointF(20, 10)));
        tap_text("DONE");
        EXPECT_EQ(label.angle, kept) << angle;
        tap(toolbar().undo_button);
        // Undo must return to the whole angle too, not to the 12.5 that the label had before its
        // editor opened.
        EXPECT_EQ(label.angle, kept) << angle;
        tap(toolbar().redo_button);
        EXPECT_EQ(label.angle, kept) << angle;
    }
}

TEST_F(Symbols, ACustomSymbolOutlivesItsDrawingAndItsRun) {
    Drawing& source = drawing();
    source.add<Circle>({100, 100}, {130, 100});
    const Cost held = source.held_cost();
    open_custom_tab();
    tap(QPointF(60, 80));
    EXPECT_EQ(source.held_cost(), held) << "capturing leaves nothing behind in the drawing";
    // An empty name and one that leads out of the folder are both refused. Each refusal is a
    // message with its own OK, after which the name box is still there to type in.
    for (const QString refused : {"", "../up"}) {
        type(refused);
        tap_text("OK"); // the name box's
        tap_text("OK"); // the refusal's
    }
    EXPECT_EQ(notes.size(), 2);
    type("Ring");
    tap_text("OK");
    EXPECT_EQ(notes.last(), "Symbol successfully saved as\nRing.velsym");
    tap_text("OK");
    open_drawings().clear_drawing(source);

    const auto expect_placed = [this](int scale) {
        drawing().rescale(scale);
        open_custom_tab();
        tap_text("Ring");
        // On the stage this is the origin plus (100, 200), where the circle's centre is expected.
        // Its radius is 30 at scale factor 1 and has to be 60 at factor 2.
        tap(QPointF(612, 584));
        const auto circle = last<Custom_Symbol>().convert_coords_to_drawing_space().at(0);
        EXPECT_EQ(circle.point, QPointF(100, 200));
        EXPECT_EQ(circle.control.y(), 30 * scale);
        tap(toolbar().undo_button);
        EXPECT_TRUE(drawing().lines.empty());
    };
    expect_placed(1);
    // The name sorts before Ring, so the damaged file takes the first slot and Ring moves to the
    // second, 342 further right.
    ASSERT_TRUE(Files::files->write(Folder::documents, "A damaged.velsym", "{\"type\":128,"));
    restart();
    expect_placed(2);
    EXPECT_EQ(notes.first(), "The symbol file could not be read:\nA damaged.velsym");

    open_custom_tab();
    tap(QPointF(10 + 342 + 300, 65)); // the second slot's cross
    tap_text("OK");
    EXPECT_FALSE(Files::files->exists(Folder::documents, "Ring.velsym"));
    EXPECT_EQ(find_text("Ring"), nullptr);
}

TEST_F(Symbols, ASymbolThatCannotBeWrittenIsNotReportedAsSaved) {
    // A folder that already bears the file's name makes the write fail. No name is typed below, so
    // Symbol_1 is the one the box offers.
    ASSERT_TRUE(QDir().mkpath(locations().documents + "/Symbol_1.velsym"));
    drawing().add<Wall>({0, 0}, {100, 0});
    open_custom_tab();
    tap(QPointF(60, 80));
    tap_text("OK");
    EXPECT_THAT(notes, testing::ElementsAre("The symbol could not be saved as\nSymbol_1.velsym"));
}

TEST_F(Symbols, OnlySymbolFilesTakeSlotsSoThatNoSlotDeletesADrawing) {
    drawing().add<Circle>({100, 100}, {130, 100});
    auto ring = Symbol_Prototype::capture(drawing());
    ASSERT_TRUE(ring && ring->save_as("Ring"));
    // A drawing of one custom symbol reads as a symbol would.
    open_drawings().clear_drawing(drawing());
    ring->place({200, 200});
    // The name sorts before Ring.velsym. If it were taken for a symbol it would fill the first
    // slot, and the cross tapped below would delete the drawing.
    const QString plan = "Plan velsym.velbrim";
    ASSERT_TRUE(Files::files->write(Folder::documents, plan, drawing_text(drawing()).toUtf8()));
    for (const char* other : {".velsym", "Ring.velsym.velbrim", "Ring.velsymbol"})
        ASSERT_TRUE(Files::files->write(Folder::documents, other, drawing_text(drawing()).toUtf8()));
    EXPECT_EQ(Symbol_Prototype::file_names(), QStringList{"Ring.velsym"});

    restart();
    open_custom_tab();
    tap(QPointF(10 + 300, 65)); // the first slot's cross
    tap_text("OK");
    EXPECT_FALSE(Files::files->exists(Folder::documents, "Ring.velsym"));
    EXPECT_TRUE(Files::files->exists(Folder::documents, plan));
}

TEST_F(Symbols, WhatThePaletteCannotHoldIsRefusedBeforeItIsBuiltAndAllRefusalsShareOneMessage) {
    const auto symbol = [](const char* name) {
        return QByteArray(R"({"type":128,"name":"N","symbol_desc":"N","s_x":0,"s_y":0,"e_x":1,"e_y":0,)"
                          R"("creation_scale":1,"draw_commands":[4,5,5],"draw_coords":[0,0,0,0,0,0,9,9,0,0,9,0]})")
            .replace("N", name);
    };
    const std::optional<Cost> one = cost_of_json(symbol("A"), File_Limits::RECORD_DEPTH);
    ASSERT_TRUE(one);
    // What else is held leaves room for two and a half symbols.
    const Held_Share rest(
        {.values = 2 * File_Limits::VALUES - open_drawings().held_cost().values - one->values * 5 / 2});
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
        ASSERT_TRUE(Files::files->write(Folder::documents, name + QString(".velsym"), symbol(name)));
    ASSERT_TRUE(Files::files->write(Folder::documents, "Z damaged.velsym", symbol("Z").first(40)));

    double_tap(centre_of(toolbar().furniture_button));
    tap_text("Custom");
    // Seven of the nine symbols, C to I, are refused. Four are named and the rest are counted.
    const QString too_much = "Too much is open at once to open\n"
                             "C.velsym, D.velsym, E.velsym, F.velsym and 3 more\nClose a drawing first.";
    EXPECT_THAT(notes, testing::ElementsAre(too_much)) << "told at the press";
    EXPECT_EQ(find_text("A"), nullptr) << "before anything was built";
    wait(100ms);
    // The damage comes to light only when the file is read, after the press. It is added to the
    // text already shown, so there is still one note and not two.
    EXPECT_THAT(notes,
                testing::ElementsAre(too_much, too_much + "\n\nThe symbol file could not be read:\nZ damaged.velsym"));
    EXPECT_NE(find_text("A"), nullptr);
    EXPECT_NE(find_text("B"), nullptr);
    EXPECT_EQ(find_text("C"), nullptr);
    EXPECT_TRUE(fits(open_drawings().held_cost(), File_Limits::ALL_HELD));
}

} // namespace
