/*
 * Presses the toolbar's buttons in the running app and checks what follows: the current mode, the
 * selected element, the undo list, the settings and the marks on palette tiles. Some buttons act
 * at once on the selection, while drawing tools arm a mode and open a palette on a double tap. A
 * pick in the palette changes both the settings and the mode that the tool sets from then on.
 */
#include "Data/Open_Drawings.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Camera_Button_Prefs.h"
#include "Interface/prefs/Drawing_Palettes.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

using testing::ElementsAre;

namespace {

struct Toolbar : Running_App {
    static Drawing& drawing() { return *Drawing::current_drawing; }
    // The line goes straight into the drawing, not through a tool, and leaves no undo step. Tests
    // can therefore count just the steps that their own taps make.
    static Line& add_selected_line() {
        Line& line = drawing().add<Line>({0, 0}, {100, 0});
        line.select();
        return line;
    }
    void open_palette(const Button& tool) { double_tap(centre_of(tool)); }
};

TEST_F(Toolbar, ToolsSetTheModeAndOnlySelectAndJoystickAllowPinching) {
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    // Tools that allow pinching stand between ones that do not, so the flag has to change both
    // ways. The text tool comes last, which lets the check below see it released by the return to
    // select.
    const std::pair<int, Mode> tools[] = {
        {213, Mode::DRAW_WALL},           {261, Mode::DRAW_FREEHAND}, {309, Mode::DRAW_SQUARE_WALL},
        {357, Mode::DRAW_DIMENSION_LINE}, {405, Mode::DRAW_WINDOW},   {110, Mode::SELECT},
        {453, Mode::DRAW_DOOR},           {597, Mode::JOYSTICK},      {501, Mode::DRAW_FURNITURE},
        {549, Mode::DRAW_TEXT},
    };
    for (const auto& [x, mode] : tools) {
        tap(QPointF(4 + x + 2, 30));
        EXPECT_EQ(app().current_mode, mode) << x;
        EXPECT_EQ(stage().gestures_enabled, mode == Mode::SELECT || mode == Mode::JOYSTICK) << x;
    }
    app().return_to_select.emit();
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    EXPECT_FALSE(toolbar().text_button.is_down());
    EXPECT_TRUE(stage().gestures_enabled);
}

TEST_F(Toolbar, DeleteSparesALockedElementAndCanBeUndone) {
    Line& line = add_selected_line();
    tap(toolbar().lock_button);
    EXPECT_EQ(toolbar().lock_button.icon(), Icon::LOCK);
    // The line is locked, so this press does nothing and must not leave an undo step either.
    tap(toolbar().delete_button);
    EXPECT_THAT(drawing().lines, ElementsAre(&line));
    tap(toolbar().lock_button);
    tap(toolbar().delete_button);
    EXPECT_TRUE(drawing().lines.empty());

    // The delete, the unlock and the lock are undone, and nothing more.
    sounds.clear();
    tap(toolbar().undo_button);
    EXPECT_THAT(drawing().lines, ElementsAre(&line));
    tap(toolbar().undo_button);
    EXPECT_TRUE(line.is_locked);
    tap(toolbar().undo_button);
    EXPECT_FALSE(line.is_locked);
    // A fourth undo finds nothing left and sounds the bass instead of the click, and so does the
    // fourth redo. The list of sounds below thus proves that there were exactly three steps.
    tap(toolbar().undo_button);
    for (int i = 0; i < 4; ++i)
        tap(toolbar().redo_button);
    EXPECT_TRUE(drawing().lines.empty());
    EXPECT_THAT(sounds, ElementsAre(Sounds::click_1, Sounds::click_1, Sounds::click_1, Sounds::bass, Sounds::click_1,
                                    Sounds::click_1, Sounds::click_1, Sounds::bass));
}

TEST_F(Toolbar, LockIconFollowsTheSelectionAndLockingIsAnUnsavedChange) {
    Line& locked = add_selected_line();
    // Marked as saved by hand, so that only the lock can be what clears the mark.
    drawing().saved = true;
    tap(toolbar().lock_button);
    EXPECT_FALSE(drawing().saved);
    drawing().add<Line>({0, 200}, {100, 200}).select();
    EXPECT_EQ(toolbar().lock_button.icon(), Icon::UNLOCK);
    locked.select();
    EXPECT_EQ(toolbar().lock_button.icon(), Icon::LOCK);
}

TEST_F(Toolbar, CopyNeedsASelection) {
    for (Button* button :
         std::initializer_list<Button*>{&toolbar().lock_button, &toolbar().copy_button, &toolbar().delete_button})
        tap(*button);
    // With nothing selected the buttons stay silent, which shows that the presses were not taken
    // as actions.
    EXPECT_TRUE(sounds.empty());
    add_selected_line();
    tap(toolbar().copy_button);
    ASSERT_EQ(drawing().lines.size(), 2);
    // The copy is set off by 20 both ways from the original's start at (0, 0), so it does not
    // cover it.
    EXPECT_EQ(drawing().lines[1]->s->position(), QPointF(20, 20));
}

TEST_F(Toolbar, SnapTogglesSwitchTheSettingsAndTheGrid) {
    // The crop starts below the toolbar, so the changed look of the pressed buttons does not
    // count. Element snapping stays off to the end, and the last comparison still finds the first
    // picture.
    const QImage without_grid = stage().snapshot().copy(0, 100, 1024, 600);
    tap(toolbar().grid_snap_button);
    tap(toolbar().element_snap_button);
    EXPECT_TRUE(prefs().GRID_SNAPPING);
    EXPECT_FALSE(prefs().ELEMENT_SNAPPING);
    EXPECT_NE(stage().snapshot().copy(0, 100, 1024, 600), without_grid);
    tap(toolbar().grid_snap_button);
    EXPECT_EQ(stage().snapshot().copy(0, 100, 1024, 600), without_grid);
}

TEST_F(Toolbar, StrokeReleasedOverTheToolbarEnds) {
    tap(toolbar().line_button);
    // The release lies over the preferences button. It has to finish the line and return to
    // select, without also working as a press of that button.
    drag({820, 300}, centre_of(toolbar().prefs_button));
    EXPECT_EQ(drawing().lines.size(), 1);
    EXPECT_EQ(app().current_mode, Mode::SELECT);
}

TEST_F(Toolbar, PalettePickArmsItsToolForLaterPressesToo) {
    const auto& line_tiles = Line_Button_Prefs::prefs->tiles;
    const auto& freehand_tiles = Freehand_Button_Prefs::prefs->tiles;
    EXPECT_TRUE(line_tiles[0].is_down() && freehand_tiles[0].is_down()); // though they share a group
    open_palette(toolbar().line_button);
    EXPECT_EQ(app().current_mode, Mode::ATTRIBUTE_EDIT);
    tap_text("Large Dashed Line");
    EXPECT_EQ(app().current_mode, Mode::DRAW_DASHED_LINE);
    EXPECT_EQ(prefs().DASHED_LINE_SCALE, 2);
    EXPECT_TRUE(toolbar().line_button.is_down());
    EXPECT_FALSE(stage().gestures_enabled);

    open_palette(toolbar().freehand_button);
    tap(freehand_tiles[3]);
    EXPECT_TRUE(freehand_tiles[3].is_down());
    // The new pick clears the marks in both palettes, as their tiles share one group.
    EXPECT_FALSE(freehand_tiles[0].is_down() || line_tiles[4].is_down());
    EXPECT_EQ(app().current_mode, Mode::DRAW_FREESHAPE);
    EXPECT_EQ(prefs().FREE_LINE_WIDTH, 0);
    EXPECT_EQ(toolbar().freehand_button.icon(), Icon::SHAPE_1PX);

    tap(toolbar().line_button);
    // The line tool still has its dashed pick although a freehand kind was chosen since, so each
    // of the two tools keeps its own mode.
    EXPECT_EQ(app().current_mode, Mode::DRAW_DASHED_LINE);
}

TEST_F(Toolbar, PaletteTilesKeepTheirLabelBoxesWithinTheirWidthsAndTheirBox) {
    const std::tuple<const Button&, const std::deque<Symbol_Button>&, double> palettes[] = {
        {toolbar().line_button, Line_Button_Prefs::prefs->tiles, 302},
        {toolbar().freehand_button, Freehand_Button_Prefs::prefs->tiles, 312}, // the box has room for more
        {toolbar().square_button, Square_Button_Prefs::prefs->tiles, 272},     // and for less
        {toolbar().camera_button, Camera_Button_Prefs::prefs->tiles, 307},
    };
    for (const auto& [tool, tiles, label_width] : palettes) {
        // The camera's palette opens on a single tap, the others on a double one. Comparing
        // addresses works because the tuple holds references to the buttons themselves.
        if (&tool == &toolbar().camera_button)
            tap(tool);
        else
            open_palette(tool);
        ASSERT_TRUE(tiles.front().on_stage());
        // The shelf and the tiles are both converted to stage coordinates, since their own bounds
        // start from different origins.
        const QRectF box = Shelf::shelf->bounds().translated(Shelf::shelf->to_stage({}));
        for (const Symbol_Button& tile : tiles) {
            SCOPED_TRACE(tile.label().toStdString());
            EXPECT_EQ(tile.width() - tile.icon().width() - 32, label_width);
            EXPECT_TRUE(box.contains(tile.bounds().translated(tile.to_stage({}))));
        }
        // Brings the toolbar back, so that the next tool can be tapped.
        toolbar().show();
    }
}

TEST_F(Toolbar, OnlyASquareOfLinesClearsTheArrows) {
    open_palette(toolbar().line_button);
    tap_text("END ARROW");
    // Picking a line after the arrow must leave the arrow on, or the checks on the squares would
    // prove nothing.
    tap_text("4 px line");
    open_palette(toolbar().square_button);
    tap_text("Square with walls");
    EXPECT_TRUE(prefs().HAS_E_ARROW && !prefs().HAS_S_ARROW);
    open_palette(toolbar().square_button);
    tap_text("Square with lines");
    open_palette(toolbar().line_button);
    // The palette is opened again to see that its arrow button follows the cleared setting.
    EXPECT_FALSE(prefs().HAS_E_ARROW || Line_Button_Prefs::prefs->end_arrow_button.is_down());
}

TEST_F(Toolbar, DoneReturnsWithTheSelectToolMarked) {
    open_palette(toolbar().line_button);
    Done_Button done;
    // The shelf is laid out afresh here, so the button is tested apart from the contents of a
    // particular palette.
    Shelf::shelf->draw_shelf({0, 0, 147, 640}, Shelf::Placement::right);
    Shelf::shelf->add(done, {7, 605});
    tap(done);
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    EXPECT_TRUE(toolbar().select_button.on_stage() && toolbar().select_button.is_down());
}

} // namespace
