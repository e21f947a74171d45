// The ink of lines stroked with round caps and joins. Such a stroke covers what lies within half its width of one of
// its lines, so its ink is the union of what lies near each line. The stroker builds one outline of the whole stroke
// and the rasterizer fills it, which for a path of a hundred thousand short strides costs seconds; inked here, a
// stroke costs the pixels it inks, or, where its lines lie thick over each other, the pixels it is painted on.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class Round_Ink {
public:
    enum class Way {
        cheaper,      ///< whichever of the two costs less for the lines given
        line_by_line, ///< each line inks the rows it crosses: costs the pixels each line inks
        by_distance,  ///< each pixel is inked by its distance from the nearest line: costs the pixels painted
    };

    /// Ink over `pixels` of a device, of a pen `radius` pixels about its lines, which is at least half a pixel.
    Round_Ink(const QRect& pixels, double radius);
    ~Round_Ink();

    /// The line from `from` to `to`, in device pixels.
    void add(QPointF from, QPointF to);
    /// How much of each pixel the lines cover, which can be laid on in any colour.
    struct Inked {
        QRect pixels;
        std::vector<std::uint8_t> coverage; ///< a byte a pixel, row by row
        /// In `color`, to lay on at the top left of the pixels.
        QImage image(const QColor& color) const;
    };

    /// The ink of the lines added. Pixels within half a pixel of the pen's edge are inked by how far within it their
    /// centres lie, as the rasterizer's smoothing would.
    Inked inked(Way way = Way::cheaper);
    QImage image(const QColor& color, Way way = Way::cheaper) { return inked(way).image(color); }
    const QRect& pixels() const { return pixels_; }

private:
    struct Line;

    void ink_line_by_line();
    /// Whether every pixel within `box`, in the ink's own pixels, is inked whole.
    bool covered(const QRectF& box) const;
    void ink_by_distance();
    /// How much a pixel whose centre lies `distance` from the nearest line is inked, from 0 to 255.
    std::uint8_t depth(double distance) const;

    QRect pixels_;
    int width_, height_;
    double radius_;
    std::vector<Line> lines_;
    double rows_ = 0; ///< that the lines cross, in all
    std::vector<std::uint8_t> coverage_;
};
