/*
 * Makes doubles whole and reports what does not fit as an empty optional. The conversions share
 * toWhole(), which rounds and then checks the range; remainder and quotient convert both operands
 * through toInt32() first.
 */
#include "basic/WholeNumbers.h"

#include <cmath>
#include <limits>

namespace basic {

namespace {

// The value made whole by `round`, when the type holds it.
template <typename Int>
std::optional<Int> toWhole(double value, double (*round)(double))
{
    // NaN would pass the range test below, since its comparisons are all false.
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = round(value);
    // Tested after rounding: for qint16, 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and is refused.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

double roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    // For -2.5, below is -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<qint16> toInt16(double value)
{
    return toWhole<qint16>(value, roundHalfEven);
}

std::optional<qint32> toInt32(double value)
{
    return toWhole<qint32>(value, roundHalfEven);
}

std::optional<qint32> floorToInt32(double value)
{
    return toWhole<qint32>(value, [](double v) { return std::floor(v); });
}

std::optional<qint32> wholeRemainder(double dividend, double divisor)
{
    const auto a = toInt32(dividend);
    const auto b = toInt32(divisor);
    if (!a || !b || *b == 0)
        return std::nullopt;
    // In 64 bits, because the smallest qint32 % -1 overflows in 32.
    return static_cast<qint32>(static_cast<qint64>(*a) % *b);
}

std::optional<qint32> wholeQuotient(double dividend, double divisor)
{
    const auto a = toInt32(dividend);
    const auto b = toInt32(divisor);
    if (!a || !b || *b == 0)
        return std::nullopt;
    const qint64 quotient = static_cast<qint64>(*a) / *b;
    // Only -2147483648 / -1 gets here, giving 2147483648.
    if (quotient > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(quotient);
}

} // namespace basic
