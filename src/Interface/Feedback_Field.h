// The read-out in the canvas's upper left corner. It shows what `App::feedback` announces, and is gone four seconds
// after the last text.
#pragma once

#include "Platform/Clock.h"
#include "Platform/display/Text_Node.h"

class Feedback_Field : public Text_Node {
public:
    static inline Feedback_Field* feedback = nullptr;

    Feedback_Field();

private:
    static constexpr int FADE_STEPS = 10;

    void show(const QString& text);

    Handle<Feedback_Field> handle_{feedback, this};
    Timer stay_{3750ms, 1};
    Timer fade_{25ms, FADE_STEPS};
    Connections connections_;
};
