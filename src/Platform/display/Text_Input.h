// A one-line field to type in. While it is on the stage, the window lays one of Qt's own editors over it.
#pragma once

#include "Platform/display/Text_Node.h"

class Text_Input : public Node {
public:
    Text_Input(QSizeF size, Text_Format format, Color background, Color border);
    ~Text_Input() override;

    const QString& text() const { return text_; }
    void set_text(const QString& text);
    /// Takes the keyboard focus and asks for the soft keyboard.
    void focus();

protected:
    QRectF content_bounds() const override { return {{0, 0}, size_}; }
    void stage_changed() override;

private:
    friend class Text_Overlay;

    QString text_;
    QSizeF size_;
    Color background_, border_;
    Text_Node label_; ///< shows the text wherever no editor lies over the field
    bool wants_focus_ = false;
};
