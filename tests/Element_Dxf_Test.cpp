/*
 * Paints one element at a time into a DXFEncoder and compares the groups it wrote, without the
 * header and tables of a whole document. Elements are added to the app's current drawing and
 * painted through their Line base, so a change such as a label switched on takes effect at the
 * next paint. The expected lengths rest on 24 units to the foot.
 */
#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Dashed_Line.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Door.h"
#include "Data/elements/Freehand.h"
#include "Data/elements/Quarter_Arc.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "support/Running_App.h"

using testing::ElementsAre;

namespace {

class Element_Dxf : public Running_App {
protected:
    Drawing& drawing = *Drawing::current_drawing;

    static QString dxf(const Line& element) {
        DXFEncoder encoder;
        element.paint_dxf(encoder);
        return QString::fromLatin1(encoder.bytes());
    }

    /// Of every group with that code, in order.
    static QStringList values(const Line& element, int code) {
        const QStringList lines = dxf(element).split('\n');
        QStringList found;
        for (int i = 0; i + 1 < lines.size(); i += 2)
            if (lines[i].toInt() == code)
                found << lines[i + 1];
        return found;
    }
};

TEST_F(Element_Dxf, ALineWritesItsArrowsAndOnlyALabelThatIsOn) {
    prefs().HAS_S_ARROW = prefs().HAS_E_ARROW = true;
    prefs().LINE_LINE_WIDTH = 4;
    auto& line = drawing.add<Dashed_Line>({0, 0}, {0, -300});
    EXPECT_THAT(values(line, 0), ElementsAre("LINE", "INSERT", "INSERT"));
    EXPECT_THAT(values(line, 50), ElementsAre("90", "-90"));
    EXPECT_THAT(values(line, 41), ElementsAre("2.2", "2.2"));
    line.label_status = Label_Status::LABEL_ON;
    // 300 units at 24 to the foot are 12.5 feet, written as 12 feet 6 inches. No TEXT was among
    // the entities above because the label was off.
    EXPECT_THAT(values(line, 1), ElementsAre("12' - 6.0\""));
}

TEST_F(Element_Dxf, AWallIsItsOutlineAndReadsItsOutsideLength) {
    auto& wall = drawing.add<Wall>({0, 0}, {110, 0});
    wall.label_status = Label_Status::LABEL_ON;
    EXPECT_THAT(values(wall, 0), ElementsAre("LINE", "LINE", "LINE", "LINE", "TEXT"));
    EXPECT_NEAR(values(wall, 10)[1].toDouble(), 114.5, 0.01);
    EXPECT_NEAR(values(wall, 20)[1].toDouble(), -4.5, 0.01);
    // The outside is 120 units long, 110 between the end points and 5 more at each end, hence 5
    // feet.
    EXPECT_THAT(values(wall, 1), ElementsAre("5' - 0.0\""));
}

TEST_F(Element_Dxf, CurvesStairsAndDimensionsWriteTheirShapes) {
    // The first point is the centre and the second lies on the rim: an offset of 30 by 40 gives
    // radius 50.
    EXPECT_EQ(dxf(drawing.add<Circle>({0, 0}, {30, 40})), "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n50\n");

    const auto& arc = drawing.add<Quarter_Arc>({0, 200}, {100, 200});
    EXPECT_EQ(values(arc, 0).count("VERTEX"), 21);
    EXPECT_NEAR(values(arc, 20)[11].toDouble(), 175, 1e-9);

    const auto& stairs = drawing.add<Stairs>({0, 400}, {48, 400});
    // One tread for every 24 units of the flight: 48 / 24 = 2.
    EXPECT_EQ(values(stairs, 0).count("LINE"), 4 + 1 + 2) << "outline, centre line and two treads";
    EXPECT_EQ(values(stairs, 20)[0].toDouble(), 400 - 35.5) << "the stroke's outer edge is 36 from the centre line";

    const auto& dimension = drawing.add<Dimension_Line>({0, 600}, {100, 600});
    EXPECT_THAT(values(dimension, 0), ElementsAre("LINE", "LINE", "LINE", "INSERT", "INSERT", "TEXT"));
    // The second line crosses y 600, from 41 units on one side of it to 11 on the other.
    EXPECT_NEAR(values(dimension, 20)[1].toDouble(), 641, 1e-6);
    EXPECT_NEAR(values(dimension, 21)[1].toDouble(), 589, 1e-6);
}

TEST_F(Element_Dxf, ACircleInAPathScalesWithIt) {
    auto& symbol = drawing.add<Custom_Symbol>({0, 0}, {1, 0});
    // For a circle, the first point's second number is the radius and the other point is the
    // centre. Both double with the drawing: radius 5 to 10, centre (20, 30) to (40, 60).
    symbol.custom_symbol_init({{Draw_Path::CIRCLE, {0, 5}, {20, 30}}});
    drawing.rescale(2);
    EXPECT_EQ(dxf(symbol), "0\nCIRCLE\n8\n0\n10\n40\n20\n60\n40\n10\n");
}

TEST_F(Element_Dxf, ALabelWritesALineForEveryKindOfBreakAndNoControlCharacter) {
    auto& label = drawing.add<Text>({100, 50}, {110, 50});
    label.set_text("one\rtwo\nthr\tee");
    // A raw line break would shift every later pair of code and value, so each break starts a new
    // text value 24 units further on, and the tab becomes a space.
    EXPECT_THAT(values(label, 1), ElementsAre("one", "two", "thr ee"));
    EXPECT_THAT(values(label, 20), ElementsAre("50", "74", "98"));
}

TEST_F(Element_Dxf, TreadsAndCurvesStopJustPastTheBound) {
    // Numbers that a file may hold ask for 117,851 treads here, and 21 vertices for each of the curves.
    const auto& stairs = drawing.add<Stairs>({-1'000'000, -1'000'000}, {1'000'000, 1'000'000});
    Draw_Path::Path path{{Draw_Path::WIDE_MOVE_TO, {}, {0, 0}}};
    for (int i = 0; i < 10'000; ++i)
        path.push_back({Draw_Path::CURVE_TO, {i + 0.5, 10}, {i + 1.0, 0}});
    auto& curves = drawing.add<Freehand>({}, {});
    curves.free_init(path);
    for (const Line* element : {static_cast<const Line*>(&stairs), static_cast<const Line*>(&curves)}) {
        DXFEncoder encoder(10'000);
        element->paint_dxf(encoder);
        EXPECT_TRUE(encoder.full());
        EXPECT_LT(encoder.bytes().size(), 10'000 + 2'000) << "the one tread or curve that passed it, and an arrow";
    }
}

TEST_F(Element_Dxf, ASymbolInsertsItsOwnBlockAtBothRotations) {
    auto& door = drawing.add<Door>({0, 0}, {0, -10});
    door.adjust_angle(30);
    DXFEncoder encoder;
    door.block_dxf(encoder);
    const QString block = QString::fromLatin1(encoder.bytes());
    // The newlines on both sides make the whole name match, not just its beginning.
    EXPECT_TRUE(block.contains("\n2\n" + values(door, 2)[0] + '\n'));
    // The door points along -90 degrees and the turn is added to that: -90 + 30 = -60.
    EXPECT_THAT(values(door, 50), ElementsAre("-60"));
}

} // namespace
