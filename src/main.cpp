#include "Platform/Main_Window.h"
#include "Platform/media/Device_Media.h"
#include "Platform/network/Web.h"
#include "Platform/sound/Speaker.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>
#include <QDesktopServices>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    Speaker speaker;
    Device_Camera camera;
    Device_Microphone microphone;
    Device_Sample_Output output;
    Picture_Folder pictures;
    const std::unique_ptr<Web> web = Web::make_built([](const QUrl& url) { QDesktopServices::openUrl(url); });
    Velbrim_Ulvo velbrim({.device = {},
                          .locations = Files::Locations::standard(),
                          .sound_output = speaker,
                          .web = *web,
                          .media = {&camera, &microphone, &output, &pictures}});
    Main_Window window;
    window.show();
    return QApplication::exec();
}
