/*
 * Works the joystick of a running app and checks that its ring and arrows change the chosen
 * element, that undo brings back the state before, and that its zoom buttons, grid and guides
 * behave. The fixture puts a wall on the drawing and opens the joystick on it; a test that turns
 * another element adds it and taps the button again, so that the joystick takes that one. Some
 * tests compare the drawing's whole text, so that a change in any written field shows.
 */
#include "Actions/Drawing_Files.h"
#include "Actions/Grid.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Door.h"
#include "Data/elements/Wall.h"
#include "Interface/Joystick.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Steering : public Running_App {
protected:
    // The member initialisers run before this body, so the wall is there to be taken up when the
    // button is tapped.
    Steering() { tap(toolbar().joystick_button); }

    QPointF on_ring(double degrees) const {
        // The offset of 90 is in the joystick's own units, so the point follows its place and
        // scale on the stage.
        return joystick.to_stage(Utility::direction(Utility::to_radian(degrees)) * 90);
    }

    Joystick& joystick = *Joystick::joystick;
    Drawing& drawing = *Drawing::current_drawing;
    Wall& wall = drawing.add<Wall>({0, 0}, {100, 0});
};

TEST_F(Steering, RingTurnsIntoDetentsAndOneUndoTurnsBack) {
    tap(on_ring(70));
    EXPECT_THAT(drawing.undo.kinds(), IsEmpty());

    press(on_ring(0));
    // Near a detent the angle jumps to it: 43 gives 45, while 50 stays 50. The text runs from -180
    // to 180 and the wall from 0 to 359, so 200 reads -160 and leaves the wall at 200.
    for (const auto& [pointer, angle] : {std::pair{43, 45}, {50, 50}, {182, -180}, {179, 180}, {200, -160}}) {
        move(on_ring(pointer));
        EXPECT_EQ(feedback, QString::number(angle) + "º");
        EXPECT_EQ(wall.angle, (angle + 360) % 360);
    }
    // At the centre the pointer has no direction, so the last angle has to stay.
    move(joystick.position());
    release();
    EXPECT_EQ(wall.angle, 200);
    EXPECT_THAT(drawing.undo.kinds(), ElementsAre(Undo::ADJUST_ANGLE));
    tap(toolbar().undo_button);
    EXPECT_EQ(wall.angle, 0);
    EXPECT_EQ(joystick.ring.rotation(), 0);
}

TEST_F(Steering, RingStartsFromTheGlyphsOwnRotation) {
    Door& door = drawing.add<Door>({200, 100}, {200, 160});
    door.adjust_angle(30, true, true);
    tap(toolbar().joystick_button);
    // The pointer's place sets the angle outright: ending at 90 gives 90, not 30 + 90.
    drag(on_ring(0), on_ring(90));
    EXPECT_EQ(door.own_angle(), 90);
    tap(toolbar().undo_button);
    EXPECT_EQ(door.own_angle(), 30);
}

TEST_F(Steering, ATurnIsUndoneAndRedoneToTheVeryPlacesItsEndsStood) {
    Wall& slanted = drawing.add<Wall>({13, 7}, {131, 58});
    tap(toolbar().joystick_button);
    const QPointF first_end = slanted.e->position();
    press(on_ring(slanted.own_angle()));
    for (const double pointer : {40.0, 77.0, 133.0, 251.0})
        move(on_ring(pointer));
    release();
    const QPointF turned_end = slanted.e->position();
    ASSERT_NE(turned_end, first_end);
    tap(toolbar().undo_button);
    EXPECT_EQ(slanted.e->position(), first_end);
    tap(toolbar().redo_button);
    EXPECT_EQ(slanted.e->position(), turned_end);
}

// Each move of a turn sets the element's length rounded: turned and brought back, it must stand as it stood.
TEST_F(Steering, ATurnBroughtBackToWhereItBeganLeavesTheElementAsItStood) {
    // The wall slopes at 45 degrees with a length of about 135.76, so a rounded length would show;
    // the last pointer, at 47, is drawn to the detent at 45.
    Wall& slanted = drawing.add<Wall>({768, 576}, {864, 672});
    tap(toolbar().joystick_button);
    const QString before = drawing_text(drawing);
    const std::size_t records = drawing.undo.kinds().size();
    press(on_ring(slanted.own_angle()));
    for (const double pointer : {105.0, 75.0, 47.0})
        move(on_ring(pointer));
    release();
    EXPECT_EQ(drawing_text(drawing), before);
    EXPECT_EQ(drawing.undo.kinds().size(), records);
}

TEST_F(Steering, HeldArrowRepeatsUntilThePointerLeaves) {
    press(centre_of(joystick.arrows[Nudge_Button::RIGHT]));
    wait(950ms);
    move({400, 200});
    wait(500ms);
    release();
    tap(joystick.arrows[Nudge_Button::UP]);
    wait(500ms);
    // Eight steps to the right before the pointer left and one up, where y falls; each step has an
    // undo record of its own, which makes nine.
    EXPECT_EQ(wall.s->position(), QPointF(8, -1));
    EXPECT_EQ(drawing.undo.kinds(), std::vector(9, Undo::NUDGE));
    EXPECT_EQ(feedback, "±X\t" + drawing.length_text(8) + "\n±Y\t" + drawing.length_text(-1));
}

// A nudged handle goes to the tip of the size it gave, not where the step put it: undoing the nudge by a step back
// gave a slanted extension another size.
TEST_F(Steering, UndoingANudgedExtensionHandleGivesBackItsSize) {
    auto& dimension = drawing.add<Dimension_Line>({0, 200}, {84, 254});
    const int size = dimension.e_extension_size;
    const QString before = drawing_text(drawing);
    dimension.e_extension->select();
    tap(joystick.arrows[Nudge_Button::RIGHT]);
    // Without a change of size the comparisons below would prove nothing.
    ASSERT_NE(dimension.e_extension_size, size);
    const QString after = drawing_text(drawing);
    for (int twice = 0; twice < 2; ++twice) {
        drawing.undo.undo();
        EXPECT_EQ(drawing_text(drawing), before);
        drawing.undo.redo();
        EXPECT_EQ(drawing_text(drawing), after);
    }
}

TEST_F(Steering, LockedElementNeitherMovesNorTurns) {
    wall.lock();
    sounds.clear();
    tap(joystick.arrows[Nudge_Button::LEFT]);
    drag(on_ring(0), on_ring(90));
    EXPECT_EQ(wall.e->position(), QPointF(100, 0));
    EXPECT_THAT(drawing.undo.kinds(), IsEmpty());
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(Steering, ZoomButtonsClickOnlyWhileTheZoomChanges) {
    sounds.clear();
    for (int i = 0; i < 5; ++i)
        tap(joystick.zoom_out_button);
    EXPECT_EQ(drawing.scale_x(), 0.25);
    EXPECT_EQ(sounds, std::vector(3, Sounds::click_1));
}

TEST_F(Steering, GridAndGuidesLastAsLongAsTheJoystick) {
    // The new drawing comes last, since it leaves nothing selected and the joystick could not be
    // opened for another round.
    const std::function<void()> endings[] = {
        [this] { tap(joystick.close_button); },
        [this] { tap(toolbar().text_button); },
        [] { open_drawings().new_drawing(); },
    };
    for (const auto& end : endings) {
        tap(toolbar().joystick_button);
        EXPECT_TRUE(joystick.on_stage() && Grid::grid->pinned && wall.hit_area.alpha() > 0);
        end();
        EXPECT_FALSE(joystick.on_stage() || Grid::grid->pinned || wall.hit_area.alpha() > 0);
    }
    tap(toolbar().joystick_button);
    EXPECT_FALSE(joystick.on_stage()) << "nothing is selected";
}

} // namespace
