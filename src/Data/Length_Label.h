// The length written beside an element. It stays, or fades out a moment after it was last shown.
#pragma once

#include "Data/Text_Field.h"
#include "Platform/Clock.h"

enum class Label_Status { LABEL_OFF = 0, LABEL_FADE = 1, LABEL_ON = 2 };

/// The node itself is the holder, which its element places and turns.
class Length_Label : public Node {
public:
    static constexpr double HEIGHT = 24; ///< of one line, known without laying the text out

    Length_Label();

    void show(Label_Status status);
    Signal<>& faded() { return fade_.complete; }

    Text_Field text;

private:
    Timer hold_{1250ms, 1};
    Timer fade_{25ms, 10};
};
