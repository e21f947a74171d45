// The 68 kinds of catalogue symbol: their codes, glyphs and sizes, and their places in the symbol palette.
#pragma once

#include "Data/glyphs/Drawer.h"

#include <span>

namespace Catalogue {
/// Drawing files store these, so they never change meaning.
enum Code : int {
    TOILET = 0,
    BATHTUB,
    SHOWER_32_32,
    SHOWER_36_36,
    SHOWER_48_36,
    SHOWER_60_36,
    SINK_20_18,
    SINK_24_20,
    SINK_OVAL_20_18,
    SINK_OVAL_24_20,
    SINK_SUNK_20_18,
    SINK_SUNK_24_20,

    REFRIGERATOR = 50,
    RANGE_36_24,
    RANGE_60_24,
    DISHWASHER,
    WASHER,
    DRYER,
    SINK_30_22,
    DOUBLE_SINK_30_22,

    BED_TWIN = 100,
    BED_DOUBLE,
    BED_QUEEN,
    BED_KING,
    BED_CALKING,
    DRESSER_35,
    DRESSER_52,
    DRESSER_72,
    DRESSER_80,
    NIGHTSTAND_24,
    NIGHTSTAND_32,
    WARDROBE,

    SECURITY_CAMERA = 130,
    MOTION_DETECTOR,
    OFFICE_CHAIR,
    LOVE_SEAT,
    SOFA,
    ARM_CHAIR,
    SMALL_PLANT,
    MED_PLANT,
    LARGE_PLANT,
    COFFEE_TABLE,
    DINNING_TABLE,
    DINNING_CHAIR,

    SINGLE_OUTLET = 150,
    DUPLEX_OUTLET,
    TRIPLEX_OUTLET,
    SPLITWIRED_DUPLEX_OUTLET,
    SPLITWIRED_TRIPLEX_OUTLET,
    GROUND_FAULT_OUTLET,
    SPECIAL_PURPOSE_SINGLE_OUTLET,
    SPECIAL_PURPOSE_DUPLEX_OUTLET,
    RANGE_OUTLET,
    CLOCK_OUTLET,
    FAN_OUTLET,
    JUNCTION_BOX,
    FLOOR_OUTLET_SINGLE,
    FLOOR_OUTLET_DUPLEX,
    FLOOR_OUTLET_SPECIAL_PURPOSE,
    PUSH_BUTTON,
    DATA_OUTLET,
    THERMOSTAT,
    SWITCH_SINGLE_POLE,
    SWITCH_DOUBLE_POLE,
    SWITCH_TRIPLE_POLE,
    SWITCH_QUAD_POLE,
    SWITCH_DIMMER,
    LIGHT_FIXTURE,
};

struct Kind {
    Code code;
    Glyph glyph;
    int width, height;           ///< drawing units at scale factor 1
    const char* label = nullptr; ///< null: the palette does not offer the kind, and only files bring it in
    int column = 0, row = 0;     ///< in the palette's tab
};

struct Group {
    const char* name; ///< of the palette's tab
    Drawer::Follows follows;
    std::span<const Kind> kinds;
};

/// In the order of the palette's tabs.
std::span<const Group> groups();

/// A code that is no kind's gives the light fixture.
Drawer drawer(int code);
} // namespace Catalogue
