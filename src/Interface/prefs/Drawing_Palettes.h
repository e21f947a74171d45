// The palettes of the line, freehand and square tools, each opened by a double tap on its toolbar button.
#pragma once

#include "Interface/buttons/Plates.h"
#include "Interface/prefs/Tool_Palette.h"

/// Chooses the line-shaped element to draw next, and its arrows.
class Line_Button_Prefs : public Tool_Palette {
public:
    static inline Line_Button_Prefs* prefs = nullptr;

    Line_Button_Prefs();

    void show() override;

    Flip_Button start_arrow_button{"START ARROW"}, end_arrow_button{"END ARROW"};

private:
    Handle<Line_Button_Prefs> handle_{prefs, this};
};

/// Chooses between freehand strokes and free shapes, and their width.
class Freehand_Button_Prefs : public Tool_Palette {
public:
    static inline Freehand_Button_Prefs* prefs = nullptr;

    Freehand_Button_Prefs();

private:
    Handle<Freehand_Button_Prefs> handle_{prefs, this};
};

/// Chooses what a dragged rectangle makes.
class Square_Button_Prefs : public Tool_Palette {
public:
    static inline Square_Button_Prefs* prefs = nullptr;

    Square_Button_Prefs();

private:
    Handle<Square_Button_Prefs> handle_{prefs, this};
};
