/*
 * Gathers key presses into an entry and hands the resulting number to the editor that opened the
 * keypad. show() binds the editor and begins an empty entry, type() changes the entry and echoes
 * it, and finish() closes the keypad before passing the number on. `attr_` is set only from show()
 * to hide(); type() and finish() use it unchecked, so they must not run while the keypad is
 * hidden.
 */
#include "Interface/Keypad.h"

#include "Data/App.h"
#include "Data/Drawing.h"
#include "Interface/Pointer_Shield.h"
#include "Interface/attributes/Attribute.h"
#include "Platform/display/Stage.h"

namespace {
constexpr int WIDTH = 310, HEIGHT = 390, ECHO_LENGTH = 17;
constexpr QRect KEY_UP(1650, 0, 96, 48), KEY_DOWN(1750, 0, 96, 48);
constexpr QRectF ECHO_WINDOW(7.5, 31.5, 295, 43);

/// Where the keypad's corner may be while all of it is on the screen.
QRectF room() {
    // On a screen 1024 wide the corner's x may go from 0 to 1024 - 310 = 714.
    return QRectF(0, 0, prefs().SCREEN_WIDTH - WIDTH, prefs().SCREEN_HEIGHT - HEIGHT);
}
} // namespace

Keypad::Keypad_Key::Keypad_Key(const QString& text) : Sprite(KEY_UP) {
    label_.set_text(text);
    label_.set_position({KEY_UP.width() / 2.0, (KEY_UP.height() - label_.height()) / 2});
    add_child(label_);
    events().press.listen([this](Pointer_Event& event) {
        event.stop_bubbling();
        set_cell(KEY_DOWN);
    });
    for (Pointer_Signal* end : {&events().release, &events().leave})
        end->listen([this](Pointer_Event&) { set_cell(KEY_UP); });
}

std::optional<double> Keypad::Entry::number() const {
    // "C" answers 0, whereas an entry without digits answers nothing, so that finish() leaves the
    // value alone. A sign by itself counts as empty too.
    if (cleared)
        return 0;
    if (typed.isEmpty() || typed == ".")
        return {};
    return typed.toDouble() * (negative ? -1 : 1);
}

Keypad::Keypad() {
    graphics.draw(Shapes::round_rect({0, 0, WIDTH, HEIGHT}, 15), Stroke{.width = 2, .color = 0xFFFFFF}, Fill{0xCDCDCD});
    graphics.draw(Shapes::round_rect(ECHO_WINDOW, 3), Stroke{.width = 1, .color = 0x6F757E}, Fill{0xFFFFFF});
    label.set_position({WIDTH / 2, 5});
    add_child(label);
    add_child(value);

    int place = 0;
    for (const char* text : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "+/-", "0", "."})
        add_key(text, place++);
    // The twelve keys took the places 0 to 11 and `place` is now 12, so "C" gets 13: column 1 of
    // row 4, in the middle below the "0".
    add_key("C", place + 1);

    done_button.set_position({(WIDTH - PLATE_WIDTH) / 2, HEIGHT - 5 - PLATE_HEIGHT});
    done_button.on_mouse_up = done_button.events().release.connect([this](Pointer_Event& event) {
        event.stop_bubbling();
        finish();
    });
    add_child(done_button);

    shield_canvas_from(*this);
    events().press.listen([this](Pointer_Event&) { Stage::stage->start_drag(*this, room()); });
    for (Pointer_Signal* end : {&events().release, &events().leave})
        end->listen([](Pointer_Event&) { Stage::stage->stop_drag(); });
}

void Keypad::add_key(const QString& text, int place) {
    // A deque does not move its elements when it grows at the end, so the keys already added as
    // children stay where they are.
    Keypad_Key& key = keys_.emplace_back(text);
    key.set_position(QPoint(7 + place % 3 * 100, 80 + place / 3 * 51));
    key.events().press.listen([this, text](Pointer_Event&) { type(text); });
    add_child(key);
}

void Keypad::show(Attribute& editor) {
    attr_ = &editor;
    on_editor_gone_ = editor.events().removed_from_stage.connect([this] { hide(); });
    entry_ = {};
    label.set_text(editor.label.text());
    // Feet and inches cannot be typed as one number, so the keypad works in inches.
    if (const Measure measure = Drawing::current_drawing->measure(); measure.units == Unit_System::FEET_INCHES)
        editor.show({Unit_System::INCHES, measure.SCALE});
    // Only the text of the present value is echoed. The entry is empty, so the first digit typed
    // replaces that value and does not extend it.
    echo(editor.value.text());
    done_button.set_is_down(false);
    set_position({room().width() / 2, prefs().SCREEN_HEIGHT * 0.05});
    app().root.add_child(*this);
}

void Keypad::hide() {
    attr_ = nullptr;
    on_editor_gone_.disconnect();
    remove_from_parent();
}

void Keypad::type(const QString& key) {
    // Each key ends the 0 that "C" stands for, and "C" itself sets it again below. After "C", a 5
    // reads as 5.
    entry_.cleared = false;
    if (key == "C")
        entry_ = {{}, false, true};
    else if (key == "+/-")
        entry_.negative = !entry_.negative;
    else if (key != "." || !entry_.typed.contains('.'))
        entry_.typed += key;
    // The cut to 17 characters is for the echo alone; number() reads all that was typed.
    echo(QString((entry_.negative ? "-" : "") + entry_.typed).left(ECHO_LENGTH) + attr_->attr_unit());
}

void Keypad::echo(const QString& text) {
    value.set_text(text);
    // The text is aligned right, so x is where it ends, 6 inside the window's edge.
    value.set_position({ECHO_WINDOW.right() - 6, ECHO_WINDOW.center().y() - value.height() / 2});
}

void Keypad::finish() {
    // hide() clears `attr_`, so the editor is taken first. Without a number it shows its value
    // again, which also brings back feet and inches where show() had switched to inches.
    Attribute& editor = *attr_;
    hide();
    if (const auto number = entry_.number())
        editor.enter(*number);
    else
        editor.show();
}
