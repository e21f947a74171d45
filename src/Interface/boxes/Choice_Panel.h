// The OK/CANCEL box. The answers come with the question, so no answer can reach an earlier question's asker.
#pragma once

#include "Interface/boxes/Box.h"

class Choice_Panel : public Box {
public:
    using Answer = std::function<void()>;

    /// Taller than the usual size for a question of more than three lines.
    explicit Choice_Panel(QSizeF size = {384, 144});

    /// An answer runs just after the box has closed, so it may ask the next question.
    void show(const QString& text, Answer on_ok, Answer on_cancel = {});

    OK_Button ok_button, cancel_button{"CANCEL"};

private:
    void close_with(Answer answer);

    Answer on_ok_, on_cancel_;
};
