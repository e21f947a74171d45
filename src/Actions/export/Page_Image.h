// Pictures of the page: for the upload as PNG and PDF, and for the picture library. Each is rendered from the
// drawing's own coordinates, so the view's pan and zoom play no part.
#pragma once

#include <QByteArray>
#include <QImage>

class Drawing;

namespace Page_Image {

/// The page at one pixel to the drawing unit, as it stands now: scheme and canvas are the caller's to set.
QImage page(const Drawing& drawing);
/// The PDF's picture: the standard sheet at one pixel to the unit, the large one at half that, so that the whole
/// page lies on a 2048 x 1536 sheet. Photo notes in it are not smoothed.
QImage pdf_page(const Drawing& drawing);
/// For the picture library: the page on the background darkened by 0x333333, at half size on a standard iPad.
QImage library_picture(const Drawing& drawing);

/// Each gives no bytes if the picture could not be encoded.
QByteArray png(const QImage& image);
/// One page of 2048 x 1536 points holding the picture without loss, at one point to the pixel from the top left.
QByteArray pdf(const QImage& image);

} // namespace Page_Image
