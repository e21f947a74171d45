/*
 * Checks that the media codecs give back what was put in and refuse damaged or oversized input, on
 * data built in memory. The deflate tests make raw streams and PNG files, then alter a size, a
 * length or a limit so that this one thing decides the answer. Where a header is altered its
 * checksum is made anew, or the refusal would say nothing about the limit. The converter tests
 * feed ramps, whose value at a given position can be worked out by hand.
 */
#include "Data/Recording.h"
#include "Platform/media/Deflate.h"
#include "Platform/media/Sample_Converter.h"

#include <QBuffer>
#include <QtEndian>
#include <gmock/gmock.h>
#include <zlib.h>

namespace {

TEST(Deflate, RoundTripsRawStreamsAndRefusesDamagedTruncatedOrOversizedOnes) {
    const QByteArray text = QByteArray("floor plan ").repeated(1000);
    const QByteArray packed = Deflate::compress(text);
    ASSERT_LT(packed.size(), text.size() / 10);
    // Raw: no zlib header (whose first byte would be 0x78).
    EXPECT_NE(static_cast<unsigned char>(packed[0]), 0x78);
    EXPECT_EQ(Deflate::inflate(packed), text);
    EXPECT_EQ(Deflate::inflate(Deflate::compress({})), QByteArray());

    EXPECT_FALSE(Deflate::inflate("not deflate at all"));
    EXPECT_FALSE(Deflate::inflate(packed.first(packed.size() / 2)));
    // The limit is inclusive: the text is 11 * 1000 = 11000 bytes, so a limit of 11000 lets it
    // through and 10999 refuses it.
    EXPECT_EQ(Deflate::inflate(packed, text.size()), text);
    EXPECT_FALSE(Deflate::inflate(packed, text.size() - 1));
    // A small bomb: 300 MB of zeros in less than a megabyte and a half stops at the default limit.
    const QByteArray zeros(1024 * 1024, '\0');
    z_stream stream{};
    // Negative window bits make zlib write a raw stream, the form inflate takes; with a zlib
    // header the refusal below could come from the format instead of the size.
    ASSERT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray bomb(2 * 1024 * 1024, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(bomb.data());
    stream.avail_out = uInt(bomb.size());
    constexpr int rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = uInt(zeros.size());
        ASSERT_EQ(deflate(&stream, round == rounds - 1 ? Z_FINISH : Z_NO_FLUSH),
                  round == rounds - 1 ? Z_STREAM_END : Z_OK);
    }
    bomb.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    EXPECT_FALSE(Deflate::inflate(bomb));
}

TEST(Deflate, PicturesDecodeOnlyWithinTheMemoryLimit) {
    QImage small(4, 3, QImage::Format_ARGB32);
    small.fill(qRgba(10, 20, 30, 255));
    const QByteArray png = encode_picture(small);
    EXPECT_EQ(decode_picture(png).convertToFormat(QImage::Format_ARGB32), small);
    EXPECT_TRUE(decode_picture("no picture").isNull());

    // The same file claiming 60000 x 60000 pixels, with a header checksum that holds.
    QByteArray huge = png;
    // In a PNG the width stands at byte 16 and the height at 20, after the 8-byte signature and
    // the chunk's length and type. The checksum at 29 covers the type and 13 bytes of data, hence
    // 17 bytes from 12.
    qToBigEndian<quint32>(60000, huge.data() + 16);
    qToBigEndian<quint32>(60000, huge.data() + 20);
    const auto header = reinterpret_cast<const Bytef*>(huge.constData() + 12);
    qToBigEndian<quint32>(quint32(crc32(0, header, 17)), huge.data() + 29);
    EXPECT_TRUE(decode_picture(huge).isNull());
}

TEST(Deflate, APngInflatesOnlyAsFarAsItsHeaderAllowsAndDecodesOnlyAsPng) {
    QImage small(4, 3, QImage::Format_ARGB32);
    small.fill(qRgba(10, 20, 30, 255));
    const QByteArray png = encode_picture(small);
    // The second argument limits the pixels: 4 * 3 = 12 just fits, and 11 below does not.
    const auto [size, bytes] = Deflate::inflate_png(Deflate::compress(png), 12);
    EXPECT_EQ(size, QSize(4, 3));
    EXPECT_EQ(bytes, png);
    EXPECT_EQ(decode_png(*bytes).convertToFormat(QImage::Format_ARGB32), small);

    const auto too_many = Deflate::inflate_png(Deflate::compress(png), 11);
    EXPECT_EQ(too_many.size, QSize(4, 3)) << "the header is read all the same";
    EXPECT_FALSE(too_many.bytes);
    // The inflated bytes are bounded too, by png_bound for the size in the header: padding past
    // the bound is refused, padding to exactly the bound passes.
    EXPECT_FALSE(Deflate::inflate_png(Deflate::compress(png + QByteArray(png_bound({4, 3}), '\0')), 12).bytes);
    EXPECT_TRUE(
        Deflate::inflate_png(Deflate::compress(png + QByteArray(png_bound({4, 3}) - png.size(), '\0')), 12).bytes);
    const auto no_png = Deflate::inflate_png(Deflate::compress("GIF89a and more than a header's worth"), 12);
    EXPECT_FALSE(no_png.size.isValid());
    EXPECT_FALSE(no_png.bytes);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&buffer, "BMP"));
    EXPECT_FALSE(decode_picture(buffer.data()).isNull());
    EXPECT_TRUE(decode_png(buffer.data()).isNull());
}

TEST(Deflate, APngWithAChunkClaimingMoreThanTheFileHoldsIsRefusedBeforeItIsRead) {
    QImage small(4, 3, QImage::Format_ARGB32);
    small.fill(qRgba(10, 20, 30, 255));
    const QByteArray png = encode_picture(small);
    const auto with_text = [&](quint32 claimed) {
        QByteArray chunk(4, '\0');
        qToBigEndian(claimed, chunk.data());
        // Type and data are 4 + 14 = 18 bytes, and the explicit count keeps the text from ending
        // at its zero byte. The checksum leaves out the length, so it holds whatever length is
        // claimed.
        chunk += QByteArrayView("tEXtComment\0a room", 18);
        QByteArray crc(4, '\0');
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4))),
                     crc.data());
        QByteArray file = png;
        return file.insert(png.size() - 12, chunk + crc); // before IEND
    };
    const QByteArray whole = with_text(14);
    EXPECT_EQ(decode_png(whole).convertToFormat(QImage::Format_ARGB32), small);
    EXPECT_EQ(decode_picture(whole).convertToFormat(QImage::Format_ARGB32), small);
    EXPECT_EQ(decode_png(whole + "after the end").convertToFormat(QImage::Format_ARGB32), small);
    // Even the smallest claim, 1024, runs past the 30 bytes that follow the chunk's type.
    for (const quint32 claimed : {quint32(1) << 10, quint32(1) << 30, quint32(0x7fffffff), quint32(0xffffffff)}) {
        EXPECT_TRUE(decode_png(with_text(claimed)).isNull()) << claimed;
        EXPECT_TRUE(decode_picture(with_text(claimed)).isNull()) << claimed;
    }
}

QByteArray int16_frames(const std::vector<std::array<qint16, 2>>& frames) {
    QByteArray bytes;
    for (const auto& frame : frames)
        bytes.append(reinterpret_cast<const char*>(frame.data()), sizeof frame);
    return bytes;
}

TEST(Sample_Converter, MakesMonoBigEndianFloatsAtTheStoredRateWhateverThePieces) {
    QAudioFormat stereo;
    stereo.setSampleRate(44100);
    stereo.setChannelCount(2);
    stereo.setSampleFormat(QAudioFormat::Int16);
    std::vector<std::array<qint16, 2>> frames;
    for (int n = 0; n < 4410; ++n)
        frames.push_back({qint16(n), qint16(n + 2)}); // the mean of each frame is n + 1
    const QByteArray input = int16_frames(frames);

    Sample_Converter whole(stereo);
    // 44100 / 11025 = 4, so output n is the mean of input frame 4n: output 2 comes from frame 8,
    // which holds 8 and 10, and is 9 / 32767.
    const QByteArray all = whole.convert(input);
    ASSERT_EQ(all.size() / 4, 1103); // every fourth frame; the last frame waits for its neighbour
    for (qsizetype at = 0; at < all.size() / 4; ++at)
        ASSERT_FLOAT_EQ(stored_sample(all, at), float(4 * at + 1) / 32767) << at;

    Sample_Converter pieces(stereo);
    QByteArray joined;
    // 1001 is one byte more than 250 frames of 4 bytes, so the cuts fall at every offset in a
    // frame and the converter has to carry the rest over to the next call.
    for (qsizetype from = 0; from < input.size(); from += 1001) // cuts through frames and samples
        joined += pieces.convert(input.mid(from, 1001));
    EXPECT_EQ(joined, all);
    EXPECT_NEAR(pieces.level(), 4410.0 / 32767, 0.01);

    QAudioFormat slow = stereo;
    slow.setSampleRate(8000);
    slow.setChannelCount(1);
    slow.setSampleFormat(QAudioFormat::Float);
    std::vector<float> ramp(800);
    for (std::size_t n = 0; n < ramp.size(); ++n)
        ramp[n] = float(n) / 1000;
    Sample_Converter up(slow);
    const QByteArray raised = up.convert({reinterpret_cast<const char*>(ramp.data()), qsizetype(ramp.size() * 4)});
    EXPECT_NEAR(raised.size() / 4, 799 * 11025 / 8000.0, 1);
    // Output 551 lies at input 551 * 8000 / 11025 = 399.82, so it has to be interpolated: 0.39982,
    // where the nearest sample would give 0.4.
    EXPECT_NEAR(stored_sample(raised, 551), 551 * 8000.0 / 11025 / 1000, 1e-6);
}

} // namespace
