#include "Platform/Main_Window.h"
#include "Platform/media/Device_Media.h"
#include "Platform/sound/Speaker.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>

namespace {

/// Stands in for the server until the program can reach it: every request fails, a moment later, as without a
/// connection.
class Offline_Web : public Web {
public:
    void send(const Web_Request&, Web_Reply reply) override {
        if (reply.transport_failure)
            Clock::clock->defer(std::move(reply.transport_failure));
    }
    void open_page(const QString&) override {}
    void open_store_page() override {}
};

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    Speaker speaker;
    Device_Camera camera;
    Device_Microphone microphone;
    Device_Sample_Output output;
    Picture_Folder pictures;
    Offline_Web web;
    Velbrim_Ulvo velbrim({.device = {},
                          .locations = Files::Locations::standard(),
                          .sound_output = speaker,
                          .web = web,
                          .media = {&camera, &microphone, &output, &pictures}});
    Main_Window window;
    window.show();
    return QApplication::exec();
}
