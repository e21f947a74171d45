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

Drawing* Open_Drawings::new_drawing() {
    if (refuse_when_full())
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
    });
}
