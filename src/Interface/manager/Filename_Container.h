// The list of the file screen: one row per drawing file, dragged up and down, of which a click selects one. Only the
// rows in view, and a few around them, exist at any time, so that a list of any length costs no more than a screenful.
#pragma once

#include "Data/Text_Field.h"

#include <map>
#include <memory>

class Load_Drawing_Thumbnail : public Node {
public:
    explicit Load_Drawing_Thumbnail(const QString& file_name);

    void draw(bool selected);
    const QString& name() const { return label_.text(); }

private:
    Text_Field label_{20, 0xFFFFFF};
};

class Filename_Container : public Node {
public:
    Filename_Container();

    /// Replaces the rows by the drawing files among `names`, none of them selected. The list does not move, unless
    /// it is now too short to stay where it was: then it moves only as far as its new end.
    void list(const QStringList& names);
    void scroll_to_top() { thumbnail_shelf.set_position({0, 0}); }
    /// Empty while no row is selected.
    QString current_selected_drawing() const { return selected_ ? names_[*selected_] : QString(); }

    /// Holds the rows that exist, bottom to top in the order of the list, and follows the finger.
    class Shelf : public Node {
    public:
        explicit Shelf(Filename_Container& list) : list_(list) {}

    protected:
        void position_changed() override;

    private:
        Filename_Container& list_;
    };
    Shelf thumbnail_shelf{*this};

private:
    void select(qsizetype index);
    /// How far the rows reach below the box.
    double hidden() const;
    void start_drag();
    void end_drag();
    /// Makes the rows that the box shows, or nearly, and lets the others go.
    void show_rows();
    void add_row(qsizetype index);
    /// Once the event that moved the shelf has ended, when the tree may change again.
    void show_rows_later();
    /// The names, and the rows, go when the list leaves the screen.
    void forget();

    Node window_; ///< clips the rows, but not the outline
    QStringList names_;
    std::map<qsizetype, std::unique_ptr<Load_Drawing_Thumbnail>> rows_; ///< by their place in `names_`
    std::optional<qsizetype> selected_;
    bool dragging_ = false, rows_due_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(); ///< for a call deferred to the end of an event
};
