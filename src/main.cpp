#include "Platform/Main_Window.h"
#include "Platform/sound/Speaker.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    Speaker speaker;
    Velbrim_Ulvo velbrim({.device = {}, .locations = Files::Locations::standard(), .sound_output = speaker});
    Main_Window window;
    window.show();
    return QApplication::exec();
}
