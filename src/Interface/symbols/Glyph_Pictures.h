// The palettes' pictures of doors, windows and catalogue symbols. The glyphs themselves paint them into the sprite
// sheet, so they cannot drift from what gets placed. Each function answers the cell that it was given to fill.
#pragma once

#include "Data/glyphs/Catalogue.h"

namespace Glyph_Pictures {

/// The glyph, `width` wide, set in a piece of wall that runs down the cell.
QRect opening(QRect cell, const Drawer& drawer, double width, double wall_x);
QRect catalogue(Catalogue::Code code);

} // namespace Glyph_Pictures
