// A catalogue symbol: a fixture, a piece of furniture or an electrical symbol. It lines up with the element it is
// placed on, but does not follow it.
#pragma once

#include "Data/elements/Drawn_Symbol.h"
#include "Data/glyphs/Catalogue.h"

class Furniture : public Drawn_Symbol {
public:
    using Drawn_Symbol::Drawn_Symbol;

    void paint() override;
    /// The next tap places the kind that was selected last.
    void select() override;
    void move_line(QPointF position) override;
    void make_default() const override { prefs().default_furniture_type = sub_type; }
    QJsonObject record() const override;

protected:
    void type_init() override;
    Drawer drawn_element() const override { return Catalogue::drawer(sub_type); }
    QRectF hit_rect() const override;

private:
    // Made once a kind with letters is first shown, then kept: only the symbols that have had letters pay for them.
    std::unique_ptr<Text_Field> label_;  ///< turns with the glyph
    std::unique_ptr<Text_Field> marker_; ///< a switch's letters, which do not
};
