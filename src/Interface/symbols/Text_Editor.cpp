/*
 * Edits one label's text and font size in a full-screen input and records both as one undo step.
 * edit() keeps the label's content and what rides on it before anything changes; the typing then
 * stays in input_ until on_done_button() writes it to the label, adds the record and gives input
 * back to the shelf and the touch handler. A set text_ means open and keeps a second request out.
 */
#include "Interface/symbols/Text_Editor.h"

#include "Actions/Touch_Handler.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/File_Limits.h"
#include "Data/Sounds.h"
#include "Data/Symbol_Records.h"
#include "Interface/Shelf.h"
#include "Interface/attributes/Editors.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Platform/Numbers.h"

Text_Editor::Text_Editor() {
    font_size_.set_position({1, 2});
    done_button_.set_position({2, 92});
    strip_.add_child(font_size_);
    strip_.add_child(done_button_);
    add_child(strip_);
    // The size is read back from the label, which has it before the done button is pressed; only
    // the typed text waits. Undo still finds the old size in before_.
    font_size_.edited.listen([this] { input_->set_font_size(text_->content().font_size); });
    done_button_.on_mouse_up = done_button_.events().release.connect([this](Pointer_Event&) { on_done_button(); });
    on_wanted_ = app().open_wanted.connect([this](Line& element) {
        if (element.type == Element_Type::TEXT && !element.is_locked && !text_)
            edit(static_cast<Text&>(element));
    });
}

void Text_Editor::edit(Text& text) {
    text_ = &text;
    before_ = text.content();
    before_.angle = cut(before_.angle); // what the label comes back to, and so what undo brings back
    carried_before_ = Records::Carried::of({text.s, text.e});
    text.document.saved = false; // closing the window must ask, though the typing has not reached the label yet
    toolbar().show_in_select_mode();
    Touch_Handler::touch_handler->off();
    Shelf::shelf->take_input(false);
    // Makes input_, which the calls below fill and focus, so it has to come first.
    lay_out();
    font_size_.init(Font_Size_Attr(text, "Font Size", false));
    app().root.add_child(*this);
    // The label parts its lines with '\r' and the input with '\n'. on_done_button() turns them
    // back.
    input_->set_text(QString(before_.text).replace('\r', '\n'));
    // With the placeholder selected, the first key typed replaces it.
    if (before_.text == Text::PLACEHOLDER)
        input_->select_all();
    input_->focus();
}

void Text_Editor::lay_out() {
    constexpr double margin = 40, strip_width = 136;
    const double width = prefs().SCREEN_WIDTH, height = prefs().SCREEN_HEIGHT;
    graphics.clear();
    graphics.fill(Shapes::rect({0, 0, width, height}), {0x999999});
    strip_.graphics.clear();
    strip_.graphics.draw(Shapes::rect({0, 0, strip_width, height}), Stroke{.color = 0xAAAAAA},
                         Fill{Prefs::SHELF_FILL_COLOR});
    strip_.set_position({width - strip_width, 0});
    const Color background = prefs().BACKGROUND_FILL_COLOR - 0x222222;
    // A new input is built for each opening. On a screen of 1024 x 768 it is 1024 - 136 - 80 = 808
    // wide and 728 high, and from (40, 40) it reaches down to the bottom edge.
    input_.emplace(QSizeF(width - strip_width - 2 * margin, height - margin), text_->t.font_format(), background,
                   background, Text_Input::Lines::many);
    input_->set_position({margin, margin});
    add_child(*input_);
}

void Text_Editor::on_done_button() {
    // Checked before anything is changed, so a text that is too long leaves the editor open with
    // the typing intact, to be shortened.
    if (input_->text().size() > File_Limits::TEXT_CHARACTERS) {
        done_button_.set_is_down(false);
        app().note.emit("A label holds at most a million characters.");
        return;
    }
    // Clearing text_ here marks the editor as closed; from here on the label is reached through
    // the local reference.
    Text& text = *std::exchange(text_, nullptr);
    // Starts from the label's present content, so a font size changed in the meantime is kept and
    // only text and angle are replaced.
    Text::Content after = text.content();
    after.text = QString(input_->text()).replace('\n', '\r');
    after.angle = cut(wrap_degrees(after.angle));
    text.set_content(after);
    text.document.symbol_layer.add_child(text);
    // What rides on the label goes back where it stood when the editor opened; the label itself to the values that
    // the editor brings back, its angle whole.
    Records::Carrying<Records::Text_Changed> record{{&text, before_, after}, {}, {}, carried_before_, {}};
    record.ended(text);
    text.document.undo.add_command(record);

    input_.reset();
    remove_from_parent();
    play(Sounds::click_1);
    done_button_.set_is_down(false);
    Shelf::shelf->take_input(true);
    Touch_Handler::touch_handler->on();
    toolbar().show_in_select_mode();
}
