/*
 * Each announced text restarts a chain of two timers: the first holds it at full alpha, its
 * completion starts the fade, and the fade's completion takes the field off its parent.
 */
#include "Interface/Feedback_Field.h"

#include "Data/App.h"
#include "Data/Prefs.h"

Feedback_Field::Feedback_Field() : Text_Node({.size = 18, .color = prefs().LINE_COLOR, .letter_spacing = 1.5}) {
    set_position({4, 65});
    connections_ += app().feedback.connect([this](const QString& text) { show(text); });
    connections_ += app().scheme_changed.connect([this] { set_color(prefs().LINE_COLOR); });
    stay_.complete.listen([this] { fade_.restart(); });
    fade_.tick.listen([this] { set_alpha(1 - fade_.current_count() / double{FADE_STEPS}); });
    fade_.complete.listen([this] { remove_from_parent(); });
}

void Feedback_Field::show(const QString& text) {
    set_text(text);
    set_alpha(1);
    // A fade still running for the last text would go on dimming this one.
    fade_.reset();
    stay_.restart();
    if (!parent())
        app().root.add_child(*this);
}
