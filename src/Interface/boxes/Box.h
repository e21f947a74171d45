// What the message, confirmation and entry boxes share: a frame above everything else, a centred label, and plates
// along the bottom edge.
#pragma once

#include "Interface/buttons/Plates.h"

class Box : public Node {
public:
    bool shown() const { return parent() != nullptr; }

    Text_Field label{16, 0xFFFFFF, Align::center};

protected:
    Box(QSizeF size, double label_top);

    /// `across` is the share of the box's width at which the plate is centred.
    void add_plate(Button& plate, double across);
    /// `down` is the share of the screen's height at which the box is centred.
    void open(const QString& text, double down = 0.5);

private:
    /// Tall enough for the label above the plates, and never less than the box was made.
    void fit_height();

    QSizeF size_;
    const double least_height_;
    double label_top_;
    std::vector<std::pair<Button*, double>> plates_; ///< with their share across
};
