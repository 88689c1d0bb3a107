#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace records {

// The campaign's organic nitrogen account, Enreg/<campaign>-Epand.fic: one
// line of nine values (spreadable surface; N, P2O5, K2O available; surface
// spread; N, P2O5, K2O spread; the balance screen's option).
QString spreadTotalsPath(qint16 campaign);
// The same nine values for the spreading the saved plan 2 forecast,
// Enreg/<campaign>-PrevEpand.fic.
QString forecastTotalsPath(qint16 campaign);

// The nine values of the totals file `path` as stored; a missing file gives
// 0 for values 1 to 4 and nothing for the others.
QStringList readTotalsFile(const QString &path);

// What one organic application adds to the spread totals.
struct SpreadApplication {
    double surface = 0;
    std::array<double, 3> npk{}; // surface x units per hectare
};

// Adds the application to values 5 to 8 and writes the other values back as
// read. A missing file starts from 0 for values 1 to 4 and an empty option.
bool addSpreadApplication(qint16 campaign, const SpreadApplication &application);
// The same on the totals file `path`.
bool addToSpreadTotals(const QString &path, const SpreadApplication &application);
// Takes a forecast back off the totals file `path`: value 5 as a decimal
// number, values 6 to 8 made whole half to even.
bool takeFromSpreadTotals(const QString &path, const SpreadApplication &application);

// The nine values as the file holds them; no value when it is missing.
std::optional<QStringList> readSpreadTotals(qint16 campaign);

} // namespace records
