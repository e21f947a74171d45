// Takes a photo note with the camera, and places pictures from the picture library behind the drawing.
#pragma once

#include "Data/Open_Drawings.h"
#include "Platform/display/Bitmap.h"

class Take_Photo {
public:
    static inline Take_Photo* take_photo = nullptr;

    /// Places a photo note at `at`, in drawing units, once the camera delivers. Cancelling places nothing.
    void take(QPoint at);

private:
    Handle<Take_Photo> handle_{take_photo, this};
};

/// The point of the current drawing under the middle of the screen, in whole drawing units, at any root scale.
QPoint under_screen_centre();

/// Reached by no control.
class Image_Selector {
public:
    static inline Image_Selector* image_selector = nullptr;

    Image_Selector();

    /// Lets the user pick a picture, and lays it over the page of the current drawing, under every element.
    void show_images();

private:
    void place(const QImage& picture);

    Handle<Image_Selector> handle_{image_selector, this};
    std::vector<std::pair<Drawing*, std::unique_ptr<Bitmap>>> placed_;
    Connection on_closing_;
};
