/*
 * Holds the arithmetic behind the organic matter screens as free functions without state or
 * widgets: numbers and box texts go in, and mostly formatted texts come out. Several figures are
 * computed by parsing back the rounded text of an earlier one, so they agree with what is
 * displayed; the order of those steps and their formats therefore affect the results. The rest
 * turns movement numbers into short codes and back, assembles the campaign summaries and fits
 * figures into narrow fields.
 */
#include "organic/OrganicFigures.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "records/SpreadingRegisterLine.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace organic {

namespace {

QString units(double value)
{
    return basic::formatNumber(value, u"#####0");
}

// Rounded down on the number's 15-digit decimal form, so that 4 x 2.3 is 9
// and 7.5 x 8.1 is 60 whatever the binary noise.
double floorDecimal(double value)
{
    // In binary 0.29 x 100 is just under 29 and a plain floor would give 28; going through the
    // text gives 29.
    return std::floor(basic::parseNumber(basic::bareNumberText(value)));
}

// Gives no value for a surface of 0 or a result that is infinite or not a number, so callers can
// leave the pressure empty.
std::optional<double> quotient(double value, double surface)
{
    if (surface == 0 || !std::isfinite(value / surface))
        return std::nullopt;
    return value / surface;
}

constexpr QStringView Digits36 = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

QString wholeText(double value)
{
    return std::isfinite(value) ? basic::formatNumber(value, u"#######0") : QString();
}

LivestockFigures livestockFigures(const LivestockInput &in)
{
    // The share of the matter dropped indoors, in percent. With 10 animals, 40 % pasture, 2 units
    // of matter each and 5 N per unit, housed is 60, the N to spread 60, the N left on pasture 40
    // and the matter 12.
    const double housed = 100 - in.pasturePercent;
    LivestockFigures out;
    for (std::size_t i = 0; i < in.perUnit.size(); ++i)
        if (in.perUnit[i] > 0)
            out.spreadable[i] =
                units(in.animals * in.perUnit[i] * housed / 100 * in.quantityPerAnimal);
    // Subtracts the rounded text rather than the exact product, so the two nitrogen figures stay
    // consistent as shown. With no N to spread, this one is absent too.
    if (out.spreadable[0])
        out.nUncontrolled = units(in.perUnit[0] * in.animals * in.quantityPerAnimal
                                  - basic::parseNumber(*out.spreadable[0]));
    if (in.quantityPerAnimal > 0)
        out.quantity = units(in.animals * in.quantityPerAnimal * housed / 100);
    return out;
}

BalanceFigures balanceFigures(const BalanceSources &in)
{
    BalanceFigures out;
    out.livestockN = in.livestockN;
    for (std::size_t i = 0; i < 3; ++i) {
        out.available[i] = wholeText(in.livestock[i] + in.movements[i]);
        // Starts from the rounded available figure, so this loop must fill available first.
        out.remaining[i] = wholeText(basic::parseNumber(out.available[i]) - in.spread[i]);
    }
    double entered = 0;
    double given = 0;
    // Any kind other than "E" once spaces are trimmed counts as given, including an empty one.
    for (const MovementRowNitrogen &row : in.movementRows)
        (basic::trimSpaces(row.kind) == u"E" ? entered : given) += row.nitrogen;
    out.outputN = wholeText(given);
    out.entryN = wholeText(entered);
    // Uses the unrounded sums, not the texts just stored. For example 1000 - 200 given + 150
    // entered - 50 removed leaves 900.
    out.toSpread = wholeText(basic::parseNumber(in.livestockN) - given + entered - in.removedN);

    // A pressure over a surface of 0 shows nothing (its marker rests at 700).
    const double toSpread = basic::parseNumber(out.toSpread);
    // The option picks the surface: 900 over 7 is 128.57 and shows as 128. Without a quotient the
    // text stays empty.
    if (auto first = quotient(toSpread, in.withPlan ? in.planSurface : in.flatSurface))
        out.firstPressure = basic::numberText(std::floor(*first));
    const double withPasture =
        std::floor(in.pastureN + basic::parseNumber(out.available[0]));
    // Divides by the plan surface whatever withPlan says, unlike the first pressure.
    if (auto second = quotient(withPasture, in.planSurface))
        out.secondPressure = basic::bareNumberText(std::floor(*second));
    return out;
}

int markerLeft(QStringView pressureText)
{
    const double twips = 10 * basic::parseNumber(pressureText);
    // The finite test comes first because clamp passes a NaN through and converting that to int is
    // undefined. A pressure of 50 gives 500, raised to 700; 300 gives 3000, cut to 2700.
    return int(std::clamp(std::isfinite(twips) ? twips : 0.0, 700.0, 2700.0));
}

std::pair<QString, QString> consultationPressures(double spreadN, double planSurface,
                                                  double flatSurface)
{
    // Rounds to the nearest whole number, where the balance screen's pressures are rounded down.
    auto pressure = [spreadN](double surface) {
        const auto value = quotient(spreadN, surface);
        return value ? basic::formatNumber(*value, u"0") : QString();
    };
    return {pressure(planSurface), pressure(flatSurface)};
}

SummaryValues recordedSummary(const ClosingBoxes &boxes, const std::array<double, 4> &atLoad,
                              const std::array<double, 4> &now)
{
    // Index 0 is the surface, 1 to 3 the available nutrients, 4 the area spread, 5 to 7 the
    // nutrients spread and 8 the option. The comments in the header count the same values from 1.
    SummaryValues values{};
    values[0] = boxes.withPlan ? boxes.planSurface : boxes.flatSurface;
    for (std::size_t i = 0; i < 3; ++i)
        values[1 + i] = std::floor(boxes.available[i]);
    // With a base of 50, 30 remaining and 5 more in the file since the load, this stores 50 - 30 +
    // 5 = 25. Both file arrays hold the area first, then the three nutrients.
    values[4] = boxes.baseArea - boxes.remainingArea + (now[0] - atLoad[0]);
    for (std::size_t i = 0; i < 3; ++i)
        values[5 + i] = floorDecimal(boxes.spread[i] + (now[1 + i] - atLoad[1 + i]));
    values[8] = boxes.withPlan ? 1 : 2;
    return values;
}

SummaryValues forecastSummary(const SummaryValues &recorded,
                              const std::optional<SummaryValues> &file)
{
    SummaryValues values = recorded;
    if (file)
        values = *file;
    else
        std::fill(values.begin() + 4, values.begin() + 8, 0.0);
    // Done last, so the first four values come from the recorded summary even when the file
    // supplied all nine; the option is then the file's.
    std::copy(recorded.begin(), recorded.begin() + 4, values.begin());
    return values;
}

QString summaryLine(const SummaryValues &values)
{
    QStringList texts;
    for (double value : values)
        texts.push_back(basic::bareNumberText(value));
    return texts.join(u',');
}

QString movementCode(int number, QChar kind)
{
    QString digits;
    if (number >= 1 && number < 100)
        digits = QString::number(number);
    else if (number >= 100 && number <= MostRecords)
        digits = QString(QChar(u'A' + (number - 100) / 36)) + Digits36[(number - 100) % 36];
    else
        return {};
    // Padding keeps the width at three: 7 with kind E becomes "7E ".
    return (digits + kind).leftJustified(3, u' ');
}

int movementNumber(QStringView code)
{
    // Kept in a local because digits below is only a view into it.
    const QString trimmed = basic::trimSpaces(code.toString());
    if (trimmed.size() < 2)
        return 0;
    // The last character is dropped as the kind letter without being checked.
    const QStringView digits = QStringView(trimmed).chopped(1);
    // Reverses the letter form: "E6" is 100 + 4 x 36 + 6 = 250. A second character outside 0-9 and
    // A-Z gives 0.
    if (digits.size() == 2 && digits[0] >= u'A' && digits[0] <= u'Z') {
        const qsizetype low = Digits36.indexOf(digits[1]);
        return low < 0 ? 0 : 100 + (digits[0].unicode() - u'A') * 36 + int(low);
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok ? number : 0;
}

std::optional<QString> fittedQuantity(double quantity)
{
    constexpr int Width = 6;
    const QString plain = basic::bareNumberText(quantity);
    if (plain.size() <= Width)
        return plain;
    const int wholeDigits = int(basic::formatNumber(std::abs(quantity), u"0").size());
    // One place is kept for the decimal point: 1234.567 has four whole digits, which leaves one
    // decimal and gives "1234.6".
    const int decimals = std::max(0, Width - wholeDigits - 1);
    const QString picture =
        decimals ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    QString text = basic::formatNumber(quantity, picture);
    // Zeros are trimmed only behind a decimal point; without this test 123450.4, shown as
    // "123450", would lose its last digit.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text.size() > Width)
        return std::nullopt;
    return text;
}

std::array<QString, 3> movementNutrients(double quantity, const std::array<double, 3> &perUnit)
{
    std::array<QString, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = basic::formatNumber(quantity * perUnit[i], u"####0");
    return texts;
}

QString movementCost(double quantity, double unitCost)
{
    return basic::formatNumber(quantity * unitCost, u"####0.0");
}

std::array<QString, 3> spreadingUnits(double surface, double quantity,
                                      const std::array<double, 3> &perUnit)
{
    // Needs a surface other than 0, as the dose is divided directly. With 30 over 6 the dose is 5,
    // and a content of 4.9 gives 24.5, rounded down to 24.
    const double dose = quantity / surface;
    std::array<QString, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = basic::numberText(floorDecimal(dose * perUnit[i]));
    return texts;
}

QString remainingStockText(double outputQuantity, double linesQuantity, const QString &unit)
{
    // The difference is not held at 0, so lines that exceed the output show a negative stock.
    return QStringLiteral("Stock restant : ")
           + basic::formatNumber(outputQuantity - linesQuantity, u"0") + u' ' + unit;
}

QString fitted7(const QString &text)
{
    // The test counts characters, leading space included. A longer text is parsed and rebuilt, and
    // whether it began with a space is passed along.
    return text.size() <= 7 ? text : records::registerNumber(basic::parseNumber(text), text.startsWith(u' '));
}

} // namespace organic
