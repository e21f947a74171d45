// An audio note: a marker that holds a short recording, which a double tap plays or stops. The samples live in a
// media file of their own; a note read from a drawing file loads them on its first play.
#pragma once

#include "Data/Recording.h"
#include "Data/elements/Symbol.h"
#include "Platform/display/Sprite_Sheet.h"
#include "Platform/media/Media_Devices.h"

class Audio : public Symbol {
public:
    /// Output frames asked for at a time.
    static constexpr int BLOCK = 8192;
    static constexpr Tint PLAYING_TINT{0, 1, 0};

    using Symbol::Symbol;
    /// A note that goes with its drawing stops, and lets the toolbar know.
    ~Audio() override { stop_playing(); }

    /// `samples` are held in memory; `stored_as` names the media file of a note read from a drawing file.
    void init_audio(std::optional<QByteArray> samples, std::optional<QString> stored_as = {});

    /// Plays, stops, or first loads the samples and plays them.
    void toggle_playing();
    void stop_playing();
    bool is_playing() const { return channel_ != nullptr; }

    void paint() override;
    void redraw_hit_area() override;

    QJsonObject record() const override;
    bool has_unsaved_media() const override { return audio_file_name.isNull(); }
    bool store_media() override;

    /// The take of a note that is not stored yet. A stored note holds its samples only while it plays, shared with
    /// every other note that plays the same file.
    std::shared_ptr<const QByteArray> recording;
    QString audio_file_name; ///< null until the samples are stored

    /// A note started or stopped playing: the toolbar's audio button takes its colour from the latest.
    static inline Signal<bool>* playing_changed = nullptr;

protected:
    void type_init() override;
    void type_delete_element() override { stop_playing(); }

private:
    /// False if the stored samples could not be had.
    bool load_samples();
    void start_playing();
    void show_playing(bool playing);

    Sprite audio_mark_{{1536, 64, 32, 32}};
    bool from_file_ = false; ///< its samples are in storage
    std::unique_ptr<Recording_Reader> reader_;
    std::unique_ptr<Channel> channel_;
};
