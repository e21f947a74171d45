/*
 * Runs the file screen: two radios choose the source of the list, and the plates act on the
 * selected name. Local listings are filled at once, while server listings arrive later through a
 * callback, so a counter tells a current answer from a stale one. LOCAL_FILES holds the source
 * chosen and rows_are_local_ the source of the rows shown; the file actions run only while the two
 * agree. A successful local change lists the folder again, which also clears the selection.
 */
#include "Interface/manager/Load_File_Prefs.h"

#include "Actions/Drawing_Files.h"
#include "Data/App.h"
#include "Data/Drawing.h"
#include "Data/Sounds.h"
#include "Interface/Shelf.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Platform/Files.h"

namespace {
/// A click, not any release: a drag of the list that ends on DELETE must not delete a file.
void on_click(Generic_Button& plate, std::function<void()> action) {
    // Without this, a plate pressed and then dragged off would stay down, as no click would follow
    // to raise it.
    plate.events().leave.listen([&plate](Pointer_Event&) { plate.set_is_down(false); });
    plate.events().click.listen([&plate, action = std::move(action)](Pointer_Event&) {
        plate.set_is_down(false);
        action();
    });
}
} // namespace

Load_File_Prefs::Load_File_Prefs() {
    local_button_.events().press.listen([this](Pointer_Event&) {
        refresh();
        filename_container.scroll_to_top();
    });
    remote_button_.events().press.listen([this](Pointer_Event&) {
        // The choice changes now but the rows only when the server answers. Until then
        // rows_match_radios() is false if local rows are showing, so LOAD, DELETE and RENAME do
        // nothing to them.
        prefs().LOCAL_FILES = false;
        refresh_remote();
        filename_container.scroll_to_top();
        app().note.emit("Saving to a remote server is no longer supported.\nPlease remove all your files from the "
                        "remote server.\nAll drawing on the servers will be deleted on January 1, 2014.");
    });
    act_on_selection(load_button_, &Load_File_Prefs::load);
    act_on_selection(delete_button_, &Load_File_Prefs::remove);
    act_on_selection(rename_button_, &Load_File_Prefs::ask_new_name);
    on_click(cancel_button_, [this] { close(); });
}

void Load_File_Prefs::show() {
    app().current_mode = Mode::SUB_SHELF;
    Shelf::shelf->draw_shelf({4, 0, 960, 540});
    const std::pair<Button*, double> plates[] = {{&local_button_, 10},   {&remote_button_, 152}, {&delete_button_, 352},
                                                 {&rename_button_, 502}, {&cancel_button_, 652}, {&load_button_, 802}};
    for (const auto& [plate, x] : plates)
        Shelf::shelf->add(*plate, {x, 502});
    Shelf::shelf->add(filename_container, {10, 10});
    // The screen may have been left on REMOTE, so the radio is set here and refresh() sets
    // LOCAL_FILES to match.
    local_button_.set_is_down(true);
    refresh();
}

void Load_File_Prefs::act_on_selection(Generic_Button& plate, File_Action action) {
    on_click(plate, [this, action] {
        // A copy of the name is needed: the action may refresh the list, which clears the names it
        // came from.
        const QString name = filename_container.current_selected_drawing();
        if (!name.isEmpty() && rows_match_radios())
            (this->*action)(name);
    });
}

void Load_File_Prefs::close() {
    Shelf::shelf->toolbar_wanted.emit();
    play(Sounds::click_1);
}

void Load_File_Prefs::refresh() {
    // Counting a local listing too makes any server answer still on its way stale, so it cannot
    // replace these rows.
    ++listing_;
    prefs().LOCAL_FILES = rows_are_local_ = true;
    filename_container.list(Files::files->list(Folder::documents));
}

void Load_File_Prefs::refresh_remote() {
    // The lambda keeps the number of its own listing. If this one is 5 and LOCAL is then pressed,
    // listing_ becomes 6 and the answer to 5 is dropped.
    server_.get_files([this, listing = ++listing_](const QStringList& names) {
        // Dropped, too, once the screen has closed: the list would only hold the names until it opens again.
        if (listing != listing_ || !filename_container.on_stage())
            return;
        // Set together with the rows, so that the flag describes what is on screen and not what
        // was asked for.
        rows_are_local_ = false;
        filename_container.list(names);
    });
}

/// After a change on the server, unless the user has gone back to the local list meanwhile.
void Load_File_Prefs::refresh_remote_again() {
    if (!prefs().LOCAL_FILES)
        refresh_remote();
}

void Load_File_Prefs::load(const QString& name) {
    if (prefs().LOCAL_FILES)
        load_drawing(name);
    else
        server_.remote_load(name);
    close();
}

void Load_File_Prefs::remove(const QString& name) {
    // The server's list is asked for again only in the callback. A local file that has gone
    // meanwhile is passed over without a message.
    if (!prefs().LOCAL_FILES)
        server_.remote_delete(name, [this] { refresh_remote_again(); });
    else if (Files::files->exists(Folder::documents, name))
        finish_local_change(Files::files->remove(Folder::documents, name), "Could not delete\n" + name);
}

void Load_File_Prefs::ask_new_name(const QString& name) {
    // The name is captured by value because the answer comes later, when the list may hold other
    // names or none.
    Filename_Input_Panel::filename_input_panel->show(name, "Enter a file name", [this, name](const QString& text) {
        // The extension is added before the length is checked, so it counts towards the limit. It
        // also means that an empty entry has to be caught by looking at the text itself.
        const QString new_name = text + Drawing::EXTENSION;
        if (Files::is_too_long(new_name))
            app().note.emit("That file name is too long.\nThe file was not renamed.");
        else if (text.isEmpty() || !Files::is_file_name(new_name))
            app().note.emit("A file name cannot be empty or hold a slash.\nThe file was not renamed.");
        else
            rename(name, new_name);
    });
}

void Load_File_Prefs::rename(const QString& name, const QString& new_name) {
    if (!prefs().LOCAL_FILES)
        server_.remote_rename(name, new_name, [this] { refresh_remote_again(); });
    else if (Files::files->exists(Folder::documents, name))
        finish_local_change(Files::files->rename(Folder::documents, name, new_name), "Could not rename\n" + name);
}

void Load_File_Prefs::finish_local_change(bool done, const QString& failure) {
    // A failure leaves the rows and the selection as they were.
    if (!done)
        return app().note.emit(failure);
    play(Sounds::click_1);
    refresh();
}
