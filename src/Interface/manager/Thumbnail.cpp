/*
 * Draws one open drawing as a small cached picture and keeps it at the slot given by its place
 * among the open drawings. refresh() only drops the cache, and the next paint renders it anew. A
 * press makes the drawing current, and shift_thumbnail() slides the picture along when its place
 * changes.
 */
#include "Interface/manager/Thumbnail.h"

#include "Data/Open_Drawings.h"
#include "Platform/Numbers.h"

#include <QPainter>

namespace {
constexpr int GAP = 13, TOP = 20;
constexpr Glow UNSAVED_GLOW{0xFFDD00}, SAVED_GLOW{0x00FF00};
} // namespace

QPointF Thumbnail::slot(std::size_t index) {
    // Slots are 13 + 245 = 258 apart, so index 2 stands at 13 + 516 = 529.
    return QPointF(GAP + (GAP + WIDTH) * index, TOP);
}

Thumbnail::Thumbnail(Drawing& source) : source_drawing(source) {
    set_position(own_slot());
    events().press.listen([this](Pointer_Event&) { open_drawings().select(source_drawing); });
    slide_.tick.listen([this] {
        // Integer halving loses fractions: a move of -258 goes -129, -64, -32 and so on, -256 in
        // all. The complete handler makes up the last 2.
        diff_ /= 2;
        set_position({x() + diff_, y()});
    });
    slide_.complete.listen([this] { set_position(own_slot()); });
}

void Thumbnail::refresh() {
    bitmap_data_ = {};
    content_changed();
}

void Thumbnail::select() {
    set_glow(source_drawing.saved ? SAVED_GLOW : UNSAVED_GLOW);
}

void Thumbnail::shift_thumbnail() {
    diff_ = cut(own_slot().x() - x());
    if (diff_ != 0)
        slide_.start();
}

QPointF Thumbnail::own_slot() const {
    return slot(open_drawings().index_of(source_drawing));
}

void Thumbnail::paint_content(QPainter& painter, Tint) const {
    if (bitmap_data_.isNull())
        bitmap_data_ = rendered(magnification(painter.deviceTransform()));
    painter.drawImage(content_bounds(), bitmap_data_);
}

/// Painted at its final size, so thin lines stay whole and no page-sized picture is needed.
QImage Thumbnail::rendered(double density) const {
    QImage picture(QSize(WIDTH, HEIGHT) * density, QImage::Format_RGB32);
    picture.fill(Effects::color(prefs().BACKGROUND_FILL_COLOR));
    QPainter painter(&picture);
    const double scale = prefs().THUMBNAIL_SCALE * density;
    // Puts the drawing's origin at the middle of the picture. The shift comes before the scale, so
    // it is in picture pixels.
    painter.translate(QRectF(picture.rect()).center());
    painter.scale(scale, scale);
    source_drawing.render(painter);
    return picture;
}
