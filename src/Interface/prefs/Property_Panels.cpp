/*
 * Arranges one fixed set of editors and plates into the panel of the selected element. Opening it
 * sets the edit mode, asks for the element's layout, draws the shelf and fills it, then connects
 * to the element, the open drawings and the clock. Those connections share one list, which is
 * emptied when the DONE button leaves the stage.
 */
#include "Interface/prefs/Property_Panels.h"

#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Interface/Shelf.h"

namespace {
constexpr int COLUMN_WIDTH = 147, LEFT = 7, TOP = 5, ROW_HEIGHT = 88;
constexpr By_Screen PANEL_HEIGHT{640, 540}, DONE_Y{605, 505};

// At a height of 600 the low measures hold: the panel is 540 high and DONE stands at 505.
bool short_screen() {
    return prefs().SCREEN_HEIGHT < PANEL_HEIGHT.tall;
}

int here(By_Screen value) {
    return short_screen() ? value.low : value.tall;
}

void add_plate(Button& plate, By_Screen y) {
    Shelf::shelf->add(plate, QPoint(LEFT + 1, here(y)));
}

// A deleted element must still exist as an object, because it is asked itself whether it is gone.
bool is_gone(const Element& element) {
    const auto* const point = dynamic_cast<const A_Point*>(&element);
    return point ? !point->in_drawing() : static_cast<const Line&>(element).is_deleted();
}

Signal<>& changes_of(Element& element) {
    auto* const point = dynamic_cast<A_Point*>(&element);
    return point ? point->point_move : static_cast<Line&>(element).line_adjusted;
}
} // namespace

Property_Panels::Property_Panels() : on_wanted_(app().panel_wanted.connect([this] { show(); })) {
    // Every panel has DONE, so it tells when something else has taken the panel area.
    done_button_.events().removed_from_stage.listen([this] { while_open_.clear(); });
}

void Property_Panels::show() {
    Element* const element = Drawing::current_drawing->current_element;
    if (!element)
        return;
    app().current_mode = Mode::ATTRIBUTE_EDIT;
    const Panel_Layout layout = panel_layout(*element);
    // A second column is needed only for extras on a low screen; the shelf is then 294 wide
    // instead of 147.
    const int columns = short_screen() && !layout.extras.empty() ? 2 : 1;
    // Drawn before anything is connected: should this take DONE off the stage, its listener
    // empties `while_open_`, and connections made earlier would be lost.
    Shelf::shelf->draw_shelf(QRectF(0, 0, columns * COLUMN_WIDTH, here(PANEL_HEIGHT)), Shelf::Placement::right);

    add_editors(layout);
    add_toggles(layout);
    if (layout.change_type) {
        add_plate(change_type_button_, LAST_PLATE_Y);
        // The type is copied, so the signal does not depend on the element at the time of release.
        while_open_ += change_type_button_.events().release.connect(
            [this, type = element->type](Pointer_Event&) { change_type_wanted.emit(type); });
    }
    done_button_.set_is_down(false);
    add_plate(done_button_, DONE_Y);
    watch(*element);
}

// Takes editors in order, one for each filled row. Rows and extras together must not fill more
// than the six there are, as nothing here checks the end of the array.
void Property_Panels::add_editors(const Panel_Layout& layout) {
    auto editor = editors_.begin();
    QPoint place(LEFT, TOP);
    const auto add_row = [&](const std::optional<Attribute::Rules>& rules) {
        if (rules) {
            editor->init(*rules);
            Shelf::shelf->add(*editor++, place);
        }
        // An empty row moves the place down too, but uses up no editor.
        place.ry() += ROW_HEIGHT;
    };
    std::ranges::for_each(layout.rows, add_row);
    if (short_screen())
        place = {LEFT + COLUMN_WIDTH, TOP};
    std::ranges::for_each(layout.extras, add_row);
}

void Property_Panels::add_toggles(const Panel_Layout& layout) {
    auto next = toggles_.begin();
    for (const Panel_Layout::Toggle& toggle : layout.toggles) {
        Flip_Button& plate = *next++;
        plate.set_label(toggle.label);
        plate.set_is_down(toggle.on);
        add_plate(plate, toggle.y);
        // The action is copied because the layout is a local of `show` and ends with it.
        while_open_ += plate.events().press.connect([&plate, action = toggle.action](Pointer_Event&) {
            action();
            // `refresh` covers the editors and not the plates, so the plate turns itself over.
            plate.set_is_down(!plate.is_down());
            play(Sounds::radio_1);
        });
    }
}

void Property_Panels::watch(Element& element) {
    while_open_ += changes_of(element).connect([this] { refresh(); });
    // A drawing is never current when it closes, so this covers closing too.
    while_open_ += open_drawings().current_changed.connect([](Drawing&) { Shelf::shelf->toolbar_wanted.emit(); });
    // Asked after each event, so that a deletion by whatever means brings the toolbar back.
    while_open_ += Clock::clock->event_ended.connect([&element] {
        if (is_gone(element))
            Shelf::shelf->toolbar_wanted.emit();
    });
}

// Editors not on the stage may still hold the rules of an earlier selection, so they are passed
// over.
void Property_Panels::refresh() {
    for (Attribute& editor : editors_)
        if (editor.on_stage())
            editor.show();
}
