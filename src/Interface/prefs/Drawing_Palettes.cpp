/*
 * Fills three tool palettes, for lines, freehand strokes and squares, with options that pair a
 * mode with a small change to the preferences. Tool_Palette takes each option together with a
 * callback that makes the change. The line palette adds two arrow switches, which write straight
 * to preferences that the square palette may also clear. The line and freehand palettes share one
 * radio group, while the squares have their own.
 */
#include "Interface/prefs/Drawing_Palettes.h"

#include "Data/Prefs.h"
#include "Data/Sounds.h"
#include "Interface/Shelf.h"
#include "Interface/prefs/Standard_Setup.h"

namespace {
constexpr QRectF LINE_BOX(0, 0, 450, 530), FREEHAND_BOX(0, -14, 455, 457), SQUARE_BOX(0, -14, 351, 307);

constexpr QRect stroke_sample(int x, int y) {
    return {x, y, 96, 32};
}

// The listener keeps references to both arguments, so the button and the setting must outlive it;
// here they are a palette's member and a field of the preferences.
void toggle_on_press(Flip_Button& button, bool& setting) {
    button.events().press.listen([&](Pointer_Event&) {
        play(Sounds::radio_1);
        setting = !setting;
        button.set_is_down(setting);
    });
}
} // namespace

Line_Button_Prefs::Line_Button_Prefs() : Tool_Palette(toolbar().line_button, Radio_Group::lines, LINE_BOX, 5) {
    // Must be static: the callbacks below hold a reference to their row and run long after the
    // constructor has returned.
    static constexpr struct {
        Option option;
        // Rows that give no width, such as Wall and Circle, still set the line width, to 1.
        int width = 1;
        double dash_scale = 0; // 0 leaves it as it is
    } rows[] = {
        {{"1 px line", stroke_sample(0, 608), Icon::LINE_1PX, Mode::DRAW_LINE}, 1},
        {{"2 px line", stroke_sample(0, 640), Icon::LINE_2PX, Mode::DRAW_LINE}, 2},
        {{"4 px line", stroke_sample(0, 672), Icon::LINE_4PX, Mode::DRAW_LINE}, 4},
        {{"Small Dashed Line", stroke_sample(0, 704), Icon::DASHED_LINE, Mode::DRAW_DASHED_LINE}, 1, 1},
        {{"Large Dashed Line", stroke_sample(0, 736), Icon::DOUBLE_DASHED_LINE, Mode::DRAW_DASHED_LINE}, 1, 2},
        {{"Wall", stroke_sample(0, 768), Icon::WALL, Mode::DRAW_WALL}},
        {{"Circle", stroke_sample(96, 704), Icon::CIRCLE, Mode::DRAW_CIRCLE}},
        {{"Quarter Arc", stroke_sample(96, 736), Icon::QUARTER_ARC, Mode::DRAW_QUARTER_ARC}},
    };
    for (const auto& row : rows)
        add_option(row.option, [&row] {
            ::prefs().LINE_LINE_WIDTH = row.width;
            // The scale outlives a change of tool: after Large Dashed Line sets it to 2, the 4 px
            // line sets the width to 4 and leaves the scale at 2.
            if (row.dash_scale > 0)
                ::prefs().DASHED_LINE_SCALE = row.dash_scale;
        });
    toggle_on_press(start_arrow_button, ::prefs().HAS_S_ARROW);
    toggle_on_press(end_arrow_button, ::prefs().HAS_E_ARROW);
}

void Line_Button_Prefs::show() {
    Tool_Palette::show();
    const double y = LINE_BOX.height() - PLATE_HEIGHT - 5;
    Shelf::shelf->add(start_arrow_button, {MARGIN, y});
    Shelf::shelf->add(end_arrow_button, {LINE_BOX.width() - MARGIN - PLATE_WIDTH, y});
    // Read again at each opening, because picking the plain square turns both arrows off without
    // touching these buttons.
    start_arrow_button.set_is_down(::prefs().HAS_S_ARROW);
    end_arrow_button.set_is_down(::prefs().HAS_E_ARROW);
}

Freehand_Button_Prefs::Freehand_Button_Prefs()
    : Tool_Palette(toolbar().freehand_button, Radio_Group::lines, FREEHAND_BOX, 15) {
    const auto add = [this](const char* label, QRect icon, Mode mode, int width) {
        // The width is captured by value, as the parameter is gone by the time the option is
        // picked.
        add_option({label, icon, icon, mode}, [width] { ::prefs().FREE_LINE_WIDTH = width; });
    };
    // The options labelled 1 px store 0, so this palette sets FREE_LINE_WIDTH to 0, 2 or 4, never
    // 1.
    constexpr int hairline = 0;
    add_title("FREEHAND LINE TICKNESS OPTIONS");
    add("1 px line", Icon::FREE_1PX, Mode::DRAW_FREEHAND, hairline);
    add("2 px line", Icon::FREE_2PX, Mode::DRAW_FREEHAND, 2);
    add("4 px line", Icon::FREE_4PX, Mode::DRAW_FREEHAND, 4);
    add_title("FREESHAPE LINE TICKNESS OPTIONS");
    add("1 px line", Icon::SHAPE_1PX, Mode::DRAW_FREESHAPE, hairline);
    add("2 px line", Icon::SHAPE_2PX, Mode::DRAW_FREESHAPE, 2);
    add("4 px line", Icon::SHAPE_4PX, Mode::DRAW_FREESHAPE, 4);
}

Square_Button_Prefs::Square_Button_Prefs()
    : Tool_Palette(toolbar().square_button, Radio_Group::squares, SQUARE_BOX, 21) {
    const auto add = [this](const char* label, QRect icon, Mode mode) {
        add_option({label, icon, icon, mode}, [mode] {
            // Only the plain square clears the arrows; walls, footage and stairs leave both
            // settings as they find them.
            if (mode == Mode::DRAW_SQUARE)
                ::prefs().HAS_S_ARROW = ::prefs().HAS_E_ARROW = false;
        });
    };
    add_title("SQUARE OPTIONS");
    add("Square with lines", Icon::SQUARE, Mode::DRAW_SQUARE);
    add("Square with walls", Icon::SQUARE_WALL, Mode::DRAW_SQUARE_WALL);
    add("Square footage", Icon::SQUARE_FOOTAGE, Mode::DRAW_SQUARE_FOOTAGE);
    add("Stairs", Icon::STAIRS, Mode::DRAW_STAIRS);
}
