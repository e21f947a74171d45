#include "Platform/media/Deflate.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int RAW = -MAX_WBITS; // negative window bits: no header, no trailer
constexpr qsizetype CHUNK = 64 * 1024;

/// The signature, then the IHDR chunk: length, type, width, height, 5 bytes of depth and kind, and its CRC.
constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
constexpr qsizetype PNG_HEADER = 8 + 8 + 13 + 4;

/// One raw stream, inflated a piece at a time, so that its first bytes can be judged before the rest is made.
class Inflater {
public:
    explicit Inflater(QByteArrayView bytes) {
        ready_ = inflateInit2(&stream_, RAW) == Z_OK;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
    }
    ~Inflater() {
        if (ready_)
            inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// Inflates until `out` holds at least `size` bytes, the stream ends or it is found damaged.
    void fill_to(qsizetype size) {
        while (ready_ && status_ == Z_OK && out.size() < size) {
            const qsizetype used = out.size();
            const qsizetype step = std::min(CHUNK, size - used);
            out.resize(used + step);
            stream_.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            stream_.avail_out = static_cast<uInt>(step);
            status_ = ::inflate(&stream_, Z_NO_FLUSH);
            out.resize(used + step - stream_.avail_out);
            // Input that ends before the stream does leaves zlib wanting more; nothing will come.
            if (status_ == Z_BUF_ERROR || (status_ == Z_OK && stream_.avail_in == 0 && stream_.avail_out != 0))
                status_ = Z_DATA_ERROR;
        }
    }
    bool ended() const { return status_ == Z_STREAM_END; }

    QByteArray out;

private:
    z_stream stream_{};
    bool ready_ = false;
    int status_ = Z_OK;
};

/// Whether no chunk of `png` claims more bytes than follow its header. libpng allocates what a chunk claims before it
/// reads a byte of it, so a text chunk of a few hundred bytes that claims 2 GB would take 2 GB.
bool chunks_within(QByteArrayView png) {
    for (qsizetype at = 8; png.size() - at >= 12;) { // past the signature; a length, a type and a CRC at the least
        const quint32 length = qFromBigEndian<quint32>(png.data() + at);
        if (length > quint64(png.size() - at - 12))
            return false;
        if (png.sliced(at + 4, 4) == "IEND")
            break;
        at += 12 + qsizetype(length);
    }
    return true;
}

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
    return inflate_within(bytes, limit).bytes;
}

Deflate::Inflated Deflate::inflate_within(QByteArrayView bytes, qsizetype limit) {
    Inflater inflater(bytes);
    inflater.fill_to(limit + 1);
    if (inflater.out.size() > limit)
        return {.bytes = {}, .too_long = true};
    if (!inflater.ended())
        return {};
    return {std::move(inflater.out)};
}

Deflate::Inflated_Png Deflate::inflate_png(QByteArrayView bytes, qsizetype most_pixels) {
    Inflater inflater(bytes);
    inflater.fill_to(PNG_HEADER);
    const QSize size = png_size(inflater.out);
    if (!size.isValid() || qint64(size.width()) * size.height() > std::min(most_pixels, PICTURE_PIXELS))
        return {size, {}};
    const qsizetype limit = png_bound(size);
    inflater.fill_to(limit + 1);
    if (!inflater.ended() || inflater.out.size() > limit)
        return {size, {}};
    return {size, std::move(inflater.out)};
}

QSize png_size(QByteArrayView png) {
    if (png.size() < PNG_HEADER || !png.startsWith(QByteArrayView(PNG_SIGNATURE, sizeof PNG_SIGNATURE - 1)))
        return {};
    const quint32 width = qFromBigEndian<quint32>(png.data() + 16), height = qFromBigEndian<quint32>(png.data() + 20);
    // The format allows up to 2^31 - 1 each way; a QSize holds as much.
    if (width == 0 || height == 0 || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return {};
    return QSize(int(width), int(height));
}

qsizetype png_bound(QSize size) {
    // The deepest kind, 16-bit RGBA, takes 8 bytes a pixel; each row starts with a filter byte, and interlacing
    // splits the picture into 7 passes, each row of a pass with one of its own: 8 bytes more a row covers both.
    const qint64 rows = qint64(size.height()) * (8 * qint64(size.width()) + 8);
    // Stored DEFLATE blocks add 5 bytes to each 64 KiB, and IDAT chunks 12 bytes to each, which encoders cut at
    // 8 KiB or more: a 256th more covers both. The rest is the header, IEND and such small chunks as a palette, text,
    // gamma, or an ordinary colour profile.
    constexpr qint64 OTHER_CHUNKS = 64 * 1024;
    return rows + rows / 256 + OTHER_CHUNKS;
}

QImage decode_png(const QByteArray& png) {
    if (!png_size(png).isValid() || !chunks_within(png))
        return {};
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(static_cast<int>(MEDIA_LIMIT / (1024 * 1024)));
    return reader.read();
}

QImage decode_picture(const QByteArray& bytes) {
    if (png_size(bytes).isValid() && !chunks_within(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(static_cast<int>(MEDIA_LIMIT / (1024 * 1024)));
    return reader.read();
}

QByteArray encode_picture(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? bytes : QByteArray();
}
