/*
 * Checks the catalogue's glyphs in their two forms, as painted on a node and as written into a DXF
 * block. The entities() helpers reduce DXF text to one short line for each entity, so that
 * expected geometry can be given as lists of strings, while painted_bounds() and painted_at()
 * measure what paint() leaves on a fresh node. The expected numbers are exact, so a change to a
 * glyph's geometry or to the way numbers are written shows up here. Colours are compared with the
 * current preferences.
 */
#include "Data/DXFEncoder.h"
#include "Data/Text_Field.h"
#include "Data/glyphs/Catalogue.h"
#include "support/Running_App.h"

#include <QLineF>
#include <QPainter>

#include <set>

using namespace Catalogue;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {
/// One line for each entity: its type, then its coordinates, sizes, angles and text in the order written.
QStringList entities(const QString& dxf) {
    // Group codes: 1 is text, 10 and 20 a start or centre, 11 and 21 an end, 40 a height or
    // radius, 50 and 51 angles. Handles, layers and z are left out, so a text at (72, 13) of
    // height 10 reads "TEXT 72 13 10 a b c".
    const std::set shown = {1, 10, 11, 20, 21, 40, 50, 51};
    const QStringList lines = dxf.split('\n');
    QStringList found;
    // DXF alternates lines of code and value, hence the step of two. The bound skips the empty
    // string that split() leaves after the last line break.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "0")
            found << lines[i + 1];
        else if (shown.contains(lines[i].toInt()))
            found.last() += ' ' + lines[i + 1];
    }
    return found;
}

QStringList entities(const Drawer& drawer, const Glyph_Style& style = {}) {
    DXFEncoder dxf;
    drawer.block_dxf(dxf, style);
    const QStringList block = entities(QString::fromLatin1(dxf.bytes()));
    // Drops the BLOCK line at the start and the ENDBLK line at the end, leaving the glyph's own
    // entities.
    return block.sliced(1, block.size() - 2);
}

// An opening 60 wide in a wall 10 thick, so the wall's faces lie at y = 5 and y = -5 in the
// expected lines. A flip of -1 turns it to the other side of the wall, a mirror of 1 swaps its
// ends.
Glyph_Style opening(int flip = 1, int mirror = 0) {
    return {.is_flipped = flip, .is_mirrored = mirror, .s_width = 60, .wall_thickness = 10};
}

QRectF painted_bounds(const Drawer& drawer, const Glyph_Style& style) {
    // A new node for each call, since anything painted before would widen the bounds.
    Node canvas;
    drawer.paint(canvas.graphics, style);
    return canvas.bounds();
}

/// Transparent where the glyph paints nothing.
QRgb painted_at(const Drawer& drawer, const Glyph_Style& style, QPointF at) {
    Node canvas;
    drawer.paint(canvas.graphics, style);
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The translation acts first and the scaling after it, so `at` lands on the image's corner and
    // the one pixel covers an eighth of a unit to the right and below. That is small enough to
    // tell a thin line from the fill beside it.
    painter.scale(8, 8);
    painter.translate(-at);
    canvas.render(painter);
    return image.pixel(0, 0);
}

using DXF_Text = Running_App;
using Glyph_Drawing = Running_App;
} // namespace

TEST_F(DXF_Text, BlockTakesItsNameAndHandlesFromOneRunningCounter) {
    DXFEncoder dxf;
    dxf.set_scale(2);
    EXPECT_EQ(dxf.block(), "Block_2");
    dxf.line({-0.0, 0.1 + 0.2}, {-2048, 1e-7});
    // Both kinds of line break must become spaces, as a raw one would shift every pair of code and
    // value after it.
    dxf.text("a\nb\rc", {100, 10}, 10);
    dxf.end_block();
    EXPECT_EQ(QString::fromLatin1(dxf.bytes()).replace('\n', '|'),
              "0|BLOCK|8|0|2|Block_2|3|Block_2|70|0|10|0.0|20|0.0|30|0.0|"
              "0|LINE|5|4|8|0|10|0|20|0.30000000000000004|30|0.0|11|-2048|21|1e-7|31|0.0|"
              "0|TEXT|5|6|8|0|10|72|20|13|30|0.0|40|10|71|4|1|a b c|"
              "0|ENDBLK|5|8|8|0|");
    EXPECT_EQ(DXFEncoder().block(), "Block_10");
}

TEST_F(DXF_Text, CurvesBecomeQuarterArcsAndEllipsesPolylines) {
    // The pattern of code 51 running past 360 is expected: the last arc ends at 450, not at 90.
    EXPECT_THAT(entities(drawer(BATHTUB)).filter("ARC"),
                ElementsAre("ARC 4 8 8 180 270", "ARC 4 8 52 450 180", "ARC 26 80 30 270 0", "ARC 26 80 30 360 450"));
    const QStringList sink = entities(drawer(SINK_SUNK_20_18));
    EXPECT_EQ(sink.mid(0, 2), QStringList({"POLYLINE 0 0", "VERTEX 38 20"}));
    // The POLYLINE is entry 0 and its 64 vertices are entries 1 to 64, so the end mark comes at
    // 65.
    EXPECT_EQ(sink.indexOf("SEQEND"), 65);
}

TEST_F(Glyph_Drawing, DoorsAndWindowsSwingByFlipAndMirror) {
    const struct {
        Drawer drawer;
        int flip, mirror;
        // Only the last entities of the block are compared. The angles follow from one another:
        // window 2 opens from 0 to 32.4, mirrored it starts at 180 - 32.4 = 147.6, flipped at 360
        // - 32.4 = 327.6, and with both it ends at 180 + 32.4 = 212.4.
        QStringList last;
    } cases[] = {
        {door_drawer(0), 1, 0, {"LINE 60 -4.5 60 4.5", "LINE 60 5 60 65", "ARC 60 5 60 90 180"}},
        {door_drawer(0), 1, 1, {"LINE 0 5 0 65", "ARC 0 5 60 0 90"}},
        {door_drawer(0), -1, 0, {"LINE 60 5.5 60 -5.5", "LINE 60 -5 60 -65", "ARC 60 -5 60 180 270"}},
        {door_drawer(0), -1, 1, {"ARC 0 -5 60 270 360"}},
        {door_drawer(2), -1, 0, {"LINE 46.800000000000004 -13.2 32.400000000000006 -5"}},
        {door_drawer(3), 1, 0, {"LINE 0 2.5 39.6 2.5", "LINE 60 -2.5 19.8 -2.5"}},
        {window_drawer(0), -1, 0, {"LINE 0 0 60 0", "LINE 0 -5 60 -5", "LINE 0 5 60 5"}},
        {window_drawer(1), -1, 0, {"LINE 0 5 60 5", "LINE -5 -5 -5 -10", "LINE -5 -10 65 -10", "LINE 65 -10 65 -5"}},
        {window_drawer(2), 1, 0, {"LINE 0 5 51 37", "ARC 0 5 60 0 32.400000000000006"}},
        {window_drawer(2), 1, 1, {"LINE 60 5 9 37", "ARC 60 5 60 147.6 180"}},
        {window_drawer(2), -1, 0, {"ARC 0 -5 60 327.6 0"}},
        {window_drawer(2), -1, 1, {"ARC 60 -5 60 180 212.4"}},
        {window_drawer(3), 1, 1, {"ARC 0 5 30 0 36", "ARC 60 5 30 144 180"}},
        {window_drawer(4), 1, 1, {"LINE 60 -5 11 -40", "ARC 60 -5 60 180 216"}},
        {window_drawer(4), -1, 0, {"LINE 0 5 48 40", "ARC 0 5 60 0 36"}},
        {window_drawer(5), 1, 0, {"ARC 0 -5 30 324 0", "ARC 60 -5 30 180 216"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entities(c.drawer, opening(c.flip, c.mirror)).last(c.last.size()), c.last);
}

TEST_F(Glyph_Drawing, UnknownCodesFallBack) {
    // One code below zero and the first one after each of the ranges that end at 11, 57, 141 and
    // 173.
    for (const int code : {-1, 12, 58, 142, 174}) {
        EXPECT_EQ(entities(drawer(code), {.scale = 2}), entities(drawer(LIGHT_FIXTURE)));
        EXPECT_EQ(door_drawer(code).glyph, door_drawer(1).glyph);
        EXPECT_EQ(window_drawer(code).glyph, window_drawer(0).glyph);
    }
}

TEST_F(Glyph_Drawing, EveryKindScalesAndFlipsAsItsCodeRangeSays) {
    std::set<int> codes;
    for (const Group& group : groups())
        for (const Kind& kind : group.kinds) {
            // Entered before the plants are skipped, so they still count among the 68.
            codes.insert(kind.code);
            if (kind.code >= SMALL_PLANT && kind.code <= LARGE_PLANT)
                continue; // no two paints are alike
            // Codes below 100 scale and flip, those from 100 to 149 only scale, and the rest do
            // neither. A glyph with a box from (0, 0) to (10, 20) would thus become (0, -80) to
            // (40, 0) in the first range, as mapRect() puts the corners back in order.
            const QTransform expected = kind.code < 100   ? QTransform::fromScale(4, -4)
                                        : kind.code < 150 ? QTransform::fromScale(4, 4)
                                                          : QTransform();
            const QRectF plain = expected.mapRect(painted_bounds(drawer(kind.code), {}));
            const QRectF changed = painted_bounds(drawer(kind.code), {.scale = 4, .is_flipped = -1});
            EXPECT_FALSE(plain.isEmpty()) << kind.code;
            EXPECT_LT(QLineF(plain.topLeft(), changed.topLeft()).length(), 3) << kind.code;
            EXPECT_LT(QLineF(plain.bottomRight(), changed.bottomRight()).length(), 3) << kind.code;
        }
    EXPECT_EQ(codes.size(), 68);
    EXPECT_THAT(codes, IsSupersetOf({0, 11, 50, 57, 100, 111, 130, 141, 150, 173}));
}

TEST_F(Glyph_Drawing, BlocksKeepTheirOwnCornersStemsAndTexts) {
    const Glyph_Style style{.scale = 2, .is_flipped = -1};
    const std::pair<Code, QStringList> cases[] = {
        {TOILET, {"LINE 8 -24 88 -24", "ARC 8 8 -16 180 270", "ARC 8 88 -8 0 90"}},
        {WASHER, {"LINE 108 -108 0 -108", "TEXT 21.4 -24 6 W"}},
        {BED_TWIN, {"ARC 8 8 8 180 270", "ARC 10 56.8 25 180 270"}},
        {BED_KING, {"ARC 6 188.4 14 180 270"}},
        {SOFA, {"LINE 143.856 0 143.856 122.39999999999999"}},
        {OFFICE_CHAIR, {"LINE 10 10 90 10"}},
        {RANGE_OUTLET, {"LINE 12 22 12 34", "LINE 7.92 21 7.92 34", "TEXT 23.4 15 6 R"}},
    };
    // The named entities must be present in any order; others in the block are not looked at.
    for (const auto& [code, wanted] : cases)
        EXPECT_THAT(entities(drawer(code), style), IsSupersetOf(wanted));
    EXPECT_THAT(entities(drawer(SWITCH_DOUBLE_POLE)), ElementsAre("TEXT -2.8 15 10 S", "TEXT 9.2 15 6 2"));
    EXPECT_EQ(entities(drawer(SPLITWIRED_DUPLEX_OUTLET)), entities(drawer(DUPLEX_OUTLET)));
}

TEST_F(Glyph_Drawing, FillsFollowTheSchemeAndNotTheSelection) {
    Glyph_Style selected = opening();
    // The line colour of the style is set apart from the fills: the door's leaf, which runs
    // through (60, 30), takes it, while the split-wired outlet's fill keeps the ordinary line
    // colour.
    selected.line_color = prefs().LINE_COLOR_UNLOCKED;
    const std::tuple<Drawer, QPointF, Color> cases[] = {
        {door_drawer(0), {30, -5.5}, prefs().BACKGROUND_FILL_COLOR},
        {door_drawer(0), {60, 30}, prefs().LINE_COLOR_UNLOCKED},
        {window_drawer(1), {30, 4}, prefs().BACKGROUND_FILL_COLOR},
        {drawer(SHOWER_32_32), {32, 32}, prefs().BACKGROUND_FILL_COLOR},
        {drawer(CLOCK_OUTLET), {12, 12}, prefs().BACKGROUND_FILL_COLOR},
        {drawer(SPLITWIRED_DUPLEX_OUTLET), {5, 12}, prefs().LINE_COLOR},
        {drawer(SMALL_PLANT), {18, 18}, prefs().WALL_FILL_COLOR},
    };
    for (const auto& [glyph, at, color] : cases)
        EXPECT_EQ(painted_at(glyph, selected, at), 0xFF000000 | color) << at.x() << ", " << at.y();
}

TEST_F(Glyph_Drawing, PlantsGrowFreshLeavesWithinTheirDepth) {
    const QStringList plant = entities(drawer(LARGE_PLANT), {.scale = 2});
    EXPECT_NE(plant, entities(drawer(LARGE_PLANT), {.scale = 2}));
    // 64 leaf lines and the pot's circle.
    ASSERT_EQ(plant.size(), 65);
    EXPECT_THAT(plant, Contains("CIRCLE 200 200 20"));
    for (const QString& line : plant.first(64)) {
        const QStringList words = line.split(' ');
        // Words 3 and 4 are the far end of a line. It must lie 150 to 200 from the centre (200,
        // 200), with 0.001 allowed for rounding.
        EXPECT_NEAR(std::hypot(words[3].toDouble() - 200, words[4].toDouble() - 200), 175, 25.001);
    }
}

TEST_F(Glyph_Drawing, LettersAreReportedAndPlacedByTheirMeasuredSize) {
    struct Case {
        int code;
        QString text;
        QSizeF body;
    };
    const Case kitchen[] = {{DISHWASHER, "DW", {47, 45}}, {WASHER, "W", {54, 54}}, {DRYER, "D", {54, 54}}};
    Node canvas;
    // One label serves all the cases, so show_in() has to replace the text, size and place left by
    // the one before.
    Text_Field label(15, 0, Align::center);
    const auto corner = [&label] { return label.position() + label.bounds().topLeft(); };
    for (const auto& [code, text, body] : kitchen)
        for (const int scale : {1, 2, 4})
            for (const int flip : {1, -1}) {
                drawer(code).paint(canvas.graphics, {.scale = scale, .is_flipped = flip}).caption->show_in(label);
                const QSizeF letters = label.text_size();
                EXPECT_EQ(label.text(), text);
                EXPECT_EQ(label.font_format().size, 15);
                // At scale 1 this centres the letters in the body: a dishwasher's caption of width
                // w starts at (47 - w) / 2. At scale 4 it starts at 2 * (47 - w), though the font
                // size stays 15.
                EXPECT_EQ(corner(), QPointF(body.width() - letters.width(), flip * body.height() - letters.height()) *
                                        (scale / 2.0))
                    << code << " at " << scale << " flipped " << flip;
            }

    const Lettering dimmer = drawer(SWITCH_DIMMER).paint(canvas.graphics, {});
    dimmer.caption->show_in(label);
    EXPECT_EQ(dimmer.marker, "S");
    EXPECT_EQ(label.font_format().size, 11);
    // The caption starts at x = 17 and is centred on y = 24, whatever height the font gives it.
    EXPECT_EQ(corner(), QPointF(17, 24 - label.text_size().height() / 2));
    EXPECT_FALSE(drawer(TOILET).paint(canvas.graphics, {}).caption);
}
