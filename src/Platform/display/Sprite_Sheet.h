// The interface sprite sheet. Its cells are drawn from vector sources, so they are crisp at every density.
#pragma once

#include "Platform/Handle.h"
#include "Platform/display/Node.h"

#include <functional>
#include <memory>

class Sprite_Sheet {
public:
    static inline Sprite_Sheet* ui_bitmap = nullptr;

    Sprite_Sheet();
    ~Sprite_Sheet();

    /// A block of the sheet at `density` pixels to the unit; drawn when first asked for, then kept.
    QImage cell(const QRect& rect, double density);

    /// Has `paint` draw the cell `rect`, in units from the cell's top left corner, whenever its picture is needed.
    /// It serves that very rectangle only, so provided cells may overlap each other and the sources.
    void provide(QRect rect, std::function<void(QPainter&)> paint);

private:
    struct Artwork;

    std::unique_ptr<Artwork> artwork_;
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
