/*
 * Works on pixels one 8-bit channel at a time. Tinting multiplies the colours and leaves alpha
 * alone, while blurring averages all four bytes alike. The halo is built on the blur and keeps
 * only its alpha, recoloured.
 */
#include "Platform/display/Effects.h"

#include "Platform/Numbers.h"

#include <QPainter>

#include <span>

namespace {

// Tints above 1 can overshoot, so the result is held to 0 to 255; not-a-number gives 0.
int channel(double value) {
    return std::clamp(cut(round_half_up(value)), 0, 255);
}

QRgb multiplied(QRgb pixel, Tint tint) {
    return qRgba(channel(qRed(pixel) * tint.red), channel(qGreen(pixel) * tint.green),
                 channel(qBlue(pixel) * tint.blue), qAlpha(pixel));
}

/// A running mean along each row. The result is transposed, so that a second call does the columns.
QImage smear_rows(const QImage& image, int reach) {
    const int width = image.width();
    QImage result(image.height(), width, image.format());
    uchar* const out = result.bits();
    const qsizetype stride = result.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* const row = image.constScanLine(y);
        for (int byte = 0; byte < 4; ++byte) {
            // Pixels outside the row count as zero, so the blur fades toward the image's edges.
            const auto at = [&](int x) { return x >= 0 && x < width ? row[4 * x + byte] : 0; };
            // Starting at -reach fills the sum before the first pixel is written. With a reach of
            // 1, the row 0 90 0 0 becomes 30 30 30 0.
            for (int x = -reach, sum = 0; x < width; ++x) {
                sum += at(x + reach) - at(x - reach - 1);
                if (x >= 0)
                    out[x * stride + 4 * y + byte] = static_cast<uchar>(sum / (2 * reach + 1));
            }
        }
    }
    return result;
}

} // namespace

QColor Effects::color(Color color, Tint tint, double alpha) {
    QColor result = QColor::fromRgb(tint == Tint{} ? color : multiplied(color, tint));
    result.setAlpha(channel(alpha * 255));
    return result;
}

QImage Effects::tinted(QImage image, Tint tint) {
    if (tint == Tint{} || image.isNull())
        return image;
    // Colours must not be premultiplied here, or a tint above 1 could push them past their alpha.
    image.convertTo(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = multiplied(pixel, tint);
    return image;
}

QImage Effects::blurred(QImage image, double radius) {
    const int reach = cut(radius);
    // Two passes whose reaches add up to the radius, 2 and 3 for 5, give a softer falloff than
    // one. The image keeps its size, so whatever spreads past its edges is lost.
    for (const int part : {reach / 2, reach - reach / 2})
        if (part > 0)
            image = smear_rows(smear_rows(image, part), part);
    return image;
}

QImage Effects::halo(const QImage& image, QColor color, double radius) {
    QImage result = blurred(image, radius);
    QPainter painter(&result);
    // Twice the blurred cover is full strength right at a straight edge.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // Drawn from a copy, since the painter is writing to the same image.
    painter.drawImage(0, 0, result.copy());
    // From here the image's alpha only scales the fill, so its own colours vanish.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    painter.end();
    return result;
}
