// The on-screen controller of the selection: a ring that turns it and four arrows that nudge it, with three buttons
// for the view at the other edge of the screen.
#pragma once

#include "Interface/Nudge_Button.h"

#include <array>

class Drawing;

class Joystick : public Node {
public:
    static inline Joystick* joystick = nullptr;

    struct Round_Button : Node {
        Round_Button(QRect icon, Color border, Color fill);
        Sprite picture;
    };

    Joystick();

    /// Does nothing while nothing is selected.
    void show();
    void hide();
    bool showing() const { return drawing_ != nullptr; }

    Node ring;
    /// By `Nudge_Button::Direction`.
    std::array<Nudge_Button, 4> arrows{Nudge_Button(Nudge_Button::UP), Nudge_Button(Nudge_Button::DOWN),
                                       Nudge_Button(Nudge_Button::LEFT), Nudge_Button(Nudge_Button::RIGHT)};
    Round_Button zoom_in_button, zoom_out_button, re_center_button, close_button;

private:
    void add_arrows();
    void add_ring();
    void add_buttons();
    void report_nudge(QPoint step);
    void follow_selection();
    void start_turn();
    void turn_toward(QPointF pointer);
    struct Turn_Start;
    void end_turn(const Turn_Start& start);

    Handle<Joystick> handle_{joystick, this};
    Drawing* drawing_ = nullptr; ///< the one it is showing for
    QPoint nudged_by_;           ///< since it was shown
    Connections while_showing_, while_turning_;
};
