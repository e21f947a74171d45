#include "Actions/Take_Photo.h"

#include "Data/App.h"
#include "Data/Undo_Records.h"
#include "Data/elements/Photo.h"
#include "Platform/Numbers.h"
#include "Platform/media/Media_Devices.h"

QPoint under_screen_centre() {
    return cut(Drawing::current_drawing->from_stage(app().root.to_stage(prefs().screen_centre())));
}

void Take_Photo::take(QPoint at) {
    Camera* camera = media().camera;
    if (!camera || !camera->present())
        return app().note.emit("Camera not found");
    camera->capture([at](const Captured& captured) {
        using enum Captured::Outcome;
        if (captured.outcome == failed || (captured.outcome == taken && captured.picture.isNull()))
            return app().note.emit("Camera Error : " + (captured.error.isEmpty()
                                                            ? QString("the picture could not be read")
                                                            : captured.error));
        if (captured.outcome != taken)
            return;
        Drawing& drawing = *Drawing::current_drawing;
        auto& photo = drawing.add<Photo>(at, at + QPoint(20, 0));
        photo.init_photo(captured.picture, false);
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
    auto& bitmap = *placed_.emplace_back(&drawing, std::make_unique<Bitmap>(picture)).second;
    bitmap.mouse_enabled = false;
    const double width = prefs().PAGE_WIDTH, height = prefs().PAGE_HEIGHT;
    bitmap.set_scale(width / picture.width());
    bitmap.set_position({-width / 2, -height / 2});
    drawing.add_child_at_bottom(bitmap);
}
