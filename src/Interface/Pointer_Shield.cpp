/*
 * Stops a panel's pointer events from bubbling further, judging moves and releases by where the
 * latest press landed.
 */
#include "Interface/Pointer_Shield.h"

#include "Platform/display/Stage.h"

bool press_began_on(const Node& node) {
    const Node* pressed = Stage::stage->last_pressed();
    // Climbs from the pressed node through its parents. With no pressed node, or one outside
    // `node`, the climb ends on null.
    while (pressed && pressed != &node)
        pressed = pressed->parent();
    return pressed != nullptr;
}

void shield_canvas_from(Node& panel) {
    Node_Events& events = panel.events();
    for (Pointer_Signal* signal : {&events.press, &events.click, &events.double_click})
        signal->listen([](Pointer_Event& event) { event.stop_bubbling(); });
    for (Pointer_Signal* signal : {&events.move, &events.release})
        signal->listen([&panel](Pointer_Event& event) {
            if (press_began_on(panel))
                event.stop_bubbling();
        });
}
