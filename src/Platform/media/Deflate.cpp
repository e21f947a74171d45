#include "Platform/media/Deflate.h"

#include <QBuffer>
#include <QImageReader>

#include <zlib.h>

namespace {
constexpr int RAW = -MAX_WBITS; // negative window bits: no header, no trailer
constexpr qsizetype CHUNK = 64 * 1024;
} // namespace

QByteArray Deflate::compress(QByteArrayView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RAW, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype used = out.size();
        out.resize(used + CHUNK);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = CHUNK;
        status = deflate(&stream, Z_FINISH);
        out.resize(used + CHUNK - stream.avail_out);
    }
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

std::optional<QByteArray> Deflate::inflate(QByteArrayView bytes, qsizetype limit) {
    z_stream stream{};
    if (inflateInit2(&stream, RAW) != Z_OK)
        return {};
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK && out.size() <= limit) {
        const qsizetype used = out.size();
        out.resize(used + CHUNK);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = CHUNK;
        status = ::inflate(&stream, Z_NO_FLUSH);
        out.resize(used + CHUNK - stream.avail_out);
        // Input that ends before the stream does leaves zlib wanting more; nothing will come.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || out.size() > limit)
        return {};
    return out;
}

QImage decode_picture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(MEDIA_LIMIT / (1024 * 1024)));
    return reader.read();
}

QSize picture_size(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

QByteArray encode_picture(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? bytes : QByteArray();
}
