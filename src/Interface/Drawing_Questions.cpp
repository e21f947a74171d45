/*
 * Puts the questions to the user that come before a drawing is saved, deleted or cleared, or the
 * program quits. Two pointers remember which drawing the name panel and the choice panel are
 * about. The answers arrive later, when that drawing may be gone, so let_go_of() listens for
 * closing drawings and clears the pointers. The choice panel is shared by all the questions except
 * the one for a name.
 */
#include "Interface/Drawing_Questions.h"

#include "Actions/Drawing_Files.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Platform/Files.h"
#include "Platform/display/Stage.h"

namespace {

constexpr auto ARE_YOU_SURE = "Are you sure?";

/// Empty when there is no media to store. Photos take longest, so audio is named only where there are none.
QString slow_save_warning(const Drawing& drawing) {
    for (const auto& [type, noun] : {std::pair(Element_Type::PHOTO, "photo"), {Element_Type::AUDIO, "audio file"}}) {
        const auto count = std::ranges::count_if(drawing.lines, [&, type = type](const Line* line) {
            return line->type == type && line->has_unsaved_media();
        });
        // The first type with a count decides: two photos and one audio file give "2 unsaved
        // photos".
        if (count > 0)
            return QString("This drawing has %1 unsaved %2%3.\nSaving may take some time.")
                .arg(count)
                .arg(noun, count > 1 ? "s" : "");
    }
    return {};
}

} // namespace

Drawing_Questions::Drawing_Questions() {
    connections_ += Stage::stage->close_requested.connect([this](bool& may_close) { on_close_request(may_close); });
    connections_ += open_drawings().closing.connect([this](Drawing& drawing) { let_go_of(drawing); });
}

void Drawing_Questions::save_drawing(Drawing& drawing) {
    // The answer reads this pointer and not a captured reference, so a name entered after the
    // drawing has closed saves nothing.
    being_named_ = &drawing;
    Filename_Input_Panel::filename_input_panel->show(drawing.name, "Enter a file name", [this](const QString& typed) {
        if (being_named_)
            save_as(*being_named_, typed + Drawing::EXTENSION);
    });
}

void Drawing_Questions::save_as(Drawing& drawing, const QString& file_name) {
    // Both checks see the name with its extension, and come before the drawing is renamed, so a
    // refused name changes nothing.
    if (Files::is_too_long(file_name))
        return app().note.emit("Nothing was saved. This file name is too long:\n" + file_name);
    if (!Files::is_file_name(file_name))
        return app().note.emit("Nothing was saved. This is not a valid file name:\n" + file_name);
    // write_drawing() is given no name, so the drawing must carry the new one by then.
    drawing.name = file_name;
    if (const QString warning = slow_save_warning(drawing); warning.isEmpty())
        write_drawing(drawing);
    else
        ask(drawing, warning, [&drawing] { write_drawing(drawing); });
}

void Drawing_Questions::delete_drawing(Drawing& drawing) {
    // The last open drawing is not deleted; the request is dropped without a message.
    if (open_drawings().drawings().size() == 1)
        return;
    if (drawing.saved)
        open_drawings().delete_drawing(drawing);
    else
        ask(drawing, ARE_YOU_SURE, [&drawing] { open_drawings().delete_drawing(drawing); });
}

void Drawing_Questions::clear_drawing(Drawing& drawing) {
    ask(drawing, ARE_YOU_SURE, [&drawing] { open_drawings().clear_drawing(drawing); });
}

// `on_ok` may hold a reference to the drawing, so the drawing is noted here for let_go_of() to
// withdraw the question if it closes first.
void Drawing_Questions::ask(Drawing& drawing, const QString& question, Choice_Panel::Answer on_ok) {
    in_question_ = &drawing;
    choice_panel.show(question, std::move(on_ok));
}

void Drawing_Questions::on_close_request(bool& may_close) {
    // An unsaved drawing without lines does not hold up the close.
    const auto holds_unsaved_work = [](const auto& drawing) { return !drawing->saved && !drawing->lines.empty(); };
    if (std::ranges::none_of(open_drawings().drawings(), holds_unsaved_work))
        return;
    // The close is refused at once, since the answer comes only later; OK then quits through the
    // stage.
    may_close = false;
    // This question is about all the drawings, so the closing of one must not take it down.
    in_question_ = nullptr;
    choice_panel.show(ARE_YOU_SURE, [] { Stage::stage->quit(); });
}

void Drawing_Questions::let_go_of(const Drawing& drawing) {
    if (being_named_ == &drawing)
        being_named_ = nullptr;
    if (in_question_ == &drawing) {
        in_question_ = nullptr;
        // Its answer would act on a drawing that is gone. The name panel may stay, as its answer
        // checks `being_named_`.
        choice_panel.remove_from_parent();
    }
}
