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

private:
    QString text_;
};
