#pragma once

#include <QtGlobal>

#include <optional>

namespace basic {

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Conversion to a 16- or 32-bit whole number, rounded half to even; no value
// when the result lies outside the type's range (the conversion never wraps).
std::optional<qint16> toInt16(double value);
std::optional<qint32> toInt32(double value);
// The whole number at or below the value (2.7 -> 2, -2.5 -> -3), with the
// same range check: the one conversion of a float's whole part.
std::optional<qint32> floorToInt32(double value);

// Remainder and whole quotient of two numbers, each first made whole half to
// even; the remainder takes the dividend's sign, the quotient is truncated
// toward zero. No value for a zero divisor or an operand out of the 32-bit range.
std::optional<qint32> wholeRemainder(double dividend, double divisor);
std::optional<qint32> wholeQuotient(double dividend, double divisor);

} // namespace basic
