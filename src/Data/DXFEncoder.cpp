#include "Data/DXFEncoder.h"

#include "Data/App.h"
#include "Platform/Numbers.h"

#include <charconv>
#include <numbers>

namespace {

/// What Windows-1252 holds from 0x80 to 0x9F, where Latin-1 has control characters; 0 where it holds nothing.
constexpr char16_t WINDOWS_1252_HIGH[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

/// Control characters, and the separators of lines and paragraphs, which some readers also break at.
bool is_control(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

/// The byte of a code unit that is no control character, or 0 where Windows-1252 lacks it.
char windows_1252_byte(char16_t unit) {
    if (unit <= 0xFF)
        return char(unit);
    const auto* found = std::ranges::find(WINDOWS_1252_HIGH, unit);
    return found == std::end(WINDOWS_1252_HIGH) ? 0 : char(0x80 + (found - std::begin(WINDOWS_1252_HIGH)));
}

void append_unit(QByteArray& bytes, char16_t unit) {
    if (is_control(unit))
        return void(bytes.append(' '));
    if (const char byte = windows_1252_byte(unit))
        return void(bytes.append(byte));
    constexpr char hex[] = "0123456789ABCDEF";
    const char escaped[] = {'\\',           'U', '+', hex[unit >> 12], hex[unit >> 8 & 0xF], hex[unit >> 4 & 0xF],
                            hex[unit & 0xF]};
    bytes.append(escaped, sizeof escaped);
}

bool is_one_of(const char16_t* at, const char16_t* end, std::u16string_view units) {
    return at != end && units.find(*at) != units.npos;
}

} // namespace

DXFEncoder::DXFEncoder(qsizetype bound) : bound_(bound) {
    // The room for all that a bounded text may reach, and for the one element that passes it, is taken at once: its
    // pages cost memory only once they are written, and text that grows in place is never copied, which would hold
    // it twice at the moment it moves.
    constexpr qsizetype past_bound = 16 << 20;
    if (bound < UNBOUNDED - past_bound)
        bytes_.reserve(bound + past_bound);
}

void DXFEncoder::code_line(int code) {
    char digits[12];
    char* const end = std::to_chars(digits, digits + sizeof digits - 1, code).ptr;
    *end = '\n';
    bytes_.append(digits, end + 1 - digits);
}

DXFEncoder& DXFEncoder::group(int code, const char* value) {
    code_line(code);
    bytes_.append(value).append('\n');
    return *this;
}

DXFEncoder& DXFEncoder::group(int code, const QString& value) {
    code_line(code);
    for (const QChar c : value)
        append_unit(bytes_, c.unicode());
    bytes_.append('\n');
    return *this;
}

DXFEncoder& DXFEncoder::group(int code, double value) {
    const QString text = number_text(value);
    code_line(code);
    for (const QChar c : text) // digits, a sign, a point and an exponent
        bytes_.append(char(c.unicode()));
    bytes_.append('\n');
    return *this;
}

DXFEncoder& DXFEncoder::group(int code, int value) {
    code_line(code);
    char digits[12];
    char* const end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = '\n';
    bytes_.append(digits, end + 1 - digits);
    return *this;
}

// Readers of a TEXT take "%%" and a letter for a symbol or a format, "^" and a character for a control character,
// and "\U+" or "\M+" for a character by its code. Where typed text holds one of these, what follows keeps it:
//   - "%%" before a letter of theirs, or at the end, gets an empty format ("%%k") between its two signs, which
//     readers drop, and no longer reads as a pair.
//   - "^" is always written as "^ ", the caret's own code.
//   - a backslash before "U+" or "M+" is written as its own code, "\U+005C", so that what follows stays letters.
DXFEncoder& DXFEncoder::text_value(const QString& text) {
    code_line(1);
    const QStringView units(text);
    const char16_t* const end = units.utf16() + units.size();
    for (const char16_t* at = units.utf16(); at != end; ++at) {
        const char16_t unit = *at;
        if (unit >= 0x20 && unit < 0x7F && unit != '%' && unit != '^' && unit != '\\') {
            bytes_.append(char(unit));
        } else if (unit == '%') {
            const bool pair = at + 1 != end && at[1] == '%';
            bytes_.append(pair && (at + 2 == end || is_one_of(at + 2, end, u"cdpkouCDPKOU")) ? "%%%k" : "%");
        } else if (unit == '^') {
            bytes_.append("^ ");
        } else if (unit == '\\' && is_one_of(at + 1, end, u"UuMm") && is_one_of(at + 2, end, u"+")) {
            bytes_.append("\\U+005C");
        } else {
            append_unit(bytes_, unit);
        }
    }
    bytes_.append('\n');
    return *this;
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

DXFEncoder& DXFEncoder::entity(const char* type) {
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
    entity("TEXT").point_3d(10, start).group(40, text_height).group(71, "4").text_value(s);
}
