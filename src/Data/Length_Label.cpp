/*
 * Draws a length as text and fades it through two chained timers: the end of the hold starts the
 * fade, whose ticks lower the alpha and whose end calls the owner back.
 */
#include "Data/Length_Label.h"

#include "Data/Prefs.h"

namespace {
constexpr double size = 17;
} // namespace

Length_Label::Length_Label(std::function<void()> faded)
    : text(size, prefs().LINE_COLOR, Align::center), faded_(std::move(faded)) {
    add_child(text);
}

double Length_Label::height() {
    static const double height = [] {
        Text_Field line(size);
        line.set_text("0");
        return line.height();
    }();
    return height;
}

void Length_Label::show(Label_Status status) {
    // Both timers stop first, so that a fade under way cannot dim or end a label that is shown
    // again.
    if (fade_) {
        fade_->hold.reset();
        fade_->fade.reset();
    }
    set_alpha(1);
    if (status == Label_Status::LABEL_FADE)
        fading().hold.start();
}

Length_Label::Fade& Length_Label::fading() {
    if (!fade_) {
        fade_ = std::make_unique<Fade>();
        fade_->hold.complete.listen([this] { fade_->fade.restart(); });
        // At count 3 the alpha is 0.7, at count 10 it is 0.
        fade_->fade.tick.listen([this] { set_alpha(1 - fade_->fade.current_count() * 0.1); });
        fade_->fade.complete.listen([this] {
            const auto faded = faded_; // it may destroy the label, and with it `faded_`
            faded();
        });
    }
    return *fade_;
}
