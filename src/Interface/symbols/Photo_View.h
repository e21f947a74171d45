// The full-screen view of a photo note, opened by a double tap on it. From there the picture goes to the picture
// library, or a note read from a file loads its full picture in place of the icon.
#pragma once

#include "Data/elements/Photo.h"
#include "Interface/buttons/Plates.h"

class Photo_View : public Node {
public:
    static inline Photo_View* photo_view = nullptr;

    Photo_View();

    bool shown() const { return parent() != nullptr; }
    /// Of the picture as shown, to its own size.
    double fit() const { return fit_; }

    Bitmap picture;
    Done_Button done_button;
    Load_Original_Button load_original_button;
    OK_Button save_image_button{"SAVE IMAGE"};

private:
    void open(Photo& photo);
    void lay_out();
    void close();
    void load_original();
    void save_image();

    Handle<Photo_View> handle_{photo_view, this};
    Photo* photo_ = nullptr; ///< while open
    double fit_ = 1;
    Connections connections_;
};

/// The factor that fits a picture of `size` into 90 % of the screen without enlarging it.
double fit_factor(QSizeF size, QSizeF screen);
