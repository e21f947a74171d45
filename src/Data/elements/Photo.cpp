/*
 * Shows a photo as a camera marker with a small icon, and keeps the full picture in a compressed
 * file of its own. init_photo takes a picture in and derives the icon from it. record embeds only
 * the icon, and names the picture's file once store_media has written it. load_original reads that
 * file back and passes the picture through init_photo again.
 */
#include "Data/elements/Photo.h"

#include "Data/Open_Drawings.h"
#include "Platform/Files.h"
#include "Platform/Numbers.h"
#include "Platform/media/Deflate.h"

#include <QRandomGenerator>

namespace {

constexpr QRectF MARKER(0, 0, 40, 28);

QImage on_white(const QImage& content, QSize size) {
    // A side of 0 is raised to 1, since a QImage without width or height is null and cannot be
    // painted on. The format has no alpha, so transparent parts come out white.
    QImage image(size.expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect({0, 0}, size), content);
    return image;
}

} // namespace

QString media_file_name(const QString& element_name) {
    QString name = element_name + '_' + number_text(QRandomGenerator::global()->generateDouble());
    // A name read from a file may hold anything; the media file stays in its folder.
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    return name;
}

void Photo::type_init() {
    s_width = 102;
    s->can_merge = false;
    s->turn_off();
    e->turn_off();
    // The marker's hit shape, beneath them, takes the pointer.
    camera_mark_.mouse_enabled = icon.mouse_enabled = false;
    camera_mark_.set_position({5, -2});
    drawing.add_child(camera_mark_);
    icon.set_visible(false);
    drawing.add_child(icon);
    set_identity(Element_Type::PHOTO, numbered("Photo_"));
}

void Photo::init_photo(const QImage& content, bool loaded_from_file) {
    picture = content;
    from_file = loaded_from_file;
    // A picture of 4000 by 3000 gets an icon of 400 by 300. An icon read back from a record has to
    // come in with loaded_from_file set, or it would shrink tenfold again.
    const QSize tenth(cut(picture.width() / 10.0), cut(picture.height() / 10.0));
    icon_bm = on_white(picture, from_file ? picture.size() : tenth);
    icon.set_image(icon_bm);
    // Centres the icon on x = 20, the middle of the marker, with its lower edge at -10: an icon of
    // 400 by 300 goes to (-180, -310).
    icon.set_position({-icon_bm.width() / 2.0 + 20, -icon_bm.height() - 10.0});
    s_width = 102;
    draw();
}

void Photo::paint() {
    paint_marker(MARKER);
}

void Photo::redraw_hit_area() {
    redraw_marker_hit_area(MARKER);
}

QJsonObject Photo::record() const {
    QJsonArray icon_bytes;
    // Bytes are written as signed numbers, so 200 becomes -56.
    for (const char byte : Deflate::compress(encode_picture(icon_bm)))
        icon_bytes.append(static_cast<signed char>(byte));
    QJsonObject record{{"name", name},
                       {"type", static_cast<int>(type)},
                       {"drawing_name", document.name},
                       {"orientation", orientation},
                       {"s_x", s->x()},
                       {"s_y", s->y()},
                       {"e_x", e->x()},
                       {"e_y", e->y()},
                       {"is_saved_to_camera_roll", is_saved_to_camera_roll},
                       {"label_status", static_cast<int>(label_status)},
                       {"locked", is_locked},
                       {"icon_arr", icon_bytes}};
    if (!photo_file_name.isNull())
        record["photo_file_name"] = photo_file_name;
    return record;
}

bool Photo::store_media() {
    if (!has_unsaved_media())
        return true;
    const QString file_name = media_file_name(name);
    const QByteArray png = encode_picture(picture);
    if (png.isEmpty() || !Files::files->write(Folder::storage, file_name, Deflate::compress(png)))
        return false;
    // Set only after the write succeeded, so that a failed one leaves no name in the record for a
    // file that was not written.
    photo_file_name = file_name;
    return true;
}

Photo::Original Photo::load_original() {
    const auto bytes = Files::files->read(Folder::storage, photo_file_name, MEDIA_FILE_LIMIT);
    // A file that cannot be read although its name is taken counts as damaged, not as missing.
    if (!bytes)
        return Files::files->taken(Folder::storage, photo_file_name) ? Original::damaged : Original::missing;
    const auto [size, png] = Deflate::inflate_png(*bytes, PICTURE_PIXELS);
    // Held in full, and a tenth of it in each direction as the icon that the file will carry.
    const qsizetype pixels = qsizetype(size.width()) * size.height();
    // Asked before decoding, so a refused picture is never unpacked into pixels. One of 4000 by
    // 3000 asks for 120,000 pixels in the file and 12,120,000 in memory.
    if (png && open_drawings().refuse_growth(document, {.pixels = pixels / 100}, {.pixels = pixels + pixels / 100}))
        return Original::refused;
    const QImage full = png ? decode_png(*png) : QImage();
    if (full.isNull())
        return Original::damaged;
    init_photo(full, false);
    return Original::loaded;
}

Cost Photo::held_cost() const {
    // Before set-up there are no end points, and file_cost may write the record, which reads them.
    if (!s)
        return {};
    Cost cost = file_cost();
    cost.pixels += qsizetype(picture.width()) * picture.height();
    return cost;
}
