/*
 * Gives a new window its preferred width and kind; a width of 0 means the usual one.
 */
#include "Data/elements/Window.h"

void Window::type_init() {
    s_width = (prefs().default_window_width == 0 ? USUAL_WIDTH : prefs().default_window_width) * scale;
    sub_type = prefs().default_window_type;
    set_identity(Element_Type::WINDOW, numbered("Window_"));
    settle_on_host();
}
