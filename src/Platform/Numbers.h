// The number rules. Everything that rounds, cuts or prints a number goes through these.
#pragma once

#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
inline double round_half_up(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

/// Drops the fraction, toward zero. Not-a-number gives 0; what an int cannot hold gives the nearest that it can.
inline int cut(double value) {
    constexpr double limit = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -limit, limit));
}

inline QPointF round_half_up(QPointF p) {
    return {round_half_up(p.x()), round_half_up(p.y())};
}

inline QPoint cut(QPointF p) {
    return {cut(p.x()), cut(p.y())};
}

/// Whether two places are the very same, where `==` forgives a difference in the last digits.
inline bool same_place(QPointF a, QPointF b) {
    return a.x() == b.x() && a.y() == b.y();
}

/// The same direction within -180 to 180 degrees.
inline double wrap_degrees(double degrees) {
    const double turn = std::fmod(degrees, 360);
    return turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn;
}

/// Exactly `decimals` digits after the point, rounded from the exact value with ties away from zero.
QString fixed_text(double value, int decimals);

/// The shortest text that reads back as the same value; an exponent only below 1e-6 and from 1e21 on.
QString number_text(double value);
