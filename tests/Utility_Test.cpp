/*
 * Checks helpers for angles, distances to a segment, snapping and the text of measures against
 * tables of inputs and expected results; the tests share no state.
 */
#include "Data/Utility.h"
#include "support/Running_App.h"

using namespace Utility;
using enum Unit_System;

// With y growing downwards on the screen, (0, 10) lies below the centre and reads 90. Directions
// above the centre go on past 180 instead of turning negative.
TEST(Utility, AnglesRunClockwiseFromTheXAxis) {
    const std::pair<QPointF, double> cases[] = {{{10, 0}, 0},      {{0, 10}, 90},   {{-10, 10}, 135}, {{-10, 0}, 180},
                                                {{-10, -10}, 225}, {{0, -10}, 270}, {{10, -10}, 315}};
    for (const auto& [to, angle] : cases)
        EXPECT_DOUBLE_EQ(calc_angle(to, {0, 0}), angle);
}

TEST(Utility, TheFootStaysOnTheSegment) {
    // A Foot holds the distance, the nearest point and how far along the segment it lies. From
    // (14, 3) the nearest point is the end (10, 0), so the distance is the 5 of a 3-4-5 triangle.
    const Foot middle = distance_from_line({5, 5}, {0, 0}, {10, 0}),
               beyond = distance_from_line({14, 3}, {0, 0}, {10, 0});
    EXPECT_THAT(middle, testing::FieldsAre(5, QPointF(5, 0), 0.5));
    EXPECT_THAT(beyond, testing::FieldsAre(5, QPointF(10, 0), 1));
    EXPECT_TRUE(std::isnan(distance_from_line({1, 1}, {0, 0}, {0, 0}).distance));
}

TEST(Utility, TheSnapperPullsOnlyNearAxesAndDiagonals) {
    // The longer coordinate stays: 93 beside 100 becomes 100, while 80 is too far from the
    // diagonal to move.
    const std::pair<QPointF, QPointF> cases[] = {{{100, 5}, {100, 0}},        {{100, -5}, {100, 0}},
                                                 {{3, -90}, {0, -90}},        {{100, 93}, {100, 100}},
                                                 {{-100, -95}, {-100, -100}}, {{100, 80}, {100, 80}}};
    for (const auto& [free, snapped] : cases)
        EXPECT_EQ(angle_snapper({0, 0}, free), snapped);
}

TEST(Utility, LengthsAndAreasReadInTheDrawingsUnits) {
    // Two units make an inch and the scale divides first: 600 at scale 2 is 150 inches. 47.92 is
    // 23.96 inches, which rounds to 24.0 and must carry into 2 feet. A minus survives zero feet
    // but not a zero length.
    const std::tuple<double, Measure, const char*> lengths[] = {{300, {FEET_INCHES, 1}, "12' - 6.0\""},
                                                                {600, {FEET_INCHES, 2}, "12' - 6.00\""},
                                                                {-30, {FEET_INCHES, 1}, "-1' - 3.0\""},
                                                                {47.92, {FEET_INCHES, 1}, "2' - 0.0\""},
                                                                {-10, {FEET_INCHES, 1}, "-0' - 5.0\""},
                                                                {-0.04, {FEET_INCHES, 1}, "0' - 0.0\""},
                                                                {287.99, {FEET_INCHES, 2}, "6' - 0.00\""},
                                                                {300, {INCHES, 1}, "150.0\""},
                                                                {300, {METERS, 1}, "3.00 m"},
                                                                {300, {CENTIMETERS, 1}, "3000 mm"}};
    for (const auto& [length, measure, text] : lengths)
        EXPECT_EQ(length_to_units(length, measure.SCALE, measure), text);

    // The sides are 10 by 5 feet, or 2.4 by 1.2 metres.
    const std::pair<Unit_System, const char*> areas[] = {
        {FEET_INCHES, "50'²"}, {INCHES, "7200\"²"}, {METERS, "2.8800 m²"}, {CENTIMETERS, "28800 cm²"}};
    for (const auto& [units, text] : areas)
        EXPECT_EQ(square_to_units(240, 120, 1, {units, 1}), text);
}
