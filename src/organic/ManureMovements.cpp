/*
 * Saves, deletes and lists entries ("E") and outputs ("S") of organic matter. A save picks a slot
 * and a movement number, builds the record, then writes record, counters, an output's spreading
 * list and the stock change in one storage::save call. A deletion checks that the slot still holds
 * the expected movement, empties it and books the opposite change from the stored texts. The
 * movement code links these parts: its last letter gives the direction, and the whole code names
 * the spreading list file.
 */
#include "organic/ManureMovements.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "organic/ManureMovementRecord.h"
#include "organic/ManureStock.h"
#include "organic/OrganicFigures.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace organic {

namespace {

using M = ManureMovementRecord;
constexpr int SpreadingLineTexts = 12;

// Every kind other than "E" yields the output wording, so the kind has to be checked beforehand
// where it comes from a stored record.
QStringView actOf(QChar kind)
{
    return kind == u'E' ? u"Entrée" : u"Sortie";
}

// The direction is the code's last character: "12E" gives "E". A blank code, as in an emptied
// slot, gives a null character that matches neither direction.
QChar kindOf(const storage::Record &record)
{
    const QString code = record.trimmed(M::MovementCode);
    return code.isEmpty() ? QChar() : code.back();
}

// Gives each line exactly twelve texts, since the reader splits the file by that count alone:
// shorter lines are filled with empty texts and longer ones are cut. Without any line, one line of
// empty texts is written.
bool writeSpreadingList(const QString &storedCode, const std::vector<QStringList> &lines)
{
    QList<storage::TextValueLine> values;
    for (const QStringList &line : lines) {
        storage::TextValueLine texts;
        for (int i = 0; i < SpreadingLineTexts; ++i)
            texts.push_back(storage::TextValue(i < line.size() ? line[i] : QString()));
        values.push_back(texts);
    }
    if (values.isEmpty())
        values.push_back(storage::TextValueLine(SpreadingLineTexts, storage::TextValue(QString())));
    return storage::writeTextValueFile(spreadingListPath(storedCode), values);
}

} // namespace

// QList::value gives 0 for a position that is not there, so a short or empty list of counts starts
// the numbering from 0.
MovementCounter readMovementCounter()
{
    const QList<qint32> counts = storage::readCounts(storage::subpath::ManureMovementCounters, 3);
    return {counts.value(0), counts.value(1), counts.value(2)};
}

// The quantity is stored with its marker, "12.5" becoming "12.5t". The costs are set as they are
// because their fields cut decimals themselves, while nutrients pass through fitted7. The species
// position must be valid, as it indexes the table unchecked.
storage::Record movementRecord(qint16 campaign, const SavedMovement &saved,
                               const MovementInput &in)
{
    storage::Record record(M::SlotLength);
    record.set(M::SlotNo, basic::formatNumber(saved.slot, u"###"));
    record.set(M::Campaign, campaign);
    record.set(M::MovementCode, movementCode(saved.number, in.kind));
    record.set(M::MovementDate, in.date);
    record.set(M::SpeciesName, catalogues::ManureSpeciesGroups[in.species].caption);
    record.set(M::ProductName, in.product);
    record.set(M::QuantityText, in.quantity + u't');
    record.set(M::UnitCost, in.unitCost);
    record.set(M::TotalCost, in.totalCost);
    const std::array perUnit{M::NPerUnit, M::PPerUnit, M::KPerUnit};
    const std::array totals{M::NTotal, M::PTotal, M::KTotal};
    for (std::size_t i = 0; i < 3; ++i) {
        record.set(perUnit[i], fitted7(in.perUnit[i]));
        record.set(totals[i], fitted7(in.totals[i]));
    }
    record.set(M::StorageType, in.storagePlace[0]);
    record.set(M::StorageName, in.storagePlace[1]);
    record.set(M::StoragePlaceNo, in.storagePlace[2]);
    record.set(M::ProductNote, in.productNote);
    record.set(M::PartyName, in.party);
    record.set(M::PartyAddress, in.address);
    record.set(M::PartyPostcode, in.postcode);
    record.set(M::PartyCity, in.city);
    record.set(M::MovementNote, in.note);
    return record;
}

// Slot and number are separate sequences, and entries and outputs share the same number sequence.
// Both are put in the caller's variable before the limit is tested, so they count only when the
// result is Saved.
SaveOutcome saveMovement(qint16 campaign, const MovementInput &in, SavedMovement &saved)
{
    const MovementCounter counter = readMovementCounter();
    // Counted as it stands now, so that two screens open together take two slots.
    saved.slot = std::max<int>(
                     counter.slotCount,
                     storage::RecordFile(storage::subpath::ManureMovements, M::SlotLength).slotCount())
                 + 1;
    // Keeps the number shown on screen unless it has been overtaken: shown 4 with last number 6
    // gives 7, while shown 9 with last number 6 gives 9.
    saved.number = std::max<int>(in.shownNumber, counter.lastNumber + 1);
    if (saved.slot > MostRecords || saved.number > MostRecords)
        return SaveOutcome::TooMany;

    const storage::Record record = movementRecord(campaign, saved, in);
    const QString species = record.trimmed(M::SpeciesName);
    const QString product = record.trimmed(M::ProductName);
    const double quantity = basic::parseNumber(in.quantity);
    const double sign = in.kind == u'E' ? 1 : -1;
    std::array<double, 3> nutrients{};
    for (std::size_t i = 0; i < 3; ++i)
        nutrients[i] = basic::parseNumber(in.totals[i]);
    // A blank cost is passed on as no price at all, which keeps it distinct from a price of zero.
    const std::optional<QString> price =
        basic::trimSpaces(in.unitCost).isEmpty() ? std::nullopt : std::optional(in.unitCost);

    StockMovement movement;
    movement.campaign = campaign;
    movement.species = in.species;
    movement.card = in.productRecord;
    movement.speciesLabel = species;
    movement.product = product;
    // Only the stock quantity carries the sign: an output of 12.5 gives -12.5 here, while the
    // register text stays "12.5t" and the nutrients stay as entered, with increases telling the
    // direction.
    movement.quantity = sign * quantity;
    movement.unitPrice = price;
    movement.date = in.date;
    movement.act = actOf(in.kind);
    movement.registerQuantity = in.quantity + u't';
    movement.nutrients = nutrients;
    movement.increases = in.kind == u'E';

    // Each step runs only if the one before it succeeded, and the stock comes last. The reserved
    // count is written back as it was read, because the three counts are written together. Entries
    // skip the spreading list.
    const bool written = storage::save([&] {
        return storage::RecordFile(storage::subpath::ManureMovements, M::SlotLength).write(saved.slot, record)
               && storage::writeCounts(storage::subpath::ManureMovementCounters, {saved.slot, saved.number, counter.reserved})
               && (in.kind == u'E' || writeSpreadingList(record.get(M::MovementCode), in.spreadingLines))
               && applyStockMovement(movement);
    });
    return written ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

// Refuses with Gone unless campaign, direction, species and product all agree with the slot's
// present content. The counters are left alone, so deleting the last movement does not free its
// number.
SaveOutcome deleteMovement(qint16 campaign, int slot, const QString &species,
                           const QString &product)
{
    const storage::RecordFile file(storage::subpath::ManureMovements, M::SlotLength);
    if (slot < 1 || slot > MostRecords)
        return SaveOutcome::Gone;
    const storage::Record record = file.read(slot);
    const QChar kind = kindOf(record);
    if (record.get(M::Campaign) != campaign || campaign == 0 || (kind != u'E' && kind != u'S')
        || record.trimmed(M::SpeciesName) != basic::trimSpaces(species)
        || record.trimmed(M::ProductName) != basic::trimSpaces(product))
        return SaveOutcome::Gone;
    const QString label = record.trimmed(M::SpeciesName);
    const QString name = record.trimmed(M::ProductName);
    const QString quantityText = record.trimmed(M::QuantityText);
    const double quantity = basic::parseNumber(quantityText);
    // An entry of 12.5 was saved as +12.5 and is taken back as -12.5; an output was saved as -12.5
    // and is given back as +12.5.
    const double sign = kind == u'E' ? -1 : 1; // taking back the save's change
    const std::array<double, 3> nutrients{-basic::parseNumber(record.get(M::NTotal)),
                                          -basic::parseNumber(record.get(M::PTotal)),
                                          -basic::parseNumber(record.get(M::KTotal))};

    // The blank code makes kindOf return a null character, so a second deletion of the same slot
    // ends in Gone.
    storage::Record emptied(M::SlotLength);
    emptied.fill(M::SlotNo, ' ');
    emptied.fill(M::MovementCode, ' ');
    emptied.fill(M::MovementDate, ' ');

    StockMovement movement = takingBack(campaign, label, name, sign * quantity);
    movement.date = record.get(M::MovementDate);
    movement.act = actOf(kind);
    // The register text is negative for both directions, "12.5t" becoming -12.5 with the same
    // marker. The nutrients are negated likewise, and increases keeps the original movement's
    // direction, so the reversal falls on the same side as the save.
    movement.registerQuantity = basic::bareNumberText(-quantity) + quantityText.right(1);
    movement.nutrients = nutrients;
    movement.increases = kind == u'E';

    const bool written = storage::save([&] { return file.write(slot, emptied) && applyStockMovement(movement); });
    return written ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

// Bounded by the counter's slot count, with slots returned beside the records because
// deleteMovement needs them. Emptied slots hold campaign 0 and so drop out for any other campaign.
std::vector<std::pair<int, storage::Record>> campaignMovements(qint16 campaign)
{
    std::vector<std::pair<int, storage::Record>> lines;
    const int count = readMovementCounter().slotCount;
    for (storage::RecordReader reader(storage::subpath::ManureMovements, M::SlotLength);
         reader.slot() < count && reader.next();)
        if (reader.record().get(M::Campaign) == campaign)
            lines.emplace_back(reader.slot(), reader.record());
    return lines;
}

// The code's final "S" is also the first letter of the file name's word: "12S" gives
// "Enreg/12SortieOrg". The code must be passed in the form the save used, or another path results.
QString spreadingListPath(const QString &storedCode)
{
    return QStringLiteral("Enreg/") + storedCode + QStringLiteral("ortieOrg");
}

// A file that cannot be opened gives an empty list. The end is tested only between lines, so each
// returned line has twelve texts even if the file stops partway; text is declared afresh each time
// so that no earlier value carries over.
std::vector<QStringList> readSpreadingList(const QString &storedCode)
{
    std::vector<QStringList> lines;
    storage::TextValueReader reader(spreadingListPath(storedCode));
    while (reader.isOpen() && !reader.atEnd()) {
        QStringList line;
        for (int i = 0; i < SpreadingLineTexts; ++i) {
            QString text;
            reader.read(text);
            line.push_back(text);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace organic
