#include "Platform/Text_Overlay.h"

#include "Platform/display/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>

class Text_Overlay::Editor {
public:
    Editor(Text_Input& field, QWidget& window) : field_(field), life_(field) {
        if (field.lines_ == Text_Input::Lines::one)
            make_line(window);
        else
            make_page(window);
    }

    bool serves(const Text_Input* field) const { return life_.get() == field; }
    bool needed() const { return life_.get() && field_.on_stage(); }

    void follow_field() {
        const QRectF place = QRectF(field_.to_stage(field_.box_.topLeft()), field_.to_stage(field_.box_.bottomRight()));
        widget_->setGeometry(place.toRect().adjusted(1, 1, -1, -1));
        Text_Format format = field_.font_format();
        format.size *= place.height() / field_.box_.height();
        if (std::exchange(format_, format) != format)
            apply_format(format);
        if (text_ != field_.text())
            line_ ? line_->setText(text_ = field_.text()) : page_->setPlainText(text_ = field_.text());
        // A widget is above all nodes, so it steps aside while anything covers its field.
        const QRectF shown = place & QRectF({0, 0}, Stage::stage->size());
        widget_->setVisible(&Stage::stage->node_at(shown.center()) == &field_);
        if (widget_->isVisible())
            grant_requests();
    }

private:
    void make_line(QWidget& window) {
        widget_.reset(line_ = new QLineEdit(&window));
        line_->setFrame(false);
        line_->setReadOnly(field_.read_only);
        QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) { typed(text); });
    }

    void make_page(QWidget& window) {
        widget_.reset(page_ = new QPlainTextEdit(&window));
        page_->setFrameShape(QFrame::NoFrame);
        // Wrapped, as Qt lays out and paints a long line whole at every blink of the caret, and anywhere, as it
        // looks for a word's end through all the rest of a line without one at each line it breaks: a label of one
        // line of 200,000 letters took four seconds to open and a tenth of the processor while it stood open.
        page_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        page_->setWordWrapMode(QTextOption::WrapAnywhere);
        QObject::connect(page_, &QPlainTextEdit::textChanged, page_, [this] {
            if (page_->document()->isUndoAvailable() || page_->document()->isRedoAvailable()) // not a preset text
                typed(page_->toPlainText());
        });
    }

    void typed(const QString& text) {
        if (life_.get())
            field_.set_text(text_ = text);
    }

    void apply_format(const Text_Format& format) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Base, Effects::color(field_.background_));
        palette.setColor(QPalette::Text, Effects::color(format.color));
        widget_->setPalette(palette);
        widget_->setFont(interface_font(format));
        constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        if (line_)
            line_->setAlignment(alignments[static_cast<int>(format.align)] | Qt::AlignVCenter);
    }

    void grant_requests() {
        if (std::exchange(field_.wants_focus_, false)) {
            widget_->setFocus();
            if (page_)
                page_->moveCursor(QTextCursor::End);
            QGuiApplication::inputMethod()->show();
        }
        if (std::exchange(field_.wants_selection_, false))
            line_ ? line_->selectAll() : page_->selectAll();
    }

    Text_Input& field_;
    Node_Ref life_;
    QString text_; ///< what the field and the widget last agreed on
    std::optional<Text_Format> format_;
    QLineEdit* line_ = nullptr; ///< the widget is either this or `page_`
    QPlainTextEdit* page_ = nullptr;
    std::unique_ptr<QWidget> widget_;
};

Text_Overlay::Text_Overlay(QWidget& window) : window_(window) {}

Text_Overlay::~Text_Overlay() = default;

void Text_Overlay::follow_stage() {
    editors_.remove_if([](const Editor& editor) { return !editor.needed(); });
    for (Text_Input* field : Stage::stage->text_inputs())
        if (std::ranges::none_of(editors_, [&](const Editor& editor) { return editor.serves(field); }))
            editors_.emplace_back(*field, window_);
    for (Editor& editor : editors_)
        editor.follow_field();
}
