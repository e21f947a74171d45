#include "Data/Open_Drawings.h"

#include "Data/App.h"

Open_Drawings::~Open_Drawings() {
    Drawing::current_drawing = nullptr;
}

std::size_t Open_Drawings::index_of(const Drawing& drawing) const {
    return std::ranges::find(drawings_, &drawing, &std::unique_ptr<Drawing>::get) - drawings_.begin();
}

bool Open_Drawings::full() const {
    return std::ssize(drawings_) >= Prefs::MAX_NUMBER_OF_DRAWINGS;
}

QString Open_Drawings::next_default_name() {
    return "Drawing_" + QString::number(++drawing_count_) + Drawing::EXTENSION;
}

bool Open_Drawings::refuse_when_full() const {
    if (full())
        app().note.emit(QString("You can have a maximum of %1 drawings").arg(Prefs::MAX_NUMBER_OF_DRAWINGS));
    return full();
}

namespace {

/// Whether any part of the cost is larger than before.
bool grew(const Cost& now, const Cost& before) {
    return now.records > before.records || now.values > before.values || now.bytes > before.bytes ||
           now.pixels > before.pixels;
}

/// What the drawing holds only for its undo: the elements that were deleted, or made and then undone.
Cost undone_cost(const Drawing& drawing) {
    Cost cost = drawing.held_cost();
    for (const Line* line : drawing.lines)
        cost -= line->held_cost();
    return cost;
}

/// The part of a cost that fills the most of what may be held.
qsizetype Cost::*fullest_part(const Cost& held) {
    qsizetype Cost::*fullest = &Cost::records;
    for (qsizetype Cost::*part : {&Cost::values, &Cost::bytes, &Cost::pixels})
        if (double(held.*part) / (File_Limits::ALL_HELD.*part) >
            double(held.*fullest) / (File_Limits::ALL_HELD.*fullest))
            fullest = part;
    return fullest;
}

} // namespace

Cost Open_Drawings::held_cost(bool exactly) const {
    Cost cost = palette_held;
    for (const auto& drawing : drawings_)
        cost += exactly ? drawing->exact_held_cost() : drawing->held_cost();
    return cost;
}

Cost Open_Drawings::room() const {
    const Cost room = File_Limits::ALL_HELD - held_cost();
    // What is assumed of the records that were read may be more than they are; where that leaves less room than a
    // file may take, they are counted as written.
    return fits(File_Limits::ONE_FILE, room) ? room : File_Limits::ALL_HELD - held_cost(true);
}

bool Open_Drawings::refuse_beyond_total(const Cost& more, const QString& what) const {
    if (fits(more, room()))
        return false;
    say_no_room(what);
    return true;
}

void Open_Drawings::say_no_room(const QString& what) const {
    app().note.emit("Too much is open at once to open\n" + what + "\n" + what_frees_room());
}

QString Open_Drawings::what_frees_room() const {
    // Where it is the undo of a drawing that holds most of the room, closing some other drawing may free little or
    // nothing; only that drawing's own end frees its undo.
    const Cost held = File_Limits::ALL_HELD - room();
    const qsizetype Cost::*part = fullest_part(held);
    qsizetype undone = 0, most = 0;
    const Drawing* holder = nullptr;
    for (const auto& drawing : drawings_) {
        const qsizetype of_this = undone_cost(*drawing).*part;
        undone += of_this;
        if (of_this > most)
            most = of_this, holder = drawing.get();
    }
    if (2 * undone <= held.*part)
        return "Close a drawing first.";
    return "Most of the room is held by the undo of\n" + holder->name +
           ",\nwhich keeps all that was deleted or undone there.\nSave it, CLEAR it and LOAD it again to free that.";
}

bool Open_Drawings::refuse_growth(const Drawing& drawing, const Cost& more, const Cost& held) const {
    // What is assumed of a record that was read allows for the keys that it may have left out, and so may exceed the
    // record written again: only that refuses. The records are counted exactly either way.
    const Cost assumed = drawing.file_cost() + more;
    if (!File_Limits::within(assumed) &&
        (assumed.records > File_Limits::RECORDS || !File_Limits::within(drawing.exact_file_cost() + more))) {
        app().note.emit("That would make the drawing too large to open again,\nso it was not done.");
        return true;
    }
    if (!fits(held, room())) {
        app().note.emit("Too much is open at once for that.\n" + what_frees_room());
        return true;
    }
    return false;
}

bool Open_Drawings::edit_fits(Drawing& drawing) const {
    const Cost now = drawing.file_cost();
    if (grew(now, drawing.fitting_cost) && refuse_growth(drawing, {}))
        return false;
    drawing.fitting_cost = now;
    return true;
}

Drawing* Open_Drawings::new_drawing() {
    if (refuse_when_full() || refuse_beyond_total({.records = 1}, "a new drawing"))
        return nullptr;
    return &open_at(drawings_.size(), next_default_name());
}

void Open_Drawings::select(Drawing& drawing) {
    if (Drawing::current_drawing == &drawing)
        return;
    if (Drawing::current_drawing)
        Drawing::current_drawing->remove_from_parent();
    Drawing::current_drawing = &drawing;
    prefs().PIXELS_PER_UNIT = Utility::pixels_per_unit(drawing.units);
    app().root.add_child_at_bottom(drawing);
    current_changed.emit(drawing);
}

void Open_Drawings::delete_drawing(Drawing& drawing) {
    if (drawings_.size() == 1)
        return;
    const std::size_t index = index_of(drawing);
    select(*drawings_[index == 0 ? 1 : index - 1]);
    close(drawing);
}

void Open_Drawings::clear_drawing(Drawing& drawing) {
    ++drawing_count_;
    open_at(index_of(drawing), drawing.name);
    close(drawing);
}

Drawing& Open_Drawings::open_at(std::size_t index, QString name) {
    Drawing& drawing = **drawings_.insert(drawings_.begin() + index, std::make_unique<Drawing>(std::move(name)));
    drawing.undo.fits = [this, &drawing] { return edit_fits(drawing); };
    drawing.set_position(prefs().screen_centre());
    opened.emit(drawing);
    select(drawing);
    return drawing;
}

void Open_Drawings::close(Drawing& drawing) {
    const auto place = drawings_.begin() + index_of(drawing);
    closed_.push_back(std::move(*place));
    drawings_.erase(place);
    closing.emit(drawing);
    on_event_end_ = Clock::clock->event_ended.connect([this] {
        closed_.clear();
        on_event_end_.disconnect();
        give_back_.restart();
    });
}

Held_Share::Held_Share(const Cost& cost) : cost_(cost) {
    if (Open_Drawings::open_drawings)
        open_drawings().palette_held += cost_;
}

Held_Share::~Held_Share() {
    if (Open_Drawings::open_drawings)
        open_drawings().palette_held -= cost_;
}
