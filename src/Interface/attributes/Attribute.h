// The numeric editor from which the property panels are built: a label, a value box, and a plus and a minus button.
// A tap is one step and a hold opens the keypad. What it edits is given by its rules; see Editors.h.
#pragma once

#include "Data/Text_Field.h"
#include "Data/Utility.h"
#include "Interface/buttons/Stepper_Button.h"

class Attribute : public Node {
public:
    static constexpr int WIDTH = 134, HEIGHT = 86;

    struct Rules {
        QString label;
        std::function<QString(Measure)> text;
        std::function<void(int)> step;          ///< by 1 or -1
        std::function<void(double)> enter{};    ///< takes the keypad's number; without it there is no keypad
        std::function<QString(Measure)> unit{}; ///< follows the digits that the keypad echoes
        bool steps_at_every_release = false;    ///< the one that ends a hold included
    };

    Attribute();

    /// Binds the editor and shows its value. A host does this at every showing: the rules may point into a drawing,
    /// and are used only while the editor is on the stage.
    void init(Rules rules);
    /// Reads the value again.
    void show();
    void show(Measure measure);

    QString attr_unit() const;
    void enter(double number);

    Signal<> edited; ///< after every step and entry

    Text_Field label{13, 0x663311}, value{13, 0x000000, Align::center};
    Plus_Button plus_button;
    Minus_Button minus_button;

private:
    void add_stepper(Stepper_Button& button, double x, int direction);
    void step(int direction);

    Rules rules_;
};
