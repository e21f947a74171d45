// The open drawings, of which the current one is on the screen, and what they announce to the rest of the program.
#pragma once

#include "Data/Drawing.h"
#include "Platform/Clock.h"
#include "Platform/Memory.h"

class Open_Drawings {
public:
    static inline Open_Drawings* open_drawings = nullptr;

    Open_Drawings() = default;
    ~Open_Drawings();

    /// In thumbnail order.
    const std::vector<std::unique_ptr<Drawing>>& drawings() const { return drawings_; }
    std::size_t index_of(const Drawing& drawing) const;
    bool full() const;
    /// When full, says so in the message box, and answers true.
    bool refuse_when_full() const;
    /// "Drawing_1.velbrim" and so on; never the same twice in a run.
    QString next_default_name();

    /// What the open drawings and the palette's custom symbols hold together.
    Cost held_cost(bool exactly = false) const; ///< `exactly`: counting each record as it would be written
    /// What may still be held beside all that is.
    Cost room() const;
    /// That there is no room to open `what`, in the message box.
    void say_no_room(const QString& what) const;
    /// What to do for more room, as the end of a message: close a drawing, or, where the undo of a drawing holds most
    /// of what is held, free that.
    QString what_frees_room() const;
    /// When `more` cannot be held beside all that is, says so in the message box, naming `what`, and answers true.
    bool refuse_beyond_total(const Cost& more, const QString& what) const;
    /// When adding `more` to the drawing's file, and `held` to what it holds, would take either beyond the limits,
    /// says so in the message box and answers true.
    bool refuse_growth(const Drawing& drawing, const Cost& more) const { return refuse_growth(drawing, more, more); }
    bool refuse_growth(const Drawing& drawing, const Cost& more, const Cost& held) const;

    /// Opens an empty drawing as the current one. With too many open, or too much held, it says so, and answers
    /// null.
    Drawing* new_drawing();
    void select(Drawing& drawing);
    /// Closes without asking, unless it is the only one. The drawing is destroyed after the event.
    void delete_drawing(Drawing& drawing);
    /// Puts an empty drawing of the same name in its place, without asking.
    void clear_drawing(Drawing& drawing);

    Signal<Drawing&> opened;  ///< it is in the list, but not yet current
    Signal<Drawing&> closing; ///< it has left the list: let go of it and of everything in it
    Signal<Drawing&> current_changed;
    Signal<Drawing&> saved;     ///< it was written to its file
    Signal<Drawing&> loaded;    ///< it was filled from a text: opened or copied
    Signal<Line&> element_made; ///< once its type and end points are set
    Signal<A_Point&> point_made;
    Signal<Element&> selected;
    Signal<Element&> de_selected;

    // The counters behind default names run on through all drawings.
    int line_count = 0;
    int dimension_line_count = 1;
    int point_count = 0;
    /// Of the custom symbols that the palette holds; see `Held_Share`.
    Cost palette_held;

private:
    Drawing& open_at(std::size_t index, QString name);
    /// For the drawing's undo stream: whether an edit just done or replayed may stand.
    bool edit_fits(Drawing& drawing) const;
    void close(Drawing& drawing);

    Handle<Open_Drawings> handle_{open_drawings, this};
    std::vector<std::unique_ptr<Drawing>> drawings_;
    std::vector<std::unique_ptr<Drawing>> closed_; ///< until the event that closed them ends
    Connection on_event_end_;
    /// The pages that closed drawings left empty go back to the system once no drawing has closed for this long. A
    /// drawing opened just after a close reuses them, and would otherwise fault each of them in afresh: a tenth as
    /// long again as the opening itself.
    Timer give_back_{2s, 1};
    Connection on_give_back_ = give_back_.tick.connect(&Memory::give_back_freed);
    int drawing_count_ = 0;
};

/// Counts a cost into `Open_Drawings::palette_held` for as long as it lives, so that what the palette holds is the
/// sum of its symbols however they are copied.
class Held_Share {
public:
    Held_Share() = default;
    explicit Held_Share(const Cost& cost);
    Held_Share(const Held_Share& other) : Held_Share(other.cost_) {}
    Held_Share& operator=(Held_Share other) {
        std::swap(cost_, other.cost_);
        return *this;
    }
    ~Held_Share();

private:
    Cost cost_;
};

inline Open_Drawings& open_drawings() {
    return *Open_Drawings::open_drawings;
}
