/*
 * Pins the edge cases of rounding, cutting and writing numbers as text, in tables of inputs and
 * expected results.
 */
#include "Platform/Numbers.h"

#include "support/Running_App.h"

TEST(Numbers, HalvesRoundUpwardAndCutsGoTowardZero) {
    // Halves go up, not away from zero: -2.5 gives -2. The last value is the double just below a
    // half; adding 0.5 and flooring would make it 1.
    for (const auto& [value, rounded] : {std::pair{2.5, 3}, {-2.5, -2}, {-2.51, -3}, {0.49999999999999994, 0}})
        EXPECT_EQ(round_half_up(value), rounded) << value;
    for (const auto& [value, whole] : {std::pair{2.9, 2}, {-2.9, -2}, {NAN, 0}, {1e300, 2147483647}})
        EXPECT_EQ(cut(value), whole) << value;
}

TEST(Numbers, FixedTextRoundsTheExactValueWithTiesAwayFromZero) {
    // 1.005 is stored slightly below its name, so it is no tie and gives 1.00, while 0.125 is
    // exact and goes to 0.13.
    const std::tuple<double, int, QString> cases[] = {
        {0.25, 1, "0.3"},  {-0.25, 1, "-0.3"}, {2.5, 0, "3"},    {0.125, 2, "0.13"}, {1.005, 2, "1.00"},
        {9.96, 1, "10.0"}, {3, 2, "3.00"},     {-0.0, 1, "0.0"}, {1e21, 2, "1e+21"}, {NAN, 1, "NaN"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(fixed_text(value, decimals), text);
}

TEST(Numbers, NumberTextIsTheShortestThatReadsBack) {
    // Plain digits serve from 1e-6 to just below 1e21; beyond that the exponent form takes over.
    const std::pair<double, QString> cases[] = {{100, "100"},
                                                {-0.0, "0"},
                                                {0.1 + 0.2, "0.30000000000000004"},
                                                {1e-6, "0.000001"},
                                                {-1.5e-7, "-1.5e-7"},
                                                {1.2345678901234568e20, "123456789012345680000"},
                                                {1e21, "1e+21"},
                                                {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(number_text(value), text);
}
