// A placed copy of a symbol that the user captured. Its path stays in the coordinates it was captured in.
#pragma once

#include "Data/elements/Freehand.h"

class Custom_Symbol : public Freehand {
public:
    using Freehand::Freehand;

    void init(QPoint start, QPoint end) override;
    void custom_symbol_init(Draw_Path::Path new_path) { take_path(std::move(new_path)); }

    void move_line(QPointF offset) override { set_offset(offset); }
    QJsonObject record() const override;

protected:
    double hit_alpha() const override { return 0.5; }
};
