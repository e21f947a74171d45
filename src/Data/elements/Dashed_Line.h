// A line drawn in dashes. The pattern starts at the drawing's origin, so collinear lines continue each other.
#pragma once

#include "Data/elements/Line.h"

class Dashed_Line : public Line {
public:
    using Line::Line;

    void paint() override;
    QJsonObject record() const override;

    double dash_size = 0;

protected:
    void type_init() override;
};
