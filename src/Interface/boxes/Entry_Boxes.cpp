/*
 * Takes one line of text through a fixed cycle: `ask` stores the answer and opens the box, then
 * `accept` or `close` takes it down. Both ways out pass through `close`, which drops the stored
 * answer and turns the shelf's input on again. The derived boxes choose the plates, the text that
 * `input` starts with, and whether an entry is checked before `accept`.
 */
#include "Interface/boxes/Entry_Boxes.h"

#include "Data/Prefs.h"
#include "Interface/Shelf.h"

#include <QRegularExpression>

namespace {
constexpr QSizeF BOX_SIZE(684, 154);

// Cuts the first occurrence wherever it stands, so `plan.velbrim` gives `plan` and `a.velbrim.b`
// gives `a.b`; a name without it comes back unchanged.
QString without_extension(QString filename) {
    const QString extension = ".velbrim";
    const qsizetype at = filename.indexOf(extension);
    return at < 0 ? filename : filename.remove(at, extension.size());
}

bool is_address(const QString& text) {
    // Without the Unicode option, \w is the ASCII letters, the digits and the underscore.
    return QRegularExpression(R"(\A[\w.-]+@\w[\w.-]+\.[\w.-]*[a-zA-Z]{2}\z)").match(text).hasMatch();
}
} // namespace

Entry_Box::Entry_Box()
    : Box(BOX_SIZE, 10),
      input({BOX_SIZE.width() - 20, 35}, {.size = 24, .color = 0xFFFFFF, .align = Align::center}, 0x000066, 0xAAAAAA) {
    input.set_position({10, 40});
    add_child(input);
}

void Entry_Box::ask(const QString& text, Answer on_ok) {
    on_ok_ = std::move(on_ok);
    open(text, 0.25);
    Shelf::shelf->mouse_children = false;
    input.focus();
}

void Entry_Box::accept() {
    // Copied first because `close` clears `on_ok_`. Closing before the call also keeps a request
    // made by the answer from being wiped.
    const Answer answer = on_ok_;
    close();
    answer(QString(input.text())); // a copy, because the answer may show the box again
}

void Entry_Box::close() {
    on_ok_ = nullptr;
    remove_from_parent();
    Shelf::shelf->take_input(true);
}

Filename_Input_Panel::Filename_Input_Panel() {
    add_plate(ok_button, 0.33);
    add_plate(cancel_button, 0.66);
    ok_button.events().release.listen([this](Pointer_Event&) { accept(); });
    cancel_button.events().click.listen([this](Pointer_Event&) { close(); });
}

void Filename_Input_Panel::show(const QString& filename, const QString& text, Answer on_ok) {
    input.set_text(prefs().touch_screen ? without_extension(filename) : QString());
    ask(text, std::move(on_ok));
    Shelf::shelf->take_input(false);
}

Text_Input_Panel::Text_Input_Panel() {
    add_plate(ok_button, 0.5);
    ok_button.events().press.listen([this](Pointer_Event& event) {
        event.stop_bubbling();
        accept();
    });
}

Email_Input_Panel::Email_Input_Panel() {
    add_plate(ok_button, 0.33);
    add_plate(cancel_button, 0.66);
    ok_button.events().release.listen([this](Pointer_Event&) { check_address(); });
    cancel_button.events().click.listen([this](Pointer_Event&) { close(); });
}

void Email_Input_Panel::show(const QString& text, Answer on_ok) {
    if (!prefs().touch_screen)
        input.set_text({});
    // An accepted address closes the box with OK still down from its press, so both plates are
    // raised before the box is shown again.
    ok_button.set_is_down(false);
    cancel_button.set_is_down(false);
    ask(text, std::move(on_ok));
    Shelf::shelf->take_input(false);
}

void Email_Input_Panel::check_address() {
    if (is_address(input.text()))
        return accept();
    // The box stays open and `on_ok_` is kept, so the next valid entry still reaches the same
    // asker.
    label.set_text("Not a valid email. Enter a valid email address");
    ok_button.set_is_down(false); // the plate stays down from its press until released here
    input.focus();
}
