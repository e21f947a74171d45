#include "Data/DXFEncoder.h"

#include "Data/App.h"
#include "Platform/Numbers.h"

#include <numbers>

namespace {

/// What Windows-1252 holds from 0x80 to 0x9F, where Latin-1 has control characters; 0 where it holds nothing.
constexpr char16_t WINDOWS_1252_HIGH[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

/// The byte of `c` in Windows-1252, or none.
std::optional<char> windows_1252_byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto* found = std::ranges::find(WINDOWS_1252_HIGH, c);
    if (found == std::end(WINDOWS_1252_HIGH))
        return {};
    return char(0x80 + (found - std::begin(WINDOWS_1252_HIGH)));
}

} // namespace

DXFEncoder& DXFEncoder::group(int code, const QString& value) {
    st_ += QString::number(code) + '\n';
    for (const char32_t c : value.toUcs4())
        if (QChar::category(c) == QChar::Other_Control)
            st_ += ' ';
        else if (windows_1252_byte(c))
            st_ += QString::fromUcs4(&c, 1);
        else
            st_ += "\\U+" + QString::number(c, 16).toUpper().rightJustified(4, '0');
    st_ += '\n';
    return *this;
}

QByteArray DXFEncoder::windows_1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes += windows_1252_byte(c).value_or('?');
    return bytes;
}

DXFEncoder& DXFEncoder::group(int code, double value) {
    return group(code, number_text(value));
}

DXFEncoder& DXFEncoder::handle() {
    return group(5, app().ent_count());
}

DXFEncoder& DXFEncoder::point(int x_code, QPointF p) {
    return group(x_code, p.x()).group(x_code + 10, p.y());
}

DXFEncoder& DXFEncoder::point_3d(int x_code, QPointF p) {
    return point(x_code, p).group(x_code + 20, "0.0");
}

DXFEncoder& DXFEncoder::entity(const QString& type) {
    return group(0, type).handle().group(8, "0");
}

QString DXFEncoder::block() {
    const QString name = "Block_" + QString::number(app().ent_count());
    group(0, "BLOCK").group(8, "0").group(2, name).group(3, name).group(70, "0");
    group(10, "0.0").group(20, "0.0").group(30, "0.0");
    return name;
}

void DXFEncoder::end_block() {
    entity("ENDBLK");
}

void DXFEncoder::line(QPointF from, QPointF to) {
    entity("LINE").point_3d(10, from).point_3d(11, to);
}

void DXFEncoder::arc(QPointF centre, double radius, double start, double end) {
    entity("ARC").point_3d(10, centre).group(40, radius).group(50, start).group(51, end);
}

void DXFEncoder::lineTo(QPointF to) {
    line(pen_, to);
    pen_ = to;
}

void DXFEncoder::curveTo(QPointF control, QPointF anchor) {
    const bool leaves_vertically = round_half_up(control.x()) == round_half_up(pen_.x());
    const QPointF centre = leaves_vertically ? QPointF(anchor.x(), pen_.y()) : QPointF(pen_.x(), anchor.y());
    const int turn = leaves_vertically ? 180 : 0;
    int start = (pen_.y() > anchor.y() ? 90 : 270) + turn;
    int end = (anchor.x() < pen_.x() ? 180 : 0) + turn;
    if (start > end && start - end < 180)
        std::swap(start, end);
    entity("ARC").group(40, std::abs(pen_.y() - anchor.y())).point(10, centre).group(50, start).group(51, end);
    pen_ = anchor;
}

void DXFEncoder::drawRect(const QRectF& box) {
    line(box.topLeft(), box.topRight());
    line(box.topLeft(), box.bottomLeft());
    line(box.bottomRight(), box.bottomLeft());
    line(box.bottomRight(), box.topRight());
}

void DXFEncoder::drawCircle(QPointF centre, double radius) {
    entity("CIRCLE").point_3d(10, centre).group(40, radius);
}

void DXFEncoder::drawEllipse(const QRectF& box) {
    constexpr double step = 0.1;
    entity("POLYLINE").group(66, "1").point(10, {0, 0}).group(30, "0");
    // The last vertex lies just past the first, which closes the outline.
    for (double t = 0; t <= 2 * std::numbers::pi + step; t += step) {
        const QPointF reach(box.width() / 2 * std::cos(t), box.height() / 2 * std::sin(t));
        entity("VERTEX").point(10, box.center() + reach).group(30, "0");
    }
    entity("SEQEND");
}

void DXFEncoder::drawRoundRect(const QRectF& box, double radius) {
    // Upright first: the corners of a flipped box would otherwise bulge out of it.
    const QRectF outer = box.normalized();
    const double left = outer.left() + radius, right = outer.right() - radius;
    const double top = outer.top() + radius, bottom = outer.bottom() - radius;
    const auto corner = [&](QPointF centre, int start) {
        entity("ARC").group(40, radius).point_3d(10, centre).group(50, start).group(51, start + 90);
    };
    line({left, outer.top()}, {right, outer.top()});
    corner({left, top}, 180);
    corner({right, top}, 270);
    line({left, outer.bottom()}, {right, outer.bottom()});
    line({outer.left(), top}, {outer.left(), bottom});
    corner({left, bottom}, 90);
    corner({right, bottom}, 0);
    line({outer.right(), top}, {outer.right(), bottom});
}

void DXFEncoder::text(const QString& s, QPointF centre, double text_height) {
    const QPointF start(centre.x() - s.size() * 2.8 * scale_, centre.y() + Prefs::DXF_TEXT_HEIGHT * 0.5);
    entity("TEXT").point_3d(10, start).group(40, text_height).group(71, "4").group(1, s);
}
