/*
 * Holds an image and draws it from the node's origin, reporting each replacement as a change of
 * content.
 */
#include "Platform/display/Bitmap.h"

#include <QPainter>

void Bitmap::set_image(QImage image) {
    image_ = std::move(image);
    content_changed();
}

QRectF Bitmap::content_bounds() const {
    return {{0, 0}, image_.deviceIndependentSize()};
}

// The tint is applied to a copy, so the held image keeps its colours.
void Bitmap::paint_content(QPainter& painter, Tint tint) const {
    painter.drawImage(content_bounds(), Effects::tinted(image_, tint));
}
