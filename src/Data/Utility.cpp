/*
 * Computes distances, angles and nearest points, and turns drawing lengths and areas into text.
 * The functions keep no state between calls. Angle snapping rests on `calc_angle`, and the text
 * functions divide by a pixel count and then by the drawing's scale factor before they round.
 */
#include "Data/Utility.h"

#include "Platform/Numbers.h"

#include <numbers>

namespace Utility {

double distance(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

double calc_angle(QPointF a, QPointF b) {
    const QPointF d = a - b;
    // An upright direction is answered before the division by `d.x()`.
    if (d.x() == 0)
        return d.y() > 0 ? 90 : d.y() < 0 ? 270 : std::numeric_limits<double>::quiet_NaN();
    const double slope = std::atan(d.y() / d.x()) * 180 / std::numbers::pi;
    // `atan` only covers -90 to 90, so the quadrant is put back here: a difference of (-1, 1)
    // gives -45 and becomes 135, and (1, -1) gives -45 and becomes 315.
    return d.x() < 0 ? slope + 180 : d.y() < 0 ? slope + 360 : slope;
}

double to_radian(double angle) {
    return angle * std::numbers::pi / 180;
}

QPointF direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

Foot distance_from_line(QPointF p, QPointF s, QPointF e) {
    const QPointF along = e - s;
    const double span = distance(s, e);
    // The share of the segment at which `p` projects, held to its ends. From (0, 0) to (10, 0),
    // the point (4, 3) gives 40 / 100 = 0.4, and (15, 3) gives 1.5, cut to 1.
    const double position = std::clamp(QPointF::dotProduct(p - s, along) / QPointF::dotProduct(along, along), 0.0, 1.0);
    // Through the unit vector, the foot on a level or upright segment keeps the point's own coordinate exactly.
    const QPointF unit = QPointF(along.x() / span, along.y() / span);
    const QPointF foot = position == 0 ? s : position == 1 ? e : s + unit * QPointF::dotProduct(p - s, unit);
    return {distance(p, foot), foot, position};
}

QPointF angle_snapper(QPointF locked, QPointF free) {
    // When the two points coincide the angle is not a number, each comparison below fails, and
    // `free` comes back unmoved.
    const double angle = calc_angle(free, locked);
    const auto near = [angle](double target) { return std::abs(angle - target) < Prefs::SNAP_ANGLE_ARC; };
    const double run = std::abs(free.x() - locked.x());
    // 360 is tested as well as 0 because an angle just short of a full turn, such as 359, is far
    // from 0 as a number.
    if (near(0) || near(180) || near(360))
        return {free.x(), locked.y()};
    if (near(90) || near(270))
        return {locked.x(), free.y()};
    if (near(45) || near(135))
        return {free.x(), locked.y() + run};
    // On the diagonals x is kept and y is rebuilt from the horizontal run. Both of these point up
    // the screen, where y falls, hence the minus.
    if (near(225) || near(315))
        return {free.x(), locked.y() - run};
    return free;
}

bool is_imperial(Unit_System units) {
    return units == Unit_System::FEET_INCHES || units == Unit_System::INCHES;
}

double pixels_per_unit(Unit_System units) {
    if (is_imperial(units))
        return Prefs::PIXELS_PER_INCH;
    // CENTIMETERS counts lengths in millimetres, which is what `length_to_units` prints for it;
    // only areas are given in square centimetres.
    return units == Unit_System::CENTIMETERS ? Prefs::PIXELS_PER_MM : Prefs::PIXELS_PER_M;
}

QString length_to_units(double length, int scale, Measure measure) {
    const double value = length / pixels_per_unit(measure.units) / scale;
    switch (measure.units) {
    case Unit_System::FEET_INCHES: {
        // Rounded as a whole before it is split, so that the inches never read 12, and signed as a whole, so that a
        // length short of a foot keeps its sign.
        const double inches = std::abs(fixed_text(value, measure.SCALE).toDouble());
        const double feet = std::floor(inches / 12);
        return (value < 0 && inches > 0 ? "-" : "") + QString::number(feet, 'f', 0) + "' - " +
               fixed_text(inches - 12 * feet, measure.SCALE) + '"';
    }
    case Unit_System::INCHES:
        return fixed_text(value, measure.SCALE) + '"';
    case Unit_System::METERS:
        return fixed_text(value, measure.SCALE + 1) + " m";
    default:
        return fixed_text(value, measure.SCALE - 1) + " mm";
    }
}

QString square_to_units(double width, double height, int scale, Measure measure) {
    // Each side is divided by the scale, so the area falls with its square: 2 by 3 feet at scale 1
    // is 6, and the same pixels at scale 2 are 1 by 1.5, or 1.5.
    const auto area = [&](double pixels) { return (width / pixels / scale) * (height / pixels / scale); };
    switch (measure.units) {
    case Unit_System::FEET_INCHES:
        return fixed_text(area(Prefs::PIXELS_PER_INCH * 12), 0) + "'²";
    case Unit_System::INCHES:
        return fixed_text(area(Prefs::PIXELS_PER_INCH), 0) + "\"²";
    case Unit_System::METERS:
        return fixed_text(area(Prefs::PIXELS_PER_M), 4) + " m²";
    default:
        return fixed_text(area(Prefs::PIXELS_PER_MM * 10), measure.SCALE - 1) + " cm²";
    }
}

} // namespace Utility
