/*
 * Runs the panel that records a sound, plays it back and places it in the drawing as a note.
 * Recording and playback share one buffer, one timer and the two bars, so each is stopped before
 * the other starts. Microphone deliveries fill the buffer, playback reads from it, and DONE turns
 * a buffer that is not empty into an element with one undo step. The toolbar must exist before the
 * panel is built.
 */
#include "Interface/symbols/Audio_Panel.h"

#include "Actions/Take_Photo.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Audio.h"
#include "Interface/Pointer_Shield.h"
#include "Interface/prefs/Standard_Setup.h"

namespace {
constexpr Color READY = 0xAAAAFF, RECORDING = 0xFF0000, PLAYING = 0x00FF00;
constexpr QRectF ACTIVITY_FRAME(10, 40, 414, 12), LENGTH_FRAME(10, 60, 414, 12);
constexpr double SECOND_WIDTH = 6.9; // 60 seconds fill the frame
constexpr double CORNER = 7.5;       // ellipses of 15 across
} // namespace

Audio_Panel::Audio_Panel() : note_playing_handle_(Audio::playing_changed, &note_playing_) {
    graphics.draw(Shapes::round_rect({{0, 0}, SIZE}, CORNER), Stroke{.width = 2, .color = Prefs::SHELF_FILL_COLOR},
                  Fill{0x334455});
    for (const QRectF& frame : {ACTIVITY_FRAME, LENGTH_FRAME})
        graphics.stroke(Shapes::rect(frame), {.color = 0xCCCCCC});
    // Drawn one unit wide, so that its horizontal scale is its width in pixels; `set_activity`
    // relies on this.
    activity_bar.graphics.fill(Shapes::rect({0, 0, 1, 11}), {0x6666FF});
    activity_bar.set_position({11, 41});
    set_activity(0);
    length_bar.set_position(LENGTH_FRAME.topLeft());
    label.set_position({10, 10});
    for (Node* part : {&activity_bar, &length_bar, static_cast<Node*>(&label)})
        add_child(*part);
    // Each fraction is where the middle of a plate stands across the panel; 0.18 and 0.82 lie
    // equally far from the centre. The plates end 15 above the lower edge.
    for (auto [plate, across] : {std::pair(&record_button, 0.18), {&play_button, 0.5}, {&done_button, 0.82}}) {
        plate->set_position({SIZE.width() * across - PLATE_WIDTH / 2.0, SIZE.height() - 15 - PLATE_HEIGHT});
        add_child(*plate);
    }
    shield_canvas_from(*this);

    record_button.events().press.listen([this](Pointer_Event& event) {
        event.consume();
        on_record();
    });
    play_button.events().press.listen([this](Pointer_Event& event) {
        event.consume();
        on_play();
    });
    done_button.events().click.listen([this](Pointer_Event& event) {
        event.consume();
        on_done();
    });
    timer_.tick.listen([this] { on_tick(); });

    connections_ += toolbar().audio_button.events().press.connect([this](Pointer_Event&) { hide(); });
    // Opening an element elsewhere arrives here for all types, so those that are not audio are
    // passed over.
    connections_ += app().open_wanted.connect([](Line& element) {
        if (element.type == Element_Type::AUDIO)
            static_cast<Audio&>(element).toggle_playing();
    });
    connections_ += note_playing_.connect(
        [](bool playing) { toolbar().audio_button.set_tint(playing ? Audio::PLAYING_TINT : Tint{}); });
}

void Audio_Panel::show() {
    set_position({(prefs().SCREEN_WIDTH - SIZE.width()) / 2, (prefs().SCREEN_HEIGHT - SIZE.height()) / 2});
    app().root.add_child(*this);
    // Each opening starts with an empty buffer, so DONE without a new take makes no note.
    recording_.clear();
    set_label("Ready\t", READY);
    for (Button* plate : {&record_button, &play_button, &done_button})
        plate->set_is_down(false);
}

void Audio_Panel::on_record() {
    // Playback ends first, because `start_take` clears the buffer being played.
    if (is_playing())
        stop_playing();
    if (!media().microphone || !media().microphone->present())
        return app().note.emit("Recording not supported on this device");
    is_recording_ ? stop_take() : start_take();
}

void Audio_Panel::on_play() {
    // Ends the take but keeps what was recorded, so playback starts with it at once.
    if (is_recording_)
        stop_take();
    is_playing() ? stop_playing() : start_playing();
}

void Audio_Panel::on_done() {
    // Both are stopped before the buffer is read, so the note gets a finished recording.
    if (is_playing())
        stop_playing();
    if (is_recording_)
        stop_take();
    hide();
    app().current_mode = Mode::SELECT;
    toolbar().select_button.set_is_down(true);
    if (!recording_.isEmpty()) {
        Drawing& drawing = *Drawing::current_drawing;
        const QPoint at = under_screen_centre();
        // The note's ends lie 20 apart, so it has a length and a direction. It gets its sound
        // before the undo record is added.
        auto& note = drawing.add<Audio>(at, at + QPoint(20, 0));
        note.init_audio(recording_);
        drawing.undo.add_command(Records::Made{Undo::RECORD_AUDIO, &note});
    }
    done_button.set_is_down(false);
}

void Audio_Panel::start_take() {
    recording_.clear();
    record_button.set_is_down(true);
    set_label("Recording\t", RECORDING);
    timer_.start();
    // Set before the microphone starts, so that even an immediate delivery finds the take under
    // way.
    is_recording_ = true;
    media().microphone->start([this](const QByteArray& samples, double level) { hear(samples, level); });
}

// Adds a delivery to the buffer up to the longest length. With room for 100 bytes and 400
// delivered, the first 100 are kept and the stop is put off to a deferred call.
void Audio_Panel::hear(const QByteArray& samples, double level) {
    const qsizetype room = LONGEST_RECORDING - recording_.size();
    if (room <= 0)
        return; // the take is already stopping
    recording_ += samples.first(std::min(room, samples.size()));
    set_activity(level * 100 * 10);
    if (recording_.size() < LONGEST_RECORDING)
        return;
    // Stopped after the delivery, which the microphone may still be in the middle of.
    Clock::clock->defer([this] {
        // Asked again because the take may have been stopped, or a new one begun with an empty
        // buffer, before this runs.
        if (is_recording_ && recording_.size() >= LONGEST_RECORDING) {
            stop_take();
            app().note.emit("The recording has reached its longest length.");
        }
    });
}

// Leaves the recording in place for playback or DONE. The microphone is checked here too, as this
// is reached from several places besides the record button.
void Audio_Panel::stop_take() {
    record_button.set_is_down(false);
    set_label("Ready\t", READY);
    is_recording_ = false;
    if (media().microphone)
        media().microphone->stop();
    set_activity(0);
    timer_.reset();
    length_bar.graphics.clear();
}

void Audio_Panel::start_playing() {
    if (!media().output || recording_.isEmpty())
        return;
    play_button.set_is_down(true);
    set_label("Playing", PLAYING);
    // The reader must be in place before the output starts, since the callback below fills its
    // frames from it.
    reader_.emplace(recording_);
    channel_ = media().output->play(
        [this](std::span<float> frames) {
            const int filled = reader_->fill(frames);
            double peak = 0;
            // Frames hold two samples each, side by side, so the step of 2 reads the first channel
            // alone. A peak of 0.3 gives a bar 300 wide.
            for (int frame = 0; frame < filled; ++frame)
                peak = std::max(peak, double(std::abs(frames[2 * std::size_t(frame)])));
            set_activity(peak * 1000);
            // Tells the output how many frames were really filled, which can be fewer than it
            // asked for.
            return filled;
        },
        BLOCK, [this] { stop_playing(); });
    timer_.start();
}

void Audio_Panel::stop_playing() {
    play_button.set_is_down(false);
    set_label("Ready\t", READY);
    // The channel goes before the reader, because its callback reads through `reader_`.
    channel_.reset();
    reader_.reset();
    timer_.reset();
    length_bar.graphics.clear();
    set_activity(0);
}

void Audio_Panel::on_tick() {
    const int seconds = timer_.current_count();
    length_bar.graphics.clear();
    // Ten seconds make a bar 69 wide. It is red during a take and green during playback.
    length_bar.graphics.fill(Shapes::rect({1, 1, SECOND_WIDTH * seconds, 11}),
                             {is_recording_ ? Color(0xAA0000) : Color(0x00AA00)});
    if (seconds > MOST_SECONDS)
        stop_take();
}

void Audio_Panel::set_label(const QString& text, Color color) {
    label.set_text(text);
    label.set_color(color);
}

void Audio_Panel::set_activity(double width) {
    // The level can reach further than the frame; the bar stays inside it.
    const double shown = std::min(width, ACTIVITY_FRAME.width() - 2);
    // At zero the bar is hidden rather than scaled to nothing. A width of 500 is cut to 412, one
    // unit inside the frame on either side.
    activity_bar.set_visible(shown > 0);
    if (shown > 0)
        activity_bar.set_scale(shown, 1);
}
