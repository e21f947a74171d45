/*
 * Turns pictures from the device into parts of the current drawing. A camera picture is shrunk to
 * the pixel limit, checked against the room left for icons, and becomes a photo element with an
 * undo record; a library picture becomes a bitmap at the bottom, with none. Both arrive through
 * callbacks, so they go to the drawing that is current on delivery.
 */
#include "Actions/Take_Photo.h"

#include "Actions/Record_Reader.h"
#include "Data/App.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Photo.h"
#include "Platform/Numbers.h"
#include "Platform/media/Deflate.h"
#include "Platform/media/Media_Devices.h"

namespace {

/// No larger than LOAD ORIGINAL reads back.
QImage within_picture_limit(const QImage& picture) {
    // Multiplied as double, since the product of two int sides can overflow an int.
    const double pixels = double(picture.width()) * picture.height();
    if (pixels <= PICTURE_PIXELS)
        return picture;
    // The limit is on area, so each side shrinks by the root of the ratio: at four times the
    // limit, both sides are halved.
    const double shrink = std::sqrt(PICTURE_PIXELS / pixels);
    return picture.scaled(cut(picture.width() * shrink), cut(picture.height() * shrink), Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

/// Whether a file of the drawing would still open with one more icon of a tenth of `picture` each way.
bool has_room_for_icon(const Drawing& drawing, const QImage& picture) {
    // A picture of 4000 by 3000 counts as 400 by 300, which is 120000 pixels; photos already there
    // count with their icons' real sizes.
    qsizetype pixels = qsizetype(cut(picture.width() / 10.0)) * cut(picture.height() / 10.0);
    for (const Line* line : drawing.lines)
        if (const auto* photo = dynamic_cast<const Photo*>(line))
            pixels += qsizetype(photo->icon_bm.width()) * photo->icon_bm.height();
    return pixels <= File_Limits::ICON_PIXELS;
}

} // namespace

QPoint under_screen_centre() {
    return cut(Drawing::current_drawing->from_stage(app().root.to_stage(prefs().screen_centre())));
}

void Take_Photo::take(QPoint at) {
    Camera* camera = media().camera;
    if (!camera || !camera->present())
        return app().note.emit("Camera not found");
    camera->capture([at](const Captured& captured) {
        using enum Captured::Outcome;
        // A picture reported as taken but null is an error too. Cancelling passes this test and
        // ends silently at the next one.
        if (captured.outcome == failed || (captured.outcome == taken && captured.picture.isNull()))
            return app().note.emit("Camera Error : " + (captured.error.isEmpty()
                                                            ? QString("the picture could not be read")
                                                            : captured.error));
        if (captured.outcome != taken)
            return;
        Drawing& drawing = *Drawing::current_drawing;
        const QImage picture = within_picture_limit(captured.picture);
        if (!has_room_for_icon(drawing, picture))
            return app().note.emit("The drawing holds as many photos as its file can.");
        auto& photo = drawing.add<Photo>(at, at + QPoint(20, 0));
        photo.init_photo(picture, false);
        drawing.undo.add_command(Records::Made{Undo::TAKE_PHOTO, &photo});
    });
}

Image_Selector::Image_Selector() {
    on_closing_ = open_drawings().closing.connect(
        [this](Drawing& drawing) { std::erase_if(placed_, [&](const auto& each) { return each.first == &drawing; }); });
}

void Image_Selector::show_images() {
    Picture_Library* library = media().pictures;
    if (!library)
        return app().note.emit("Camera roll not supported on this device.");
    library->browse([this](std::optional<QImage> picture) {
        if (picture && !picture->isNull())
            place(*picture);
    });
}

void Image_Selector::place(const QImage& picture) {
    Drawing& drawing = *Drawing::current_drawing;
    // The drawing is given the bitmap by reference, so it lives behind a unique_ptr: its address
    // holds when the vector grows.
    auto& bitmap = *placed_.emplace_back(&drawing, std::make_unique<Bitmap>(picture)).second;
    bitmap.mouse_enabled = false;
    const double width = prefs().PAGE_WIDTH, height = prefs().PAGE_HEIGHT;
    // Only the width is fitted to the page, so a picture of other proportions ends above or below
    // the page's lower edge.
    bitmap.set_scale(width / picture.width());
    bitmap.set_position({-width / 2, -height / 2});
    drawing.add_child_at_bottom(bitmap);
}
