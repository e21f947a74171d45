// The glyphs of security devices, seats, plants and tables.
#include "Data/glyphs/Glyphs.h"

#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace {
/// A triangle that opens toward +y, between two fractions of the height.
void cone(Pen& pen, double top, double bottom) {
    // The top and bottom follow the height, but the base stays 9 units in from each side whatever
    // the size, so the glyph must be wider than 18.
    const double y = bottom * pen.height();
    pen.path({pen.at(0.5, top), {9, y}, {pen.width() - 9, y}, pen.at(0.5, top)});
}

void chair(Pen& pen) {
    const QPointF left = pen.at(0.1, 0.1), right = pen.at(0.9, 0.1);
    // Pen::curve gives a quarter circle in DXF, which would not fit this shallow bow, hence the
    // straight line. On the screen the control point at -0.1 lifts the middle of the bow to
    // exactly y 0.
    pen.dxf() ? pen.line(left, right) : pen.curve(left, pen.at(0.5, -0.1), right); // back
    pen.path({right, pen.at(0.8, 0.8), pen.at(0.2, 0.8), left});
}

void couch(Pen& pen, double left_arm, double right_arm, std::initializer_list<double> dividers) {
    pen.round_rect(pen.box(), 0.2 * pen.height());
    // Left open at the back, where the outline of the couch already runs.
    pen.path({pen.at(left_arm, 0), pen.at(left_arm, 0.85), pen.at(right_arm, 0.85), pen.at(right_arm, 0)});
    for (const double x : dividers)
        pen.line(pen.at(x, 0), pen.at(x, 0.85));
}

/// The leaves are cut anew at every call, up to `depth` of the radius deep.
void plant(Pen& pen, double depth) {
    const QPointF centre = pen.at(0.5, 0.5), start = pen.at(0.5, 1);
    // Half the width serves in both directions, so the start point on the lower edge meets the
    // circle of leaves only if the box is square.
    const double radius = centre.x();
    QPolygonF leaves{start};
    // 63 points, from t 0 to 6.2. At t 0 the direction is (0, 1), straight at `start`, so the
    // outline begins and ends there without crossing itself.
    for (double t = 0; t < 2 * std::numbers::pi; t += 0.1) {
        // With radius 20 and depth 0.5, each point lies between 10 and 20 from the centre.
        const double reach = radius - QRandomGenerator::global()->generateDouble() * radius * depth;
        leaves << centre + QPointF(std::sin(t), std::cos(t)) * reach;
    }
    pen.path(leaves << start);
    pen.circle(centre, 0.1 * radius, pen.style.dot_color);
}
} // namespace

namespace Glyphs {
void Security_Camera(Pen& pen) {
    pen.rect(pen.box(0.25, 0.25, 0.5, 0.5));
    cone(pen, 0.6, 1);
}

void Motion_Detector(Pen& pen) {
    cone(pen, 0.25, 0.5);
    // The insets shrink as the level goes down, so the lines widen away from the cone: at width 36
    // they are 18, 22 and 28 long.
    for (const auto& [level, inset] : {std::pair{0.6, 9.0}, {0.7, 7.0}, {0.8, 4.0}})
        pen.line({inset, level * pen.height()}, {pen.width() - inset, level * pen.height()});
}

void Office_Chair(Pen& pen) {
    chair(pen);
    pen.rect(pen.box(0.1, 0.85, 0.8, 0.15));
}

void Love_Seat(Pen& pen) {
    couch(pen, 0.1, 0.9, {0.5});
}

void Sofa(Pen& pen) {
    couch(pen, 0.05, 0.95, {0.333, 0.666});
}

void Arm_Chair(Pen& pen) {
    couch(pen, 0.15, 0.85, {});
}

void Plant(Pen& pen) {
    plant(pen, 0.5);
}

void Large_Plant(Pen& pen) {
    plant(pen, 0.25);
}

void Coffee_Table(Pen& pen) {
    pen.round_rect(pen.box(), 0.3 * pen.height());
    pen.rect(pen.box(0.05, 0.1, 0.9, 0.8));
}

void Dinning_Table(Pen& pen) {
    pen.rect(pen.box());
    // Each leg is 0.05 by 0.1, so starting at 0.9 and 0.8 leaves the same margins as 0.05 and 0.1
    // do on the other sides.
    for (const QPointF leg : {QPointF(0.05, 0.1), {0.9, 0.1}, {0.9, 0.8}, {0.05, 0.8}})
        pen.rect(pen.box(leg.x(), leg.y(), 0.05, 0.1));
}

void Dinning_Chair(Pen& pen) {
    chair(pen);
    pen.path({pen.at(0.9, 0.1), pen.at(0.95, 0.1), pen.at(0.85, 0.85), pen.at(0.15, 0.85), pen.at(0.05, 0.1),
              pen.at(0.1, 0.1)});
}
} // namespace Glyphs
