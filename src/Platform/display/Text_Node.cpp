/*
 * Lays out text once and keeps the placed glyphs for measuring and painting. A change to the text
 * or its format drops the kept layout, and the next call that needs a size or the glyphs makes it
 * anew through `layout`; a change of colour through `set_color` leaves it. Qt lays the text out in
 * a font of whole pixels, and a scale kept beside the glyphs brings the result to the wanted size.
 * Measured sizes include the margin, except in `text_size`.
 */
#include "Platform/display/Text_Node.h"

#include "Platform/Numbers.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr double margin = 2;
constexpr double tab_stop = 4.25; // in font sizes: one stop holds a word such as "Length"
constexpr double largest_size = 2000;

double pixel_size(const Text_Format& format) {
    // A NaN size fails the comparison and so becomes 1 too, which keeps the divisor in `layout`
    // above zero.
    return format.size >= 1 ? std::min(format.size, largest_size) : 1;
}

/// The glyphs of all lines, in one run for each font and its flags, as `QTextLayout::glyphRuns` gives them. That
/// copies all it has merged so far at each line it adds: a label of 100,000 short lines took seconds to lay out.
QList<QGlyphRun> glyph_runs(const QTextLayout& text) {
    struct Merged {
        QGlyphRun run;
        QList<quint32> indexes;
        QList<QPointF> positions;
        QRectF box;
    };
    std::vector<Merged> merged;
    for (int i = 0; i < text.lineCount(); ++i)
        for (const QGlyphRun& run : text.lineAt(i).glyphRuns()) {
            // Compared by font and flags, since one text may draw on fallback fonts for glyphs
            // that the interface font lacks.
            const auto same = std::ranges::find_if(merged, [&](const Merged& kept) {
                return kept.run.rawFont() == run.rawFont() && kept.run.flags() == run.flags();
            });
            if (same == merged.end()) {
                merged.push_back({run, run.glyphIndexes(), run.positions(), run.boundingRect()});
                continue;
            }
            same->indexes += run.glyphIndexes();
            same->positions += run.positions();
            same->box |= run.boundingRect();
        }
    QList<QGlyphRun> runs;
    for (Merged& kept : merged) {
        kept.run.setGlyphIndexes(kept.indexes);
        kept.run.setPositions(kept.positions);
        kept.run.setBoundingRect(kept.box);
        runs.push_back(std::move(kept.run));
    }
    return runs;
}

} // namespace

QFont interface_font(const Text_Format& format) {
    [[maybe_unused]] static const int registered =
        QFontDatabase::addApplicationFont(":/fonts/RobotoCondensed-Bold.ttf");
    QFont font(QStringList{"Roboto Condensed"}, -1, QFont::Bold);
    font.setPixelSize(cut(round_half_up(pixel_size(format))));
    font.setLetterSpacing(QFont::AbsoluteSpacing, format.letter_spacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

/// Only the placed glyphs are kept: they are a fraction of the size of Qt's layout.
struct Text_Node::Layout {
    QList<QGlyphRun> runs;
    QSizeF size;  ///< margins included
    double scale; ///< fonts come in whole pixel sizes; this makes up the rest
};

Text_Node::Text_Node(Text_Format format, Align anchor) : format_(format), anchor_(anchor) {
    mouse_enabled = false;
}

Text_Node::~Text_Node() = default;

void Text_Node::set_text(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    layout_.reset();
    content_changed();
}

void Text_Node::set_font_format(const Text_Format& format) {
    if (format == format_)
        return;
    format_ = format;
    layout_.reset();
    content_changed();
}

void Text_Node::set_color(Color color) {
    if (std::exchange(format_.color, color) != color)
        content_changed();
}

double Text_Node::width() const {
    return layout().size.width();
}

double Text_Node::height() const {
    return layout().size.height();
}

QSizeF Text_Node::text_size() const {
    return layout().size - QSizeF(2 * margin, 2 * margin);
}

const Text_Node::Layout& Text_Node::layout() const {
    if (layout_)
        return *layout_;
    const QFont font = interface_font(format_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(tab_stop * font.pixelSize());
    QString lines = text_;
    // The pair goes first: replaced singly, its two characters would break the line twice.
    lines.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
    QTextLayout text(lines, font);
    text.setTextOption(option);
    text.setCacheEnabled(true);

    double width = 0, height = 0;
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        // As many columns as the text has characters are enough for any line, so only a separator
        // ends one.
        line.setNumColumns(cut(lines.size()));
        width = std::max(width, line.naturalTextWidth());
    }
    text.endLayout();
    // Placed in a second pass, as alignment needs the widest line: with 100 for the widest, a
    // right-aligned line of 60 starts at 40 and a centred one at 20.
    for (int i = 0; i < text.lineCount(); ++i) {
        QTextLine line = text.lineAt(i);
        line.setPosition({(width - line.naturalTextWidth()) * left_share(format_.align), height});
        height += line.ascent() + line.descent();
    }
    // A size of 13.4 is laid out at 13 pixels, and 13.4 / 13 = 1.031 makes up the difference.
    const double scale = pixel_size(format_) / font.pixelSize();
    layout_ = std::make_unique<Layout>(
        Layout{glyph_runs(text), {width * scale + 2 * margin, height * scale + 2 * margin}, scale});
    return *layout_;
}

QRectF Text_Node::content_bounds() const {
    // A text 100 wide with a centre anchor spans -50 to 50 around the node's x. Empty text has no
    // bounds, though `width` still counts its margins.
    return text_.isEmpty() ? QRectF() : QRectF({-width() * left_share(anchor_), 0}, layout().size);
}

void Text_Node::paint_content(QPainter& painter, Tint tint) const {
    // Translating before scaling keeps the margin at 2, whatever the scale.
    painter.translate(content_bounds().topLeft() + QPointF(margin, margin));
    painter.scale(layout().scale, layout().scale);
    painter.setPen(Effects::color(format_.color, tint));
    for (const QGlyphRun& run : layout().runs)
        painter.drawGlyphRun({0, 0}, run);
}
