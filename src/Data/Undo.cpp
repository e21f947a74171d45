/*
 * Moves one count along the stream as records are added, undone and redone. Each of these steps is
 * put to the fits callback, and a refusal reverses it without a change being announced.
 */
#include "Data/Undo.h"

bool Undo::add(std::unique_ptr<Command> command) {
    if (!fits()) {
        command->undo();
        return false;
    }
    // With 5 records of which 3 are done, this drops the last two, and the new one becomes the
    // fourth.
    stream_.resize(count_++);
    stream_.push_back(std::move(command));
    ++added_;
    changed.emit();
    return true;
}

bool Undo::undo() {
    if (count_ == 0)
        return false;
    stream_[--count_]->undo();
    if (!fits()) {
        stream_[count_++]->redo();
        // Still true, as there was a record, though it stands as before.
        return true;
    }
    changed.emit();
    return true;
}

bool Undo::redo() {
    if (count_ == stream_.size())
        return false;
    stream_[count_++]->redo();
    if (!fits()) {
        stream_[--count_]->undo();
        return true;
    }
    changed.emit();
    return true;
}

std::vector<Undo::Kind> Undo::kinds() const {
    std::vector<Kind> kinds;
    for (std::size_t i = 0; i < count_; ++i)
        kinds.push_back(stream_[i]->kind());
    return kinds;
}

void Undo::fold_since(std::size_t place) {
    // Undone records would be lost in the resize below, so their presence rules out folding.
    if (place + 1 >= count_ || count_ != stream_.size())
        return;
    auto folded = std::make_unique<Folded>();
    for (std::size_t i = place; i < count_; ++i)
        folded->parts.push_back(std::move(stream_[i]));
    stream_.resize(place);
    stream_.push_back(std::move(folded));
    count_ = stream_.size();
    changed.emit();
}
