#pragma once

#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace parcels {

// A box's text read as a number: blanks skipped, "." the separator, text
// that does not begin with a number reads 0.
double boxValue(const QString &text);

// The number of a box as a stored 16-bit integer, rounded half to even; no
// value when it does not fit.
std::optional<qint16> boxInt16(const QString &text);

// Area text: the box's value with two decimals ("12.5" -> "12.50", "" -> "0.00").
QString areaText(double value);
QString normalisedArea(const QString &text);

// "000", "00" and plain forms of whole numbers.
QString threeDigits(double value);
QString twoDigits(double value);

// A single-precision value as a box shows it: shortest text, a zero before
// the point, no trailing zeros (6.5, 0.25, 0).
QString singleBoxText(float value);

// True when a value can stand in a masked box whose empty text is
// `emptyMask`: the same length, each "_" place a digit or "_", every other
// character as in the mask.
bool fitsMask(QStringView value, QStringView emptyMask);

// A stored text field as the screen shows it, blanks trimmed from both ends.
QString trimmedField(const storage::Record &record, storage::TextField field);

} // namespace parcels
