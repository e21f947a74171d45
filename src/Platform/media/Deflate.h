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

namespace Deflate {

QByteArray compress(QByteArrayView bytes);
/// None for a damaged stream, and for one that would inflate beyond `limit` bytes.
std::optional<QByteArray> inflate(QByteArrayView bytes, qsizetype limit = MEDIA_LIMIT);

} // namespace Deflate

/// A null image for bytes that are no picture, or a picture too large to hold.
QImage decode_picture(const QByteArray& bytes);
/// The size that decoding would give, read from the picture's header alone; invalid for bytes that are no picture.
QSize picture_size(const QByteArray& bytes);
/// PNG.
QByteArray encode_picture(const QImage& picture);
