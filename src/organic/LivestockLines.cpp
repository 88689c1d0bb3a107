/*
 * Turns a composed livestock line into a fixed-length record and keeps the record file, its
 * counter and the manure stock in step. Saving and deleting both build a stock movement from the
 * figures as text, and hand it to applyStockMovement inside the same storage::save call as the
 * record write. Deleting rebuilds that movement from the stored record with its amounts negated,
 * so whatever a save books must be recoverable from the record's fields. Slots are never shifted:
 * a deleted line leaves an emptied slot that the campaign listing passes over.
 */
#include "organic/LivestockLines.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "organic/LivestockRecord.h"
#include "organic/ManureStock.h"
#include "organic/OrganicFigures.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"

namespace organic {

namespace {

using L = LivestockRecord;
constexpr QStringView Act = u"Cheptel";

// Takes the last character of the trimmed text, so "10t" gives "t". Trimming comes first because a
// text read back from the seven-wide field may end in padding, which would otherwise be taken for
// the marker. Blank text gives no marker.
QString unitMarker(const QString &quantityPerAnimal)
{
    const QString trimmed = basic::trimSpaces(quantityPerAnimal);
    return trimmed.isEmpty() ? QString() : trimmed.right(1);
}

} // namespace

// Indexes the species table with line.species unchecked, so the caller must pass a valid position.
// Figures for the seven-wide number fields go through fitted7 first, while Ugb and PasturePercent
// are set directly because their fields carry their own cut rule.
storage::Record livestockRecord(qint16 campaign, int slot, const LivestockLine &line)
{
    storage::Record record(L::SlotLength);
    record.set(L::Campaign, campaign);
    record.set(L::LineNumber, basic::formatNumber(slot, u"###"));
    record.set(L::SpeciesLabel, catalogues::ManureSpeciesGroups[line.species].caption);
    record.set(L::ProductName, line.product);
    record.set(L::AnimalCount, fitted7(line.animals));
    record.set(L::Ugb, line.ugb);
    record.set(L::PasturePercent, line.pasturePercent);
    record.set(L::UnitCost, fitted7(line.unitCost));
    // Index 0, 1 and 2 mean N, P2O5 and K2O in both field arrays and in the line's own arrays; the
    // order must stay the same in all four.
    const std::array perUnit{L::NPerUnit, L::P2O5PerUnit, L::K2OPerUnit};
    const std::array spreadable{L::NSpreadable, L::P2O5Spreadable, L::K2OSpreadable};
    for (std::size_t i = 0; i < 3; ++i) {
        record.set(perUnit[i], fitted7(line.perUnit[i]));
        record.set(spreadable[i], fitted7(line.spreadable[i]));
    }
    record.set(L::NUncontrolled, fitted7(line.nUncontrolled));
    record.set(L::QuantityPerAnimal, line.quantityPerAnimal);
    record.set(L::QuantitySpreadable, fitted7(line.quantity));
    record.set(L::UpdateDate, line.date);
    record.set(L::StorageType, line.storagePlace[0]);
    record.set(L::StorageName, line.storagePlace[1]);
    record.set(L::StorageSlot, line.storagePlace[2]);
    record.set(L::Observation1, line.observations[0]);
    record.set(L::Observation2, line.observations[1]);
    return record;
}

// Sets the caller's slot before the limit is tested, so it holds a usable number only when the
// result is Saved.
SaveOutcome saveLivestockLine(qint16 campaign, const LivestockLine &line, int &slot)
{
    slot = storage::highestSlotInUse(storage::subpath::LivestockCounter, storage::subpath::Livestock, L::SlotLength)
           + 1;
    if (slot > MostRecords)
        return SaveOutcome::TooMany;
    const storage::Record record = livestockRecord(campaign, slot, line);
    // Read back from the record rather than taken from the line, so the stock is booked under the
    // same label and product name that a later deletion will find in the slot.
    const QString species = record.trimmed(L::SpeciesLabel);
    const QString product = record.trimmed(L::ProductName);
    const double quantity = basic::parseNumber(line.quantity);
    std::array<double, 3> nutrients{};
    for (std::size_t i = 0; i < 3; ++i)
        nutrients[i] = basic::parseNumber(line.spreadable[i]);

    StockMovement movement;
    movement.campaign = campaign;
    movement.species = line.species;
    movement.card = line.productRecord;
    movement.speciesLabel = species;
    movement.product = product;
    movement.quantity = quantity;
    movement.sourceNo = slot;
    movement.date = line.date;
    movement.act = Act;
    // Joins the total with the marker of the per-animal quantity: "120" and "10t" give "120t".
    movement.registerQuantity =
        basic::trimSpaces(line.quantity) + unitMarker(line.quantityPerAnimal);
    movement.nutrients = nutrients;

    // The steps are chained with &&, so a failed record write leaves the counter and the stock
    // untouched, and a failed count leaves the stock untouched.
    const bool saved = storage::save([&] {
        return storage::RecordFile(storage::subpath::Livestock, L::SlotLength).write(slot, record)
               && storage::writeCount(storage::subpath::LivestockCounter, slot) && applyStockMovement(movement);
    });
    return saved ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

// Works from the slot's present content, not from what the caller last displayed. A campaign of 0
// is refused outright because emptied slots carry 0 and would otherwise match.
SaveOutcome deleteLivestockLine(qint16 campaign, int slot, const QString &species,
                                const QString &product)
{
    const storage::RecordFile file(storage::subpath::Livestock, L::SlotLength);
    if (slot < 1 || slot > MostRecords)
        return SaveOutcome::Gone;
    const storage::Record record = file.read(slot);
    if (record.get(L::Campaign) != campaign || campaign == 0
        || record.trimmed(L::SpeciesLabel) != basic::trimSpaces(species)
        || record.trimmed(L::ProductName) != basic::trimSpaces(product))
        return SaveOutcome::Gone;
    const QString label = record.trimmed(L::SpeciesLabel);
    const QString name = record.trimmed(L::ProductName);
    const double quantity = basic::parseNumber(record.get(L::QuantitySpreadable));
    const std::array<double, 3> nutrients{-basic::parseNumber(record.get(L::NSpreadable)),
                                          -basic::parseNumber(record.get(L::P2O5Spreadable)),
                                          -basic::parseNumber(record.get(L::K2OSpreadable))};

    // The campaign is not set here, which leaves the 0 that marks the slot as deleted. The counter
    // is not lowered either, so the other lines keep their slots.
    storage::Record deleted(L::SlotLength);
    deleted.fill(L::LineNumber, ' ');
    deleted.fill(L::SpeciesLabel, ' ');

    // Both quantity and nutrients are negated: a line saved with 120 is booked here as -120, under
    // the date stored in the line.
    StockMovement movement = takingBack(campaign, label, name, -quantity);
    movement.sourceNo = slot;
    movement.date = record.get(L::UpdateDate);
    movement.act = Act;
    movement.registerQuantity =
        basic::bareNumberText(-quantity) + unitMarker(record.get(L::QuantityPerAnimal));
    movement.nutrients = nutrients;

    const bool saved = storage::save([&] { return file.write(slot, deleted) && applyStockMovement(movement); });
    return saved ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

// The slot is tested before next() moves on, so a count of 3 reads slots 1 to 3 and a count of 0
// reads nothing. Reading also stops early if the reader has no further record.
std::vector<std::pair<int, storage::Record>> campaignLivestock(qint16 campaign)
{
    std::vector<std::pair<int, storage::Record>> lines;
    const int count = storage::readCount(storage::subpath::LivestockCounter);
    for (storage::RecordReader reader(storage::subpath::Livestock, L::SlotLength);
         reader.slot() < count && reader.next();)
        if (reader.record().get(L::Campaign) == campaign)
            lines.emplace_back(reader.slot(), reader.record());
    return lines;
}

} // namespace organic
