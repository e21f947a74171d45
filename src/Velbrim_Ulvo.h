// One run of the application. It owns every singleton, so destroying it and making another starts afresh.
#pragma once

#include "Data/App.h"
#include "Data/Prefs.h"
#include "Platform/Clock.h"
#include "Platform/Device.h"
#include "Platform/Files.h"
#include "Platform/display/Sprite_Sheet.h"
#include "Platform/display/Stage.h"
#include "Platform/media/Media_Devices.h"
#include "Platform/network/Web.h"
#include "Platform/sound/Sound_Player.h"

/// The world outside, real or scripted.
struct Environment {
    Device device;
    Files::Locations locations;
    Sound_Output& sound_output;
    Web& web;                 ///< the maker's server, reached as `Web::web`; it outlives the run
    Media_Devices media = {}; ///< a device that the run does not have is null
};

class Velbrim_Ulvo {
public:
    /// Start-up follows once the stage has reported its size twice, or after three seconds.
    explicit Velbrim_Ulvo(const Environment& environment);
    ~Velbrim_Ulvo();

private:
    struct Services;
    struct Workspace;

    void on_resize();
    void start_up();
    void refuse_screen();

    Device device_;
    Clock clock_;
    Files files_;
    Web& web_;
    Sound_Player sound_player_;
    Media_Handle media_;
    Stage stage_;
    Sprite_Sheet sprite_sheet_;
    Prefs prefs_;
    App app_;
    int resize_count_ = 0;
    Timer retry_timer_{3000ms, 1};
    std::unique_ptr<Services> services_;
    std::unique_ptr<Workspace> workspace_;
};
