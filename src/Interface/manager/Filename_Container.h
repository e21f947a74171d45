// The list of the file screen: one row per drawing file, dragged up and down, of which a click selects one.
#pragma once

#include "Data/Text_Field.h"

#include <deque>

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
    QString current_selected_drawing() const { return selected_ ? selected_->name() : QString(); }

    Node thumbnail_shelf;

private:
    void select(Load_Drawing_Thumbnail& row);
    /// How far the rows reach below the box.
    double hidden() const;
    void start_drag();
    void end_drag();

    Node window_; ///< clips the rows, but not the outline
    std::deque<Load_Drawing_Thumbnail> rows_;
    Load_Drawing_Thumbnail* selected_ = nullptr;
    bool dragging_ = false;
};
