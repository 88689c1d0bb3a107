#pragma once

#include "catalogues/EquipmentTypes.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace catalogues {

// A row of the maintenance grid GridEntretien: columns 0 to 6, and the slot
// of the stored line in the hidden column 7 (0 for a row added on screen).
struct LogLine {
    QString kind; // "E" maintenance, "C" inspection
    QString date;
    QString object;
    QString contractor;
    QString hours;
    QString hectares;
    QString observation;
    int slot = 0;
    bool operator==(const LogLine &) const = default;
};

// A row of the pairing grid GridTracteurs: columns 0 to 4, and the slot of the
// stored line in the hidden column 5.
struct PairLine {
    QString equipment; // the tractor and machines joined by " +", or "Auto"
    QString hours;
    QString minutes;
    QString hourlyCost;
    QString hectareCost;
    int slot = 0;
    bool operator==(const PairLine &) const = default;
};

// The lines a card's type word and name own (both compared trimmed, case
// significant), as an opened card shows them: the log by date, lines of one
// date in slot order; the pairings in slot order. A missing file has none.
std::vector<LogLine> readLogLines(QStringView typeWord, const QString &name, LogOrder order);
std::vector<PairLine> readPairLines(QStringView typeWord, const QString &name);

// The hours or minutes of a pairing row as stored: the cell's number, whole
// half to even; no value when it does not fit a 16-bit integer.
std::optional<qint16> pairTime(const QString &cell);

// True when the file can take that many more lines, their slot numbers
// staying 16-bit.
bool logSlotsLeft(std::size_t rows);
bool pairSlotsLeft(std::size_t rows);

// Replaces the lines of a card: the rows are written first as new lines after
// the file's last slot, under the type word and `name`, then every earlier
// line filed under both is marked "@@@@". Lines filed under another name (a
// card's former name after a rename, a deleted card's) stay stored, owned by
// no card, until a card of that name is saved. False at the first write that
// fails; nothing after it is written. A pairing row's times must have passed
// pairTime.
bool replaceLogLines(QStringView typeWord, const QString &name, const std::vector<LogLine> &rows);
bool replacePairLines(QStringView typeWord, const QString &name, const std::vector<PairLine> &rows);

} // namespace catalogues
