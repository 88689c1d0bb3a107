/*
 * Runs the seed list and the card being edited against the seed, counter and purchase files.
 * loadList fills the rows, loadRow makes one of them the current card, and a successful save or
 * deletion empties the card and reads the list again. m_seedNo tells a new card (0) from a stored
 * one, and together with m_loadedStock it lets a save apply just the user's change to the stock
 * now in the file. Saving a stored card takes two calls: save asks, then answerModification writes
 * or drops the changes.
 */
#include "catalogues/SeedCatalogue.h"

#include "app/SaveRefusal.h"
#include "basic/NumberText.h"
#include "catalogues/SeedRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

using S = SeedRecord;

storage::RecordFile seedFile()
{
    return storage::RecordFile(storage::subpath::Seeds, S::SlotLength);
}

} // namespace

QString saveMessage(SeedSave outcome)
{
    switch (outcome) {
    case SeedSave::Saved:
    case SeedSave::AskModification:
    case SeedSave::Declined:
        return {};
    case SeedSave::NoCrop:
        return seed::NoCropText.toString();
    case SeedSave::DuplicateCrop:
        return seed::DuplicateCropText.toString();
    case SeedSave::ValueTooLong:
        return seed::ValueTooLongText.toString();
    case SeedSave::CatalogueFull:
        return seed::CatalogueFullText.toString();
    case SeedSave::LineFileFull:
        return seed::LineFileFullText.toString();
    case SeedSave::WriteFailed:
        return app::failedSaveText(seed::WriteFailedText);
    }
    return {};
}

SeedCatalogue::SeedCatalogue(SortsBefore sortsBefore) : m_sortsBefore(std::move(sortsBefore)) {}

bool SeedCatalogue::loadList()
{
    m_rows.clear();
    const qint32 count = storage::readCount(storage::subpath::SeedCounter);
    if (count == 0)
        return false;
    std::vector<std::pair<QString, SeedListRow>> keyed;
    // slot() is tested before next(), so reading stops after the slot numbered count, and records
    // beyond the counter are not listed.
    for (storage::RecordReader reader(storage::subpath::Seeds, S::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &seed = reader.record();
        if (storage::hasDeletionMark(seed.get(S::Family)))
            continue;
        SeedListRow row{seed.trimmed(S::Family), seed.trimmed(S::Crop), seed.trimmed(S::Variety),
                        seed.get(S::CropCode),  seed.get(S::CropColour), reader.slot(),
                        seed.trimmed(S::Stock)};
        keyed.emplace_back(row.family + u' ' + row.crop, std::move(row));
    }
    // Stable, so seeds whose keys compare equal stay in slot order.
    std::stable_sort(keyed.begin(), keyed.end(), [this](const auto &a, const auto &b) {
        return m_sortsBefore(a.first, b.first);
    });
    m_rows.reserve(keyed.size());
    for (auto &[key, row] : keyed)
        m_rows.push_back(std::move(row));
    return true;
}

void SeedCatalogue::resetCard()
{
    startCard();
    m_card.MaskEdBoxDate = EmptyPurchaseDate.toString();
}

void SeedCatalogue::startCard()
{
    m_card.emptyBoxes();
    m_purchases.clear();
    m_seedNo = 0;
    m_loadedStock.clear();
}

bool SeedCatalogue::loadRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    const int number = m_rows[static_cast<std::size_t>(row)].recordNo;
    if (number < 1)
        return false;
    m_card = seedCardFromRecord(seedFile().read(number));
    m_seedNo = number;
    m_loadedStock = m_card.TextSemNb[StockBox];
    m_purchases.list(m_card.TextSem[1]);
    return true;
}

bool SeedCatalogue::deleteRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    const int number = m_rows[static_cast<std::size_t>(row)].recordNo;
    if (number < 1 || !storage::save([number] { return seedFile().write(number, deletedSeedRecord()); }))
        return false;
    resetCard();
    loadList();
    return true;
}

SeedSave SeedCatalogue::save(QStringView workingDate)
{
    const QString &family = m_card.TextSem[0];
    // What is tested is the family box: an empty text or a leading blank refuses the save.
    if (family.isEmpty() || family.startsWith(u' '))
        return SeedSave::NoCrop;
    if (const std::optional<QString> unfit =
            unfitSeedValue(m_card, movedStock(stockToStore(m_card.TextSemNb[StockBox])))) {
        m_refusedValue = *unfit;
        return SeedSave::ValueTooLong;
    }
    // Comes before the duplicate search, because a stored card's own row is normally in the list
    // and would match its key.
    if (isStoredCard())
        return SeedSave::AskModification;
    const QString key = m_card.key();
    for (const SeedListRow &row : m_rows)
        if (row.family + u' ' + row.crop == key)
            return SeedSave::DuplicateCrop;
    return write(workingDate);
}

SeedSave SeedCatalogue::answerModification(bool yes, QStringView workingDate)
{
    if (!yes) {
        resetCard();
        loadList();
        return SeedSave::Declined;
    }
    return write(workingDate);
}

SeedSave SeedCatalogue::write(QStringView workingDate)
{
    const bool stored = isStoredCard();
    const qint32 number =
        stored ? m_seedNo
               : storage::highestSlotInUse(storage::subpath::SeedCounter, storage::subpath::Seeds, S::SlotLength) + 1;
    // New slot numbers stop at 32767, the largest signed 16-bit value. This and the pending-line
    // check come before the first write, so both refusals leave the files as they were.
    if (number > std::numeric_limits<qint16>::max())
        return SeedSave::CatalogueFull;
    if (!m_purchases.pendingFit())
        return SeedSave::LineFileFull;
    const storage::Record record = seedRecordFromCard(
        m_card, workingDate, stockToStore(m_card.TextSemNb[StockBox]));
    // The seed before the counter that counts it, and before its lines; a
    // failure puts back what was written.
    const bool written = storage::save([&] {
        // The chain stops at the first failure, and a stored card skips the counter because its
        // slot is already counted.
        return seedFile().write(number, record) && (stored || storage::writeCount(storage::subpath::SeedCounter, number))
               && m_purchases.writePending(m_card.TextSem[1]);
    });
    if (!written)
        return SeedSave::WriteFailed;
    resetCard();
    loadList();
    return SeedSave::Saved;
}

StockMove SeedCatalogue::stockToStore(const QString &box) const
{
    if (!isStoredCard())
        return {box};
    const QString inFile = seedFile().read(m_seedNo).get(S::Stock);
    // Compares texts, not numbers: an untouched box keeps the file's stock text, without a
    // calculation or reformatting.
    if (box == m_loadedStock)
        return {inFile};
    // Loaded at 100, box now 120, file meanwhile at 90: the difference of 20 is added to 90, and
    // 110 is stored.
    return {inFile, basic::parseNumber(box) - basic::parseNumber(m_loadedStock), StockText::TwoDecimals};
}

bool SeedCatalogue::deletePurchaseLine(int row, QStringView workingDate)
{
    if (!m_purchases.isStoredLine(row) || !isStoredCard())
        return false;
    const QString lowered = m_purchases.stockAfterDeletion(m_card.TextSemNb[StockBox], row);
    // The pending quantity comes off as well because resetCard drops those purchases. With 100
    // loaded, 30 pending and the box at 130, deleting a line of 20 gives 110, then 80, so
    // stockToStore lowers the file's stock by 20.
    const QString withoutPending = movedStock({lowered, -m_purchases.pendingQuantity(), StockText::TwoDecimals});
    const bool written = storage::save([&] {
        return m_purchases.eraseLine(row)
               && seedFile().write(m_seedNo, seedRecordFromCard(m_card, workingDate, stockToStore(withoutPending)));
    });
    // Runs after a failed write too; the early return at the top is the one case that leaves the
    // card as it is.
    resetCard();
    loadList();
    return written;
}

} // namespace catalogues
