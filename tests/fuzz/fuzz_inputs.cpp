// One fuzz target for every kind of input that comes from outside. The first byte of an input, modulo the number of
// readers, chooses its reader ("d" a drawing, "s" a symbol), and the rest is what that reader is given, so a new kind
// of input needs a row in `readers` and seeds that begin with its byte. Each reader goes the way of the program:
// through the file, the reader and the model, and then the model is written, read again and painted.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir -p corpus && cp tests/fuzz/seeds/* corpus/ && build-fuzz/velbrim_fuzz -max_total_time=600 corpus
#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Actions/Symbol_Prototype.h"
#include "Data/Open_Drawings.h"
#include "Platform/network/Stand_In_Web.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

struct Silent : Sound_Output {
    void play(const Clip&) override {}
};

/// What the program writes, it must read back whole.
void expect_rereadable() {
    const QString text = drawing_text(*Drawing::current_drawing);
    if (read_records(text.toUtf8()).skipped != 0)
        std::abort();
}

void paint() {
    QImage picture(128, 96, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.scale(0.125, 0.125);
    Stage::stage->paint_area(painter, QRect({}, Stage::stage->size()));
}

void read_drawing(const QByteArray& text) {
    if (!Files::files->write(Folder::documents, "input.velbrim", text) || !load_drawing("input.velbrim"))
        std::abort();
    Clock::clock->end_event();
    expect_rereadable();
    paint();
    open_drawings().delete_drawing(*Drawing::current_drawing);
    Clock::clock->end_event();
}

void read_symbol(const QByteArray& text) {
    if (!Files::files->write(Folder::documents, "input.velsym", text))
        std::abort();
    if (const auto symbol = Symbol_Prototype::load("input.velsym")) {
        symbol->place({});
        Clock::clock->end_event();
        expect_rereadable();
        paint();
    }
    open_drawings().clear_drawing(*Drawing::current_drawing);
    Clock::clock->end_event();
}

/// By the first byte of the input.
constexpr void (*readers[])(const QByteArray&) = {read_drawing, read_symbol};

} // namespace

/// The font library keeps its caches to the end, and the run is never torn down; neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process from within, after Qt's own statics have gone.
    static auto* application = new QApplication(*argc, *argv);
    static auto* folder = new QTemporaryDir;
    static auto* silent = new Silent;
    static auto* web = new Stand_In_Web([](const QUrl&) {});
    static auto* velbrim =
        new Velbrim_Ulvo({.device = {},
                          .locations = {folder->filePath("d"), folder->filePath("s"), folder->filePath("p")},
                          .sound_output = *silent,
                          .web = *web});
    (void)application, (void)velbrim;
    Stage::stage->resize({1024, 768});
    Stage::stage->resize({1024, 768});
    Clock::clock->end_event();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    readers[data[0] % std::size(readers)](input);
    return 0;
}
