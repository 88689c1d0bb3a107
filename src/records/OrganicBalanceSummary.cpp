/*
 * Keeps running totals of spread applications in small text files, one for actual and one for
 * forecast spreading per campaign. A change reads the nine values, moves the surface and the three
 * npk totals, and rewrites the whole file. Adding and taking away share changeSpreadTotals and
 * differ in sign and rounding.
 */
#include "records/OrganicBalanceSummary.h"

#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "storage/TextFile.h"
#include "storage/TextValueFile.h"

#include <QStringList>

namespace records {

namespace {

constexpr int ValueCount = 9;
// Counted from 0, so a change touches items 4 to 7; the first four and the ninth are written back
// as read.
constexpr int FirstSpreadValue = 4; // value 5, the surface spread

// The campaign is padded to four digits: 987 gives a name starting with "0987".
QString totalsPath(qint16 campaign, QStringView suffix)
{
    QString path = QStringLiteral("Enreg/") + QString::number(campaign).rightJustified(4, u'0');
    path += suffix;
    return path;
}

// A file that opens always yields nine items, which the fixed indexes of changeSpreadTotals rely
// on. No value means that the file could not be opened.
std::optional<QStringList> readStoredValues(const QString &path)
{
    storage::TextValueReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < ValueCount; ++i) {
        QString value;
        reader.read(value);
        values.push_back(value);
    }
    return values;
}

// Values 5 to 8 moved by `sign` times the application; the units made whole
// when asked.
bool changeSpreadTotals(const QString &path, const SpreadApplication &application, int sign, bool wholeUnits)
{
    QStringList values = readTotalsFile(path);
    const std::array<double, 4> moved{application.surface, application.npk[0], application.npk[1],
                                      application.npk[2]};
    for (std::size_t i = 0; i < moved.size(); ++i) {
        QString &value = values[FirstSpreadValue + int(i)];
        double changed = basic::parseNumber(value) + sign * moved[i];
        // Item 0 is the surface, which keeps its decimals. The units round half to even: 31.5
        // becomes 32 and 30.5 becomes 30.
        if (wholeUnits && i > 0)
            changed = basic::roundHalfEven(changed);
        value = basic::bareNumberText(changed);
    }
    return storage::writeTextFile(path, values.join(u',') + storage::LineEnd.toString());
}

} // namespace

// A file that can't be opened reads as four zeros and five empty texts, so the first application
// can create it. The ninth item stays empty then, and the line written ends with a comma.
QStringList readTotalsFile(const QString &path)
{
    return readStoredValues(path).value_or(QStringList{QStringLiteral("0"), QStringLiteral("0"),
                                                       QStringLiteral("0"), QStringLiteral("0"),
                                                       {}, {}, {}, {}, {}});
}

QString spreadTotalsPath(qint16 campaign)
{
    return totalsPath(campaign, u"-Epand.fic");
}

QString forecastTotalsPath(qint16 campaign)
{
    return totalsPath(campaign, u"-PrevEpand.fic");
}

bool addSpreadApplication(qint16 campaign, const SpreadApplication &application)
{
    return addToSpreadTotals(spreadTotalsPath(campaign), application);
}

bool addToSpreadTotals(const QString &path, const SpreadApplication &application)
{
    return changeSpreadTotals(path, application, 1, false);
}

// Unlike an addition, this rounds the three unit totals, including any decimals that earlier
// additions left in them.
bool takeFromSpreadTotals(const QString &path, const SpreadApplication &application)
{
    return changeSpreadTotals(path, application, -1, true);
}

// Callers can tell a campaign without a file from one whose totals are zero, which readTotalsFile
// hides.
std::optional<QStringList> readSpreadTotals(qint16 campaign)
{
    return readStoredValues(spreadTotalsPath(campaign));
}

} // namespace records
