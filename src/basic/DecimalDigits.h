#pragma once

#include <string>

namespace basic {

// A finite number as the language sees it when it turns it into text:
// value = 0.d1d2d3... x 10^exponent, digits without leading or trailing zeros.
// Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Double precision numbers carry 15 significant digits, single precision 7.
inline constexpr int DoubleDigits = 15;
inline constexpr int SingleDigits = 7;

DecimalDigits decimalDigits(double value, int significantDigits);

// Rounds half away from zero so that at most `decimals` digits follow the point.
DecimalDigits roundToDecimals(DecimalDigits number, int decimals);

} // namespace basic
