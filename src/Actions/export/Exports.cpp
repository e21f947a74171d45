#include "Actions/export/Exports.h"

#include "Actions/Drawing_Files.h"
#include "Actions/Remote_File_Operations.h"
#include "Actions/Repaint.h"
#include "Actions/export/Export_DXF.h"
#include "Actions/export/Page_Image.h"
#include "Actions/export/URLRequestWrapper.h"
#include "Data/App.h"
#include "Data/Open_Drawings.h"
#include "Data/Sounds.h"
#include "Platform/Files.h"
#include "Platform/display/Stage.h"

#include <QStringDecoder>

namespace {

const char* format_name(Export_Format format) {
    return format == Export_Format::PNG ? "PNG" : format == Export_Format::PDF ? "PDF" : "DXF";
}

QString extension(Export_Format format) {
    return '.' + QString(format_name(format)).toLower();
}

/// For as long as it lives, every drawing shows the light scheme; then the scheme that was on comes back.
class Light_Scheme {
public:
    Light_Scheme() : was_dark_(prefs().BACKGROUND_IS_DARK) {
        if (was_dark_)
            Repaint::repaint(false);
    }
    ~Light_Scheme() {
        if (was_dark_)
            Repaint::repaint(true);
    }
    Light_Scheme(const Light_Scheme&) = delete;
    Light_Scheme& operator=(const Light_Scheme&) = delete;

private:
    bool was_dark_;
};

/// For as long as it lives, the drawing's canvas is a white page without frame or origin cross.
class White_Page {
public:
    explicit White_Page(Drawing& drawing) : drawing_(drawing) {
        const double w = prefs().PAGE_WIDTH, h = prefs().PAGE_HEIGHT;
        drawing.graphics.clear();
        drawing.graphics.fill(Shapes::rect({-w / 2, -h / 2, w, h}), {.color = 0xFFFFFF});
    }
    ~White_Page() { drawing_.draw_page_edges(); }
    White_Page(const White_Page&) = delete;
    White_Page& operator=(const White_Page&) = delete;

private:
    Drawing& drawing_;
};

/// No more of a reply than this goes back in its statistics line, in UTF-8 bytes.
constexpr qsizetype REPLY_LINE_BYTES = 256;

/// The start of the reply as text, cut at a whole character.
QString reply_line(const QByteArray& body) {
    // A decoder that keeps state holds back a character that the cut has split.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(body.left(REPLY_LINE_BYTES));
}

/// A name for the picture that no earlier picture of the drawing has taken.
QString picture_name(const Drawing& drawing) {
    QString base = drawing.name;
    if (base.endsWith(Drawing::EXTENSION))
        base.chop(QString(Drawing::EXTENSION).size());
    QString name = base + ".png";
    for (int n = 2; Files::files->exists(Folder::pictures, name); ++n)
        name = QString("%1_%2.png").arg(base).arg(n);
    return name;
}

} // namespace

Exports::Exports() {
    next_tick_.complete.listen([this] { std::exchange(waiting_, nullptr)(); });
}

void Exports::export_drawing(const QString& email) {
    after_notice([this, email] {
        // The file is written first, whatever becomes of the upload. If it cannot be, its message stays and nothing
        // goes out, so that the user does not take the drawing for saved.
        if (!quick_save(*Drawing::current_drawing))
            return;
        switch (prefs().EXPORT_FORMAT) {
        case Export_Format::PNG:
            return send_page(email, Export_Format::PNG);
        case Export_Format::PDF:
            return send_page(email, Export_Format::PDF);
        default:
            return send_dxf(email);
        }
    });
}

void Exports::export_png(const QString& email) {
    after_notice([this, email] { send_page(email, Export_Format::PNG); });
}

void Exports::export_pdf(const QString& email) {
    after_notice([this, email] { send_page(email, Export_Format::PDF); });
}

void Exports::export_dxf(const QString& email) {
    after_notice([this, email] { send_dxf(email); });
}

// The display tree paints only when the event loop runs, and the work keeps it from running: so the notice is
// painted first, and the work waits for a tick of its own.
void Exports::after_notice(std::function<void()> work) {
    app().note.emit("Exporting...");
    Stage::stage->show_now();
    waiting_ = std::move(work);
    next_tick_.restart();
}

void Exports::send_page(const QString& email, Export_Format format) {
    Drawing& drawing = *Drawing::current_drawing;
    QByteArray file;
    {
        // All within this one event, so the screen never shows the light scheme unless it was on.
        const Light_Scheme light;
        const White_Page white(drawing);
        file = format == Export_Format::PNG ? Page_Image::png(Page_Image::page(drawing))
                                            : Page_Image::pdf(Page_Image::pdf_page(drawing));
    }
    if (file.isEmpty())
        return app().note.emit(QString("The drawing could not be made into a %1 file").arg(format_name(format)));
    upload(file, email, format);
}

void Exports::send_dxf(const QString& email) {
    std::optional<QByteArray> file = Export_DXF::file(*Drawing::current_drawing);
    if (!file)
        return app().note.emit("The drawing is too large to export as DXF.");
    upload(std::move(*file), email, Export_Format::DXF);
}

void Exports::save_to_picture_library() {
    if (!Files::files->available(Folder::pictures))
        return app().note.emit("Camera Roll not supported on this device");
    const Drawing& drawing = *Drawing::current_drawing;
    const QByteArray picture = Page_Image::png(Page_Image::library_picture(drawing));
    const bool stored = !picture.isEmpty() && Files::files->write(Folder::pictures, picture_name(drawing), picture);
    app().note.emit(stored ? "Saved drawing as an image to the camera roll" : "Error saving image");
}

const QByteArray& Exports::boundary() {
    if (boundary_.isEmpty())
        boundary_ = URLRequestWrapper::draw_boundary();
    return boundary_;
}

void Exports::upload(QByteArray file, const QString& email, Export_Format format) {
    const URLRequestWrapper wrapper(std::move(file), email + extension(format), format, email, boundary());
    const QString name = format_name(format);
    const std::weak_ptr<int> run = alive_;
    Web_Reply reply;
    reply.completed = [run, name](const QByteArray& body) {
        if (run.expired())
            return;
        play(Sounds::save);
        log_stats(name + "_EXPORT, " + reply_line(body));
        app().note.emit(name + " Export Successful");
    };
    reply.transport_failure = [run] {
        if (!run.expired())
            app().note.emit("IO Error\nCheck your internet connection and try again");
    };
    reply.not_stored = [run, name](const QString& reason) {
        if (!run.expired())
            app().note.emit(QString("The %1 file could not be stored:\n%2").arg(name, reason));
    };
    reply.security_refusal = [run] {
        if (!run.expired())
            app().note.emit("Security Error");
    };
    Web::web->send(wrapper.request(), std::move(reply));
}

void log_stats(const QString& line) {
    Remote_File_Operations::statistics->log_stats(prefs().UID, line);
}
