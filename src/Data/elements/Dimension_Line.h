// A measured distance: two arrows, a label that is always on, and at each end an extension line with a drag handle.
#pragma once

#include "Data/elements/Line.h"

class Dimension_Line : public Line {
public:
    using Line::Line;

    void init(QPoint start, QPoint end) override;
    void draw() override;
    void paint() override;
    void draw_guides(Graphics& guides) const override;
    void flip() override;
    void lock() override;
    void unlock() override;
    QJsonObject record() const override;
    void paint_dxf(DXFEncoder& dxf) const override;

    /// Adds to the two sizes, neither of which falls below 0.
    void adjust_extension(int s_change, int e_change);

    int s_extension_size = 40, e_extension_size = 40; ///< drawing units, whatever the scale factor
    bool is_flipped = false;
    A_Point* s_extension = nullptr; ///< the handles
    A_Point* e_extension = nullptr;

protected:
    void type_delete_element() override;
    void type_un_delete_element() override;

private:
    A_Point& add_handle(QPointF position, A_Point* Line::*end, int& size);
    /// From the outer end, where the handle is, to the stub on the other side of the line.
    QLineF extension(const A_Point& end, int size) const;
    std::array<QLineF, 2> extensions() const;
};
