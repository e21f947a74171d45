// A photo note: a marker that holds a picture. A press shows a tenth-size icon above it, a double tap opens the
// picture full screen. The drawing file carries the icon; the full picture lives in a media file of its own.
#pragma once

#include "Data/elements/Symbol.h"
#include "Platform/display/Bitmap.h"
#include "Platform/display/Sprite_Sheet.h"

class Photo : public Symbol {
public:
    /// What a blank icon stands in for, when the stored one cannot be read.
    static constexpr QSize BLANK_ICON{32, 24};

    using Symbol::Symbol;

    /// `content` is the camera's picture, or with `loaded_from_file` the icon read from a drawing file.
    void init_photo(const QImage& content, bool loaded_from_file);

    void paint() override;
    void redraw_hit_area() override;
    void show_icon(bool shown) { icon.set_visible(shown); }
    qsizetype icon_pixels() const override { return qsizetype(icon_bm.width()) * icon_bm.height(); }
    Cost held_cost() const override;

    QJsonObject record() const override;
    bool has_unsaved_media() const override { return !from_file && photo_file_name.isNull(); }
    /// Writes the full picture once, on the first record write that needs it. False if it could not be written.
    bool store_media() override;

    /// `damaged`: there, but it cannot be read as a picture; `refused`: too large to hold, which it has said.
    enum class Original { loaded, missing, damaged, refused };
    /// Reads the full picture back from the media file, in place of the icon.
    Original load_original();

    QImage picture;          ///< the full picture, or the icon read from a file
    QImage icon_bm;          ///< opaque, a tenth of the picture in each direction
    bool from_file = false;  ///< holds only the icon that a drawing file carried
    QString photo_file_name; ///< null until the picture is stored
    QString orientation;
    bool is_saved_to_camera_roll = false;
    Bitmap icon;

protected:
    void type_init() override;

private:
    Sprite camera_mark_{{672, 64, 32, 32}};
};

/// The name of a new media file: the element's name, "_" and a random number from 0 to 1.
QString media_file_name(const QString& element_name);
