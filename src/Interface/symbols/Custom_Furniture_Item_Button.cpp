#include "Interface/symbols/Custom_Furniture_Item_Button.h"

#include "Data/App.h"
#include "Data/Drawing.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Platform/Files.h"

namespace {
constexpr auto EMPTY_LABEL = "EMPTY";

/// The side of a cell of the icon, in stage units: finer than half a pixel a hairline shows nothing more.
constexpr double CELL = 0.5;

/// Which cells of the icon box a line of it already ends in.
class Ink {
public:
    explicit Ink(QSizeF box) : columns_(int(box.width() / CELL) + 1), rows_(int(box.height() / CELL) + 1) {
        inked_.resize(std::size_t(columns_) * rows_);
    }
    QPoint cell_of(QPointF point) const {
        return {std::clamp(int(point.x() / CELL), 0, columns_ - 1), std::clamp(int(point.y() / CELL), 0, rows_ - 1)};
    }
    void mark(QPoint cell) { inked_[index(cell)] = true; }
    /// A line between two neighbouring inked cells would only go over ink.
    bool covers(QPoint from, QPoint to) const { return near(from, to) && inked_[index(from)] && inked_[index(to)]; }
    static bool near(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; }

private:
    std::size_t index(QPoint cell) const { return std::size_t(cell.y()) * columns_ + cell.x(); }
    int columns_, rows_;
    std::vector<bool> inked_;
};

/// The outline in icon coordinates, without the lines that would only go over ink, so that however many commands a
/// symbol has, its icon holds about a line a cell.
QPainterPath icon_outline(const QPainterPath& outline, const QTransform& to_icon, QSizeF box) {
    Ink ink(box);
    QPainterPath icon;
    QPointF pen;
    bool at_pen = false; ///< whether the icon's path ends where the pen is
    const auto draw_to = [&](QPointF end, bool covered, auto&& add) {
        if (covered) {
            at_pen = false;
        } else {
            if (!at_pen)
                icon.moveTo(pen);
            add();
            ink.mark(ink.cell_of(pen));
            ink.mark(ink.cell_of(end));
            at_pen = true;
        }
        pen = end;
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element& element = outline.elementAt(i);
        const QPointF point = to_icon.map(QPointF(element));
        const QPoint from = ink.cell_of(pen);
        if (element.isMoveTo()) {
            pen = point;
            at_pen = false;
        } else if (element.isLineTo()) {
            draw_to(point, ink.covers(from, ink.cell_of(point)), [&] { icon.lineTo(point); });
        } else { // a curve: this control point, another, and where it ends; it stays within the four
            const QPointF control = to_icon.map(QPointF(outline.elementAt(i + 1)));
            const QPointF end = to_icon.map(QPointF(outline.elementAt(i + 2)));
            i += 2;
            const bool covered = ink.covers(from, ink.cell_of(end)) && Ink::near(from, ink.cell_of(point)) &&
                                 Ink::near(from, ink.cell_of(control));
            draw_to(end, covered, [&] { icon.cubicTo(point, control, end); });
        }
    }
    return icon;
}
} // namespace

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

// The icon stays a vector drawing, so it is sharp however large the symbol is, and drawn at its own detail, so it
// is small too.
void Custom_Furniture_Item_Button::paint_icon() {
    icon_.graphics.clear();
    if (!prototype_)
        return;
    constexpr double margin = 5;
    const QPainterPath outline = Draw_Path::draw(prototype_->path);
    const QRectF frame = outline.boundingRect();
    const double scale = 1 / std::max({1.0, frame.width() / (ICON_BOX.width() - 2 * margin),
                                       frame.height() / (ICON_BOX.height() - 2 * margin)});
    const QPointF centre = QRectF({0, 0}, ICON_BOX).center();
    const QTransform to_icon = QTransform::fromTranslate(centre.x(), centre.y())
                                   .scale(scale, scale)
                                   .translate(-frame.center().x(), -frame.center().y());
    icon_.graphics.stroke(icon_outline(outline, to_icon, ICON_BOX), {.color = prefs().LINE_COLOR | 0xFF00FF});
}

void Custom_Furniture_Item_Button::load_symbol(const QString& file_name, const Cost& cost, Load_Refusals& refusals) {
    fill(Symbol_Prototype::load(file_name, cost, refusals));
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
