/*
 * Turns numbers into text, either with a set count of decimals or in the shortest form, which also
 * serves the values the fixed form cannot take.
 */
#include "Platform/Numbers.h"

#include <QLocale>

namespace {

constexpr double exponent_from = 1e21;
constexpr double exponent_below = 1e-6;

/// Whether the value lies exactly halfway between two texts with that many decimals.
bool is_tie(double magnitude, int decimals) {
    // Scaled by 2^(decimals + 1), a tie is an odd whole number: 0.125 at two decimals gives 1.
    return std::fmod(std::ldexp(magnitude, decimals + 1), 2) == 1;
}

} // namespace

QString fixed_text(double value, int decimals) {
    double magnitude = std::abs(value);
    // Written as a negation so that not-a-number takes this branch too.
    if (!(magnitude < exponent_from))
        return number_text(value);
    // One step up makes the tie round away from zero: 0.125 prints as 0.13.
    if (is_tie(magnitude, decimals))
        magnitude = std::nextafter(magnitude, exponent_from);
    return (value < 0 ? "-" : "") + QString::number(magnitude, 'f', decimals);
}

QString number_text(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";
    if (std::abs(value) >= exponent_below && std::abs(value) < exponent_from)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Qt pads the exponent to two digits, so 1e-07 becomes 1e-7.
    return QString::number(value, 'e', QLocale::FloatingPointShortest).replace("e-0", "e-");
}
