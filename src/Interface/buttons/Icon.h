// The cells of the interface sprite sheet from which the controls are skinned.
#pragma once

#include <QRect>

namespace Icon {
constexpr int SIZE = 32;

// `x` and `y` are the cell's top left corner in pixels, not a cell index. `at(64)` covers 64 to 95
// both ways, so `at(96)` is its right-hand neighbour.
constexpr QRect at(int x, int y = 64) {
    return {x, y, SIZE, SIZE};
}

constexpr QRect BLANK = at(0, 0), MINI_DELETE = at(1464, 0);
constexpr QRect DELETE = at(0), JOYSTICK = at(32), UNDO = at(64), REDO = at(96), DIMENSION_LINE = at(192);
constexpr QRect SELECT = at(256), PLUS = at(288), MINUS = at(320), COPY = at(352);
constexpr QRect DOOR = at(448), WINDOW = at(480), TEXT = at(512), STAIRS = at(544), PREFS = at(576);
constexpr QRect ZOOM_IN = at(608), ZOOM_OUT = at(640), CAMERA = at(672), SQUARE_WALL = at(704), FURNITURE = at(736);
constexpr QRect LOCK = at(768), UNLOCK = at(800);
constexpr QRect ARROW_UP = at(832), ARROW_DOWN = at(864), ARROW_RIGHT = at(896), ARROW_LEFT = at(928);
constexpr QRect LINE_1PX = at(960), LINE_2PX = at(992), LINE_4PX = at(1024);
constexpr QRect DASHED_LINE = at(1056), DOUBLE_DASHED_LINE = at(1088), WALL = at(1120);
constexpr QRect RE_CENTER = at(1152), SQUARE_FOOTAGE = at(1184), SQUARE = at(1216);
// `FREE_1PX` is the same cell as `FREEHAND`, so comparing icons cannot tell the two apart.
// `FREEHAND` has to come first in the declaration because the alias reads it.
constexpr QRect FREEHAND = at(1440), FREE_1PX = FREEHAND, FREE_2PX = at(1472), FREE_4PX = at(1504);
constexpr QRect AUDIO = at(1536), GRID_SNAP = at(1568), ELEMENT_SNAP = at(1600);
// These three run down one column in steps of 32, unlike the line widths above, which run along a
// row.
constexpr QRect SHAPE_1PX = at(192, 608), SHAPE_2PX = at(192, 640), SHAPE_4PX = at(192, 672);
constexpr QRect CIRCLE = at(128, 704), QUARTER_ARC = at(128, 736);
} // namespace Icon
