#include "Data/Undo_Records.h"

#include "Data/Drawing.h"

namespace Records {

void Moved_Without_Snap::place(QPointF at_s, QPointF at_e) const {
    s.point->document.saved = false;
    s.point->set_position(at_s);
    e.point->set_position(at_e);
    s.point->announce_move();
    e.point->announce_move();
}

void Made_Square::landed(std::vector<Hard_Merged> merges) {
    for (Hard_Merged& merge : merges)
        joins.emplace_back(merge.point, std::move(merge.taken));
}

void Made_Square::join(std::size_t side) {
    for (A_Point* end : {sides[side]->s, sides[side]->e})
        if (end == sides[side]->s ? side > 0 : side > 1) {
            Merge::Taken taken;
            if (end->merge.hard_merge(&taken))
                joins.emplace_back(end, std::move(taken));
        }
}

void Made_Square::join_again(std::size_t side) const {
    for (const auto& [end, taken] : joins)
        if (end == sides[side]->s || end == sides[side]->e) {
            std::vector<A_Point*> partners;
            for (const Merge::Taken::Corner& corner : taken.corners)
                partners.push_back(corner.point);
            end->merge.hard_merge_with(partners);
        }
}

// Last first, so that each side comes back to its own place in the list. Deleting a side parts its corners whole,
// those it joined among them, which then stand as before.
void Made_Square::undo() const {
    std::for_each(sides.rbegin(), sides.rend(), [](Line* side) {
        if (side)
            side->delete_element();
    });
    std::for_each(joins.rbegin(), joins.rend(), [](const auto& join) { join.first->merge.give_back(join.second); });
}

// The corners must be shared as before: later records move them.
void Made_Square::redo() const {
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (sides[i]) {
            sides[i]->un_delete_element();
            join_again(i);
        }
}

// The very points it took, as it took them, rather than what a search at the rounded place would find.
void Hard_Merged::redo() const {
    if (std::ranges::all_of(point->users, &Line::is_deleted))
        return;
    std::vector<A_Point*> partners;
    for (const Merge::Taken::Corner& corner : taken.corners)
        partners.push_back(corner.point);
    point->merge.hard_merge_with(partners);
}

Unmerged Unmerged::of(A_Point& point) {
    Unmerged record{&point, {}};
    for (Line* line : point.users)
        record.ends.emplace_back(line, line->s == &point ? &Line::s : &Line::e);
    return record;
}

void Unmerged::undo() const {
    std::vector<A_Point*> partners;
    for (const auto& [line, end] : ends)
        partners.push_back(line->*end);
    point->merge.hard_merge_with(partners);
}

void Deleted::undo() const {
    // Last first, so that each finds the list as its delete left it.
    std::for_each(elements.rbegin(), elements.rend(), [](Line* element) { element->un_delete_element(); });
}

void Deleted::redo() const {
    for (Line* element : elements)
        element->delete_element();
}

} // namespace Records
