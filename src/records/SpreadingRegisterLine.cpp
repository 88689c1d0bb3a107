/*
 * Composes and appends lines of the spreading register, in which a line carries the running
 * balances of its species and product. appendSpreadingLine takes the slot after the counter and
 * has spreadingLine fill it; that one asks previousBalances for the newest matching line and adds
 * or subtracts the movement. Computed figures go through registerNumber, which tries ever shorter
 * forms until one fits the field. Because a balance is built on the line before it, movements have
 * to be appended one at a time, in order.
 */
#include "records/SpreadingRegisterLine.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/Windows1252.h"


#include <cmath>

namespace records {

namespace {

using L = SpreadingRegisterLine;
// Must equal the width of the Quantity, Balance, Units and Balances fields in
// SpreadingRegisterLine.
constexpr int Width = 7;

// "12.30" -> "12.3", "7.00" -> "7".
QString withoutTrailingZeros(QString text)
{
    // Without a point the zeros belong to the whole part: "100" must not become "1".
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// "0.50" -> ".5", "-0.50" -> "-.5": the plain form, as the register's other
// numbers stand.
QString plainDecimals(const QString &rounded)
{
    QString text = withoutTrailingZeros(rounded);
    if (text.startsWith(u"0."))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."))
        text.remove(1, 1);
    // A small negative value rounded to "-0.00" has become "-0" by now and loses its sign.
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString picture(int decimals)
{
    return decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
}

// The most decimals that fit, or nothing when even the whole part does not.
QString fixedForm(double value, const QString &blank)
{
    // Starts from the finest picture and drops one decimal per round. With a blank, 12.345678
    // gives " 12.3457" at four decimals, 8 characters, then " 12.346" at three, which fits.
    for (int decimals = Width; decimals >= 0; --decimals) {
        const QString text = blank + plainDecimals(basic::formatNumber(value, picture(decimals)));
        if (text.size() <= Width)
            return text;
    }
    return {};
}

// Needs a finite value other than 0, as the logarithm has no result for 0; registerNumber keeps to
// this, since 0 already fits in its shorter forms.
QString exponentForm(double value)
{
    int exponent = int(std::floor(std::log10(std::abs(value))));
    // One digit, "E" and one exponent digit take three places, which leaves at most Width - 3
    // decimals even before a sign or a point. -1234567 goes through "-1.2346E6" and "-1.235E6" to
    // "-1.23E6".
    for (int decimals = Width - 3; decimals >= 0; --decimals) {
        QString digits = basic::formatNumber(value / std::pow(10.0, exponent), picture(decimals));
        // Rounding can carry the leading digit to 10: -9999999 first gives "-10.0000" with
        // exponent 6, so it is formatted again with exponent 7 and ends as "-1E7".
        if (std::abs(basic::parseNumber(digits)) >= 10) {
            ++exponent;
            digits = basic::formatNumber(value / std::pow(10.0, exponent), picture(decimals));
        }
        const QString text = withoutTrailingZeros(digits) + u'E' + QString::number(exponent);
        if (text.size() <= Width || decimals == 0)
            return text;
    }
    return {};
}

struct Balances {
    double quantity = 0;
    std::array<double, 3> units{};
};

// The balances of the newest line of the species and product, read from the
// end of the file backwards.
Balances previousBalances(const QString &species, const QString &product)
{
    const qint32 count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    const storage::RecordFile file(storage::subpath::SpreadingRegister, L::SlotLength);
    constexpr int LinesPerRead = 512;
    // Only a line whose product field holds the name's bytes is decoded.
    const QByteArray productBytes = storage::toWindows1252(product);
    // Reads blocks from the end because the newest match decides and usually spares the rest of
    // the file. With 1000 lines the first block holds slots 489 to 1000, the second 1 to 488.
    for (qint64 last = count; last >= 1; last -= LinesPerRead) {
        const qint64 first = std::max<qint64>(1, last - LinesPerRead + 1);
        const QByteArray block = file.readSlots(int(first), int(last - first + 1));
        for (qint64 slot = last; slot >= first; --slot) {
            const qint64 offset = (slot - first) * L::SlotLength;
            // A slot the block does not fully hold is passed over. The byte test is only a coarse
            // filter, as a longer name may contain the wanted one; the comparison of the trimmed
            // fields below decides.
            if (offset + L::SlotLength > block.size()
                || !QByteArrayView(block)
                        .sliced(offset + L::ProductName.offset, L::ProductName.width)
                        .contains(productBytes))
                continue;
            const storage::Record line =
                storage::Record::fromBytes(block.mid(offset, L::SlotLength));
            if (line.trimmed(L::Species) != species || line.trimmed(L::ProductName) != product)
                continue;
            Balances found{basic::parseNumber(line.get(L::Balance)), {}};
            for (std::size_t i = 0; i < found.units.size(); ++i)
                found.units[i] = basic::parseNumber(line.get(L::Balances[i]));
            return found;
        }
    }
    return {};
}

} // namespace

QString registerNumber(double value, bool signBlank)
{
    // Infinity and NaN have no register form and give an empty text.
    if (!std::isfinite(value))
        return {};
    const QString blank = signBlank && value >= 0 ? QStringLiteral(" ") : QString();
    const QString plain = blank + basic::bareNumberText(value);
    if (plain.size() <= Width)
        return plain;
    // The blank is given up before the whole part is: " 1234567" has 8 characters, so 1234567 is
    // stored without it. For a negative value, or when no blank was asked for, both rounds are the
    // same.
    for (const QString &tried : {blank, QString()}) {
        const QString fixed = fixedForm(value, tried);
        if (!fixed.isEmpty())
            return fixed;
    }
    return exponentForm(value);
}

storage::Record spreadingLine(const SpreadingMovement &movement)
{
    const QString species = basic::trimSpaces(movement.species);
    const QString product = basic::trimSpaces(movement.product);
    // Searched with the trimmed names, while the line below stores the names as the movement gives
    // them.
    const Balances previous = previousBalances(species, product);
    const double sign = movement.increases ? 1 : -1;
    const QString quantityText = basic::trimSpaces(movement.quantity);
    const double quantity = basic::parseNumber(quantityText);

    storage::Record line(L::SlotLength);
    line.set(L::Campaign, movement.campaign);
    line.set(L::SourceFile, movement.sourceFile);
    line.set(L::SourceNo, qint16(movement.sourceNo));
    line.set(L::Date, movement.date);
    line.set(L::Act, movement.act);
    line.set(L::Species, movement.species);
    line.set(L::ProductName, movement.product);
    // The screen's own text is kept when it fits, so its way of writing the number survives; only
    // a longer one is reformatted. The balance is computed from the parsed number in both cases.
    line.set(L::Quantity,
             quantityText.size() <= Width ? quantityText : registerNumber(quantity, false));
    // An outgoing 30 after a balance of 120 gives 90, and the balance may fall below 0. The N, P
    // and K balances further down are written without the sign blank, whatever bareFigures says.
    line.set(L::Balance,
             registerNumber(previous.quantity + sign * quantity, !movement.bareFigures));
    for (std::size_t i = 0; i < movement.units.size(); ++i) {
        line.set(L::Units[i], registerNumber(movement.units[i], !movement.bareFigures));
        line.set(L::Balances[i], registerNumber(previous.units[i] + sign * movement.units[i], false));
    }
    line.set(L::Reserved1, 0);
    line.set(L::Reserved2, 0);
    for (const storage::TextField text : L::ReservedTexts)
        line.set(text, u"");
    return line;
}

bool appendSpreadingLine(const SpreadingMovement &movement)
{
    // The line is written before the counter moves. If the counter cannot be written, the new line
    // lies beyond it, where previousBalances does not look, and the next append takes the same
    // slot.
    const qint32 count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    return storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength)
               .write(count + 1, spreadingLine(movement))
           && storage::writeCount(storage::subpath::SpreadingRegisterCounter, count + 1);
}

} // namespace records
