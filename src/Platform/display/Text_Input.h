// A field to type in. While it is on the stage, the window lays one of Qt's own editors over it.
#pragma once

#include "Platform/display/Text_Node.h"

class Text_Input : public Node {
public:
    enum class Lines { one, many };

    Text_Input(QSizeF size, Text_Format format, Color background, Color border, Lines lines = Lines::one);
    ~Text_Input() override;

    const QString& text() const { return label_.text(); }
    void set_text(const QString& text) { label_.set_text(text); }
    const Text_Format& font_format() const { return label_.font_format(); }
    void set_font_size(double size);

    /// Takes the keyboard focus and asks for the soft keyboard.
    void focus() { wants_focus_ = true; }
    /// So that typing replaces the text.
    void select_all() { wants_selection_ = true; }

    bool read_only = false; ///< a one-line field whose text can only be selected and copied

protected:
    void stage_changed() override;

private:
    friend class Text_Overlay;

    void place_label();

    QRectF box_;
    Color background_;
    Lines lines_;
    Text_Node label_; ///< shows the text while no editor lies over the field
    bool wants_focus_ = false, wants_selection_ = false;
};
