/*
 * Defines the boxes of the preferences screen and what their radios do. A pressed radio calls the
 * box's choose function, which changes the current drawing or the shared preferences, and then the
 * box reports the change. A change of scale goes through an undo record that holds the drawing's
 * state on both sides; the unit and sheet choices add no record here.
 */
#include "Interface/prefs_subpanels/Setting_Boxes.h"

#include "Actions/Grid.h"
#include "Actions/Move_Records.h"
#include "Actions/Repaint.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Platform/network/Web.h"

namespace {

void choose_units(Unit_System units) {
    Drawing& drawing = *Drawing::current_drawing;
    // Read before `set_units`, which replaces the value it depends on.
    const bool was_imperial = Utility::is_imperial(drawing.units);
    drawing.set_units(units);
    // Lengths read in the new units, and nothing moves: not even a rider that stood off its place.
    const Records::Carried riders = Records::Carried::of_riders(drawing);
    // The riders are captured before this loop and restored after it, because drawing a line can
    // carry them along.
    for (Line* line : drawing.lines)
        line->draw();
    riders.restore();
    Merge::clean_merge_flags(drawing);
    // The grid returns to the default of the chosen system, even when the units change within one
    // system.
    drawing.grid_size = Utility::is_imperial(units) ? 12 : 25;
    Grid::grid->draw(true);
    // No undo record is added for a change of units, so the drawing is marked as unsaved here.
    drawing.saved = false;
    if (was_imperial != Utility::is_imperial(units))
        app().note.emit(was_imperial ? "WARNING:\nImperial to Metric scale conversion not 1:1"
                                     : "WARNING:\nMetric to Imperial scale conversion not 1:1");
}

/// Each element gets back what it had at either scale rather than that scaled again: thicknesses are whole units, and
/// a quarter of one is rounded; and what rides on an element is carried onto its place along it, which it may have
/// stood off, and the way its host faced, which it may not have faced.
struct Scale_Adjusted {
    static constexpr auto kind = Undo::ADJUST_DRAWING_SCALE;
    // Holds plain pointers to the lines, which must therefore outlive the record.
    struct State {
        std::vector<std::pair<Line*, int>> thicknesses;
        Records::Carried riders;

        static State of(const Drawing& drawing) {
            State state;
            for (Line* line : drawing.lines)
                state.thicknesses.emplace_back(line, line->wall_thickness);
            state.riders = Records::Carried::of_riders(drawing);
            return state;
        }
    };
    Drawing* drawing;
    int new_scale, previous_scale;
    State previous, next;

    void undo() const { apply(previous_scale, previous); }
    void redo() const { apply(new_scale, next); }
    // The order matters: rescaling changes the thicknesses, so the stored ones go in after it, and
    // drawing moves the riders, so they are restored after that. A thickness of 5 quartered is
    // 1.25 and kept as 1; four times that is 4, so only the stored value gives 5 back.
    void apply(int scale, const State& state) const {
        drawing->rescale(scale);
        for (const auto& [line, thickness] : state.thicknesses)
            line->wall_thickness = thickness;
        // A loop of its own, so that no line is drawn while another still has the wrong thickness.
        for (const auto& [line, thickness] : state.thicknesses)
            line->draw();
        state.riders.restore();
        Grid::grid->draw(true);
    }
};

// Applies to all open drawings. A factor of 2 gives a sheet of 4096 x 3072 and a thumbnail scale
// of 0.06; 4096 * 0.06 is 245.76, the same as 2048 * 0.12, so thumbnails keep their size.
void choose_sheet(int factor) {
    prefs().PAGE_WIDTH = 2048 * factor;
    prefs().PAGE_HEIGHT = 1536 * factor;
    prefs().THUMBNAIL_SCALE = 0.12 / factor;
    for (const auto& drawing : open_drawings().drawings())
        drawing->draw_page_edges();
    app().note.emit(QString("Sheet Size set to %1 x %2").arg(prefs().PAGE_WIDTH).arg(prefs().PAGE_HEIGHT));
}

} // namespace

Units::Units() : Radio_Box({290, 100}, "UNITS") {
    add_radios(Radio_Group::units,
               {{"FEET + INCHES", {10, 30}, Unit_System::FEET_INCHES},
                {"INCHES", {150, 30}, Unit_System::INCHES},
                {"MILLIMETERS", {10, 65}, Unit_System::CENTIMETERS},
                {"METERS", {150, 65}, Unit_System::METERS}},
               choose_units);
}

// The values are the factors themselves, passed on to `convert`. A drawing with another factor
// leaves the radios as they were.
Scale::Scale() : Radio_Box({292, 95}, "SCALE", 4) {
    add_radios(Radio_Group::scale, {{"1X", {10, 25}, 1}, {"2X", {152, 25}, 2}, {"4X", {10, 60}, 4}}, convert);
}

void Scale::convert(int new_scale) {
    Drawing& drawing = *Drawing::current_drawing;
    // The old scale and state must be taken before `rescale`. The new state stays empty until the
    // change is made, since it can only be read off the result.
    Scale_Adjusted record{&drawing, new_scale, drawing.SCALE, Scale_Adjusted::State::of(drawing), {}};
    drawing.rescale(new_scale);
    Grid::grid->draw(true);
    record.next = Scale_Adjusted::State::of(drawing);
    // The change has already been carried out by now, so the record is added without a call of
    // `redo`.
    drawing.undo.add_command(std::move(record));
}

Export_Format_Box::Export_Format_Box() : Radio_Box({290, 100}, "EXPORT FORMAT") {
    add_radios(Radio_Group::export_format,
               {{"Camera Roll", {10, 30}, Export_Format::CAMERA_ROLL},
                {"Image File", {10, 65}, Export_Format::PNG},
                {"PDF", {150, 30}, Export_Format::PDF},
                {"DXF", {150, 65}, Export_Format::DXF}},
               [](Export_Format format) { prefs().EXPORT_FORMAT = format; });
    // Shows the stored preference without calling the choose function, as `show_value` presses in
    // silence.
    show_value(prefs().EXPORT_FORMAT);
}

Background_Color::Background_Color() : Radio_Box({150, 100}, "BACKGROUND") {
    add_radios(Radio_Group::background, {{"Light", {10, 30}, false}, {"Dark", {10, 65}, true}}, Repaint::repaint);
    // Silent as well, so building the box repaints nothing.
    show_value(prefs().BACKGROUND_IS_DARK);
}

Sheet_Size::Sheet_Size() : Radio_Box({152, 95}, "SHEET SIZE", 4) {
    add_radios(Radio_Group::sheet_size, {{"Standard", {10, 25}, 1}, {"Large", {10, 60}, 2}}, choose_sheet);
    // Marks the standard sheet without running `choose_sheet`; the page measures keep the values
    // they have.
    show_value(1);
}

Editor_Box::Editor_Box(QSizeF size, double editor_top) : Prefs_Box(size) {
    add(editor, {10, editor_top});
}

// A click rather than any release, so that a drag of the thumbnails ending here opens nothing.
Instruction_Button::Instruction_Button() : Plate("INSTRUCTIONS", 13, 0x000000, Shows_Down::pressed) {
    events().press.listen([](Pointer_Event& event) { event.consume(); });
    events().release.listen([](Pointer_Event& event) { event.consume(); });
    events().click.listen([](Pointer_Event& event) {
        event.consume();
        Web::web->open_page("/instructions/instructions.html");
    });
}

Instructions::Instructions() : Prefs_Box({145, 95}) {
    // Margins of 6.5 on both sides of a box 145 wide leave 132 for the plate. `Done` leaves the
    // same 132 with 43.5 in a box of 219.
    add(instruction_button, {6.5, 33});
}

Done::Done() : Prefs_Box({219, 95}) {
    add(done_button, {43.5, 33});
}
