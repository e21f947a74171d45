// The picture of one open drawing on the shelf. It is rendered when it is next painted, so a thumbnail that nobody
// sees costs nothing.
#pragma once

#include "Platform/Clock.h"
#include "Platform/display/Node.h"

class Drawing;

class Thumbnail : public Node {
public:
    /// Whatever the sheet size: the thumbnail scale follows it.
    static constexpr int WIDTH = 245, HEIGHT = 184;

    static QPointF slot(std::size_t index);

    /// Stands at its drawing's slot.
    explicit Thumbnail(Drawing& source);

    /// The drawing looks different now.
    void refresh();
    /// The glow tells whether the drawing is saved.
    void select();
    void un_select() { set_glow({}); }
    /// Slides to the slot that its drawing has now.
    void shift_thumbnail();

    Drawing& source_drawing;

protected:
    QRectF content_bounds() const override { return {0, 0, WIDTH, HEIGHT}; }
    void paint_content(QPainter& painter, Tint) const override;

private:
    QPointF own_slot() const;
    QImage rendered(double density) const;

    mutable QImage bitmap_data_; ///< null while out of date
    Timer slide_{25ms, 10};
    int diff_ = 0;
};
