#include "Actions/Drawing_Files.h"

#include "Actions/Drawing_Constructor.h"
#include "Actions/Drawing_Reader.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Data/Undo_Records.h"
#include "Platform/Files.h"
#include "Platform/Numbers.h"

#include <QCryptographicHash>

namespace {

enum class Notes { all, stored_only };

/// A drawing's file, and what its reader will count in it.
struct File_Text {
    QByteArray bytes;
    Cost cost;

    void add(const QString& record, qsizetype icon_pixels = 0) {
        const QByteArray text = record.toUtf8();
        cost += cost_of_record(text);
        cost.pixels += icon_pixels;
        bytes += text;
    }
};

File_Text text_of(const Drawing& drawing, Notes notes) {
    File_Text text;
    text.add(drawing.get_json_object());
    for (const Line* line : drawing.lines)
        if (notes == Notes::all || !line->has_unsaved_media())
            text.add(line->get_json_object(), line->icon_pixels());
    return text;
}

QByteArray digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

/// Stores the pictures and recordings that are not stored yet, so that their records can name their files.
bool store_media(Drawing& drawing) {
    return std::ranges::all_of(drawing.lines, &Line::store_media);
}

bool write_file(Drawing& drawing, Notes notes) {
    if (notes == Notes::all && !store_media(drawing)) {
        drawing.saved = false;
        app().note.emit("A photo or recording could not be stored, so nothing was saved as\n" + drawing.name);
        return false;
    }
    const auto [bytes, cost] = text_of(drawing, notes);
    // Edits that would make it so are refused; this keeps any that slipped through from a file that cannot open.
    if (!File_Limits::within(cost)) {
        drawing.saved = false;
        app().note.emit("The drawing is too large to open again, so nothing was saved as\n" + drawing.name);
        return false;
    }
    if (!Files::files->write(Folder::documents, drawing.name, bytes)) {
        drawing.saved = false;
        app().note.emit("The drawing could not be saved as\n" + drawing.name);
        return false;
    }
    // Another open drawing of this name has just lost its file.
    for (const auto& other : open_drawings().drawings())
        if (other->name == drawing.name)
            other->saved = false;
    drawing.file_digest = digest(bytes);
    drawing.file_size = bytes.size();
    drawing.saved = std::ranges::none_of(drawing.lines, &Line::has_unsaved_media);
    open_drawings().saved.emit(drawing);
    return true;
}

/// Whether writing under the drawing's name destroys nothing but an earlier state of the drawing itself. A file of
/// another size is another file, and is not read at all.
bool name_is_safe(const Drawing& drawing) {
    if (!Files::files->exists(Folder::documents, drawing.name))
        return Files::is_file_name(drawing.name);
    if (Files::files->size(Folder::documents, drawing.name) != drawing.file_size)
        return false;
    const auto bytes = Files::files->read(Folder::documents, drawing.name, drawing.file_size);
    return bytes && digest(*bytes) == drawing.file_digest;
}

void report_damage(const Drawing& drawing, int skipped) {
    if (skipped > 0)
        app().note.emit(
            QString("%1 damaged %2 skipped in\n").arg(skipped).arg(skipped == 1 ? "record was" : "records were") +
            drawing.name);
}

enum class Source { local_file, elsewhere };

/// Nothing changes, not even the current drawing, when the file would take too much memory.
bool open(const QString& name, const QByteArray& text, Source source) {
    // Read into the room that is left, so that a refusal comes before the memory is spent.
    const Sound_Records records = read_records(text, open_drawings().room());
    if (records.too_large) {
        app().note.emit("The drawing is too large to open:\n" + name);
        return false;
    }
    if (records.no_room) {
        open_drawings().say_no_room(name);
        return false;
    }
    Drawing& drawing = *open_drawings().new_drawing();
    drawing.name = name;
    const Reading reading = make_drawing(drawing, records);
    if (source == Source::local_file && reading.whole) {
        drawing.file_digest = digest(text);
        drawing.file_size = text.size();
    }
    open_drawings().loaded.emit(drawing);
    report_damage(drawing, reading.skipped);
    return true;
}

Line* copy_element(const QJsonObject& record, QPoint step) {
    Drawing& drawing = *Drawing::current_drawing;
    Line* copy = Drawing_Constructor::build(drawing, record);
    if (!copy)
        return nullptr;
    copy->nudge(step);
    Merge::clean_merge_flags(drawing);
    drawing.undo.add_command(Records::Made{Undo::COPY, copy});
    return copy;
}

} // namespace

QString drawing_text(const Drawing& drawing) {
    return QString::fromUtf8(text_of(drawing, Notes::all).bytes);
}

bool write_drawing(Drawing& drawing) {
    if (!write_file(drawing, Notes::all))
        return false;
    play(Sounds::save);
    app().note.emit("File successfully saved to your tablet as\n" + drawing.name);
    return true;
}

bool quick_save(Drawing& drawing) {
    while (!name_is_safe(drawing))
        drawing.name = open_drawings().next_default_name();
    return write_file(drawing, Notes::stored_only);
}

// A load refused for too many open drawings says so, as NEW does: the file screen has closed by then.
bool load_drawing(const QString& file_name) {
    if (open_drawings().refuse_when_full())
        return false;
    if (Files::files->size(Folder::documents, file_name) > File_Limits::BYTES) {
        app().note.emit("The file is too large to open:\n" + file_name);
        return false;
    }
    if (const auto bytes = Files::files->read(Folder::documents, file_name, File_Limits::BYTES))
        return open(file_name, *bytes, Source::local_file);
    // A device, a pipe or a folder under the name is as unreadable as a damaged disk.
    if (Files::files->taken(Folder::documents, file_name))
        app().note.emit("The file could not be read:\n" + file_name);
    else
        open(file_name, {}, Source::elsewhere);
    return false;
}

bool load_remote_drawing(const QString& file_name, const QByteArray& text) {
    if (open_drawings().refuse_when_full())
        return false;
    return open(file_name, text, Source::elsewhere);
}

bool clone_drawing(Drawing& source) {
    // Refused before any media is stored, which is the slow part.
    const QString what = "a copy of\n" + source.name;
    if (open_drawings().refuse_when_full() || open_drawings().refuse_beyond_total(source.file_cost(), what))
        return false;
    if (!store_media(source)) {
        app().note.emit("A photo or recording could not be stored, so the drawing was not copied.");
        return false;
    }
    const Sound_Records records = read_records(text_of(source, Notes::all).bytes, open_drawings().room());
    if (records.too_large) {
        app().note.emit("The drawing is too large to copy.");
        return false;
    }
    if (records.no_room) {
        open_drawings().say_no_room(what);
        return false;
    }
    Drawing* copy = open_drawings().new_drawing();
    if (!copy)
        return false;
    const Reading reading = make_drawing(*copy, records);
    for (Line* line : copy->lines)
        line->length_label_off();
    open_drawings().loaded.emit(*copy);
    report_damage(*copy, reading.skipped);
    return true;
}

bool clone_current_element(int offset) {
    auto* source = dynamic_cast<Line*>(Drawing::current_drawing->current_element);
    if (!source)
        return false;
    // The copy shares the source's media file.
    if (!source->store_media()) {
        app().note.emit("The note's media could not be stored, so it was not copied.");
        return false;
    }
    if (open_drawings().refuse_growth(*Drawing::current_drawing, source->file_cost()))
        return false;
    const int step = cut(offset * app().root.scale_x());
    return copy_element(source->record(), {step, step});
}

Line* clone_element(const QJsonObject& record) {
    return copy_element(record, {});
}
