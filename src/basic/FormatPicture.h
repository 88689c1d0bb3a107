#pragma once

#include <QString>
#include <QStringView>

namespace basic {

// Number pictures: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal point, always a point. The number is rounded
// half away from zero to the decimals the picture shows, on its decimal form
// of 15 significant digits (7 for a single-precision value), so 2.675 in
// "0.00" gives "2.68". Integer digits beyond the picture are all shown; a
// value that rounds to 0 in a picture without "0" before the point shows no
// digit there ("###" of 0.2 is empty).
QString formatNumber(double value, QStringView picture);
QString formatSingle(float value, QStringView picture);

// Text masks of N "@": the text right-aligned in N characters, padded with
// blanks on the left; a longer text is shown whole.
QString formatText(const QString &text, QStringView mask);

} // namespace basic
