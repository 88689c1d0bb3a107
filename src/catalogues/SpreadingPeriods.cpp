/*
 * Converts spreading-period grids between stored letters, cell states and screen colours, and
 * reads or writes them in the grid file. periodCells and periodLetters are the two directions of
 * the letter form, while the click functions give the next state of a cell or button.
 * HalfMonthRange turns a grid column into its first and last date within a campaign that starts in
 * August.
 */
#include "catalogues/SpreadingPeriods.h"

#include "catalogues/SpreadingPeriodGrid.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <QDate>

namespace catalogues {

namespace {

using G = SpreadingPeriodGrid;

storage::RecordFile gridFile()
{
    return storage::RecordFile(storage::subpath::SpreadingPeriodGrids, G::SlotLength);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QColor periodColour(PeriodCell cell)
{
    switch (cell) {
    case PeriodCell::Yellow:
        return {255, 255, 0};
    case PeriodCell::Red:
        return {255, 0, 0};
    case PeriodCell::Unpainted:
    case PeriodCell::Green:
        break;
    }
    return {0, 255, 0};
}

PeriodRow periodCells(QStringView letters)
{
    PeriodRow row;
    // Letters other than V, J and R, and cells past the end of a short text, stay Unpainted;
    // periodColour shows them green and periodLetters writes them as V.
    row.fill(PeriodCell::Unpainted);
    for (int k = 0; k < HalfMonths && k < letters.size(); ++k) {
        switch (letters[k].unicode()) {
        case u'V':
            row[std::size_t(k)] = PeriodCell::Green;
            break;
        case u'J':
            row[std::size_t(k)] = PeriodCell::Yellow;
            break;
        case u'R':
            row[std::size_t(k)] = PeriodCell::Red;
            break;
        default:
            break;
        }
    }
    return row;
}

QString periodLetters(const PeriodRow &row)
{
    QString letters;
    for (PeriodCell cell : row)
        letters += cell == PeriodCell::Yellow ? u'J' : cell == PeriodCell::Red ? u'R' : u'V';
    return letters;
}

PeriodCell afterMouseUp(PeriodCell cell, bool rightButton)
{
    if (rightButton)
        return PeriodCell::Yellow;
    // A left click on a yellow or unpainted cell gives green, so red is reached only from green.
    return cell == PeriodCell::Green ? PeriodCell::Red : PeriodCell::Green;
}

PeriodCell nextButtonColour(PeriodCell button)
{
    return button == PeriodCell::Green ? PeriodCell::Red : PeriodCell::Green;
}

int periodGridRecordOfType(QStringView periodType)
{
    if (periodType.startsWith(u"Type 1B"))
        return 2;
    if (periodType.startsWith(u"Type 2"))
        return 3;
    return 1;
}

QStringList periodGridRows(int record)
{
    const storage::Record grid = gridFile().read(record);
    QStringList rows;
    for (storage::TextField row : G::Rows)
        rows.append(grid.get(row));
    return rows;
}

bool writeMineralPeriodGrid(const QStringList &rows)
{
    storage::Record grid(G::SlotLength);
    grid.set(G::Name, u"Type3");
    // rows.value gives an empty text when the list is too short, so a missing row does not stop
    // the write.
    for (int row = 0; row < G::RowCount; ++row)
        grid.set(G::Rows[std::size_t(row)],
                 row < PeriodRows ? rows.value(row) : QString(HalfMonths, u'V'));
    return storage::save([&grid] { return gridFile().write(MineralPeriodGrid, grid); });
}

HalfMonthDates HalfMonthRange(int column, int campaign)
{
    // Columns count from 1, two to a month: 15 is the first half of August, 16 the second. August
    // to December fall in the year before the campaign's, so column 16 of campaign 2024 runs from
    // 15/08/2023 to 31/08/2023.
    const int month = std::max(1, (column + 1) / 2);
    const int year = month >= 8 ? campaign - 1 : campaign;
    const bool firstHalf = column % 2 == 1;
    const int lastDay = firstHalf ? 14 : QDate(year, month, 1).daysInMonth();
    const QString monthYear = u'/' + twoDigits(month) + u'/' + QString::number(year);
    return {(firstHalf ? QStringLiteral("01") : QStringLiteral("15")) + monthYear,
            twoDigits(lastDay) + monthYear};
}

} // namespace catalogues
