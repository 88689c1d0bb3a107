/*
 * Checks both directions between numbers and text: parseNumber reads the number at the start of a
 * text, and the text functions write one back. Doubles are written with up to fifteen significant
 * digits and singles with seven.
 */
#include "basic/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace basic;

TEST(NumberText, ParsesLeadingNumber)
{
    // Blanks, tabs and line ends are skipped even between digits, so "1 2" is 12, while a comma or
    // a second point ends the number. An exponent letter without digits is ignored, and an
    // overflowing 1E400 gives 0.
    const struct {
        const char16_t *text;
        double value;
    } cases[] = {
        {u"12.50", 12.5},  {u"1 2", 12},      {u"1,5", 1},      {u"", 0},
        {u"abc", 0},       {u"1E3", 1000},    {u"1D2", 100},    {u"1e3", 1000},
        {u"001_004", 1},   {u" 34", 34},      {u"-3", -3},      {u"0.5.5", 0.5},
        {u"\t1\n2", 12},   {u"- 3", -3},      {u"+7", 7},       {u".5", 0.5},
        {u"5.", 5},        {u"1E", 1},        {u"1E-2", 0.01},  {u"1E+2x", 100},
        {u"--3", 0},       {u"-", 0},         {u".", 0},        {u"12\r5", 12},
        {u"   ", 0},       {u"7 kg", 7},      {u"1E400", 0},    {u"2.5E1", 25},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(NumberText, PlainTextReservesTheSignPlace)
{
    // A non-negative number has a blank where the minus would stand; the bare form drops it. The
    // exponent form starts at 1E+15 and at 1E-05.
    const struct {
        double value;
        const char16_t *text;
        const char16_t *bare;
    } cases[] = {
        {0, u" 0", u"0"},
        {12, u" 12", u"12"},
        {12.5, u" 12.5", u"12.5"},
        {0.5, u" .5", u".5"},
        {-0.5, u"-.5", u"-.5"},
        {-3, u"-3", u"-3"},
        {1.0 / 3, u" .333333333333333", u".333333333333333"},
        {2.0 / 3, u" .666666666666667", u".666666666666667"},
        {0.1 + 0.2, u" .3", u".3"},
        {0.0001, u" .0001", u".0001"},
        {0.00001, u" 1E-05", u"1E-05"},
        {123456789012345.0, u" 123456789012345", u"123456789012345"},
        {1e15, u" 1E+15", u"1E+15"},
        {-1.5e20, u"-1.5E+20", u"-1.5E+20"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numberText(c.value), QString::fromUtf16(c.text)) << c.value;
        EXPECT_EQ(bareNumberText(c.value), QString::fromUtf16(c.bare)) << c.value;
    }
}

TEST(NumberText, SinglePrecisionShowsSevenDigits)
{
    EXPECT_EQ(singleText(0.1f), u" .1");
    EXPECT_EQ(singleText(1.0f / 3), u" .3333333");
    EXPECT_EQ(singleText(12.75f), u" 12.75");
    EXPECT_EQ(singleText(1234567.0f), u" 1234567");
    // Eight digits no longer fit in seven, so 1.2345678 is rounded to 1.234568.
    EXPECT_EQ(singleText(12345678.0f), u" 1.234568E+07");
    EXPECT_EQ(bareSingleText(-2.5f), u"-2.5");
}
