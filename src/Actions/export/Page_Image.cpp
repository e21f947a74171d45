/*
 * Draws a drawing into an opaque raster of a chosen size and scale, and encodes such a raster as
 * PNG or as a one-page PDF. The three picture functions differ only in what they pass to
 * `rendered`. A null image, as `rendered` gives when the pixels can't be allocated, comes out of
 * both encoders as empty bytes.
 */
#include "Actions/export/Page_Image.h"

#include "Data/Drawing.h"
#include "Platform/Numbers.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr QSize PDF_PAGE(2048, 1536); ///< points

/// Opaque, `size` pixels filled with `background`, and the drawing's origin at `scale` × the page's half sides.
QImage rendered(const Drawing& drawing, QSize size, double scale, Color background,
                Node::Pictures pictures = Node::Pictures::smoothed) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Effects::color(background));
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    // Translated before it is scaled, so that the offset counts in pixels: a page 2048 wide at
    // scale 0.5 has its origin at x = 512.
    painter.translate(prefs().PAGE_WIDTH * scale / 2, prefs().PAGE_HEIGHT * scale / 2);
    painter.scale(scale, scale);
    drawing.render(painter, pictures);
    return image;
}

// Never above 1, so a page narrower than the sheet is not enlarged; one 4096 wide gives 0.5.
double pdf_scale() {
    return std::min(double(PDF_PAGE.width()) / prefs().PAGE_WIDTH, 1.0);
}

} // namespace

QImage Page_Image::page(const Drawing& drawing) {
    return rendered(drawing, {prefs().PAGE_WIDTH, prefs().PAGE_HEIGHT}, 1, 0x000000);
}

QImage Page_Image::pdf_page(const Drawing& drawing) {
    // What lies beyond the sheet would never be seen, so the picture ends with it.
    return rendered(drawing, PDF_PAGE, pdf_scale(), 0x000000, Node::Pictures::plain);
}

QImage Page_Image::library_picture(const Drawing& drawing) {
    const double scale = prefs().OS == Device_Profile::IPAD_STANDARD ? 0.5 : 1;
    const QSize size(cut(prefs().PAGE_WIDTH * scale), cut(prefs().PAGE_HEIGHT * scale));
    return rendered(drawing, size, scale, prefs().BACKGROUND_FILL_COLOR - 0x333333);
}

QByteArray Page_Image::png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray Page_Image::pdf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setCreator("Velbrim");
        // At 72 dots to the inch a unit of the painter is a point, so the image needs no scaling.
        writer.setResolution(72);
        // `ExactMatch` keeps Qt from taking a standard size close to this one. The layout is set
        // before painting begins, so that it holds for the first page.
        writer.setPageLayout(QPageLayout(QPageSize(PDF_PAGE, QPageSize::Point, {}, QPageSize::ExactMatch),
                                         QPageLayout::Portrait, {}, QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        // Without this hint Qt may store the image as JPEG, with loss.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QPointF(0, 0), image);
        // Ending the painter finishes the document, so a failure here still counts; the destructor
        // could not report it.
        if (!painter.end())
            return {};
    }
    return bytes;
}
