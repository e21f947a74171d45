// The recorder box: takes a recording of at most about 61 seconds and never longer than `LONGEST_RECORDING`, plays
// it back, and places it as an audio note under the centre of the screen. It also plays and stops the notes that are
// double-tapped.
#pragma once

#include "Data/Recording.h"
#include "Data/Text_Field.h"
#include "Interface/buttons/Plates.h"
#include "Platform/Clock.h"
#include "Platform/media/Media_Devices.h"

class Audio_Panel : public Node {
public:
    static inline Audio_Panel* audio_panel = nullptr;

    static constexpr QSizeF SIZE{434, 144};
    /// Output frames asked for at a time.
    static constexpr int BLOCK = 2048;
    /// A take stops on the tick after this many seconds.
    static constexpr int MOST_SECONDS = 60;

    Audio_Panel();

    /// Opens ready for a new take. A take or a playback that went on after `hide` is not stopped.
    void show();
    void hide() { remove_from_parent(); }
    bool shown() const { return parent() != nullptr; }

    const QByteArray& take() const { return recording_; }
    bool is_recording() const { return is_recording_; }
    bool is_playing() const { return channel_ != nullptr; }

    OK_Button record_button{"Record"}, play_button{"Play"}, done_button{"Done"};
    Text_Field label{16, 0xFFFFFF};
    Node activity_bar, length_bar;

private:
    void on_record();
    void on_play();
    void on_done();
    void start_take();
    void stop_take();
    /// Adds a delivery to the take, as far as the longest recording allows, and stops the take there.
    void hear(const QByteArray& samples, double level);
    void start_playing();
    void stop_playing();
    void on_tick();
    void set_label(const QString& text, Color color);
    void set_activity(double width);

    Handle<Audio_Panel> handle_{audio_panel, this};
    QByteArray recording_;
    bool is_recording_ = false;
    std::optional<Recording_Reader> reader_;
    std::unique_ptr<Channel> channel_;
    Timer timer_{1000ms};
    Signal<bool> note_playing_;
    Handle<Signal<bool>> note_playing_handle_;
    Connections connections_;
};
