/*
 * Plays, stops and stores the samples of an audio note. A toggle loads stored samples if none are
 * held, then opens an output channel that pulls blocks through a reader. The end of the sound and
 * a stop by hand both go through `stop_playing`, which takes all this down again. Notes that play
 * the same file share one copy of its samples through a table of weak pointers.
 */
#include "Data/elements/Audio.h"

#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/elements/Photo.h"
#include "Platform/Files.h"
#include "Platform/media/Deflate.h"

namespace {

// Painting and hit testing both use this rectangle, so the marker is hit where it is seen.
constexpr QRectF MARKER(0, 0, 32, 36);

/// The samples that playing notes hold, by media file. Weak, so that a file's one copy goes with the last note to
/// stop playing it.
std::weak_ptr<const QByteArray>& playing_file(const QString& file_name) {
    static QHash<QString, std::weak_ptr<const QByteArray>> files;
    // Sweeping on each call also clears the empty entry that a failed load leaves. It may move the
    // other entries, so a returned reference holds only until the next call.
    erase_if(files, [](const auto& entry) { return entry.value().expired(); });
    return files[file_name];
}

} // namespace

void Audio::type_init() {
    s_width = 102;
    s->can_merge = false;
    s->turn_off();
    e->turn_off();
    audio_mark_.mouse_enabled = false; // the hit shape beneath it takes the pointer
    audio_mark_.set_position({0, 2});
    drawing.add_child(audio_mark_);
    set_identity(Element_Type::AUDIO, numbered("Audio_"));
}

void Audio::init_audio(std::optional<QByteArray> samples, std::optional<QString> stored_as) {
    recording = samples ? std::make_shared<const QByteArray>(std::move(*samples)) : nullptr;
    // From here on a null `audio_file_name` means that the samples are still to be stored, so a
    // null name read from a file is made empty instead.
    from_file_ = stored_as.has_value();
    if (from_file_)
        audio_file_name = stored_as->isNull() ? QString("") : *stored_as;
}

void Audio::toggle_playing() {
    if (is_playing())
        return stop_playing();
    if (!recording && from_file_ && !load_samples())
        return;
    if (recording)
        start_playing();
}

bool Audio::load_samples() {
    std::weak_ptr<const QByteArray>& shared = playing_file(audio_file_name);
    if ((recording = shared.lock()))
        return true;
    const auto bytes = Files::files->read(Folder::storage, audio_file_name, MEDIA_FILE_LIMIT);
    if (!bytes)
        return false; // the next double tap tries again
    // The read limits the packed size and this limits the unpacked one, since a small file can
    // inflate to a very large one.
    auto [samples, too_long] = Deflate::inflate_within(*bytes, LONGEST_RECORDING);
    if (too_long)
        app().note.emit("The recording is longer than a note can play:\n" + audio_file_name);
    else if (!samples)
        app().note.emit("The recording could not be read:\n" + audio_file_name);
    if (!samples)
        return false;
    recording = std::make_shared<const QByteArray>(std::move(*samples));
    shared = recording;
    return true;
}

void Audio::start_playing() {
    if (!media().output)
        return;
    reader_ = std::make_unique<Recording_Reader>(*recording);
    // The channel calls back into this note and its reader, so both have to outlive it.
    channel_ = media().output->play([this](std::span<float> frames) { return reader_->fill(frames); }, BLOCK,
                                    [this] { stop_playing(); });
    show_playing(true);
}

void Audio::stop_playing() {
    // With no channel there is nothing to undo, so a deleted note that is then destroyed does not
    // announce its stop twice.
    if (!channel_)
        return;
    // The channel goes first because its callback reads through `reader_`, which in turn was made
    // from `recording`.
    channel_.reset();
    reader_.reset();
    // Stored samples are read again at the next play, so that a note holds no memory while it is silent.
    if (from_file_)
        recording.reset();
    show_playing(false);
}

void Audio::show_playing(bool playing) {
    set_tint(playing ? PLAYING_TINT : Tint{});
    if (playing_changed)
        playing_changed->emit(playing);
}

void Audio::paint() {
    paint_marker(MARKER);
}

void Audio::redraw_hit_area() {
    redraw_marker_hit_area(MARKER);
}

// A take that is not stored yet is recorded with a null file name; `store_media` has to succeed
// first for the record to name its media.
QJsonObject Audio::record() const {
    return {{"name", name},
            {"type", static_cast<int>(type)},
            {"drawing_name", document.name},
            {"s_x", s->x()},
            {"s_y", s->y()},
            {"e_x", e->x()},
            {"e_y", e->y()},
            {"label_status", static_cast<int>(label_status)},
            {"locked", is_locked},
            {"audio_file_name", audio_file_name.isNull() ? QJsonValue() : QJsonValue(audio_file_name)}};
}

bool Audio::store_media() {
    const QString file_name = audio_file_name.isNull() ? media_file_name(name) : audio_file_name;
    // A file that already exists is not written again, and a silent stored note holds no samples
    // to write. After a failed write the name stays as it was, so a new take still counts as
    // unsaved.
    if (recording && !Files::files->exists(Folder::storage, file_name) &&
        !Files::files->write(Folder::storage, file_name, Deflate::compress(*recording)))
        return false;
    audio_file_name = file_name;
    from_file_ = true;
    return true;
}
