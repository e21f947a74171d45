#include "Interface/Pointer_Shield.h"

#include "Platform/display/Stage.h"

namespace {
bool press_began_on(const Node& panel) {
    const Node* node = Stage::stage->last_pressed();
    while (node && node != &panel)
        node = node->parent();
    return node != nullptr;
}
} // namespace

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
