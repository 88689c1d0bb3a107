#pragma once

#include <QString>
#include <QStringView>

namespace basic {

// The one reader of number text: blanks, tabs and line feeds are ignored
// anywhere; an optional sign, digits, a point and digits, an optional
// exponent (E or D, optional sign, digits); the first other character ends
// the number, a comma included. A text in which no number begins reads 0.
double parseNumber(QStringView text);

// Plain number text: a blank before a number that is not negative, no zero
// before the point (" .5", "-.5", " 12", " 1E+20"), 15 significant digits.
QString numberText(double value);
// The same for a single-precision value: 7 significant digits.
QString singleText(float value);

// The bare forms, without the blank reserved for the sign (".5", "12", "-3"):
// how numbers stand in text value files and how they are joined to text.
QString bareNumberText(double value);
QString bareSingleText(float value);

// The bare form with its zero before the point ("0.5", "-0.5", "12"): how
// numbers go to the handheld.
QString plainNumberText(double value);

} // namespace basic
