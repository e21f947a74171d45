/*
 * Makes the application, the program and then the window, which go in reverse order once the event
 * loop ends.
 */
#include "Desktop_Program.h"
#include "Platform/Main_Window.h"

#include <QApplication>
#include <QDesktopServices>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const Desktop_Program program([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    Main_Window window;
    window.show();
    return QApplication::exec();
}
