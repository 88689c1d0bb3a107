/*
 * Builds the rows of the seed list and looks up a single seed card or pairing. seedRows reads the
 * catalogue slot by slot, keeps the cards that pass its filters together with a sort key and their
 * slot number, sorts them, and hands them in turn to appendBlock, which makes one or more grid
 * rows of a card. The slot number shown in the first column is the one liveSeed takes to read a
 * card from the file, and both apply the same deletion test.
 */
#include "records/SowingSeeds.h"

#include "basic/Trim.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/SeedRecord.h"
#include "platform/Collation.h"
#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace records {

namespace {

using Seed = catalogues::SeedRecord;

QString trimmed(const storage::Record &record, storage::TextField field)
{
    return basic::trimSpaces(record.get(field));
}

bool isDeleted(const storage::Record &seed)
{
    return storage::hasDeletionMark(seed.get(Seed::Family));
}

// The catalogue writes unused further equipment fields as NUL bytes.
bool isUnused(const storage::Record &seed, storage::TextField field)
{
    // The raw bytes are tested because a field holding blanks counts as used: it still gets a row,
    // with an empty equipment cell.
    const QByteArray bytes = seed.bytes().mid(field.offset, field.width);
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == 0; });
}

// The key is computed once per card, so sorting does not rebuild it at each comparison. The slot
// number travels along because the sort loses the file order.
struct Listed {
    platform::CollationKey sortKey;
    storage::Record seed;
    int seedNo;
};

void appendBlock(std::vector<ImplementRow> &rows, const Listed &listed)
{
    const storage::Record &seed = listed.seed;
    ImplementRow row;
    // The cells must follow the grid's column order, since SeedStockColumn and SeedEquipmentColumn
    // address them by position.
    row.cells = QStringList{QString::number(listed.seedNo),
                            trimmed(seed, Seed::Family),
                            trimmed(seed, Seed::Crop),
                            trimmed(seed, Seed::Variety),
                            trimmed(seed, Seed::GnisCode),
                            trimmed(seed, Seed::UnitPrice),
                            trimmed(seed, Seed::Stock),
                            trimmed(seed, Seed::QuantityPerHa),
                            trimmed(seed, Seed::Prescriber),
                            trimmed(seed, Seed::Equipment),
                            trimmed(seed, Seed::Observation)};
    rows.push_back(std::move(row));
    for (const storage::TextField field : Seed::FurtherEquipment) {
        if (isUnused(seed, field))
            continue;
        ImplementRow further;
        further.cells = QStringList(SeedColumnCount, QString());
        further.cells[SeedEquipmentColumn] = trimmed(seed, field);
        rows.push_back(std::move(further));
    }
    // Here rows.size() is the grid number of the block's last row, and that row alone may be
    // tinted. A first seed with one further equipment field fills rows 1 and 2, so row 2 is
    // tinted; a next seed without any fills row 3, which is not.
    rows.back().tinted = rows.size() % 2 == 0; // grid row numbers start at 1
}

} // namespace

std::vector<ImplementRow> seedRows(const QString &firstCrop, bool catchCrop)
{
    // The list keeps seed numbers in 16 bits.
    const qint32 count = std::min(storage::readCount(storage::subpath::SeedCounter), MaxLinkedRecordNo);
    std::vector<Listed> listed;
    // The slot is compared before next() moves on, so slots beyond the counter are not read.
    for (storage::RecordReader reader(storage::subpath::Seeds, Seed::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &seed = reader.record();
        if (isDeleted(seed))
            continue;
        if (!catchCrop && !trimmed(seed, Seed::Crop).startsWith(firstCrop))
            continue;
        listed.push_back({platform::collationKey(trimmed(seed, Seed::Family) + u' '
                                                 + trimmed(seed, Seed::Crop)),
                          seed, reader.slot()});
    }
    // A sorted list box keeps equal texts in the order they were added.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) {
        return platform::windowsCollate(a.sortKey, b.sortKey) < 0;
    });
    std::vector<ImplementRow> rows;
    for (const Listed &seed : listed)
        appendBlock(rows, seed);
    return rows;
}

std::optional<storage::Record> sowingPairing(const QString &equipment)
{
    return catalogues::findPairing(equipment, catalogues::SowingPairings).pairing;
}

std::optional<storage::Record> liveSeed(int seedNo)
{
    const storage::RecordFile seeds(storage::subpath::Seeds, Seed::SlotLength);
    // Slots start at 1. The upper bound is the file's own slot count, not the counter seedRows
    // uses.
    if (seedNo < 1 || seedNo > seeds.slotCount())
        return std::nullopt;
    storage::Record seed = seeds.read(seedNo);
    if (isDeleted(seed))
        return std::nullopt;
    return seed;
}

} // namespace records
