#include "Data/Length_Label.h"

#include "Data/Prefs.h"

Length_Label::Length_Label() : text(17, prefs().LINE_COLOR, Align::center) {
    add_child(text);
    hold_.complete.listen([this] { fade_.restart(); });
    fade_.tick.listen([this] { set_alpha(1 - fade_.current_count() * 0.1); });
}

void Length_Label::show(Label_Status status) {
    hold_.reset();
    fade_.reset();
    set_alpha(1);
    if (status == Label_Status::LABEL_FADE)
        hold_.start();
}
