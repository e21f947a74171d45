// The outlined boxes of the preferences screen, and the kind that chooses one value with radios.
#pragma once

#include "Data/Prefs.h"
#include "Interface/buttons/Plates.h"

#include <deque>

class Prefs_Box : public Node {
public:
    explicit Prefs_Box(QSizeF size, const QString& title = {}, double title_top = 7) : width(size.width()) {
        graphics.stroke(Shapes::rect({{0, 0}, size}), {.color = Prefs::SHELF_FILL_COLOR - 0x333333});
        title_.set_text(title);
        add(title_, {10, title_top});
    }

    const double width;

protected:
    void add(Node& widget, QPointF position) {
        widget.set_position(position);
        add_child(widget);
    }

private:
    Text_Field title_{13, 0x663311};
};

template <class Value>
class Radio_Box : public Prefs_Box {
public:
    using Prefs_Box::Prefs_Box;

    /// Puts the value's radio down, in silence. A value without a radio leaves them as they are.
    void show_value(Value value) {
        for (auto& [own_value, radio] : radios_)
            if (own_value == value)
                radio.set_is_down(true);
    }

    /// A radio was pressed, and its value is in force.
    Signal<> changed;

protected:
    struct Option {
        const char* label;
        QPointF position;
        Value value;
    };

    void add_radios(Radio_Group group, std::initializer_list<Option> options, void (*choose)(Value)) {
        for (const Option& option : options) {
            Mini_Radio_Button& radio = radios_.emplace_back(option.value, option.label, group).radio;
            add(radio, option.position);
            radio.events().press.listen([this, choose, value = option.value](Pointer_Event&) {
                choose(value);
                changed.emit();
            });
        }
    }

private:
    struct Choice {
        Choice(Value value, const QString& label, Radio_Group group) : value(value), radio(label, group) {}
        Value value;
        Mini_Radio_Button radio;
    };

    std::deque<Choice> radios_;
};
