// The file screen: lists the drawing files, and loads, deletes or renames the selected one.
#pragma once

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

    void load(const QString& name);
    void remove(const QString& name);
    void ask_new_name(const QString& name);
    void rename(const QString& name, const QString& new_name);
    void finish_local_change(bool done, const QString& failure);

    Handle<Load_File_Prefs> handle_{load_file_prefs, this};
    Mini_Radio_Button local_button_{"LOCAL", Radio_Group::file_source};
    Generic_Button delete_button_{"DELETE"}, rename_button_{"RENAME"}, cancel_button_, load_button_{"LOAD"};
};
