#pragma once

#include "storage/Record.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace catalogues {

// The authorised spreading periods: five crop rows of 24 half-months, from
// the first half of January, each cell green ("V"), yellow ("J") or red
// ("R"); a cell never painted holds no colour of its own and shows green.
enum class PeriodCell { Unpainted, Green, Yellow, Red };

inline constexpr int PeriodRows = 5;
inline constexpr int HalfMonths = 24;
using PeriodRow = std::array<PeriodCell, HalfMonths>;

QColor periodColour(PeriodCell cell);
// Character k of the row paints half-month k; any other character, or a
// missing one, leaves it unpainted.
PeriodRow periodCells(QStringView letters);
// 24 letters; an unpainted cell counts as the green it shows, so that no
// later half-month moves.
QString periodLetters(const PeriodRow &row);

// A mouse button released on a cell: the right button makes it yellow, any
// other a green cell red and every other cell green.
PeriodCell afterMouseUp(PeriodCell cell, bool rightButton);
// The row and column buttons alternate from red: green turns red, any
// other colour green.
PeriodCell nextButtonColour(PeriodCell button);

// The period grid record holding the defaults of a manure's period type:
// 2 for a type beginning "Type 1B", 3 for "Type 2", 1 otherwise.
int periodGridRecordOfType(QStringView periodType);
// The period grid record of the mineral fertilisers.
inline constexpr int MineralPeriodGrid = 4;
// The seven stored rows of a period grid record, as stored.
QStringList periodGridRows(int record);
// Record 4 as the mineral grid's OK writes it: "Type3", the five rows and
// two rows of "V".
bool writeMineralPeriodGrid(const QStringList &rows);

// The first and last days of half-month `column` (1 to 24) in the campaign:
// August to December belong to the year before. February's second half ends
// with the month, on the 29th in a leap year.
struct HalfMonthDates {
    QString first;
    QString last;
    bool operator==(const HalfMonthDates &) const = default;
};
HalfMonthDates HalfMonthRange(int column, int campaign);

} // namespace catalogues
