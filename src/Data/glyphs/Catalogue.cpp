/*
 * Finds the glyph, size and behaviour for a symbol code. Constant tables hold the kinds, and one
 * array of groups serves both `groups` and `drawer`, so the palette's data and the drawn symbols
 * come from the same rows. A new kind needs a code of its own and a row in one table. The tables
 * last for the whole run, so the spans handed out stay valid.
 */
#include "Data/glyphs/Catalogue.h"

#include "Data/glyphs/Glyphs.h"

namespace Catalogue {
namespace {
using namespace Glyphs;

// Where a code names a size, the drawing units are twice its numbers: SHOWER_48_36 is 96 by 72.
// The last two numbers of a row are column and row in the tab, and no two kinds here share a
// place. The line break that ends a plain sink's label gives it two lines, like the other sinks.
constexpr Kind bathroom_symbols[] = {
    {TOILET, Toilet, 48, 64, "Toilet", 0, 0},
    {BATHTUB, Bathtub, 120, 60, "Bathtub", 1, 0},
    {SHOWER_32_32, Shower, 64, 64, "Small Shower\nSquare", 2, 0},
    {SHOWER_36_36, Shower, 72, 72, "Large Shower\nSquare", 0, 1},
    {SHOWER_48_36, Shower, 96, 72, "Small Shower\nRectangular", 1, 1},
    {SHOWER_60_36, Shower, 120, 72, "Large Shower\nRectangular", 2, 1},
    {SINK_20_18, Sink, 40, 36, "Small Sink\n", 0, 2},
    {SINK_24_20, Sink, 48, 40, "Large Sink\n", 1, 2},
    {SINK_OVAL_20_18, Sink_Oval, 40, 36, "Small Sink\nOval", 2, 2},
    {SINK_OVAL_24_20, Sink_Oval, 48, 40, "Large Sink\nOval", 0, 3},
    {SINK_SUNK_20_18, Sink_Sunk, 40, 36, "Small Sink\nCounter-sunk", 1, 3},
    {SINK_SUNK_24_20, Sink_Sunk, 48, 40, "Large Sink\nCounter-sunk", 2, 3},
};

// The two ranges have a glyph each, where the showers share one for all sizes.
constexpr Kind kitchen_symbols[] = {
    {REFRIGERATOR, Refrigerator, 72, 56, "Refrigerator", 0, 0},
    {RANGE_36_24, Range_36_24, 72, 48, "Range", 1, 0},
    {RANGE_60_24, Range_60_24, 120, 48, "Large Range", 2, 0},
    {DISHWASHER, Dishwasher, 47, 45, "Dishwasher", 0, 1},
    {WASHER, Washer, 54, 54, "Washer", 1, 1},
    {DRYER, Dryer, 54, 54, "Dryer", 2, 1},
    {SINK_30_22, Sink_30_22, 60, 44, "Sink", 0, 2},
    {DOUBLE_SINK_30_22, Double_Sink_30_22, 60, 44, "Double Sink", 1, 2},
};

// The king glyph serves two sizes and the dresser glyph four, because they place their parts by
// fractions of the box. The nightstands differ in where the knob sits: 0.48 of 48 and 0.49 of 64
// both bring a knob 2 wide close to the middle.
constexpr Kind bedroom_symbols[] = {
    {BED_TWIN, Bed_Twin, 78, 150, "Twin Bed", 0, 0},
    {BED_DOUBLE, Bed_Double, 106, 148, "Double Bed", 1, 0},
    {BED_QUEEN, Bed_Queen, 132, 160, "Queen Bed", 2, 0},
    {BED_KING, Bed_King, 152, 160, "King Bed", 0, 1},
    {BED_CALKING, Bed_King, 144, 168, "California King Bed", 1, 1},
    {DRESSER_35, Dresser, 70, 32, "Small Dresser", 2, 1},
    {DRESSER_52, Dresser, 104, 32, "Med. Dresser", 0, 2},
    {DRESSER_72, Dresser, 144, 32, "Large Dresser", 1, 2},
    {DRESSER_80, Dresser, 160, 32, "X Large Dresser", 2, 2},
    {NIGHTSTAND_24, Nightstand_24, 48, 48, "Small Nightstand", 0, 3},
    {NIGHTSTAND_32, Nightstand_32, 64, 32, "Large Nightstand", 1, 3},
    {WARDROBE, Wardrobe, 80, 40, "Wardrobe", 2, 3},
};

constexpr Kind misc_symbols[] = {
    {SECURITY_CAMERA, Security_Camera, 30, 65, "Security Camera", 0, 0},
    {MOTION_DETECTOR, Motion_Detector, 30, 65, "Motion Detector", 1, 0},
    {OFFICE_CHAIR, Office_Chair, 50, 50, "Office Chair", 2, 0},
    {LOVE_SEAT, Love_Seat, 144, 72, "Love Seat", 0, 1},
    {SOFA, Sofa, 216, 72, "Sofa", 1, 1},
    {ARM_CHAIR, Arm_Chair, 72, 72, "Arm Chair", 2, 1},
    {SMALL_PLANT, Plant, 36, 36, "Small Plant", 0, 2},
    {MED_PLANT, Plant, 90, 90, "Medium Plant", 1, 2},
    {LARGE_PLANT, Large_Plant, 200, 200, "Large Plant", 2, 2},
    {COFFEE_TABLE, Coffee_Table, 96, 48, "Coffe Table", 0, 3},
    {DINNING_TABLE, Dinning_Table, 200, 100, "Dinning Table", 1, 3},
    {DINNING_CHAIR, Dinning_Chair, 50, 50, "Dinning Chair", 2, 3},
};

// The three rows without a label fall back to column 0, row 0, which is the single outlet's place,
// so the label has to be tested before the place is used. The last three rows of the table fill
// row 2 of the tab, which no other labelled kind takes.
constexpr Kind electrical_symbols[] = {
    {SINGLE_OUTLET, Single_Outlet, 24, 24, "Single Outlet", 0, 0},
    {DUPLEX_OUTLET, Duplex_Outlet, 24, 24, "Duplex Outlet", 1, 0},
    {TRIPLEX_OUTLET, Triplex_Outlet, 24, 24, "Triplex Outlet", 2, 0},
    {SPLITWIRED_DUPLEX_OUTLET, Splitwired_Duplex_Outlet, 24, 24, "Duplex Outlet\nSplitwired", 0, 1},
    {SPLITWIRED_TRIPLEX_OUTLET, Splitwired_Triplex_Outlet, 24, 24, "Triplex Outlet\nSplitwired", 1, 1},
    {GROUND_FAULT_OUTLET, Ground_Fault_Outlet, 24, 24, "Ground Fault Outlet", 2, 1},
    {SPECIAL_PURPOSE_SINGLE_OUTLET, Special_Purpose_Single_Outlet, 24, 24},
    {SPECIAL_PURPOSE_DUPLEX_OUTLET, Special_Purpose_Duplex_Outlet, 24, 24},
    {RANGE_OUTLET, Range_Outlet, 24, 24},
    {CLOCK_OUTLET, Clock_Outlet, 24, 24, "Clock Outlet", 0, 3},
    {FAN_OUTLET, Fan_Outlet, 24, 24, "Fan Outlet", 1, 3},
    {JUNCTION_BOX, Junction_Box, 24, 24, "Junction Box", 2, 3},
    {FLOOR_OUTLET_SINGLE, Floor_Outlet_Single, 24, 24, "Floor Outlet\nSingle", 0, 4},
    {FLOOR_OUTLET_DUPLEX, Floor_Outlet_Duplex, 24, 24, "Floor Outlet\nDuplex", 1, 4},
    {FLOOR_OUTLET_SPECIAL_PURPOSE, Floor_Outlet_Special_Purpose, 24, 24, "Floor Outlet\nSpecial Purpose", 2, 4},
    {PUSH_BUTTON, Push_Button, 24, 24, "Push Button", 0, 5},
    {DATA_OUTLET, Data_Outlet, 24, 24, "Data Outlet", 1, 5},
    {THERMOSTAT, Thermostat, 24, 24, "Thermostat", 2, 5},
    {SWITCH_SINGLE_POLE, Switch_Single_Pole, 24, 24, "Switch\nSingle Pole", 0, 6},
    {SWITCH_DOUBLE_POLE, Switch_Double_Pole, 24, 24, "Switch\nDouble Pole", 1, 6},
    {SWITCH_TRIPLE_POLE, Switch_Triple_Pole, 24, 24, "Switch\nThree way", 2, 6},
    {SWITCH_QUAD_POLE, Switch_Quad_Pole, 24, 24, "Switch\nFour way", 0, 2},
    {SWITCH_DIMMER, Switch_Dimmer, 24, 24, "Switch\nDimmer", 1, 2},
    {LIGHT_FIXTURE, Light_Fixture, 24, 24, "Light\nFixture", 2, 2},
};

// The middle value goes into the drawer of every kind in the group, so a kind that has to follow
// something else belongs in another group.
constexpr Group all_groups[] = {
    {"Bathroom", Drawer::Follows::scale_and_flip, bathroom_symbols},
    {"Kitchen", Drawer::Follows::scale_and_flip, kitchen_symbols},
    {"Bedroom", Drawer::Follows::scale, bedroom_symbols},
    {"Misc", Drawer::Follows::scale, misc_symbols},
    {"Electrical", Drawer::Follows::nothing, electrical_symbols},
};
} // namespace

std::span<const Group> groups() {
    return all_groups;
}

// Searches the groups in order and takes the first match, so a code listed twice would give its
// earlier row.
Drawer drawer(int code) {
    for (const Group& group : all_groups)
        for (const Kind& kind : group.kinds)
            if (kind.code == code)
                return {kind.glyph, kind.width, kind.height, group.follows};
    // Code 20 lies between the bathroom and kitchen codes and ends up here. The second call finds
    // its row, so the recursion stops after one step; without the light fixture's row it would not
    // end.
    return drawer(LIGHT_FIXTURE);
}
} // namespace Catalogue
