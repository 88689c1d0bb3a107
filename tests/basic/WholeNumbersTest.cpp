/*
 * Checks rounding, range-checked conversion and whole-number division on doubles. The conversions
 * and divisions return an empty optional when there is no valid result, so callers must test
 * before use.
 */
#include "basic/WholeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace basic;

TEST(WholeNumbers, RoundHalfToEven)
{
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    const struct {
        double value, rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2},
                 {2.5001, 3}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {7, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(WholeNumbers, ConversionsReportOutOfRange)
{
    EXPECT_EQ(toInt16(32767.4), 32767);
    // The range is checked after rounding: this tie goes to -32768 and fits, while 32767.5 goes to
    // 32768 and does not.
    EXPECT_EQ(toInt16(-32768.5), -32768);
    EXPECT_EQ(toInt16(32767.5), std::nullopt);
    EXPECT_EQ(toInt16(40000), std::nullopt);
    EXPECT_EQ(toInt16(std::nan("")), std::nullopt);
    EXPECT_EQ(toInt32(2147483647.0), 2147483647);
    EXPECT_EQ(toInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(toInt32(-2.5), -2);
    EXPECT_EQ(floorToInt32(2.7), 2);
    EXPECT_EQ(floorToInt32(-2.5), -3);
    // Likewise the floor comes first, bringing this value back into range.
    EXPECT_EQ(floorToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(floorToInt32(-2147483648.5), std::nullopt);
    EXPECT_EQ(floorToInt32(1e88), std::nullopt);
    EXPECT_EQ(floorToInt32(-INFINITY), std::nullopt);
}

TEST(WholeNumbers, RemainderAndQuotientRoundTheirOperandsFirst)
{
    EXPECT_EQ(wholeRemainder(150, 60), 30);
    EXPECT_EQ(wholeRemainder(89.5, 60), 30);  // 89.5 -> 90
    EXPECT_EQ(wholeRemainder(88.5, 60), 28);  // 88.5 -> 88
    EXPECT_EQ(wholeRemainder(-75, 60), -15);  // sign of the dividend
    EXPECT_EQ(wholeRemainder(5, 0), std::nullopt);
    EXPECT_EQ(wholeRemainder(5, 0.4), std::nullopt); // 0.4 -> 0
    EXPECT_EQ(wholeQuotient(150, 60), 2);
    EXPECT_EQ(wholeQuotient(-150, 60), -2);
    // The quotient, 2147483648, is one above the 32-bit maximum.
    EXPECT_EQ(wholeQuotient(-2147483648.0, -1), std::nullopt);
}
