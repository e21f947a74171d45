// Colours, and what can be done to the pixels of a subtree: tint, blur and glow.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>

/// 0xRRGGBB. Bits above these are ignored, so colour arithmetic wraps.
using Color = std::uint32_t;

/// Multipliers on the colour channels of a subtree.
struct Tint {
    float red = 1, green = 1, blue = 1;
    bool operator==(const Tint&) const = default;
    Tint operator*(Tint other) const { return {red * other.red, green * other.green, blue * other.blue}; }
};

struct Glow {
    Color color = 0;
    double radius = 6;
};

namespace Effects {
QColor color(Color color, Tint tint = {}, double alpha = 1);
QImage tinted(QImage image, Tint tint);
/// Spreads each pixel of a premultiplied image over at most `radius` pixels to every side.
QImage blurred(QImage image, double radius);
/// The blurred silhouette of a premultiplied image, in one colour.
QImage halo(const QImage& image, QColor color, double radius);
} // namespace Effects
