// A symbol whose glyph comes from the drawer of its kind: a door, a window or a catalogue symbol.
#pragma once

#include "Data/elements/Symbol.h"
#include "Data/glyphs/Drawer.h"

class Drawn_Symbol : public Symbol {
public:
    using Symbol::Symbol;

    /// A code that is no kind's is kept, and drawn by the family's fallback.
    void change_type(int new_type);

    void paint() override;
    void draw_guides(Graphics& guides) const override;
    void redraw_hit_area() override { set_hit_rect(hit_rect()); }
    QJsonObject record() const override;
    void block_dxf(DXFEncoder& dxf) override;
    /// Inserts the block that `block_dxf` wrote last.
    void paint_dxf(DXFEncoder& dxf) const override;

    int sub_type = 0;

protected:
    virtual Drawer drawn_element() const = 0;
    /// In the glyph's frame.
    virtual QRectF hit_rect() const = 0;
    Glyph_Style glyph_style() const;

private:
    QString block_name_;
};
