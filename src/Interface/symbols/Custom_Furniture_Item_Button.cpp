#include "Interface/symbols/Custom_Furniture_Item_Button.h"

#include "Data/App.h"
#include "Data/Drawing.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Platform/Files.h"

namespace {
constexpr auto EMPTY_LABEL = "EMPTY";
}

Custom_Furniture_Item_Button::Custom_Furniture_Item_Button(int symbol_number, Questions& questions)
    : Furniture_Item_Button({256, 608, 128, 64}, EMPTY_LABEL, symbol_number % 3, symbol_number / 3),
      questions_(questions), on_scheme_(app().scheme_changed.connect([this] { paint_icon(); })) {
    add_child(icon_);
    delete_button_.graphics.fill(Shapes::rect({0, 0, 32, 32}), {.alpha = 0});
    delete_button_.add_child(cross_);
    delete_button_.set_position({FULL_WIDTH - 32, 5});
    delete_button_.set_visible(false);
    add_child(delete_button_);
    delete_button_.events().press.listen([this](Pointer_Event& event) {
        event.stop_bubbling();
        questions_.confirmation.show("You are about to permanently\ndelete this symbol.\nAre you sure?",
                                     [this] { on_confirm_button(); });
    });
}

void Custom_Furniture_Item_Button::fill(std::optional<Symbol_Prototype> prototype) {
    prototype_ = std::move(prototype);
    bm_.set_visible(!prototype_);
    delete_button_.set_visible(prototype_.has_value());
    set_label(prototype_ && !prototype_->name.isEmpty() ? prototype_->name : EMPTY_LABEL);
    paint_icon();
}

// The icon stays a vector drawing, so it is sharp and small however large the symbol is.
void Custom_Furniture_Item_Button::paint_icon() {
    icon_.graphics.clear();
    if (!prototype_)
        return;
    constexpr double margin = 5;
    const QPainterPath outline = Draw_Path::draw(prototype_->path);
    const QRectF frame = outline.boundingRect();
    const double scale = 1 / std::max({1.0, frame.width() / (ICON_BOX.width() - 2 * margin),
                                       frame.height() / (ICON_BOX.height() - 2 * margin)});
    icon_.graphics.stroke(outline, {.color = prefs().LINE_COLOR | 0xFF00FF});
    icon_.set_scale(scale);
    icon_.set_position(QRectF({0, 0}, ICON_BOX).center() - frame.center() * scale);
}

void Custom_Furniture_Item_Button::load_symbol(const QString& file_name) {
    fill(Symbol_Prototype::load(file_name));
}

void Custom_Furniture_Item_Button::create_symbol() {
    fill(Symbol_Prototype::capture(*Drawing::current_drawing));
    if (!prototype_) {
        toolbar().show_in_select_mode();
        return;
    }
    ask_name();
    questions_.name_box.input.set_text("Symbol_" + QString::number(questions_.counter++));
    questions_.name_box.input.select_all();
}

void Custom_Furniture_Item_Button::ask_name() {
    questions_.name_box.show("Enter a file name for this symbol", [this](const QString& name) { on_named(name); });
}

void Custom_Furniture_Item_Button::on_named(const QString& name) {
    if (!prototype_) // deleted meanwhile, through a confirmation that was still open
        return;
    const QString file_name = name + Symbol_Prototype::EXTENSION;
    if (name.isEmpty() || !Files::is_file_name(file_name)) {
        ask_name();
        app().note.emit(name.isEmpty()                  ? "The name of your symbol is too short, please try again"
                        : Files::is_too_long(file_name) ? "That name is too long for a file, please try again"
                                                        : "That name cannot be used for a file, please try again");
        return;
    }
    toolbar().show_in_select_mode();
    set_label(name);
    const bool saved = prototype_->save_as(name);
    app().note.emit((saved ? "Symbol successfully saved as\n" : "The symbol could not be saved as\n") + file_name);
}

void Custom_Furniture_Item_Button::on_confirm_button() {
    if (prototype_->delete_file())
        fill({});
    else
        app().note.emit("The symbol could not be deleted:\n" + prototype_->file_name);
}
