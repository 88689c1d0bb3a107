/*
 * Turns each kind of old operation into a new record and its journal entry, and holds the table
 * that says which files each kind is read from and written to. readOldOperations walks that table:
 * it fills the heads of a pair, then calls the entry's convert function for the remaining fields.
 * A convert function returning false refuses the import. The functions keep no state of their own;
 * what they need from earlier steps, the new seed numbers and the fertiliser species, reaches them
 * through the operation's links, which must be filled before reading starts.
 */
#include "exchange/OperationImport.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "exchange/ImportCounts.h"
#include "exchange/OldFiles.h"
#include "exchange/OldOperationRecords.h"
#include "records/InterventionRecord.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestSave.h"
#include "records/JournalEntry.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace exchange {

namespace {

using records::JournalEntry;

// The area of an operation kept as a total and a per-hectare value: their
// quotient, "0.00". An operation without a per-hectare value (no price, no
// dose) tells no area: it covered its parcel, whose cultivated area stands.
QString operationArea(const OldOperation &operation, storage::TextField total, storage::TextField perHectare)
{
    const double perHa = basic::parseNumber(operation.record.get(perHectare));
    // The zero test also keeps the division defined. A total of 250 at 100 per hectare gives 2.5
    // hectares; a total of 250 at 0 gives the crop state's cultivated area.
    const double area = perHa == 0 ? operation.state.cultivatedArea
                                   : basic::parseNumber(operation.record.get(total)) / perHa;
    // Callers that multiply by the area parse this rounded text again, so their totals agree with
    // the area the record shows.
    return basic::formatNumber(area, u"0.00");
}

// No time per hectare, no total time.
void clearTimes(storage::Record &record, const records::WorkBlock &work)
{
    // The record comes in filled with blanks, which are not a zero, so each number field has to be
    // written even when there is nothing to carry over.
    for (const storage::Int16Field field : {work.HoursPerHa, work.MinutesPerHa, work.TotalHours, work.TotalMinutes})
        record.set(field, 0);
}

// The work block as the import writes it: the area, no times, the hourly
// cost never written, the costs and the observation.
void setWork(storage::Record &record, const records::WorkBlock &work, const QString &area, const QString &costPerHa,
             const QString &cost, const QString &observation)
{
    record.set(work.Surface, area);
    clearTimes(record, work);
    // Zero bytes take the place of the blanks laid by headedPair. A caller with an hourly cost
    // must set it after this call, or it is wiped out here.
    record.fill(work.HourlyCost, '\0');
    record.set(work.CostPerHa, costPerHa);
    record.set(work.Cost, cost);
    record.set(work.Observation, observation);
}

// Moves a number kept as text into a 16-bit field. A value such as 40000, past the 32767 a qint16
// holds, leaves the field as it was and gives false, which the convert function hands on to refuse
// the import.
bool setWhole(storage::Record &record, storage::Int16Field field, const storage::Record &old,
              storage::TextField oldField)
{
    const std::optional<qint16> value = basic::toInt16(basic::parseNumber(old.get(oldField)));
    if (value)
        record.set(field, *value);
    return value.has_value();
}

// On false the pair is only partly right; readOldOperations drops it and stops, so nothing needs
// undoing here.
bool convertIntervention(const OldOperation &operation, storage::Record &record, storage::Record &entry)
{
    const storage::Record &old = operation.record;
    using O = OldInterventionRecord;
    using R = records::InterventionRecord;
    // The area is worked back from the cost, so an intervention without a cost per hectare takes
    // the whole cultivated area.
    const QString area = operationArea(operation, O::Cost, O::CostPerHa);
    record.set(R::Crop, operation.state.crop);
    record.set(R::Family, records::kind::Intervention);
    record.set(R::Title, old.get(O::Title));
    setWork(record, R::Work, area, old.get(O::CostPerHa), old.get(O::Cost), old.get(O::Observation));
    // Has to follow setWork, which has just filled this field with zero bytes.
    record.set(R::Work.HourlyCost, old.get(O::UnitCost));
    R::Reserved.clear(record);
    entry.set(JournalEntry::Title, old.get(O::Title));
    entry.set(JournalEntry::Surface, area);
    // The old totals replace the zeros written by setWork, while the times per hectare stay at
    // zero. Hours that do not fit end the test before the minutes are tried.
    return setWhole(record, R::Work.TotalHours, old, O::TotalHours)
           && setWhole(record, R::Work.TotalMinutes, old, O::TotalMinutes);
}

// The old sowing knows a single cost. It is written three times, as the cost of the work, of the
// seed and of the whole, so the three agree in the new record.
bool convertSowing(const OldOperation &operation, storage::Record &record, storage::Record &entry)
{
    const storage::Record &old = operation.record;
    using O = OldSowingRecord;
    using R = records::SowingRecord;
    const QString costPerHa = old.get(O::CostPerHa);
    const QString area = operationArea(operation, O::Cost, O::CostPerHa);
    // Two cases are kept apart: a seed number too large for 16 bits refuses the import, while one
    // that fits but has no new number is written as 0 and the sowing is kept.
    const std::optional<qint16> oldSeedNo = basic::toInt16(basic::parseNumber(old.get(O::SeedNo)));
    if (!oldSeedNo)
        return false;
    // A deleted or unknown seed: none rather than another's.
    record.set(R::SeedNo, qint16(operation.links.newSeedNumbers.value(*oldSeedNo, 0)));
    record.set(R::Family, old.get(O::Family));
    record.set(R::Crop, old.get(O::Crop));
    record.set(R::Variety, old.get(O::Variety));
    setWork(record, R::Work, area, costPerHa, old.get(O::Cost), old.get(O::Observation));
    record.set(R::DensityPerMetre, old.get(O::DensityPerMetre));
    record.set(R::DensityPerM2, old.get(O::DensityPerM2));
    record.set(R::DensityPerHa, old.get(O::DensityPerHa));
    record.set(R::CatchCrop, 0);
    record.set(R::Irrigation, 0);
    record.set(R::UnitPrice, old.get(O::UnitPrice));
    record.set(R::QuantityPerHa, old.get(O::QuantityPerHa));
    // The quantity is computed from the rounded area: 150 per hectare on 2.50 hectares gives 375.
    record.set(R::Quantity,
               basic::formatNumber(basic::parseNumber(old.get(O::QuantityPerHa)) * basic::parseNumber(area), u"0.00"));
    record.set(R::SeedCostPerHa, costPerHa);
    record.set(R::SeedCost, old.get(O::Cost));
    record.set(R::GlobalCostPerHa, costPerHa);
    record.set(R::GlobalCost, old.get(O::Cost));
    R::Reserved.clear(record);
    // Only the type, title and area are left to set in the entry; headedPair has already written
    // its date, parcel and kind word.
    entry.set(JournalEntry::Type, old.get(O::Family));
    entry.set(JournalEntry::Title, old.get(O::Crop));
    entry.set(JournalEntry::Surface, area);
    return true;
}

// Takes its family from the old journal, by way of the links, since the family is looked up by the
// operation's old number and not read from its record.
bool convertFertilisation(const OldOperation &operation, storage::Record &record, storage::Record &entry)
{
    using O = OldFertilisationRecord;
    using R = records::FertilisationRecord;
    const storage::Record &old = operation.record;
    // Here the area comes from the quantities and not from the costs, so a fertiliser spread
    // without a price still gives its true area.
    const QString area = operationArea(operation, O::Quantity, O::QuantityPerHa);
    // The record holds the family code, the journal its caption.
    const std::optional<std::size_t> species = operation.links.fertilisationSpecies.value(operation.oldNo);
    // A number missing from the hash gives an empty optional, the same as a stored nullopt, so
    // both take the mineral word. An index present must lie within ManureSpeciesGroups, as those
    // from oldFertilisationSpecies do.
    const QStringView code = species ? catalogues::ManureSpeciesGroups[*species].word
                                     : records::MineralFertiliserFamily;
    const QStringView caption = species ? catalogues::ManureSpeciesGroups[*species].caption
                                        : records::MineralFertiliserFamily;
    record.set(R::Crop, operation.state.crop);
    // The product is not looked up by its name: the number stays 0 and the copied name alone tells
    // which product it was.
    record.set(R::ProductNo, 0);
    record.set(R::ProductName, old.get(O::ProductName));
    record.set(R::ProductFamily, code);
    // The loop runs over the new fields, so the old record must have at least as many units per
    // hectare, in the same order.
    for (std::size_t i = 0; i < R::UnitsPerHa.size(); ++i)
        record.set(R::UnitsPerHa[i], old.get(O::UnitsPerHa[i]));
    setWork(record, R::Work, area, old.get(O::CostPerHa), old.get(O::Cost), old.get(O::Observation));
    record.set(R::Buried, 0);
    record.set(R::UnitPrice, old.get(O::UnitPrice));
    record.set(R::QtyPerHa, old.get(O::QuantityPerHa));
    // Copied and not computed, because the area above was itself derived from this quantity;
    // multiplying back would only add a rounding error.
    record.set(R::Qty, old.get(O::Quantity));
    // The one old cost stands for both the product and the whole operation, per hectare here and
    // in total below.
    for (const storage::TextField field : {R::ProductCostPerHa, R::GlobalCostPerHa})
        record.set(field, old.get(O::CostPerHa));
    for (const storage::TextField field : {R::ProductCost, R::GlobalCost})
        record.set(field, old.get(O::Cost));
    R::Reserved.clear(record);
    entry.set(JournalEntry::Type, caption);
    entry.set(JournalEntry::Title, old.get(O::ProductName));
    entry.set(JournalEntry::Surface, area);
    return true;
}

// The old harvest states its area, so operationArea is not used. Quantities and values are
// computed again from area, yield and price, and the complements are copied without entering any
// of the sums.
bool convertHarvest(const OldOperation &operation, storage::Record &record, storage::Record &entry)
{
    using O = OldHarvestRecord;
    using R = records::HarvestRecord;
    const storage::Record &old = operation.record;
    const auto money = [](double value) { return basic::formatNumber(value, u"0.00"); };
    // Rounded first and parsed back, so the totals follow from the stored area. An area of 2.504
    // becomes 2.50; with a yield of 80 and a price of 20 the quantity is 200, the value per
    // hectare 1600 and the total value 4000.
    const QString area = money(basic::parseNumber(old.get(O::Area)));
    const double surface = basic::parseNumber(area);
    const double yield = basic::parseNumber(old.get(O::YieldPerHa));
    const double price = basic::parseNumber(old.get(O::UnitPrice));
    // The old crop field is wider: its first 40 characters stand in both.
    const QString crop = storage::storedText(R::Crop, old.get(O::Crop));
    record.set(R::Crop, crop);
    // The work fields are set one by one because there is no cost to give setWork; the hourly cost
    // and the two work costs are not set here.
    record.set(R::Work.Surface, area);
    clearTimes(record, R::Work);
    record.set(R::Work.Observation, old.get(O::Observation));
    record.set(R::MainUnitPrice, old.get(O::UnitPrice));
    record.set(R::MainQtyPerHa, old.get(O::YieldPerHa));
    record.set(R::MainQtyTotal, money(surface * yield));
    record.set(R::ResidueFate, 0);
    // The main product's value is also the value of the whole harvest, per hectare here and in
    // total below.
    for (const storage::TextField field : {R::MainValuePerHa, R::HarvestValuePerHa})
        record.set(field, money(yield * price));
    // Multiplied from the unrounded yield and price, not from the rounded value per hectare, which
    // would carry its rounding over every hectare.
    for (const storage::TextField field : {R::MainValueTotal, R::HarvestValueTotal})
        record.set(field, money(surface * yield * price));
    // Bounded by the old record's complements, so the new record must have room for at least as
    // many.
    for (std::size_t k = 0; k < O::Complements.size(); ++k) {
        record.set(R::Complements[k].Name, old.get(O::Complements[k].Title));
        record.set(R::Complements[k].Origin, old.get(O::Complements[k].Origin));
        record.set(R::Complements[k].AmountPerUnit, old.get(O::Complements[k].AmountPerUnit));
        record.set(R::Complements[k].AmountPerHa, old.get(O::Complements[k].AmountPerHa));
    }
    R::Reserved.clear(record);
    entry.set(JournalEntry::Title, crop);
    entry.set(JournalEntry::Surface, area);
    return true;
}

// A charge uses the intervention's record layout. The family word tells the two apart within a
// record, and the table below sends charges to a file and counter of their own.
bool convertCharge(const OldOperation &operation, storage::Record &record, storage::Record &entry)
{
    using O = OldChargeRecord;
    using R = records::InterventionRecord;
    const storage::Record &old = operation.record;
    const QString area = operationArea(operation, O::Cost, O::CostPerHa);
    record.set(R::Crop, operation.state.crop);
    record.set(R::Family, records::kind::Charge);
    record.set(R::Title, old.get(O::Title));
    // The times are zeroed and stay so: unlike an intervention, a charge has no hours read from
    // the old record, and so no number that could refuse the import.
    clearTimes(record, R::Work);
    record.set(R::Work.Surface, area);
    record.set(R::Work.CostPerHa, old.get(O::CostPerHa));
    record.set(R::Work.Cost, old.get(O::Cost));
    record.set(R::Work.Observation, old.get(O::Observation));
    R::Reserved.clear(record);
    entry.set(JournalEntry::Title, old.get(O::Title));
    entry.set(JournalEntry::Surface, area);
    return true;
}

// The treatments of one family's old file, which gives them their family.
auto treatmentConversion(QStringView family)
{
    // The lambda keeps a view of the family word, not a copy. It ends up in a table that lives as
    // long as the program, so the word must live as long too, as an entry of PhytoFamilies.
    return [family](const OldOperation &operation, storage::Record &record, storage::Record &entry) {
        using O = OldPhytoRecord;
        using R = records::PhytoRecord;
        const storage::Record &old = operation.record;
        const QString costPerHa = old.get(O::CostPerHa);
        // Worked back from the cost even when a dose is known. A treatment without a cost per
        // hectare therefore counts for the whole cultivated area, and its quantity below is the
        // dose times that area.
        const QString area = operationArea(operation, O::Cost, O::CostPerHa);
        record.set(R::ProductNo, 0);
        record.set(R::Family, family);
        record.set(R::ProductName, old.get(O::ProductName));
        record.set(R::Crop, operation.state.crop);
        setWork(record, R::Work, area, costPerHa, old.get(O::Cost), old.get(O::Observation));
        // Written as zeros for the same reason as the times: blanks would not read as "no limit
        // given".
        for (const storage::Int16Field field : R::Limits)
            record.set(field, 0);
        record.set(R::UnitPrice, old.get(O::UnitPrice));
        record.set(R::QtyPerHa, old.get(O::QuantityPerHa));
        record.set(R::Qty, basic::formatNumber(basic::parseNumber(old.get(O::QuantityPerHa)) * basic::parseNumber(area),
                                               u"0.00"));
        for (const storage::TextField field : {R::ProductCostPerHa, R::GlobalCostPerHa})
            record.set(field, costPerHa);
        for (const storage::TextField field : {R::ProductCost, R::GlobalCost})
            record.set(field, old.get(O::Cost));
        R::Reserved.clear(record);
        // Record and entry hold the same word here, whereas a fertilisation has a code in one and
        // a caption in the other.
        entry.set(JournalEntry::Type, family);
        entry.set(JournalEntry::Title, old.get(O::ProductName));
        entry.set(JournalEntry::Surface, area);
        return true;
    };
}

} // namespace

// Old record numbers are counted per file, so the journal can name the number 5 for a sowing and
// again for a fertilisation. Entries whose word is neither the mineral family nor a species
// caption are passed over without claiming the number, which leaves it free for the
// fertilisation's own entry.
QHash<int, std::optional<std::size_t>> oldFertilisationSpecies()
{
    using J = OldJournalRecord;
    const int count = oldRecordCount(oldpath::JournalCounter, oldpath::Journal, J::SlotLength);
    QHash<int, std::optional<std::size_t>> species;
    for (storage::RecordReader reader(oldpath::Journal, J::SlotLength); reader.next() && reader.slot() <= count;) {
        const int recordNo = reader.record().get(J::RecordNo);
        // A mineral entry is stored as a key with an empty value, so contains() sees it too and a
        // later entry cannot replace it.
        if (species.contains(recordNo))
            continue;
        const QString word = reader.record().trimmed(J::Kind);
        if (word == records::MineralFertiliserFamily) {
            species.insert(recordNo, std::nullopt);
            continue;
        }
        // The old field is narrower than some captions may be, so each caption is cut to the
        // field's width and trimmed as the word was. With a width of 10, a caption of 14
        // characters is compared by its first 10.
        for (std::size_t i = 0; i < catalogues::ManureSpeciesGroups.size(); ++i)
            if (word == catalogues::ManureSpeciesGroups[i].caption.left(J::Kind.width).trimmed())
                species.insert(recordNo, i);
    }
    return species;
}

// The table's order is the order in which journal numbers are given out, so moving an entry
// renumbers the imported journal. The table is built at the first call and never changed, which
// lets the import steps keep pointers to its entries.
const std::vector<OperationDescription> &operationDescriptions()
{
    using OI = OldInterventionRecord;
    using OS = OldSowingRecord;
    using OF = OldFertilisationRecord;
    using OP = OldPhytoRecord;
    using OH = OldHarvestRecord;
    using OC = OldChargeRecord;
    using records::OperationFile;
    static const std::vector<OperationDescription> descriptions = [] {
        std::vector<OperationDescription> described;
        // The two old paths are copied into strings because the treatment paths passed in are
        // temporaries, gone once the call ends. Kind and caption stay views and must point to
        // lasting text. The convert parameter is left generic so that it takes plain functions and
        // the treatment lambda alike.
        const auto describe = [&](QStringView oldCounter, QStringView oldRecords, int oldSlotLength,
                                  storage::TextField date, storage::TextField cropStateNo,
                                  storage::TextField parcelName, OperationFile file, int recordLength,
                                  records::OperationHead head, QStringView kind, QStringView caption,
                                  auto convert) {
            // The values are matched to the members by position alone, so this list must follow
            // the order in which OperationDescription declares them.
            described.push_back({oldCounter.toString(), oldRecords.toString(), oldSlotLength, date, cropStateNo,
                                 parcelName, file, recordLength, head, kind, caption, convert});
        };
        describe(oldpath::InterventionCounter, oldpath::Interventions, OI::SlotLength, OI::Date, OI::CropStateNo,
                 OI::ParcelName,
                 OperationFile{storage::subpath::Interventions, storage::subpath::InterventionCounter,
                               records::InterventionRecord::SlotLength},
                 records::InterventionRecord::Length, records::InterventionRecord::Head, records::kind::Intervention, u"Interventions",
                 convertIntervention);
        describe(oldpath::SowingCounter, oldpath::Sowings, OS::SlotLength, OS::Date, OS::CropStateNo, OS::ParcelName,
                 OperationFile{storage::subpath::Sowings, storage::subpath::SowingCounter, records::SowingRecord::SlotLength},
                 records::SowingRecord::Length, records::SowingRecord::Head, records::kind::Sowing, u"Semis", convertSowing);
        describe(oldpath::FertilisationCounter, oldpath::Fertilisations, OF::SlotLength, OF::Date, OF::CropStateNo,
                 OF::ParcelName,
                 OperationFile{storage::subpath::Fertilisations, storage::subpath::FertilisationCounter,
                               records::FertilisationRecord::SlotLength},
                 records::FertilisationRecord::Length, records::FertilisationRecord::Head,
                 records::kind::Fertilisation, u"Fertilisations", convertFertilisation);
        // One old file per family, numbered on in the one new file.
        for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies)
            describe(QStringLiteral("Fichiers/Cour%1.fic").arg(family.word),
                     QStringLiteral("Fichiers/%1.fic").arg(family.word), OP::SlotLength, OP::Date,
                     OP::CropStateNo, OP::ParcelName,
                     OperationFile{storage::subpath::Treatments, storage::subpath::TreatmentCounter, records::PhytoRecord::SlotLength},
                     records::PhytoRecord::Length, records::PhytoRecord::Head, records::kind::Phyto, u"Traitements",
                     treatmentConversion(family.word));
        describe(oldpath::HarvestCounter, oldpath::Harvests, OH::SlotLength, OH::Date, OH::CropStateNo, OH::ParcelName,
                 records::harvest::Harvests, records::HarvestRecord::Length, records::HarvestRecord::Head,
                 records::kind::Harvest, u"Récoltes", convertHarvest);
        // Same record length and head as the interventions, but with its own file and counter, so
        // charges are numbered from their own first slot.
        describe(oldpath::ChargeCounter, oldpath::Charges, OC::SlotLength, OC::Date, OC::CropStateNo, OC::ParcelName,
                 OperationFile{storage::subpath::Charges, storage::subpath::ChargeCounter, records::InterventionRecord::SlotLength},
                 records::InterventionRecord::Length, records::InterventionRecord::Head, records::kind::Charge, u"Charges",
                 convertCharge);
        return described;
    }();
    return descriptions;
}

} // namespace exchange
