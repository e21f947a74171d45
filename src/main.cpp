#include "Platform/Main_Window.h"
#include "Platform/media/Device_Media.h"
#include "Platform/network/Network_Web.h"
#include "Platform/network/Stand_In_Web.h"
#include "Platform/sound/Speaker.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>
#include <QDesktopServices>

namespace {

/// The build's server if it names one, else the stand-in inside the program.
std::unique_ptr<Web> make_web() {
    const auto open_url = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    if (Web::built_server_address().isEmpty())
        return std::make_unique<Stand_In_Web>(open_url);
    return std::make_unique<Network_Web>(Network_Web::Settings{}, open_url);
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    Speaker speaker;
    Device_Camera camera;
    Device_Microphone microphone;
    Device_Sample_Output output;
    Picture_Folder pictures;
    const std::unique_ptr<Web> web = make_web();
    Velbrim_Ulvo velbrim({.device = {},
                          .locations = Files::Locations::standard(),
                          .sound_output = speaker,
                          .web = *web,
                          .media = {&camera, &microphone, &output, &pictures}});
    Main_Window window;
    window.show();
    return QApplication::exec();
}
