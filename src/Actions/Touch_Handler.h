// Turns the pointer input that no control and no hit area took into the work of the current mode: a pan, a stroke
// or a placement.
#pragma once

#include "Actions/Temp_Line.h"

class Touch_Handler {
public:
    static inline Touch_Handler* touch_handler = nullptr;

    Touch_Handler();

    /// While off, no gesture begins; one that is under way runs to its release.
    void on() { is_on_ = true; }
    void off() { is_on_ = false; }

    /// Where a pointer event lands in the current drawing.
    static QPointF local_point(const Pointer_Event& event);
    /// Whether a press pans the view, or drags what it lands on.
    static bool is_editing_mode(Mode mode);

    Signal<QPointF> custom_symbol_wanted; ///< a tap, in drawing units, that the current custom symbol is to centre on

private:
    bool listening() const;
    void on_press(QPointF at);
    void on_move(QPointF at);
    void on_release();
    void on_double_click(Pointer_Event& event);
    void place(QPointF at);
    void end_gesture();

    Handle<Touch_Handler> handle_{touch_handler, this};
    Temp_Line temp_line_;
    bool is_on_ = true;
    Mode mode_ = Mode::SELECT; ///< at the press; it holds for the whole gesture
    Connections connections_, gesture_;
};
