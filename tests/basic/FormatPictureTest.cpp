/*
 * Runs values through picture strings and compares the whole resulting text. Numbers go through
 * formatNumber as doubles and through formatSingle as floats, while formatText lays text out on a
 * mask. The calls share no state, so a case can be added or moved freely.
 */
#include "basic/FormatPicture.h"

#include <gtest/gtest.h>

using namespace basic;

TEST(FormatPicture, RoundsHalfAwayFromZeroOnTheDecimalForm)
{
    // Rounding has to work on decimal digits: the double nearest 2.675 lies just below it, and
    // rounding the binary value would give 2.67. A result that rounds to zero loses its minus
    // sign, and "#" places print nothing for it.
    const struct {
        double value;
        const char16_t *picture;
        const char16_t *text;
    } cases[] = {
        {2.675, u"0.00", u"2.68"},
        {0.125, u"0.00", u"0.13"},
        {-2.5, u"0", u"-3"},
        {2.5, u"0", u"3"},
        {1.005, u"0.00", u"1.01"},
        {0.335 * 3, u"0.00", u"1.01"},
        {12.5, u"0.00", u"12.50"},
        {0, u"0.00", u"0.00"},
        {-0.001, u"0.00", u"0.00"},
        {9.999, u"0.00", u"10.00"},
        {1234.5678, u"0.000", u"1234.568"},
        {7, u"000", u"007"},
        {1234, u"000", u"1234"},
        {3, u"00", u"03"},
        {5, u"0000", u"0005"},
        {42, u"00000", u"00042"},
        {0, u"000", u"000"},
        {-7, u"000", u"-007"},
        {-0.0, u"00", u"00"},
        {32767, u"000", u"32767"},
        {2.5, u"000", u"003"},
        {0.4, u"0", u"0"},
        {12.345, u"#######0.00", u"12.35"},
        {0.5, u"#######0.00", u"0.50"},
        {1234567.891, u"#######0", u"1234568"},
        {0.45, u"####0.0", u"0.5"},
        {3.14159, u"###0.00", u"3.14"},
        {5.5, u"000.00", u"005.50"},
        {0.2, u"###", u""},
        {0, u"###", u""},
        {-0.2, u"###", u""},
        {12, u"###", u"12"},
        {0, u"###0", u"0"},
        {2.25, u"###0.0", u"2.3"},
        {-1.25, u"######0", u"-1"},
        {123456789012.345, u"0.00", u"123456789012.35"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.picture), QString::fromUtf16(c.text))
            << c.value << " " << QString::fromUtf16(c.picture).toStdString();
}

TEST(FormatPicture, SingleUsesItsSevenDigitForm)
{
    // 2.675f is 2.67499995... in binary; its seven-digit form is 2.675.
    EXPECT_EQ(formatSingle(2.675f, u"0.00"), u"2.68");
    EXPECT_EQ(formatSingle(0.1f, u"0.000"), u"0.100");
    // Widened to double, the float keeps its binary error, 2.67499995, and so rounds down.
    EXPECT_EQ(formatNumber(static_cast<double>(2.675f), u"0.00"), u"2.67");
}

TEST(FormatPicture, TextMaskRightAligns)
{
    // Blanks fill the left up to the mask's length; longer text is kept whole.
    EXPECT_EQ(formatText(QStringLiteral("75"), u"@@@@@"), u"   75");
    EXPECT_EQ(formatText(QStringLiteral("7.5"), u"@@@"), u"7.5");
    EXPECT_EQ(formatText(QStringLiteral("123456"), u"@@@@"), u"123456");
    EXPECT_EQ(formatText(QString(), u"@@"), u"  ");
}
