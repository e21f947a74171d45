// The interface sprite sheet. Its cells are drawn from vector sources, so they are crisp at every density.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

class Sprite_Sheet {
public:
    static inline Sprite_Sheet* ui_bitmap = nullptr;

    Sprite_Sheet();
    ~Sprite_Sheet();

    /// A block of the sheet at `density` pixels to the unit; drawn when first asked for, then kept.
    const QImage& cell(const QRect& rect, double density);

private:
    Handle<Sprite_Sheet> handle_{ui_bitmap, this};
};

/// A node that shows one block of the sheet, and takes the pointer all over it.
class Sprite : public Node {
public:
    explicit Sprite(QRect cell = {}) : cell_(cell) {}

    QRect cell() const { return cell_; }
    void set_cell(QRect cell);

protected:
    QRectF content_bounds() const override { return {{0, 0}, cell_.size()}; }
    void paint_content(QPainter& painter, Tint tint) const override;

private:
    QRect cell_;
};
