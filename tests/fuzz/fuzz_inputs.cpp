// One fuzz target for every kind of input that comes from outside. The first byte of an input chooses its reader ("d" a
// drawing, "s" a symbol, "p" a photo's media file, "a" a recording's, "i" a photo's icon, "f" the server's file list;
// any other byte the row it comes to modulo their number), and the rest is what that reader is given, so a new kind of
// input needs a row in `readers` and seeds that begin with its byte. Each reader goes the way of the program: through
// the file, the reader and the model, and then the model is written, read again and painted.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     mkdir -p corpus && cp tests/fuzz/seeds/* corpus/ && build-fuzz/velbrim_fuzz -max_total_time=600 corpus
#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Actions/Symbol_Prototype.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Audio.h"
#include "Data/elements/Photo.h"
#include "Interface/Shelf.h"
#include "Interface/manager/Load_File_Prefs.h"
#include "Platform/Clock.h"
#include "Platform/network/Web.h"
#include "Velbrim_Ulvo.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

struct Silent : Sound_Output {
    void play(const Clip&) override {}
};

/// Plays nothing, but keeps the latest sound for the reader to pull.
struct Pulled_Samples : Sample_Output {
    struct Held : Channel {
        double left_peak() const override { return 0; }
    };
    std::unique_ptr<Channel> play(Source from, int frames, std::function<void()> done) override {
        source = std::move(from), block = frames, complete = std::move(done);
        return std::make_unique<Held>();
    }
    Source source;
    int block = 0;
    std::function<void()> complete;
};

/// Answers the listing of the server's files with `listing`, in a later event as the server does, and fails the rest.
struct Listing_Web : Web {
    void send(const Web_Request& request, Web_Reply reply) override {
        Clock::clock->defer([this, request, reply = std::move(reply)] {
            if (request.path == "/uploads/get_files_1.8.4.php" && reply.completed)
                reply.completed(listing);
            else if (reply.transport_failure)
                reply.transport_failure();
        });
    }
    void open_page(const QString&) override {}
    void open_store_page() override {}
    void drop_replies() override {}
    QByteArray listing;
};

Pulled_Samples* samples = nullptr;
Listing_Web* web = nullptr;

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
    if (!Files::files->write(Folder::documents, "input.velbrim", text))
        std::abort();
    if (!load_drawing("input.velbrim")) {
        // Only a file beyond the limits may stay closed.
        if (!read_records(text).too_large)
            std::abort();
        Clock::clock->end_event();
        return;
    }
    Clock::clock->end_event();
    expect_rereadable();
    paint();
    open_drawings().delete_drawing(*Drawing::current_drawing);
    Clock::clock->end_event();
}

void read_symbol(const QByteArray& text) {
    if (!Files::files->write(Folder::documents, "input.velsym", text))
        std::abort();
    Load_Refusals refusals;
    if (const auto symbol = Symbol_Prototype::load("input.velsym", refusals)) {
        symbol->place({});
        Clock::clock->end_event();
        expect_rereadable();
        paint();
    }
    open_drawings().clear_drawing(*Drawing::current_drawing);
    Clock::clock->end_event();
}

constexpr auto GLOBALS = R"({"drawing_globals":true,"grid_size":25,"pause_time":600,"pixels_per_unit":100,)"
                         R"("scale":2,"scaleX":0.5,"units":2,"x":512,"y":384})";

/// Opens `drawing`, a drawing of one note whose media file is "media", with `media` in that file; answers the note.
template <class T>
T& open_note(const QByteArray& drawing, const QByteArray& media) {
    if (!Files::files->write(Folder::storage, "media", media) ||
        !Files::files->write(Folder::documents, "input.velbrim", drawing) || !load_drawing("input.velbrim"))
        std::abort();
    Clock::clock->end_event();
    const auto& lines = Drawing::current_drawing->lines;
    T* const note = lines.size() == 1 ? dynamic_cast<T*>(lines.front()) : nullptr;
    if (!note)
        std::abort();
    return *note;
}

/// A drawing of one photo note whose icon is `icon`, as a drawing file writes it, and whose media file is "media".
QByteArray photo_drawing(const QByteArray& icon) {
    QByteArray numbers;
    for (const char byte : icon)
        numbers += (numbers.isEmpty() ? "" : ",") + QByteArray::number(static_cast<signed char>(byte));
    return GLOBALS +
           QByteArray(R"({"name":"Photo_1","type":256,"drawing_name":"input","orientation":"",)"
                      R"("s_x":0,"s_y":0,"e_x":102,"e_y":0,"is_saved_to_camera_roll":false,)"
                      R"("label_status":1,"locked":false,"photo_file_name":"media","icon_arr":[)") +
           numbers + "]}";
}

void read_icon(const QByteArray& icon) {
    read_drawing(photo_drawing(icon));
}

/// As LOAD ORIGINAL reads it.
void read_photo_media(const QByteArray& bytes) {
    Photo& photo = open_note<Photo>(photo_drawing({}), bytes);
    photo.load_original();
    photo.show_icon(true);
    paint();
    open_drawings().delete_drawing(*Drawing::current_drawing);
    Clock::clock->end_event();
}

/// As the first double tap on the note plays it, to the end.
void read_recording(const QByteArray& bytes) {
    const QByteArray note = GLOBALS + QByteArray(R"({"name":"Audio_1","type":2048,"drawing_name":"input","s_x":0,)"
                                                 R"("s_y":0,"e_x":102,"e_y":0,"label_status":1,"locked":false,)"
                                                 R"("audio_file_name":"media"})");
    Audio& audio = open_note<Audio>(note, bytes);
    audio.toggle_playing();
    if (audio.is_playing()) {
        std::vector<float> frames(2 * std::size_t(samples->block));
        while (samples->source(frames) > 0) {
        }
        std::exchange(samples->complete, {})();
        if (audio.is_playing())
            std::abort();
    }
    Clock::clock->end_event();
    open_drawings().delete_drawing(*Drawing::current_drawing);
    Clock::clock->end_event();
}

/// The server's reply to the listing, shown as the file screen's rows.
void read_file_list(const QByteArray& reply) {
    web->listing = reply;
    Load_File_Prefs& screen = *Load_File_Prefs::load_file_prefs;
    screen.show();
    Remote_File_Operations().get_files([&screen](const QStringList& names) { screen.filename_container.list(names); });
    Clock::clock->end_event();
    paint();
    Shelf::shelf->toolbar_wanted.emit();
    Clock::clock->end_event();
}

struct Reader {
    char first_byte;
    void (*read)(const QByteArray& rest);
};
constexpr Reader readers[] = {{'d', read_drawing},   {'s', read_symbol}, {'p', read_photo_media},
                              {'a', read_recording}, {'i', read_icon},   {'f', read_file_list}};

} // namespace

/// The font library keeps its caches to the end, and the run is never torn down; neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// Each allocation keeps where it was made two frames deep: the call to the allocator and what called it. Qt and the
/// system libraries keep no frame pointers, so a deeper stack walked through them reads stale words of the stack,
/// new at nearly every call, and ASan holds every stack it has seen for good: 300 MB in the first 60,000 inputs. Run a
/// finding again with ASAN_OPTIONS=malloc_context_size=30 for whole stacks.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=2";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends the process from within, after Qt's own statics have gone.
    static auto* application = new QApplication(*argc, *argv);
    static auto* folder = new QTemporaryDir;
    static auto* silent = new Silent;
    samples = new Pulled_Samples;
    web = new Listing_Web;
    static auto* velbrim =
        new Velbrim_Ulvo({.device = {},
                          .locations = {folder->filePath("d"), folder->filePath("s"), folder->filePath("p")},
                          .sound_output = *silent,
                          .web = *web,
                          .media = {.output = samples}});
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
    const auto chosen = std::ranges::find(readers, char(data[0]), &Reader::first_byte);
    (chosen != std::end(readers) ? *chosen : readers[data[0] % std::size(readers)]).read(input);
    return 0;
}
