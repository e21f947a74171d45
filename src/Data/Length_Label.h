// The length written beside an element. It stays, or fades out a moment after it was last shown.
#pragma once

#include "Data/Text_Field.h"
#include "Platform/Clock.h"

enum class Label_Status { LABEL_OFF = 0, LABEL_FADE = 1, LABEL_ON = 2 };

/// The node itself is the holder, which its element places and turns.
class Length_Label : public Node {
public:
    /// Of the one line of any length, margins included: measured once, so that placing a label lays nothing out.
    static double height();

    /// `faded` is called when the label has faded out. It may destroy the label.
    explicit Length_Label(std::function<void()> faded);

    void show(Label_Status status);

    Text_Field text;

private:
    struct Fade {
        Timer hold{1250ms, 1};
        Timer fade{25ms, 10};
    };

    Fade& fading();

    std::function<void()> faded_;
    std::unique_ptr<Fade> fade_; ///< made when the label first fades: a label that is always on never does
};
