// The operations of the large farm: interventions, sowings, treatments and
// charges with their journal entries, harvests, fertiliser applications, the
// spreading register, the forecast plans and the organic balance's lines.
#include "LargeFarmParts.h"

#include "basic/NumberText.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "fertplans/Plan2Save.h"
#include "organic/LivestockLines.h"
#include "organic/LivestockRecord.h"
#include "organic/ManureMovementRecord.h"
#include "organic/ManureMovements.h"
#include "records/ChargeEntry.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionEntry.h"
#include "records/InterventionSave.h"
#include "records/PhytoProducts.h"
#include "records/PhytoSave.h"
#include "records/SowingSave.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/FixtureWrites.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <type_traits>

namespace largefarm {

namespace {

// Saves on runs of the farm's parcels (the whole farm at most), the
// campaigns taken in turn from the last, so that the current one holds every
// kind, until `entries` journal entries are written. Each save gets its
// campaign, its date and the run's parcels.
template <typename Save>
bool writeRuns(const LargeFarmSize &size, int entries, Save save)
{
    const std::vector<catalogues::NomenclatureCrop> crops = rotationCrops();
    if (crops.empty() || size.parcels <= 0)
        return entries <= 0;
    int start = 0;
    for (int run = 0, written = 0; written < entries; ++run) {
        const int c = size.campaigns - 1 - run % size.campaigns;
        const qint16 campaign = qint16(FirstCampaign + c);
        const int count = std::min({size.parcels - start, entries - written});
        std::vector<records::RetainedParcel> retained;
        for (int index = start; index < start + count; ++index) {
            const catalogues::NomenclatureCrop &crop = crops[std::size_t(index + c) % crops.size()];
            retained.push_back({number3(index / ParcelsPerIslet + 1), number3(index % ParcelsPerIslet + 1),
                                parcelName(index), crop.name, crop.family, areaText(operatedHundredths(index))});
        }
        if (!save(campaign, dateText(1 + run % 28, 1 + run % 12, campaign), retained))
            return false;
        written += count;
        start = (start + count) % size.parcels;
    }
    return true;
}

// One journal entry in OperationShare is a sowing, one a treatment, one a
// charge; the others are interventions.
constexpr int OperationShare = 6;

int sharedEntries(const LargeFarmSize &size)
{
    return size.journalEntries / OperationShare;
}

bool writeInterventions(const LargeFarmSize &size)
{
    records::InterventionWork work;
    work.boxes.title = u"Déchaumeur"_qs;
    work.boxes.equipment = u"Tracteur 120 ch"_qs;
    work.boxes.times = {u"1"_qs, u"20"_qs, u""_qs, u""_qs};
    work.boxes.numbers = {u"40.00"_qs, u"53.33"_qs, u""_qs, u"1.00"_qs, u""_qs, u""_qs};
    const int entries = size.journalEntries - 3 * sharedEntries(size);
    return writeRuns(size, entries, [&](qint16 campaign, const QString &date,
                                        const std::vector<records::RetainedParcel> &retained) {
        records::InterventionInput input;
        input.campaign = campaign;
        input.date = date;
        input.family = u"Sol"_qs;
        input.observation = u"Déchaumage"_qs;
        work.boxes.numbers[records::box::Surface] = retained.front().surface;
        return records::saveIntervention(input, work, retained) == records::InterventionSaveOutcome::Saved;
    });
}

// Sowings of no catalogue seed (the seeds' stocks stay as written), through
// the sowing save.
bool writeSowings(const LargeFarmSize &size)
{
    records::SowingWork work;
    work.boxes.names = {u"Céréales"_qs, u"Blé tendre"_qs, u"Apache"_qs};
    work.boxes.numbers[records::box::QuantityPerHa] = u"150.00"_qs;
    work.boxes.numbers[records::box::CostPerHa] = u"35.00"_qs;
    work.boxes.unitPrice = u"0.80"_qs;
    work.boxes.times = {u"0"_qs, u"45"_qs, u""_qs, u""_qs};
    return writeRuns(size, sharedEntries(size),
                     [&](qint16 campaign, const QString &date,
                         const std::vector<records::RetainedParcel> &retained) {
                         work.boxes.date = date;
                         work.boxes.numbers[records::box::Surface] = retained.front().surface;
                         work.computeOn(basic::parseNumber(retained.front().surface));
                         return records::saveSowing(campaign, work, retained)
                                == records::InterventionSaveOutcome::Saved;
                     });
}

// Treatments with the first fungicide through the treatment save, its stock
// lowered as the program does.
bool writeTreatments(const LargeFarmSize &size)
{
    const catalogues::PhytoFamily &fungicides = *records::phytoFamily(u"Fongicides");
    const std::vector<records::ImplementRow> products = records::phytoProductRows(fungicides);
    if (products.empty())
        return sharedEntries(size) == 0;
    return writeRuns(size, sharedEntries(size),
                     [&](qint16 campaign, const QString &date,
                         const std::vector<records::RetainedParcel> &retained) {
                         const records::RetainedParcel &first = retained.front();
                         records::PhytoWork work;
                         records::pickTreatmentProduct(work, fungicides, products.front().cells,
                                                       {first.islet, first.parcel, first.crop},
                                                       {first.surface}, campaign);
                         work.boxes.numbers[records::box::QuantityPerHa] = u"1.500"_qs;
                         work.boxes.times = {u"0"_qs, u"20"_qs, u""_qs, u""_qs};
                         work.boxes.date = date;
                         std::vector<records::PhytoParcel> parcels;
                         for (const records::RetainedParcel &parcel : retained)
                             parcels.push_back({parcel, {parcel.surface}, parcel.surface});
                         return records::saveTreatment({campaign, fungicides.word.toString()}, work, parcels)
                                == records::InterventionSaveOutcome::Saved;
                     });
}

bool writeCharges(const LargeFarmSize &size)
{
    records::InterventionWork work;
    work.boxes.title = u"Grêle"_qs;
    work.boxes.numbers[records::box::CostPerHa] = u"12.00"_qs;
    return writeRuns(size, sharedEntries(size),
                     [&](qint16 campaign, const QString &date,
                         const std::vector<records::RetainedParcel> &retained) {
                         records::InterventionInput input;
                         input.campaign = campaign;
                         input.date = date;
                         input.family = u"Assurances"_qs;
                         work.boxes.numbers[records::box::Surface] = retained.front().surface;
                         return records::saveCharge(input, work, retained)
                                == records::InterventionSaveOutcome::Saved;
                     });
}

// The parcel and campaign of the n-th operation record: every parcel of a
// campaign, then the next campaign.
struct OperationPlace {
    int parcel;
    qint16 campaign;
};

// The parcel's crop in the campaign, as the crop plan rotates them.
QString cropOf(const std::vector<catalogues::NomenclatureCrop> &crops, const OperationPlace &place)
{
    return crops[std::size_t(place.parcel + place.campaign - FirstCampaign) % crops.size()].name;
}

OperationPlace operationPlace(const LargeFarmSize &size, int n)
{
    return {n % size.parcels, qint16(FirstCampaign + (n / size.parcels) % size.campaigns)};
}

// A record as its save lays it out before filling it: every text blank,
// every number 0.
template <typename R>
storage::Record blankOperation(std::initializer_list<storage::Int16Field> numbers)
{
    storage::Record record = storage::Record::fromBytes(QByteArray(R::SlotLength, ' '));
    const auto zero = [&record](auto field) {
        if constexpr (std::is_same_v<decltype(field), storage::Int16Field>)
            record.set(field, qint16(0));
    };
    R::Head.forEachField(zero);
    R::Work.forEachField(zero);
    for (const storage::Int16Field number : numbers)
        record.set(number, qint16(0));
    R::Reserved.clear(record);
    return record;
}

template <typename Head>
void setHead(storage::Record &record, const Head &head, const OperationPlace &place, const QString &date)
{
    record.set(head.Campaign, place.campaign);
    record.set(head.Date, date);
    record.set(head.ParcelKey, parcelKey(place.parcel));
    record.set(head.ParcelName, parcelName(place.parcel));
}

// More harvests than the journal can link, so laid down as the harvest save
// writes their records: the surface, the yield, its price and the totals,
// every other field blank.
bool writeHarvests(const LargeFarmSize &size)
{
    const storage::FixtureWriteScope fixtureWrites;
    using H = records::HarvestRecord;
    const std::vector<catalogues::NomenclatureCrop> crops = rotationCrops();
    std::vector<storage::Record> harvests;
    constexpr double PricePerUnit = 18.5;
    for (int n = 0; n < size.harvests && size.parcels > 0 && !crops.empty(); ++n) {
        const OperationPlace place = operationPlace(size, n);
        const int area = operatedHundredths(place.parcel);
        const double surface = area / 100.0;
        const int yield = 50 + n % 40;
        storage::Record harvest = blankOperation<H>({H::ResidueFate});
        setHead(harvest, H::Head, place, dateText(15, 7, place.campaign));
        harvest.set(H::Crop, cropOf(crops, place));
        harvest.set(H::Work.Surface, areaText(area));
        harvest.set(H::MainUnitPrice, records::moneyText(PricePerUnit));
        harvest.set(H::MainQtyPerHa, QString::number(yield));
        harvest.set(H::MainQtyTotal, records::moneyText(surface * yield));
        harvest.set(H::ResidueFate, qint16(n % 2));
        for (const storage::TextField perHa : {H::MainValuePerHa, H::HarvestValuePerHa})
            harvest.set(perHa, records::moneyText(PricePerUnit * yield));
        for (const storage::TextField total : {H::MainValueTotal, H::HarvestValueTotal})
            harvest.set(total, records::moneyText(PricePerUnit * surface * yield));
        harvests.push_back(std::move(harvest));
    }
    return storage::rewriteRecordFile(storage::subpath::Harvests, H::SlotLength, harvests)
           && storage::writeCount(storage::subpath::HarvestCounter, qint32(harvests.size()));
}

// More applications than the journal can link, so laid down as the
// application save writes their records: the parcel's crop of the campaign,
// its surface, the product's number, the dose and the quantity on the
// surface, every other field blank.
bool writeApplications(const LargeFarmSize &size)
{
    const storage::FixtureWriteScope fixtureWrites;
    using F = records::FertilisationRecord;
    const std::vector<catalogues::NomenclatureCrop> crops = rotationCrops();
    std::vector<storage::Record> applications;
    for (int n = 0; n < size.applications && size.parcels > 0 && !crops.empty(); ++n) {
        const OperationPlace place = operationPlace(size, n / 4);
        const bool mineral = n % 2 == 0;
        const int area = operatedHundredths(place.parcel);
        const double surface = area / 100.0;
        const double quantityPerHa = mineral ? 120 : 25;
        storage::Record application = blankOperation<F>({F::ProductNo, F::Buried});
        setHead(application, F::Head, place, dateText(1 + n % 28, 3, place.campaign));
        application.set(F::Crop, cropOf(crops, place));
        application.set(F::ProductNo, qint16(1));
        application.set(F::ProductName, mineral ? u"Ammonitrate 33.5"_qs : u"Fumier de bovins"_qs);
        application.set(F::ProductFamily, mineral ? records::MineralFertiliserFamily.toString() : u"Bov"_qs);
        application.set(F::CoeffN, mineral ? u"1.00"_qs : u"0.30"_qs);
        application.set(F::UnitsPerHa[0], u"40"_qs);
        application.set(F::UnitsPerHa[1], u"10"_qs);
        application.set(F::Work.Surface, areaText(area));
        application.set(F::QtyPerHa, records::moneyText(quantityPerHa));
        application.set(F::Qty, records::moneyText(quantityPerHa * surface));
        applications.push_back(std::move(application));
    }
    return storage::rewriteRecordFile(storage::subpath::Fertilisations, F::SlotLength, applications)
           && storage::writeCount(storage::subpath::FertilisationCounter, qint32(applications.size()));
}

// Lines of a hundred products in turn, each campaign's after the last's.
bool writeRegisterLines(const LargeFarmSize &size)
{
    const storage::FixtureWriteScope fixtureWrites;
    using L = records::SpreadingRegisterLine;
    std::vector<storage::Record> lines;
    for (int n = 0; n < size.registerLines; ++n) {
        const qint16 campaign =
            qint16(FirstCampaign + qint64(n) * size.campaigns / size.registerLines);
        storage::Record line(L::SlotLength);
        line.set(L::Campaign, campaign);
        line.set(L::SourceFile, records::spreading::ApplicationSource);
        line.set(L::SourceNo, qint16(1 + n % 30000));
        line.set(L::Date, dateText(1 + n % 28, 4, campaign));
        line.set(L::Act, records::spreading::SpreadAct);
        line.set(L::Species, u"Bovins");
        line.set(L::ProductName, QStringLiteral("Fumier ") + QString::number(n % 100));
        line.set(L::Quantity, u"25");
        for (const storage::TextField field : {L::Balance, L::Units[0], L::Balances[0]})
            line.set(field, records::registerNumber(-25.0 * (n / 100 + 1), true));
        for (const storage::TextField text : L::ReservedTexts)
            line.set(text, u"");
        lines.push_back(std::move(line));
    }
    return storage::rewriteRecordFile(storage::subpath::SpreadingRegister, L::SlotLength, lines)
           && storage::writeCount(storage::subpath::SpreadingRegisterCounter, qint32(lines.size()));
}

// A line of a plan 2 on `surface` hectares: the product of a type
// ("Engrais" or a manure species) with its dose and nitrogen per hectare.
fertplans::ChosenLine planLine(const QString &type, const QString &product, QStringView dose, QStringView nitrogen)
{
    fertplans::ChosenLine line;
    line[fertplans::chosen::Type] = type;
    line[fertplans::chosen::Name] = u' ' + product;
    line[fertplans::chosen::QtyPerHa] = dose.toString();
    line[fertplans::chosen::TotalN] = nitrogen.toString();
    line[fertplans::chosen::UsableN] = nitrogen.toString();
    line[fertplans::chosen::Surface] = u"5.00"_qs;
    return line;
}

// The plans 2 of every campaign, as many in each, through the plan's own
// save: a fertiliser line and a cattle manure line on every n-th parcel of
// the campaign, so that they share its parcels.
bool writeForecastPlans(const LargeFarmSize &size, const storage::NameListItem &manure)
{
    const int perCampaign = size.forecastPlans / size.campaigns;
    const fertplans::PlanHead head{u"Blé tendre"_qs, u"Apache"_qs, u"70.00"_qs, {}};
    const std::vector<fertplans::ChosenLine> lines{
        planLine(records::MineralFertiliserFamily.toString(), u"Ammonitrate 33.5"_qs, u"200", u"67"),
        planLine(u"Bovins"_qs, manure.name, u"20", u"100")};
    for (int c = 0; c < size.campaigns; ++c) {
        const qint16 campaign = qint16(FirstCampaign + c);
        const std::vector<cropplan::CropPlanSlot> live = cropplan::liveRecords(campaign);
        for (int plan = 0; plan < perCampaign; ++plan) {
            std::vector<fertplans::PlanParcel> parcels;
            for (std::size_t i = std::size_t(plan); i < live.size(); i += std::size_t(perCampaign))
                parcels.push_back({live[i].slot, QString()});
            if (!fertplans::saveNewPlan2({campaign, head, lines, parcels}, WorkingDate.toString()))
                return false;
        }
    }
    return true;
}

// The livestock lines and the organic matter movements (entries and outputs
// in turn) of the first cattle manure, spread over the campaigns.
bool writeOrganicBalance(const LargeFarmSize &size, const storage::NameListItem &manure)
{
    const storage::FixtureWriteScope fixtureWrites;
    const auto campaignOf = [&](int n, int count) {
        return qint16(FirstCampaign + qint64(n) * size.campaigns / std::max(count, 1));
    };
    std::vector<storage::SlotRecord> livestock;
    for (int slot = 1; slot <= size.livestockLines; ++slot) {
        organic::LivestockLine line;
        line.productRecord = manure.number;
        line.product = manure.name;
        line.animals = u"40"_qs;
        line.ugb = u"34.00"_qs;
        line.perUnit = {u"5.5"_qs, u"2.3"_qs, u"8"_qs};
        line.spreadable = {u"1320"_qs, u"552"_qs, u"1920"_qs};
        line.quantityPerAnimal = u"6t"_qs;
        line.quantity = u"240"_qs;
        line.date = dateText(1 + slot % 28, 1 + slot % 12, campaignOf(slot - 1, size.livestockLines));
        livestock.push_back({slot, organic::livestockRecord(campaignOf(slot - 1, size.livestockLines), slot, line)});
    }
    std::vector<storage::SlotRecord> movements;
    for (int slot = 1; slot <= size.manureMovements; ++slot) {
        const qint16 campaign = campaignOf(slot - 1, size.manureMovements);
        organic::MovementInput movement;
        movement.kind = slot % 2 ? u'E' : u'S';
        movement.date = dateText(1 + slot % 28, 1 + slot % 12, campaign);
        movement.productRecord = manure.number;
        movement.product = manure.name;
        movement.quantity = u"12.5"_qs;
        movement.perUnit = {u"5.5"_qs, u"2.3"_qs, u"8"_qs};
        movement.totals = {u"69"_qs, u"29"_qs, u"100"_qs};
        movement.party = u"GAEC des Prés"_qs;
        movements.push_back({slot, organic::movementRecord(campaign, {slot, slot}, movement)});
    }
    return storage::RecordFile(storage::subpath::Livestock, organic::LivestockRecord::SlotLength).write(livestock)
           && storage::writeCount(storage::subpath::LivestockCounter, size.livestockLines)
           && storage::RecordFile(storage::subpath::ManureMovements, organic::ManureMovementRecord::SlotLength)
                  .write(movements)
           && storage::writeCounts(storage::subpath::ManureMovementCounters, {size.manureMovements, size.manureMovements, 0});
}

} // namespace

bool writeOperations(const LargeFarmSize &size)
{
    // The plans and the livestock take the first cattle manure of the catalogue.
    const storage::NameList cattleManures =
        storage::readNameList(catalogues::ManureSpeciesGroups[0].names, storage::ZeroNumber::Skipped);
    const storage::NameListItem manure = cattleManures.items.value(0);
    return writeInterventions(size) && writeSowings(size) && writeTreatments(size) && writeCharges(size)
           && writeHarvests(size) && writeApplications(size) && writeRegisterLines(size)
           && writeForecastPlans(size, manure) && writeOrganicBalance(size, manure);
}

} // namespace largefarm
