#include "records/PhytoSave.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/PhytoProducts.h"
#include "records/PhytoRecord.h"
#include "records/ProductStock.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

namespace {

using R = PhytoRecord;

// The authorised-use boxes in the order of the record's limits.
constexpr std::array<int, 6> LimitBoxes{phyto::MaxApplications, phyto::ApplicationNo,
                                        phyto::PreHarvestDelay, phyto::UntreatedZoneWidth,
                                        phyto::DrbDelay,        phyto::ReentryDelay};

std::optional<std::array<qint16, 6>> limitIntegers(const PhytoBoxes &b)
{
    std::array<qint16, 6> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const auto whole = basic::toInt16(boxValue(b.numbers[std::size_t(LimitBoxes[i])]));
        if (!whole)
            return std::nullopt;
        limits[i] = *whole;
    }
    return limits;
}

// The work times of a parcel: the time per hectare as the boxes show it and
// the total on the parcel's surface.
std::optional<std::array<qint16, 4>> parcelTimes(const TimeBoxes &times, double surface)
{
    TimeBoxes onParcel{times[box::HoursPerHa], times[box::MinutesPerHa], {}, {}};
    showTime(onParcel[box::TotalHours], onParcel[box::TotalMinutes],
             totalMinutesOn(boxValue(times[box::HoursPerHa]), boxValue(times[box::MinutesPerHa]),
                            surface));
    return timeIntegers(onParcel);
}

struct ParcelAmounts {
    QString surface;
    std::array<qint16, 4> times;
};

storage::Record treatmentRecord(const OperationParcel &operation, const PhytoInput &input,
                                const PhytoWork &work, const ParcelAmounts &amounts,
                                const std::array<qint16, 6> &limits, int entryNo)
{
    const PhytoBoxes &b = work.boxes;
    const double surface = boxValue(amounts.surface);
    const auto onSurface = [&](const QString &perHa) {
        return moneyText(surface * boxValue(perHa));
    };
    storage::Record r(R::SlotLength);
    writeHead(r, R::Head, qint16(entryNo), operation);
    r.set(R::CropGroup, operation.parcel.group);
    r.set(R::ProductNo, qint16(work.productNo));
    r.set(R::Family, input.family);
    r.set(R::ProductName, b.product);
    r.set(R::Crop, b.crop); // the screen's crop, whatever the parcel's own
    r.set(R::Equipment, b.equipment);
    r.set(R::Operator, input.operatorName);
    r.set(R::Prescriber, b.prescriber);
    writeWork(r, R::Work,
              {amounts.surface, amounts.times, b.numbers[box::UnitCost], b.numbers[box::CostPerHa],
               onSurface(b.numbers[box::CostPerHa]), input.hour,
               QStringList(input.conditions.begin(), input.conditions.end()), b.observation});
    r.set(R::Target, input.target);
    r.set(R::SprayVolumePerHa, b.numbers[phyto::SprayVolume]);
    for (std::size_t i = 0; i < limits.size(); ++i)
        r.set(R::Limits[i], limits[i]);
    r.set(R::UnitPrice, b.unitPrice);
    r.set(R::QtyPerHa, b.numbers[box::QuantityPerHa]);
    r.set(R::Qty, onSurface(b.numbers[box::QuantityPerHa]));
    r.set(R::ProductCostPerHa, b.productCosts[0]);
    r.set(R::ProductCost, onSurface(b.productCosts[0]));
    r.set(R::GlobalCostPerHa, b.globals[0]);
    r.set(R::GlobalCost, onSurface(b.globals[0]));
    R::Reserved.clear(r);
    r.set(R::MixSequence, qint16(input.mixSequence));
    return r;
}

} // namespace

QString phytoSaveMessage(InterventionSaveOutcome outcome)
{
    if (outcome == InterventionSaveOutcome::NoParcel)
        return phyto::NoParcelText.toString();
    return saveMessage(outcome, phyto::WriteFailedText);
}

QString treatmentSurface(const PhytoParcel &parcel, bool single, const QString &surfaceBox,
                         const QString &width)
{
    QString surface;
    if (single)
        surface = surfaceBox;
    else if (const std::optional<int> zone = untreatedZoneClass(width))
        surface = parcel.zoneAreas[std::size_t(*zone)];
    return boxValue(surface) != 0 ? surface : parcel.cultivated;
}

InterventionSaveOutcome saveTreatment(const PhytoInput &input, PhytoWork &work,
                                      const std::vector<PhytoParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    using Product = catalogues::PhytoProductRecord;
    if (parcels.empty())
        return Outcome::NoParcel;
    if (app::checkDateText(input.date) != app::DateEntry::Valid)
        return Outcome::MissingDate;
    const catalogues::PhytoFamily *family = phytoFamily(input.family);
    // Read now, so that purchases and other treatments since the pick count.
    std::optional<storage::Record> product =
        family ? readPhytoProduct(*family, work.productNo) : std::nullopt;
    if (!product || basic::trimSpaces(work.boxes.product).isEmpty() || !(work.surface() > 0))
        return Outcome::IncompleteData;
    const std::optional<std::array<qint16, 6>> limits = limitIntegers(work.boxes);
    if (!limits || input.mixSequence < 0 || input.mixSequence > MaxLinkedRecordNo)
        return Outcome::OutOfRange;

    const PhytoBoxes &b = work.boxes;
    const bool single = parcels.size() == 1;
    double parcelQuantities = 0;
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const PhytoParcel &parcel = parcels[i];
        const QString surfaceText = treatmentSurface(
            parcel, single, b.numbers[box::Surface], b.numbers[phyto::UntreatedZoneWidth]);
        const double surface = boxValue(surfaceText);
        const auto times = parcelTimes(b.times, surface);
        if (!times)
            return std::nullopt;
        const OperationParcel operation{input.campaign, input.date, parcel.parcel};
        storage::Record record =
            treatmentRecord(operation, input, work, {surfaceText, *times}, *limits, entryNo);
        parcelQuantities += boxValue(record.get(R::Qty));
        return LinkedPair{std::move(record),
                          journalEntry(recordNo, operation, surface,
                                       {kind::Phyto, input.family, b.product, b.equipment,
                                        input.operatorName, b.prescriber})};
    };
    QString stock;
    LinkedExtras extras;
    extras.beforeWrite = [&](std::vector<storage::SlotRecord> &records) {
        // The panel changes the surface without recomputing the total
        // quantity, so several parcels count what their records hold.
        const double quantity = single ? boxValue(b.numbers[box::Quantity]) : parcelQuantities;
        stock = catalogues::moveStock(*product, catalogues::phytoStockCard(*family), -quantity);
        for (storage::SlotRecord &record : records)
            record.record.set(R::StockAfter, stock);
    };
    // The product goes last: a stock is never lowered for a treatment not
    // recorded. Only the stock changes; the record's other bytes stay.
    extras.lastWrite = [&] {
        return storage::RecordFile(family->products, Product::SlotLength)
            .writeHead(work.productNo, *product, Product::Length);
    };
    const OperationFile treatments{subpath::Treatments, subpath::TreatmentCounter, R::SlotLength};
    switch (writeLinked(treatments, parcels.size(), build, extras)) {
    case LinkedWrite::OutOfRange: return Outcome::OutOfRange;
    case LinkedWrite::WriteFailed: return Outcome::WriteFailed;
    case LinkedWrite::Written: break;
    }
    work.boxes.stock = stock;
    return Outcome::Saved;
}

} // namespace records
