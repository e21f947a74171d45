// A drawing's undo and redo stream. An edit is applied first and then handed over as a record: any small value with
// a `kind`, an `undo()` and a `redo()`. The common ones are in Undo_Records.h.
#pragma once

#include "Platform/Signal.h"

#include <functional>
#include <memory>
#include <vector>

class Undo {
public:
    enum Kind {
        DRAW_LINE = 1,
        DRAW_DASHED_LINE = 2,
        DRAW_DIMENSION_LINE = 3,
        DRAW_WALL = 4,
        DRAW_SQUARE = 5,
        DRAW_SQUARE_WALL = 6,
        DRAW_DOOR = 7,
        DRAW_WINDOW = 8,
        DRAW_TEXT = 9,
        COPY = 10,
        DELETE = 11,
        MOVE_POINT = 12,
        HARD_MERGE = 13,
        UNMERGE = 14,
        MOVE_LINE = 15,
        NUDGE = 16,
        ADJUST_ANGLE = 17,
        MOVE_LINE_NO_SNAP = 18,
        ADJUST_LENGTH = 19,
        ADJUST_LINE_WIDTH = 20,
        ADJUST_DASH_SIZE = 21,
        ADJUST_EXTENSION_SIZE = 22,
        ADJUST_WALL_THICKNESS = 23,
        FLIP = 24,
        IS_MIRRORED = 25,
        CHANGE_DOOR_TYPE = 26,
        CHANGE_WINDOW_TYPE = 27,
        ADJUST_TEXT = 28,
        TAKE_PHOTO = 29,
        DRAW_FURNITURE = 30,
        RECORD_AUDIO = 31,
        ADJUST_DRAWING_SCALE = 32,
        RE_CENTER = 33,
        DRAW_STAIRS = 34,
        LOCK = 35,
        SHOW_LENGTH = 36,
    };

    /// Records an edit, and drops whatever could have been redone. Answers the record as the stream holds it, for
    /// an edit that learns the rest of what it did later; null when the edit was taken back.
    template <class Record>
    Record* add_command(Record record) {
        auto command = std::make_unique<Command_Of<Record>>(std::move(record));
        Record* held = &command->record;
        return add(std::move(command)) ? held : nullptr;
    }
    /// Each answers whether there was a record to replay.
    bool undo();
    bool redo();
    /// Of the records that can be undone, oldest first.
    std::vector<Kind> kinds() const;
    /// How many records can be undone: a place in the stream to fold from.
    std::size_t done() const { return count_; }
    /// How many records have been added in all: a watcher tells an edit from a redo by it.
    std::size_t added() const { return added_; }
    /// Makes the records added since `place` one step, of the last one's kind, that undo takes back whole. An edit
    /// whose parts record themselves as they happen, such as an element whose ends join what they land on, is one
    /// step for the user, and undoing a part alone would leave a state that the edit never had.
    void fold_since(std::size_t place);
    /// Takes the records of one kind added since `place` out of the stream, oldest first, for an edit that keeps
    /// them among its own parts in the order they happened: undoing them after the edit's own would not be.
    template <class Record>
    std::vector<Record> take_since(std::size_t place) {
        std::vector<Record> taken;
        std::size_t kept = place;
        for (std::size_t i = place; i < count_; ++i)
            if (auto* command = dynamic_cast<Command_Of<Record>*>(stream_[i].get()))
                taken.push_back(std::move(command->record));
            else
                stream_[kept++] = std::move(stream_[i]);
        stream_.erase(stream_.begin() + static_cast<std::ptrdiff_t>(kept),
                      stream_.begin() + static_cast<std::ptrdiff_t>(count_));
        count_ = kept;
        return taken;
    }

    Signal<> changed; ///< a record was added or replayed
    /// Asked once an edit or a replay is done. False takes it back at once, so that nothing changed, and keeps the
    /// stream as it was; whoever answers says why.
    std::function<bool()> fits = [] { return true; };

private:
    struct Command {
        virtual ~Command() = default;
        virtual Kind kind() const = 0;
        virtual void undo() = 0;
        virtual void redo() = 0;
    };
    template <class Record>
    struct Command_Of final : Command {
        explicit Command_Of(Record value) : record(std::move(value)) {}
        Kind kind() const override { return record.kind; }
        void undo() override { record.undo(); }
        void redo() override { record.redo(); }
        Record record;
    };

    struct Folded final : Command {
        std::vector<std::unique_ptr<Command>> parts;
        Kind kind() const override { return parts.back()->kind(); }
        void undo() override {
            for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                (*part)->undo();
        }
        void redo() override {
            for (auto& part : parts)
                part->redo();
        }
    };

    bool add(std::unique_ptr<Command> command);

    std::vector<std::unique_ptr<Command>> stream_;
    std::size_t count_ = 0; ///< the records below this place are done, the others undone
    std::size_t added_ = 0;
};
