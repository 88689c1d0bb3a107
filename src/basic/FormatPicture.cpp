/*
 * Formats numbers by a picture of 0, # and a point, and pads text by a mask of @. A number becomes
 * decimal digits first, then applyPicture rounds them and lays them out; whole numbers in a
 * picture of zeros take a shorter path that must give the same text. 12.5 in "000.0#" gives "012"
 * before the point and "50" after it, cut to "5": "012.5".
 */
#include "basic/FormatPicture.h"

#include "basic/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace basic {

namespace {

QString applyPicture(const DecimalDigits &value, QStringView picture)
{
    const qsizetype point = picture.indexOf(u'.');
    const QStringView integerPart = point < 0 ? picture : picture.left(point);
    const QStringView decimalPart = point < 0 ? QStringView() : picture.mid(point + 1);
    // Only zeros set a minimum before the point; a # there adds no digit, and a longer number is
    // never cut.
    const int minIntegerDigits = static_cast<int>(integerPart.count(u'0'));
    const int decimals = static_cast<int>(decimalPart.count(u'0') + decimalPart.count(u'#'));
    // Decimals up to the last 0 always show: "0#" keeps one, "0#0" three, and "##" none, since -1
    // + 1 is 0.
    const int minDecimals = static_cast<int>(decimalPart.lastIndexOf(u'0') + 1);

    const DecimalDigits rounded = roundToDecimals(value, decimals);
    // Positions before the point are negative. Those outside the stored digits read as 0, which
    // restores the zeros dropped from 1200, stored as "12" with exponent 4.
    const auto digitAt = [&](int position) { // position 0 is the first digit after the point
        const int index = rounded.exponent + position;
        return index >= 0 && index < static_cast<int>(rounded.digits.size())
                   ? QChar(rounded.digits[static_cast<std::size_t>(index)])
                   : QChar(u'0');
    };

    QString integerDigits;
    // Does not run for a value below 1, whose exponent is 0 or less: its integer part comes from
    // the padding alone.
    for (int position = -rounded.exponent; position < 0; ++position)
        integerDigits += digitAt(position);
    if (integerDigits.size() < minIntegerDigits)
        integerDigits = QString(minIntegerDigits - integerDigits.size(), u'0') + integerDigits;

    QString decimalDigits;
    for (int position = 0; position < decimals; ++position)
        decimalDigits += digitAt(position);
    while (decimalDigits.size() > minDecimals && decimalDigits.endsWith(u'0'))
        decimalDigits.chop(1);

    QString text = integerDigits;
    // The point stays even when no decimal is left: 12 in "0.##" gives "12.".
    if (point >= 0)
        text += u'.' + decimalDigits;
    // Zero shows as nothing in "#" and as a lone point in "#.#".
    if (integerDigits.isEmpty() && decimalDigits.isEmpty())
        return point >= 0 ? text : QString();
    // The sign is that of the rounded value, so -0.004 in "0.00" gives "0.00".
    if (rounded.negative)
        text.prepend(u'-');
    return text;
}

// A whole number not below 0 in a picture of zeros only ("000"): the
// general path's result, written directly. Grids and keys format islet and
// parcel numbers this way thousands of times a screen.
std::optional<QString> paddedWholeNumber(double value, QStringView picture)
{
    const bool zerosOnly = !picture.isEmpty()
                           && std::all_of(picture.begin(), picture.end(), [](QChar c) { return c == u'0'; });
    // From 1e15 on, the general path would round to 15 digits, so such values are left to it; the
    // limit also keeps the conversion to qint64 in range. NaN fails the last comparison, and
    // infinity the limit.
    if (!zerosOnly || std::signbit(value) || value >= 1e15 || value != std::floor(value))
        return std::nullopt;
    QString digits;
    // Zero yields no digit here and gets them all from the padding: in "000", 0 gives "000", 7
    // gives "007" and 1234 stays whole.
    for (auto rest = static_cast<qint64>(value); rest > 0; rest /= 10)
        digits.prepend(QChar(u'0' + int(rest % 10)));
    if (digits.size() < picture.size())
        digits.prepend(QString(picture.size() - digits.size(), u'0'));
    return digits;
}

} // namespace

QString formatNumber(double value, QStringView picture)
{
    if (std::optional<QString> padded = paddedWholeNumber(value, picture))
        return *padded;
    return applyPicture(decimalDigits(value, DoubleDigits), picture);
}

QString formatSingle(float value, QStringView picture)
{
    // Seven digits hide the noise of the widening to double: 0.1f would show as 0.100000001490116
    // with fifteen.
    return applyPicture(decimalDigits(value, SingleDigits), picture);
}

QString formatText(const QString &text, QStringView mask)
{
    const qsizetype width = mask.count(u'@');
    // Aligns to the right: "12" in "@@@@" gets two blanks in front, and a text longer than the
    // mask is returned uncut.
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

} // namespace basic
