// A node that shows a picture, at the size that the picture's device pixel ratio gives it.
#pragma once

#include "Platform/display/Node.h"

class Bitmap : public Node {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    void set_image(QImage image);

protected:
    QRectF content_bounds() const override;
    void paint_content(QPainter& painter, Tint tint) const override;

private:
    QImage image_;
};
