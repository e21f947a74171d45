// Buttons in groups of which at most one member is down.
#pragma once

#include "Interface/buttons/Button.h"
#include "Platform/Handle.h"

enum class Radio_Group {
    tools = 1,
    doors_and_windows = 2,
    units = 3,
    export_format = 4,
    lines = 5,
    squares = 6,
    scale = 7,
    symbol_tabs = 8,
    media = 10,
    file_source = 16,
    background = 17,
    sheet_size = 18,
};

class Grouped_Button;

/// The grouped buttons of one run, in the order they were made.
class Radio_Registry {
public:
    static inline Radio_Registry* registry = nullptr;

    std::vector<Grouped_Button*> buttons;

private:
    Handle<Radio_Registry> handle_{registry, this};
};

/// The group logic alone; the owner decides what sets the button down.
class Grouped_Button : public Button {
public:
    explicit Grouped_Button(Radio_Group group);
    ~Grouped_Button() override;

    /// Releases the whole group, this button included, and then gives this one its state.
    void set_is_down(bool down) override;

    const Radio_Group radio_group;
    /// Heard by every member as the group is released, and once more by the one that was written.
    Signal<> button_state;

protected:
    virtual void take_state(bool down) { Button::set_is_down(down); }
};

/// Goes down, with a sound, when pressed; before any listener of its owner runs.
class Radio_Button : public Grouped_Button {
public:
    explicit Radio_Button(Radio_Group group);
};
