/*
 * Splits a double into sign, decimal digits and exponent, and rounds that form in decimal, away
 * from binary fractions. Both functions end in dropTrailingZeros, which keeps the digits in their
 * shortest form.
 */
#include "basic/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace basic {

namespace {

void dropTrailingZeros(DecimalDigits &number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    // Resets sign and exponent too: -0.004 rounded to two decimals becomes plain zero, not a
    // negative one.
    if (number.digits.empty())
        number = DecimalDigits{};
}

} // namespace

DecimalDigits decimalDigits(double value, int significantDigits)
{
    DecimalDigits result;
    // Infinities and NaN come out like zero, with no digits.
    if (value == 0 || !std::isfinite(value))
        return result;
    result.negative = value < 0;
    // "d.ddddde+xx": correctly rounded to the requested significant digits.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, significantDigits - 1)
                         .ptr;
    const std::string text(buffer, end);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            result.digits += text[i];
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so the plus is skipped.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    // The text has one digit before the point, the structure none: 1234.5 is written with e+03 and
    // becomes "12345" with exponent 4.
    result.exponent = exponent + 1;
    dropTrailingZeros(result);
    return result;
}

DecimalDigits roundToDecimals(DecimalDigits number, int decimals)
{
    const int kept = number.exponent + decimals; // digits left of the cut
    if (kept >= static_cast<int>(number.digits.size()))
        return number;
    // The first digit lies beyond the first dropped place, so the value is under half a unit:
    // 0.004 to one decimal is zero.
    if (kept < 0)
        return DecimalDigits{};
    const bool roundUp = number.digits[static_cast<std::size_t>(kept)] >= '5';
    number.digits.resize(static_cast<std::size_t>(kept));
    if (roundUp) {
        int i = kept - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            number.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry passed every kept digit: 0.996 to two decimals goes from "99" to "00",
            // then "100" with exponent 1, which is 1. With no digit kept, 0.006 becomes 0.01 the
            // same way.
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        }
    }
    dropTrailingZeros(number);
    return number;
}

} // namespace basic
