/*
 * Copies one column of a colour table into the preferences, then passes the new colours on to the
 * stage and the open drawings.
 */
#include "Actions/Repaint.h"

#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Platform/display/Stage.h"

namespace {

constexpr struct {
    Color Prefs::*setting;
    Color dark, light;
} scheme[] = {
    {&Prefs::LINE_COLOR, 0xFFFFFF, 0x000000},
    {&Prefs::LINE_COLOR_UNLOCKED, 0x11FF11, 0x008800},
    {&Prefs::TEMP_LINE_COLOR, 0x999999, 0x666666},
    {&Prefs::WALL_FILL_COLOR, 0x666699, 0xCCCCCC},
    {&Prefs::BACKGROUND_FILL_COLOR, 0x333388, 0xFBFBF8},
    {&Prefs::GUIDE_COLOR, 0xFFCC00, 0x000099},
};

} // namespace

void Repaint::repaint(bool dark) {
    prefs().BACKGROUND_IS_DARK = dark;
    for (const auto& color : scheme)
        prefs().*color.setting = dark ? color.dark : color.light;
    // Reads the preference that the loop has just written; set any earlier, the stage would keep
    // the old background.
    Stage::stage->set_color(prefs().BACKGROUND_FILL_COLOR);
    for (const auto& drawing : open_drawings().drawings())
        drawing->apply_scheme();
    app().scheme_changed.emit();
}
