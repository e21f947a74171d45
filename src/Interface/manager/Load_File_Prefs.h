// The file screen: lists the drawing files, here or on the server, and loads, deletes or renames the selected one.
#pragma once

#include "Actions/Remote_File_Operations.h"
#include "Data/Prefs.h"
#include "Interface/buttons/Plates.h"
#include "Interface/manager/Filename_Container.h"

class Load_File_Prefs {
public:
    static inline Load_File_Prefs* load_file_prefs = nullptr;

    Load_File_Prefs();

    /// Takes the panel area, on a fresh local list.
    void show();

    Filename_Container filename_container;

private:
    using File_Action = void (Load_File_Prefs::*)(const QString& name);

    void act_on_selection(Generic_Button& plate, File_Action action);
    void close();

    void refresh();
    /// Asks the server for its list, which replaces the rows unless another listing has begun meanwhile.
    void refresh_remote();
    void refresh_remote_again();
    /// The rows are of the list that the LOCAL and REMOTE radios choose.
    bool rows_match_radios() const { return rows_are_local_ == prefs().LOCAL_FILES; }

    void load(const QString& name);
    void remove(const QString& name);
    void ask_new_name(const QString& name);
    void rename(const QString& name, const QString& new_name);
    void finish_local_change(bool done, const QString& failure);

    Handle<Load_File_Prefs> handle_{load_file_prefs, this};
    Remote_File_Operations server_;
    Mini_Radio_Button local_button_{"LOCAL", Radio_Group::file_source},
        remote_button_{"REMOTE", Radio_Group::file_source};
    Generic_Button delete_button_{"DELETE"}, rename_button_{"RENAME"}, cancel_button_, load_button_{"LOAD"};
    int listing_ = 0; ///< counts the listings begun, so that a late answer to an earlier one is dropped
    bool rows_are_local_ = true;
};
