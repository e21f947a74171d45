#include "Platform/display/Sprite_Sheet.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Markers in a drawing ask for a new density at every step of a zoom, so both the size and the store are bounded.
constexpr double max_density = 16;
constexpr qsizetype max_kept_bytes = 16 << 20;

/// A vector source, which is read when the first cell inside its region is asked for.
struct Source {
    const char* path;
    QRect region; ///< the file's view box
    std::unique_ptr<QSvgRenderer> renderer = nullptr;

    void paint(QPainter& painter) {
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(QString(path));
        renderer->render(&painter, region);
    }
};

struct Picture_Key {
    QRect cell;
    QSize pixels;

    bool operator==(const Picture_Key&) const = default;
    friend size_t qHash(const Picture_Key& key, size_t seed) { return qHashMulti(seed, key.cell, key.pixels); }
};

/// Rounded up, so that cells which are laid side by side never leave a gap.
QSize pixel_size(QSize units, double density) {
    constexpr double rounding_noise = 1e-6;
    const auto pixels = [&](int length) { return std::max(1, qCeil(length * density - rounding_noise)); };
    return {pixels(units.width()), pixels(units.height())};
}

} // namespace

struct Sprite_Sheet::Artwork {
    std::array<Source, 3> sources{{
        {":/assets/sprites/tiles.svg", {0, 0, 1846, 48}},
        {":/assets/sprites/icons.svg", {0, 64, 1632, 32}},
        {":/assets/sprites/samples.svg", {0, 608, 384, 192}},
    }};
    QHash<QRect, std::function<void(QPainter&)>> provided;
    QCache<Picture_Key, QImage> kept{max_kept_bytes};

    void paint(QPainter& painter, const QRect& cell) {
        if (const auto provider = provided.value(cell))
            return provider(painter);
        painter.translate(-cell.topLeft());
        for (Source& source : sources)
            if (source.region.intersects(cell))
                source.paint(painter);
    }

    QImage draw(const Picture_Key& key) {
        QImage image(key.pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(double(image.width()) / key.cell.width(), double(image.height()) / key.cell.height());
        paint(painter, key.cell);
        painter.end();
        image.setDevicePixelRatio(double(image.width()) / key.cell.width());
        return image;
    }
};

Sprite_Sheet::Sprite_Sheet() : artwork_(std::make_unique<Artwork>()) {}

Sprite_Sheet::~Sprite_Sheet() = default;

QImage Sprite_Sheet::cell(const QRect& rect, double density) {
    if (rect.isEmpty() || !(density > 0))
        return {};
    const Picture_Key key{rect, pixel_size(rect.size(), std::min(density, max_density))};
    if (const QImage* kept = artwork_->kept.object(key))
        return *kept;
    const QImage image = artwork_->draw(key);
    artwork_->kept.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void Sprite_Sheet::provide(QRect rect, std::function<void(QPainter&)> paint) {
    artwork_->provided.insert(rect, std::move(paint));
    artwork_->kept.clear();
}

void Sprite::set_cell(QRect cell) {
    cell_ = cell;
    content_changed();
}

void Sprite::paint_content(QPainter& painter, Tint tint) const {
    const QTransform to_device = painter.deviceTransform();
    const double density = std::hypot(to_device.m11(), to_device.m12());
    const QImage image = Effects::tinted(Sprite_Sheet::ui_bitmap->cell(cell_, density), tint);

    // An upright picture goes pixel for pixel onto the device's grid; anywhere between, it would blur.
    QRectF target = content_bounds();
    if (!to_device.isRotating() && to_device.m11() > 0 && qFuzzyCompare(to_device.m11(), to_device.m22()) &&
        density <= max_density)
        target = to_device.inverted().mapRect(QRectF(to_device.map(QPointF()).toPoint(), image.size()));

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}
