/*
 * Runs a numeric editor by the rules that init() binds, which must come first because the text,
 * steps and entries all go through their functions. The buttons and the keypad end in step() and
 * enter(). Both change the value, show it again and then emit `edited`, so a listener finds the
 * new value already in the box.
 */
#include "Interface/attributes/Attribute.h"

#include "Data/Drawing.h"
#include "Interface/Keypad.h"
#include "Interface/Pointer_Shield.h"

namespace {
constexpr QRectF VALUE_BOX(2.5, 18.5, 129, 24);
}

Attribute::Attribute() {
    graphics.fill(Shapes::rect({0, 0, WIDTH, HEIGHT}), {.alpha = 0});
    graphics.draw(Shapes::round_rect(VALUE_BOX, 3), Stroke{.width = 1, .color = 0x6F757E}, Fill{0xFFFFFF});
    add_child(label);
    add_child(value);
    add_stepper(plus_button, 0, 1);
    add_stepper(minus_button, Stepper_Button::WIDTH, -1);
}

void Attribute::add_stepper(Stepper_Button& button, double x, int direction) {
    button.set_position({x, HEIGHT - Stepper_Button::HEIGHT});
    add_child(button);
    // Both signals are connected once and the rule is read when they fire, as init() may change
    // it. For a given rule only one of the two handlers steps.
    button.tapped.listen([this, direction] {
        if (!rules_.steps_at_every_release)
            step(direction);
    });
    // The release that ends a drag begun elsewhere, of the element for one, is no step.
    button.events().release.listen([this, &button, direction](Pointer_Event&) {
        if (rules_.steps_at_every_release && press_began_on(button))
            step(direction);
    });
    button.held.listen([this] {
        if (on_stage() && rules_.enter)
            Keypad::keypad->show(*this);
    });
}

void Attribute::init(Rules rules) {
    rules_ = std::move(rules);
    label.set_text(rules_.label);
    show();
}

void Attribute::show() {
    show(Drawing::current_drawing->measure());
}

void Attribute::show(Measure measure) {
    value.set_text(rules_.text(measure));
    // A value shown as exactly as it is held may be wider than the box: it is set smaller there, not cut.
    const double scale = std::min(1.0, (VALUE_BOX.width() - 4) / value.width());
    value.set_scale(scale);
    value.set_position(VALUE_BOX.center() - QPointF(0, value.height() * scale / 2));
}

QString Attribute::attr_unit() const {
    return rules_.unit ? rules_.unit(Drawing::current_drawing->measure()) : QString();
}

void Attribute::step(int direction) {
    // Off the stage the rules may point into a drawing that is gone, so they are not called.
    if (!on_stage())
        return;
    rules_.step(direction);
    show();
    edited.emit();
}

void Attribute::enter(double number) {
    rules_.enter(number);
    show();
    edited.emit();
}
