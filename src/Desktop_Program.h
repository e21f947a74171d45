// The program as a desktop runs it: the real speaker, camera, microphone, sample output and picture folder, the
// build's server, and one run of the application over them.
#pragma once

#include "Platform/media/Device_Media.h"
#include "Platform/network/Web.h"
#include "Platform/sound/Speaker.h"
#include "Velbrim_Ulvo.h"

class Desktop_Program {
public:
    /// `open_page` shows the user a page that the server names, such as the store's review page, or a folder; it
    /// answers whether a program of the desktop took it.
    explicit Desktop_Program(Web::Open_Url open_page);

private:
    Speaker speaker_;
    Device_Camera camera_;
    Device_Microphone microphone_;
    Device_Sample_Output output_;
    Picture_Folder pictures_;
    std::unique_ptr<Web> web_;
    Velbrim_Ulvo velbrim_;
};
