// Raw DEFLATE streams (no zlib or gzip wrapper), as photo icons and media files hold them, and the bounded
// decoding of pictures. Both keep a small hostile input from taking more than `MEDIA_LIMIT` of memory each.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

constexpr qsizetype MEDIA_LIMIT = 256 * 1024 * 1024; ///< bytes: a picture of 64 million pixels
/// Bytes of a media file worth reading: a stream that inflates to `MEDIA_LIMIT` is never longer, for even a stored
/// block adds only 5 bytes to each 64 KiB.
constexpr qsizetype MEDIA_FILE_LIMIT = MEDIA_LIMIT + MEDIA_LIMIT / 1024;
/// Pixels of the largest picture that decodes within `MEDIA_LIMIT`, at 4 bytes a pixel.
constexpr qsizetype PICTURE_PIXELS = MEDIA_LIMIT / 4;

namespace Deflate {

QByteArray compress(QByteArrayView bytes);
/// None for a damaged stream, and for one that would inflate beyond `limit` bytes.
std::optional<QByteArray> inflate(QByteArrayView bytes, qsizetype limit = MEDIA_LIMIT);
struct Inflated {
    std::optional<QByteArray> bytes;
    bool too_long = false; ///< why there are none: it would inflate beyond the limit, and may be whole for all that
};
/// As `inflate`, saying which of the two it was.
Inflated inflate_within(QByteArrayView bytes, qsizetype limit);
struct Inflated_Png {
    QSize size;                      ///< as the header says; invalid when the bytes do not begin as a PNG
    std::optional<QByteArray> bytes; ///< the whole file, none unless it is within the bounds
};
/// The PNG file that `bytes` inflate to, with no file unless it is of at most `most_pixels` pixels and inflates to
/// no more than such a PNG can need. Inflating stops once the header is judged, and as soon as that bound is passed.
Inflated_Png inflate_png(QByteArrayView bytes, qsizetype most_pixels);

} // namespace Deflate

/// The size that a PNG's header gives; invalid for bytes that do not begin as a PNG.
QSize png_size(QByteArrayView png);
/// The most bytes that a PNG of `size` pixels can take, for at most `PICTURE_PIXELS` of them.
qsizetype png_bound(QSize size);
/// A null image for bytes that are no PNG, a picture too large to hold, or one with a chunk that claims more bytes
/// than the file holds. Other formats are never tried.
QImage decode_png(const QByteArray& png);
/// A picture of any format that Qt reads, as a file chosen from elsewhere may hold. Null as for `decode_png`.
QImage decode_picture(const QByteArray& bytes);
/// PNG.
QByteArray encode_picture(const QImage& picture);
