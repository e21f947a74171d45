// The glyphs of the catalogue, one source file to a group. Kinds that differ only in size share a glyph.
#pragma once

#include "Data/glyphs/Pen.h"

namespace Glyphs {
using Description = void(Pen&);

// Bathroom
Description Toilet, Bathtub, Shower, Sink, Sink_Oval, Sink_Sunk;

// Kitchen
Description Refrigerator, Range_36_24, Range_60_24, Dishwasher, Washer, Dryer, Sink_30_22, Double_Sink_30_22;

// Bedroom
Description Bed_Twin, Bed_Double, Bed_Queen, Bed_King, Dresser, Nightstand_24, Nightstand_32, Wardrobe;

// Misc
Description Security_Camera, Motion_Detector, Office_Chair, Love_Seat, Sofa, Arm_Chair, Plant, Large_Plant,
    Coffee_Table, Dinning_Table, Dinning_Chair;

// Electrical
Description Single_Outlet, Duplex_Outlet, Triplex_Outlet, Splitwired_Duplex_Outlet, Splitwired_Triplex_Outlet,
    Ground_Fault_Outlet, Special_Purpose_Single_Outlet, Special_Purpose_Duplex_Outlet, Range_Outlet, Clock_Outlet,
    Fan_Outlet, Junction_Box, Floor_Outlet_Single, Floor_Outlet_Duplex, Floor_Outlet_Special_Purpose, Push_Button,
    Data_Outlet, Thermostat, Switch_Single_Pole, Switch_Double_Pole, Switch_Triple_Pole, Switch_Quad_Pole,
    Switch_Dimmer, Light_Fixture;
} // namespace Glyphs
