/*
 * Writes the operations returned in `operations` into the program's record files, all inside one
 * save. integrateOperations takes them in turn and integrateOperation picks a writer by the first
 * row list that isn't empty. Interventions, sowings and treatments each supply a build function
 * that fills one record and its journal entry, run through writeOperation; applications go through
 * saveFertilisation instead. Whichever the way, withFingerprint appends the operation's
 * fingerprint in the same step as its records, so neither is kept without the other. A refused
 * operation is reported and the run goes on, while a failed write ends the run without a count.
 */
#include "exchange/ReturnedIntegration.h"

#include "app/SaveRefusal.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/CardStock.h"
#include "catalogues/EquipmentPairing.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "exchange/BlankRecord.h"
#include "records/FertilisationEntry.h"
#include "records/FertilisationProducts.h"
#include "records/FertilisationRecord.h"
#include "records/FertilisationSave.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/OperationWrite.h"
#include "records/PhytoProducts.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/CountFile.h"
#include "storage/LineFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"

#include <QMap>

namespace exchange {

namespace {

using basic::formatNumber;
using records::LinkedPair;
using records::OperationParcel;

// Two decimals even for a whole number. Parsing the text back gives the rounded value, which
// integrateSowing relies on.
QString money(double value)
{
    return formatNumber(value, u"0.00");
}

// The parcel as the record writers take it: the journal row's key, name and crop.
records::RetainedParcel retainedParcel(const ReturnedJournalRow &journal)
{
    // The key is read by position: characters 0 to 2, then 4 to 6, the one between being dropped,
    // so "012-034" gives "012" and "034".
    return {journal.parcelKey.left(3), journal.parcelKey.mid(4, 3), journal.parcelName, journal.crop, {}, {}};
}

// What every record's head and journal entry take from the journal row.
struct ReturnedHead {
    explicit ReturnedHead(const ReturnedJournalRow &journal)
        : parcel(retainedParcel(journal)), operation{qint16(journal.campaign), journal.date, parcel}
    {
    }
    ReturnedHead(const ReturnedHead &) = delete; // `operation` refers to `parcel`
    ReturnedHead &operator=(const ReturnedHead &) = delete;

    // Must stay declared before `operation`: members are initialised in the order of their
    // declaration, and `operation` is built from this one.
    const records::RetainedParcel parcel;
    const OperationParcel operation;
};

// The record and entry texts no returned row fills are blanks.
void blankWork(storage::Record &record, const records::WorkBlock &block, const QString &surface,
               const std::array<qint16, 4> &times, const QString &observation)
{
    // One empty text for each condition the block holds: six when it has a crop stage, five when
    // it has none.
    const int conditions = block.hasCropStage() ? 6 : 5;
    records::writeWork(record, block,
                       {surface, times, {}, {}, {}, {}, QStringList(conditions, QString()), observation});
}

// A write the record files refused, for a value its field cannot take (a
// number whose whole part is too long), wrote nothing and refuses only its
// operation, naming the value; any other failed write stops the run.
IntegrationResult failedWrite()
{
    if (const std::optional<storage::FieldText> refused = storage::takeRefusedText())
        return {IntegrationOutcome::Refused, app::unfitValueText(*refused)};
    return {IntegrationOutcome::WriteFailed, {}};
}

// The empty result returned for Written has to read as Integrated, since withFingerprint appends
// the fingerprint on that outcome alone.
IntegrationResult linkedResult(records::LinkedWrite write)
{
    switch (write) {
    case records::LinkedWrite::Written: return {};
    case records::LinkedWrite::OutOfRange:
        return {IntegrationOutcome::Refused, QStringLiteral("numéro d'enregistrement au-delà de 32767")};
    // Not yet a verdict: failedWrite below decides whether one value was refused or the write
    // itself failed.
    case records::LinkedWrite::WriteFailed: break;
    }
    return failedWrite();
}

// The pairing that gives an intervention its costs: the last one of the
// equipment's name `title` in the file, deleted ones left out.
struct Pairing {
    QString equipment;
    // Kept as the card's text: the record takes it unchanged, and it is parsed only to work out
    // the cost.
    QString hourlyCost;
};
std::optional<Pairing> pairingOf(const QString &title)
{
    using P = catalogues::TractorPairRecord;
    const std::optional<storage::Record> pair =
        catalogues::findPairing(title, {{}, catalogues::PairingKey::Name, records::InterventionRecord::Title}).pairing;
    // No pairing isn't an error: the intervention is still recorded, with no equipment and no
    // costs filled in.
    if (!pair)
        return std::nullopt;
    return Pairing{pair->trimmed(P::MatAssosTract), pair->trimmed(P::MatAssosCoutH)};
}

// The catalogue seed of the sowing: the first card of its family, crop and variety.
std::optional<int> seedOf(const ReturnedSowing &sowing)
{
    using S = catalogues::SeedRecord;
    // The counter bounds the search, so whatever lies in the file after the last counted card
    // isn't looked at; a file that ends sooner stops it too. The texts must match exactly, case
    // included, the card's being trimmed first. The slot returned, counted from 1, is the number
    // by which CardStocks reads the card again.
    const qint32 count = storage::readCount(storage::subpath::SeedCounter);
    storage::RecordReader reader(storage::subpath::Seeds, S::SlotLength);
    for (int slot = 1; slot <= count && reader.next(); ++slot) {
        const storage::Record &r = reader.record();
        if (r.trimmed(S::Family) == sowing.family && r.trimmed(S::Crop) == sowing.crop
            && r.trimmed(S::Variety) == sowing.variety)
            return slot;
    }
    return std::nullopt;
}

// The catalogue cards an operation lowers the stock of: each read once, its
// stock lowered row after row, and written back last, only its own bytes.
class CardStocks {
public:
    // `slotLength` is the step from one card to the next in the file, `length` the leading part of
    // a card that write() puts back. `file` is kept as a view, so its text must outlive this
    // object.
    CardStocks(QStringView file, int slotLength, int length)
        : m_file(file), m_slotLength(slotLength), m_length(length)
    {
    }
    // Gives the kept card itself, not a copy, so that what the caller changes is what write()
    // stores. Rows naming the same card therefore add up: from a stock of 100, rows of 30 and 20
    // leave 70, then 50. Reading the file again for the second row would start from 100 once more
    // and lose the first.
    storage::Record &card(int number)
    {
        auto found = m_cards.find(number);
        if (found == m_cards.end())
            found = m_cards.insert(number, storage::RecordFile(m_file, m_slotLength).read(number));
        return *found;
    }
    // Stops at the first card that fails, the enclosing save then putting back those already
    // written. With no card read, as when no sowing finds its seed, it writes nothing and
    // succeeds.
    bool write() const
    {
        const storage::RecordFile file(m_file, m_slotLength);
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
            if (!file.writeHead(it.key(), it.value(), m_length))
                return false;
        return true;
    }

private:
    QStringView m_file;
    int m_slotLength;
    int m_length;
    QMap<int, storage::Record> m_cards;
};

bool rememberIntegrated(const ReturnedOperation &operation)
{
    return storage::appendLine(storage::subpath::HandheldReceived, operation.fingerprint);
}

// Runs the writes of one operation, then records its fingerprint, as one step
// of the run's save; a failure or a refusal puts back what the operation
// wrote.
IntegrationResult withFingerprint(const ReturnedOperation &operation,
                                  const std::function<IntegrationResult()> &write)
{
    // Kept outside the save because that one returns only true or false, which can't tell a
    // refusal from a failed write.
    IntegrationResult result;
    const bool saved = storage::save([&] {
        result = write();
        return result.outcome == IntegrationOutcome::Integrated && rememberIntegrated(operation);
    });
    // Tested before `saved`: a refusal makes the save fail as well, and looking at `saved` first
    // would turn it into WriteFailed and stop the whole run for one operation.
    if (result.outcome != IntegrationOutcome::Integrated)
        return result;
    // Reached when the records went through but the fingerprint or the save itself did not.
    if (!saved)
        return {IntegrationOutcome::WriteFailed, {}};
    return result;
}

// The operation's records, journal entries and counters, then the catalogue
// cards (a stock is never lowered for an operation not recorded), then its
// fingerprint.
IntegrationResult writeOperation(const ReturnedOperation &operation, const records::OperationFile &file,
                                 std::size_t count, const records::BuildPair &build, const CardStocks *cards = nullptr)
{
    // The cards are still empty of changes here: `build` fills them while writeLinked runs, and
    // `lastWrite` then stores them through the pointer. An intervention passes no cards, as it
    // touches no stock.
    records::LinkedExtras extras;
    if (cards)
        extras.lastWrite = [cards] { return cards->write(); };
    return withFingerprint(operation,
                           [&] { return linkedResult(records::writeLinked(file, count, build, extras)); });
}

} // namespace

IntegrationResult integrateIntervention(const ReturnedOperation &operation)
{
    using R = records::InterventionRecord;
    using J = records::JournalEntry;
    const ReturnedJournalRow &journal = operation.journal;
    // The list must hold a row, which integrateOperation has checked; the one record written is
    // made from the first.
    const ReturnedIntervention &inter = operation.interventions.front();
    const ReturnedHead returned(journal);
    const OperationParcel &head = returned.operation;
    // The equipment is the title as the record keeps it.
    const std::optional<Pairing> pairing = pairingOf(storage::keptText(inter.title, R::Title));

    const auto build = [&](std::size_t, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        storage::Record r = blankRecord(R::SlotLength);
        records::writeHead(r, R::Head, qint16(entryNo), head);
        r.set(R::Crop, journal.crop);
        r.set(R::Family, journal.kind);
        r.set(R::Title, inter.title);
        // The time is stored twice, per hectare and in total, each as hours and minutes: a total
        // of 135 minutes gives 2 and 15.
        blankWork(r, R::Work, inter.surfaceText,
                  {qint16(inter.hoursPerHa), qint16(inter.minutesPerHa), qint16(inter.totalMinutes / 60),
                   qint16(inter.totalMinutes % 60)},
                  inter.observation);
        if (pairing) {
            // The hourly cost is brought to the minute: 135 minutes at 40 an hour cost 90.00, and
            // over 4.5 hectares 20.00 per hectare. Both amounts come from the unrounded cost.
            const double cost = inter.totalMinutes * (basic::parseNumber(pairing->hourlyCost) / 60);
            r.set(R::Equipment, pairing->equipment);
            r.set(R::Work.HourlyCost, pairing->hourlyCost);
            r.set(R::Work.CostPerHa, money(cost / inter.surface));
            r.set(R::Work.Cost, money(cost));
        }
        R::Reserved.clear(r);
        storage::Record entry = records::journalEntry(
            recordNo, head, inter.surface,
            {records::kind::Intervention, journal.kind, inter.title, pairing ? pairing->equipment : QString(), {}, {}});
        // The surface as returned, the very text the record holds, so that the two read alike.
        entry.set(J::Surface, inter.surfaceText);
        return LinkedPair{std::move(r), std::move(entry)};
    };
    return writeOperation(operation, records::InterventionsTarget.file, 1, build);
}

IntegrationResult integrateSowing(const ReturnedOperation &operation)
{
    using R = records::SowingRecord;
    using J = records::JournalEntry;
    using S = catalogues::SeedRecord;
    const ReturnedJournalRow &journal = operation.journal;
    const ReturnedHead returned(journal);
    const OperationParcel &head = returned.operation;
    // Outside `build`, which runs once per sowing, so that all the rows of the operation share the
    // same cards.
    CardStocks seeds(storage::subpath::Seeds, S::SlotLength, S::Length);

    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const ReturnedSowing &sowing = operation.sowings[i];
        // Rounded before any use, so that the quantity recorded, the stock taken and the cost
        // agree: 1.25 hectares at 33.33 make 41.6625, kept as 41.66, and at a price of 2 the cost
        // is 83.32.
        const double quantity = basic::parseNumber(money(sowing.surface * sowing.quantityPerHa));
        storage::Record r = blankRecord(R::SlotLength);
        records::writeHead(r, R::Head, qint16(entryNo), head);
        // Stays 0 when the catalogue has no such seed; the sowing is recorded all the same, its
        // costs then being 0.00.
        r.set(R::SeedNo, qint16(0));
        r.set(R::Family, sowing.family);
        r.set(R::Crop, sowing.crop);
        r.set(R::Variety, sowing.variety);
        blankWork(r, R::Work, money(sowing.surface), {}, sowing.observation);
        r.set(R::DensityPerMetre, sowing.densityPerMetre);
        r.set(R::DensityPerM2, sowing.densityPerM2);
        r.set(R::DensityPerHa, sowing.densityPerHa);
        r.set(R::CatchCrop, qint16(0));
        r.set(R::Irrigation, qint16(0));
        r.set(R::QuantityPerHa, money(sowing.quantityPerHa));
        r.set(R::Quantity, money(quantity));
        double unitPrice = 0;
        if (const std::optional<int> seedNo = seedOf(sowing)) {
            storage::Record &card = seeds.card(*seedNo);
            // The negative quantity takes the seed out of stock. This changes the kept card, and
            // the text returned goes into the record as the stock after this row.
            const QString stock = catalogues::moveStock(card, catalogues::seedStockCard(), -quantity);
            unitPrice = basic::parseNumber(card.get(S::UnitPrice));
            r.set(R::SeedNo, qint16(*seedNo));
            r.set(R::GnisCode, card.get(S::GnisCode));
            r.set(R::UnitPrice, card.get(S::UnitPrice));
            r.set(R::Stock, stock);
        }
        // Seed cost and global cost receive the same amount, a returned sowing bringing no other
        // cost into the sum.
        for (const storage::TextField field : {R::SeedCostPerHa, R::GlobalCostPerHa})
            r.set(field, money(unitPrice * sowing.quantityPerHa));
        for (const storage::TextField field : {R::SeedCost, R::GlobalCost})
            r.set(field, money(unitPrice * quantity));
        R::Reserved.clear(r);
        storage::Record entry = records::journalEntry(recordNo, head, sowing.surface,
                                                      {records::kind::Sowing, sowing.crop, sowing.variety, {}, {}, {}});
        // The journal's crop is the seed's family here; the crop and variety are already in the
        // texts given to journalEntry.
        entry.set(J::Crop, sowing.family);
        return LinkedPair{std::move(r), std::move(entry)};
    };
    return writeOperation(operation, {storage::subpath::Sowings, storage::subpath::SowingCounter, R::SlotLength},
                          operation.sowings.size(), build, &seeds);
}

IntegrationResult integrateApplications(const ReturnedOperation &operation)
{
    const ReturnedJournalRow &journal = operation.journal;
    // One step around all the applications, each of which is saved on its own inside it: if the
    // third is refused, the first two are put back too and no fingerprint is left.
    return withFingerprint(operation, [&]() -> IntegrationResult {
        for (const ReturnedApplication &a : operation.applications) {
            records::FertilisationInput in;
            records::InputForm &b = in.boxes;
            in.campaign = qint16(journal.campaign);
            b.date = journal.date;
            // With a species, its index gives the word that finds the catalogue and the caption
            // shown for it. Without one the product is a mineral fertiliser, whose family name
            // serves as both.
            if (a.species) {
                in.family = catalogues::ManureSpeciesGroups[*a.species].word.toString();
                in.familyLabel = catalogues::ManureSpeciesGroups[*a.species].caption.toString();
            } else {
                in.family = in.familyLabel = records::MineralFertiliserFamily.toString();
            }
            const std::optional<records::ProductCard> card = records::productCard(in.family);
            if (!card)
                return {IntegrationOutcome::Refused, QStringLiteral("produit absent du catalogue")};
            // The family decides which file holds the product and which field its price, hence the
            // lookup through `card`.
            const double unitPrice = basic::parseNumber(
                storage::RecordFile(card->file, card->slotLength).read(a.productNo).get(card->unitPrice));
            in.productNo = a.productNo;
            in.productName = a.product;
            b.numbers[records::fert::CoeffN] = QStringLiteral("1");
            for (std::size_t i = 0; i < a.npkText.size(); ++i)
                b.units[i] = a.npkText[i];
            // The surface treated is worked out from the quantities, not taken from the parcel:
            // 600 at 150 per hectare gives 4.00.
            b.numbers[records::box::Surface] = money(a.quantity / a.quantityPerHa);
            b.numbers[records::box::QuantityPerHa] = a.quantityPerHaText;
            b.numbers[records::box::Quantity] = a.quantityText;
            b.unitPrice = money(unitPrice);
            b.productCosts[0] = b.globals[0] = money(unitPrice * a.quantityPerHa);
            b.observation = a.observation;
            const records::FertilisationParcel parcel{journal.cropPlanSlot, retainedParcel(journal)};
            switch (records::saveFertilisation(in, {parcel}).outcome) {
            case records::InterventionSaveOutcome::Saved: break;
            case records::InterventionSaveOutcome::WriteFailed: return failedWrite();
            case records::InterventionSaveOutcome::OutOfRange:
                // Goes through linkedResult so that the refusal carries the same reason as for the
                // other kinds of operation.
                return linkedResult(records::LinkedWrite::OutOfRange);
            default: return {IntegrationOutcome::Refused, QStringLiteral("produit absent du catalogue")};
            }
        }
        return {};
    });
}

IntegrationResult integrateTreatments(const ReturnedOperation &operation)
{
    using R = records::PhytoRecord;
    using J = records::JournalEntry;
    using P = catalogues::PhytoProductRecord;
    const ReturnedJournalRow &journal = operation.journal;
    const ReturnedHead returned(journal);
    const OperationParcel &head = returned.operation;
    const catalogues::PhytoFamily *family = records::phytoFamily(journal.kind);
    // The lookup may give no family, so the pointer is tested before its file is taken; `build`
    // then relies on there being one.
    CardStocks products(family ? family->products : QStringView(), P::SlotLength, P::Length);

    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const ReturnedTreatment &t = operation.treatments[i];
        // Two treatments with the same product share this card, so the second one's stock follows
        // on from the first one's.
        storage::Record &card = products.card(t.productNo);
        // A treatment's kind is always one of the families.
        const QString stock = catalogues::moveStock(card, catalogues::phytoStockCard(*family), -t.quantity);
        const double unitPrice = basic::parseNumber(card.get(P::UnitPrice));
        // The surface covered, from the quantities: 3 at 0.5 per hectare gives 6. The same text
        // goes into the record and the journal entry.
        const QString surface = basic::plainNumberText(t.quantity / t.quantityPerHa);

        storage::Record r = blankRecord(R::SlotLength);
        records::writeHead(r, R::Head, qint16(entryNo), head);
        r.set(R::ProductNo, qint16(t.productNo));
        r.set(R::Family, t.family);
        r.set(R::ProductName, t.product);
        r.set(R::Crop, journal.crop);
        blankWork(r, R::Work, surface, {}, t.observation);
        for (const storage::Int16Field limit : R::Limits)
            r.set(limit, qint16(0));
        r.set(R::UnitPrice, money(unitPrice));
        r.set(R::QtyPerHa, basic::plainNumberText(t.quantityPerHa));
        r.set(R::Qty, basic::plainNumberText(t.quantity));
        // Costs are worked out from the full numbers and rounded only as text: at a price of
        // 12.30, 0.5 per hectare costs 6.15 and a quantity of 3 costs 36.90.
        for (const storage::TextField field : {R::ProductCostPerHa, R::GlobalCostPerHa})
            r.set(field, money(t.quantityPerHa * unitPrice));
        for (const storage::TextField field : {R::ProductCost, R::GlobalCost})
            r.set(field, money(t.quantity * unitPrice));
        r.set(R::StockAfter, stock);
        R::Reserved.clear(r);
        storage::Record entry = records::journalEntry(recordNo, head, t.quantity / t.quantityPerHa,
                                                      {records::kind::Phyto, t.family, t.product, {}, {}, {}});
        entry.set(J::Surface, surface);
        return LinkedPair{std::move(r), std::move(entry)};
    };
    return writeOperation(operation, {storage::subpath::Treatments, storage::subpath::TreatmentCounter, R::SlotLength},
                          operation.treatments.size(), build, &products);
}

IntegrationResult integrateOperation(const ReturnedOperation &operation)
{
    // The first list holding rows decides, and treatments are what remains when the three others
    // are empty.
    if (!operation.interventions.empty())
        return integrateIntervention(operation);
    if (!operation.sowings.empty())
        return integrateSowing(operation);
    if (!operation.applications.empty())
        return integrateApplications(operation);
    return integrateTreatments(operation);
}

std::optional<int> integrateOperations(
    const std::vector<ReturnedOperation> &operations,
    const std::function<void(const ReturnedOperation &, const QString &reason)> &refused)
{
    int integrated = 0;
    // The save of each operation is a step within this one, so a refused operation undoes only
    // itself.
    const bool saved = storage::save([&] {
        for (const ReturnedOperation &operation : operations) {
            const IntegrationResult result = integrateOperation(operation);
            // Fails the whole run's save, whatever the operations before it achieved; the caller
            // then gets no count at all.
            if (result.outcome == IntegrationOutcome::WriteFailed)
                return false;
            // Reported at once, while the save is still open, so the callback may have been called
            // for a run that fails later. Five operations with one refused return 4.
            if (result.outcome == IntegrationOutcome::Refused)
                refused(operation, result.reason);
            else
                ++integrated;
        }
        return true;
    });
    if (!saved)
        return std::nullopt;
    return integrated;
}

} // namespace exchange
