#include "Data/Undo_Records.h"

namespace Records {

void Made_Square::undo() const {
    for (Line* side : sides)
        if (side)
            side->delete_element();
}

void Made_Square::redo() const {
    for (Line* side : sides)
        if (side)
            side->un_delete_element();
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
