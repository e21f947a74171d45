/*
 * Moves the selected element by one step at a press and then at the timer's ticks while held, adds
 * an undo record for each step, and reports it through `nudged`.
 */
#include "Interface/Nudge_Button.h"

#include "Data/Drawing.h"
#include "Data/Sounds.h"
#include "Data/Undo_Records.h"
#include "Interface/buttons/Icon.h"

namespace {
// Indexed by `Direction`, so the rows must keep the order of that enum.
constexpr struct {
    QRect icon;
    QPoint step;
} ARROWS[] = {
    {Icon::ARROW_UP, {0, -1}},
    {Icon::ARROW_DOWN, {0, 1}},
    {Icon::ARROW_LEFT, {-1, 0}},
    {Icon::ARROW_RIGHT, {1, 0}},
};

constexpr int FIRST_REPEAT = 3; // ticks: a slow tap is still one step
} // namespace

Nudge_Button::Nudge_Button(Direction direction) : Sprite(ARROWS[direction].icon), step(ARROWS[direction].step) {
    events().press.listen([this](Pointer_Event& event) {
        event.consume();
        repeat_.start();
        nudge();
    });
    repeat_.tick.listen([this] {
        // At 100 ms a tick, the press steps at once, the first repeat follows after 300 ms and the
        // others every 100 ms.
        if (repeat_.current_count() >= FIRST_REPEAT)
            nudge();
    });
    for (Pointer_Signal* end : {&events().release, &events().leave})
        end->listen([this](Pointer_Event&) { repeat_.reset(); });
    // An arrow taken off the stage while held may get no release, and the timer would go on
    // nudging.
    events().removed_from_stage.listen([this] { repeat_.reset(); });
}

void Nudge_Button::nudge() {
    Element* const element = Drawing::current_drawing->current_element;
    if (!element || element->is_locked)
        return;
    if (auto* point = dynamic_cast<A_Point*>(element)) {
        const QPointF before = point->position();
        point->nudge(step);
        element->document.undo.add_command(Records::Point_Nudged{point, before, point->position()});
    } else {
        element->nudge(step);
        element->document.undo.add_command(Records::Nudged{element, step});
    }
    nudged.emit();
    play(Sounds::click_1);
}
