/*
 * Builds the server from `open_page`, then the application over it and the devices.
 */
#include "Desktop_Program.h"

// Members are built in the order of their declaration, so `velbrim_` must stay last: it is handed
// all the others.
Desktop_Program::Desktop_Program(Web::Open_Url open_page)
    : web_(Web::make_built(std::move(open_page))), velbrim_({.device = {},
                                                             .locations = Files::Locations::standard(),
                                                             .sound_output = speaker_,
                                                             .web = *web_,
                                                             .media = {&camera_, &microphone_, &output_, &pictures_}}) {
}
