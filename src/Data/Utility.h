// Plane geometry, and lengths and areas as text. Angles are degrees, clockwise on screen from the +x axis.
#pragma once

#include "Data/Prefs.h"

#include <QPointF>

/// How a drawing shows lengths: its unit system, and its scale factor, which sets the number of decimals.
struct Measure {
    Unit_System units = Unit_System::FEET_INCHES;
    int SCALE = 1;
};

namespace Utility {

double distance(QPointF a, QPointF b);
/// The direction from `b` to `a`, from 0 up to 360; not a number when they coincide.
double calc_angle(QPointF a, QPointF b);
double to_radian(double angle);
/// The unit vector at an angle in radians.
QPointF direction(double radians);

struct Foot {
    double distance; ///< not a number for a segment of no length
    QPointF point;
    double position; ///< 0 at the segment's start, 1 at its end, and exactly so beyond them
};
Foot distance_from_line(QPointF p, QPointF s, QPointF e);

/// `free`, moved onto the axis or diagonal through `locked` that it is close to.
QPointF angle_snapper(QPointF locked, QPointF free);

bool is_imperial(Unit_System units);
double pixels_per_unit(Unit_System units);
QString length_to_units(double length, int scale, Measure measure);
QString square_to_units(double width, double height, int scale, Measure measure);

} // namespace Utility
