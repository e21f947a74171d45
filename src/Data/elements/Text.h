// A text label: lines of text that hang from `s` and turn about it. Its border shows selection and lock.
#pragma once

#include "Data/elements/Symbol.h"

class Text : public Symbol {
public:
    static constexpr auto PLACEHOLDER = "Double-click to edit";

    /// All that the editor can change.
    struct Content {
        QString text; ///< carriage returns break its lines
        double font_size;
        double angle;
        Align font_align;
    };

    using Symbol::Symbol;

    Content content() const;
    /// An empty text becomes the placeholder.
    void set_content(const Content& content);
    void set_text(const QString& text);
    void set_font_size(double size);

    void paint() override;
    void redraw_hit_area() override;
    void adjust_angle(double degrees, bool start = true, bool absolute = false) override;
    double own_angle() const override { return angle; }
    void move_line(QPointF position) override;
    bool snaps_its_own_drag() const override { return true; }
    QJsonObject record() const override;
    void paint_dxf(DXFEncoder& dxf) const override;

    Text_Node t{{.size = 20}};

protected:
    void type_init() override;
};
