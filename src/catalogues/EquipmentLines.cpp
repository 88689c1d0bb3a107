/*
 * Reads and replaces the lines a card owns in the maintenance log and the pairing file. Both files
 * tell their owner by a type word and a name, so one set of helpers serves them, guided by a
 * LineFile that says where those fields lie. A save builds records with newLine, fills them and
 * hands them to replaceLines. That step checks neither the room left nor the times, so
 * logSlotsLeft or pairSlotsLeft, and pairTime for pairings, must be asked beforehand.
 */
#include "catalogues/EquipmentLines.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/EquipmentRecords.h"
#include "storage/DateText.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

// Where the two line files keep what tells whose line it is.
struct LineFile {
    QStringView subPath;
    int slotLength;
    // The line's own slot number, counted from 1.
    storage::Int16Field number;
    storage::TextField type;
    storage::TextField name;
};

constexpr LineFile LogFile{storage::subpath::EquipmentLog, EquipmentLogRecord::SlotLength,
                           EquipmentLogRecord::MatEntNo, EquipmentLogRecord::MatEntFamille,
                           EquipmentLogRecord::MatEntNom};
constexpr LineFile PairFile{storage::subpath::TractorPairs, TractorPairRecord::SlotLength,
                            TractorPairRecord::MatAssosNo, TractorPairRecord::MatAssosFamille,
                            TractorPairRecord::MatAssosNom};

// `name` trimmed.
bool isOwnedBy(const LineFile &file, const storage::Record &record, QStringView typeWord,
               const QString &name)
{
    // A retired line has the deletion mark in place of its type word, so it no longer matches its
    // former card. The type word is compared as given, without trimming it.
    return basic::trimSpaces(record.get(file.type)) == typeWord
           && basic::trimSpaces(record.get(file.name)) == name;
}

// Calls use(record, slot) for each line of the card, in slot order.
template <typename Use>
void forEachLine(const LineFile &file, QStringView typeWord, const QString &name, Use use)
{
    const QString owner = basic::trimSpaces(name);
    for (storage::RecordReader reader(file.subPath, file.slotLength); reader.next();)
        if (isOwnedBy(file, reader.record(), typeWord, owner))
            use(reader.record(), reader.slot());
}

// The whole file is written anew and takes the old one's place in one step,
// so that a save cut short at any point leaves the card either its former
// lines or its new ones, never both.
bool replaceLines(const LineFile &file, QStringView typeWord, const QString &name,
                  const std::vector<storage::Record> &rows)
{
    const QString owner = basic::trimSpaces(name);
    std::vector<storage::Record> lines;
    bool retiredAny = false;
    for (storage::RecordReader reader(file.subPath, file.slotLength); reader.next();) {
        storage::Record line = reader.record();
        if (isOwnedBy(file, line, typeWord, owner)) {
            // The type is overwritten but the name stays, so a retired line still shows whose it
            // was.
            line.set(file.number, static_cast<qint16>(reader.slot()));
            line.set(file.type, storage::DeletionMark);
            retiredAny = true;
        }
        // Lines of other cards and retired ones are kept too, in the order read, so slot numbers
        // already given out stay true and size() + 1 is the next free slot.
        lines.push_back(std::move(line));
    }
    // With nothing to retire and nothing to add, the file is not rewritten and the save counts as
    // done.
    if (!retiredAny && rows.empty())
        return true;
    // With five lines in the file, two of them the card's, and three rows to save, the two are
    // marked where they stand and the new lines get slots 6, 7 and 8.
    for (storage::Record row : rows) {
        row.set(file.number, static_cast<qint16>(lines.size() + 1));
        lines.push_back(std::move(row));
    }
    return storage::rewriteRecordFile(file.subPath, file.slotLength, lines);
}

// A new line: the type word and name, spares blank; the caller fills the rest.
storage::Record newLine(const LineFile &file, QStringView typeWord, const QString &name)
{
    storage::Record line(file.slotLength);
    // This text field spans the whole slot, so it must be set first: set later, it would wipe the
    // fields already filled.
    line.set(storage::TextField{0, file.slotLength}, u"");
    line.set(file.type, typeWord);
    line.set(file.name, name);
    return line;
}

// A line's own slot number is a 16-bit integer.
bool lineSlotsLeft(const LineFile &file, std::size_t rows)
{
    const int last = storage::RecordFile(file.subPath, file.slotLength).slotCount();
    // Retired lines keep their slots and so use up room: a file of 32765 slots takes two more
    // lines, not three. The sum is made in 64 bits so that a large row count cannot overflow an
    // int.
    return last + static_cast<qint64>(rows) <= std::numeric_limits<qint16>::max();
}

} // namespace

std::vector<LogLine> readLogLines(QStringView typeWord, const QString &name, LogOrder order)
{
    using L = EquipmentLogRecord;
    std::vector<LogLine> lines;
    forEachLine(LogFile, typeWord, name, [&](const storage::Record &r, int slot) {
        lines.push_back(
            {r.get(L::MatEntNature), r.get(L::MatEntDate), basic::trimSpaces(r.get(L::MatEntObjet)),
             basic::trimSpaces(r.get(L::MatEntIntervenant)),
             basic::trimSpaces(r.get(L::MatEntHeures)), basic::trimSpaces(r.get(L::MatEntHa)),
             basic::trimSpaces(r.get(L::MatEntObs)), slot});
    });
    // The sort is stable and the comparison itself is turned round for newest first; reversing a
    // sorted list instead would also reverse the lines of one date, which must stay in slot order.
    std::stable_sort(lines.begin(), lines.end(), [order](const LogLine &a, const LogLine &b) {
        const QString keyA = storage::chronologicalKey(a.date);
        const QString keyB = storage::chronologicalKey(b.date);
        return order == LogOrder::NewestFirst ? keyA > keyB : keyA < keyB;
    });
    return lines;
}

std::vector<PairLine> readPairLines(QStringView typeWord, const QString &name)
{
    using P = TractorPairRecord;
    std::vector<PairLine> lines;
    forEachLine(PairFile, typeWord, name, [&](const storage::Record &r, int) {
        // The slot comes from the number stored in the line, which replaceLines wrote when it
        // added it, not from the reader's position.
        lines.push_back({basic::trimSpaces(r.get(P::MatAssosTract)),
                         basic::bareNumberText(r.get(P::MatAssosHeures)),
                         basic::bareNumberText(r.get(P::MatAssosMn)),
                         basic::trimSpaces(r.get(P::MatAssosCoutH)),
                         basic::trimSpaces(r.get(P::MatAssosCoutHa)), r.get(P::MatAssosNo)});
    });
    return lines;
}

std::optional<qint16> pairTime(const QString &cell)
{
    // A cell of "2.5" gives 2 and "3.5" gives 4, while "40000" gives no value.
    return basic::toInt16(basic::parseNumber(cell));
}

bool logSlotsLeft(std::size_t rows)
{
    return lineSlotsLeft(LogFile, rows);
}

bool pairSlotsLeft(std::size_t rows)
{
    return lineSlotsLeft(PairFile, rows);
}

// The slot of a row is not looked at: rows read from the file and rows added on screen alike
// become new lines, and the card's earlier lines are retired. `rows` must therefore hold
// everything the card is to keep; a row left out is gone from the card, and an empty list retires
// all its lines.
bool replaceLogLines(QStringView typeWord, const QString &name, const std::vector<LogLine> &rows)
{
    using L = EquipmentLogRecord;
    std::vector<storage::Record> records;
    for (const LogLine &row : rows) {
        storage::Record line = newLine(LogFile, typeWord, name);
        line.set(L::MatEntNature, row.kind);
        line.set(L::MatEntDate, row.date);
        line.set(L::MatEntObjet, row.object);
        line.set(L::MatEntIntervenant, row.contractor);
        line.set(L::MatEntHeures, row.hours);
        line.set(L::MatEntHa, row.hectares);
        line.set(L::MatEntObs, row.observation);
        records.push_back(std::move(line));
    }
    return replaceLines(LogFile, typeWord, name, records);
}

bool replacePairLines(QStringView typeWord, const QString &name, const std::vector<PairLine> &rows)
{
    using P = TractorPairRecord;
    std::vector<storage::Record> records;
    for (const PairLine &row : rows) {
        storage::Record line = newLine(PairFile, typeWord, name);
        line.set(P::MatAssosTract, row.equipment);
        // A time that does not fit would be stored as 0 without any sign, which is why it has to
        // pass pairTime before the save.
        line.set(P::MatAssosHeures, pairTime(row.hours).value_or(0));
        line.set(P::MatAssosMn, pairTime(row.minutes).value_or(0));
        // The costs are stored as text, unlike the times, which become 16-bit integers.
        line.set(P::MatAssosCoutH, row.hourlyCost);
        line.set(P::MatAssosCoutHa, row.hectareCost);
        records.push_back(std::move(line));
    }
    return replaceLines(PairFile, typeWord, name, records);
}

} // namespace catalogues
