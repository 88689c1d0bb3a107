#include "records/FertilisationSave.h"

#include "app/DateEntry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "records/FertilisationProducts.h"
#include "records/FertilisationRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/OrganicBalanceSummary.h"
#include "records/ProductStock.h"
#include "records/SpreadingRegisterLine.h"
#include "records/WorkTime.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <optional>

namespace records {

namespace {

using R = FertilisationRecord;

std::optional<std::array<qint16, 4>> workTimes(const FertilisationInput &input, double surface)
{
    const double hoursPerHa = basic::parseNumber(input.timePerHa[0]);
    const double minutesPerHa = basic::parseNumber(input.timePerHa[1]);
    const double total = totalMinutesOn(hoursPerHa, minutesPerHa, surface);
    const auto h = basic::toInt16(basic::roundHalfEven(hoursPerHa));
    const auto m = basic::toInt16(basic::roundHalfEven(minutesPerHa));
    const auto totalHours = basic::wholeQuotient(total, 60);
    const auto totalMinutes = basic::wholeRemainder(total, 60);
    if (!h || !m || !totalHours || !totalMinutes || !basic::toInt16(*totalHours))
        return std::nullopt;
    return std::array<qint16, 4>{*h, *m, qint16(*totalHours), qint16(*totalMinutes)};
}

QString timesSurface(double surface, const QString &perHa)
{
    return basic::formatNumber(surface * basic::parseNumber(perHa), u"0.00");
}

storage::Record fertilisationRecord(const OperationParcel &operation,
                                    const FertilisationInput &in, const QString &surfaceText,
                                    const std::array<qint16, 4> &times, int entryNo,
                                    const QString &stock)
{
    const double surface = basic::parseNumber(surfaceText);
    storage::Record r(R::SlotLength);
    writeHead(r, R::Head, qint16(entryNo), operation);
    r.set(R::Crop, operation.parcel.crop);
    r.set(R::CropGroup, operation.parcel.group);
    r.set(R::ProductNo, qint16(in.productNo));
    r.set(R::ProductName, in.productName);
    r.set(R::ProductFamily, in.family);
    r.set(R::ProductForm, in.productForm);
    r.set(R::ProductPeriodType, in.productPeriodType);
    r.set(R::CoeffN, in.coeffN);
    for (std::size_t i = 0; i < in.unitsPerHa.size(); ++i)
        r.set(R::UnitsPerHa[i], in.unitsPerHa[i]);
    r.set(R::Equipment, in.equipment);
    r.set(R::Operator, in.operatorName);
    r.set(R::Prescriber, in.prescriber);
    writeWork(r, R::Work,
              {surfaceText, times, in.hourlyCost, in.workCostPerHa,
               timesSurface(surface, in.workCostPerHa), in.hour,
               QStringList(in.conditions.begin(), in.conditions.end()), in.observation});
    r.set(R::Buried, qint16(in.buried ? 1 : 0));
    r.set(R::UnitPrice, in.unitPrice);
    r.set(R::QtyPerHa, in.quantityPerHa);
    r.set(R::Qty, timesSurface(surface, in.quantityPerHa));
    r.set(R::ProductCostPerHa, in.productCostPerHa);
    r.set(R::ProductCost, timesSurface(surface, in.productCostPerHa));
    r.set(R::GlobalCostPerHa, in.globalCostPerHa);
    r.set(R::GlobalCost, timesSurface(surface, in.globalCostPerHa));
    r.set(R::StockAfter, stock);
    R::Reserved.clear(r);
    return r;
}

// The N, P and K of the application over its whole surface.
std::array<double, 3> totalUnits(const FertilisationInput &input)
{
    const double surface = basic::parseNumber(input.surface);
    std::array<double, 3> totals{};
    for (std::size_t i = 0; i < totals.size(); ++i)
        totals[i] = surface * basic::parseNumber(input.unitsPerHa[i]);
    return totals;
}

bool addToCropPlan(const FertilisationInput &input,
                   const std::vector<FertilisationParcel> &parcels, bool organic)
{
    const qint32 count = cropplan::readCropPlanCounter();
    const cropplan::AppliedUnits units{basic::parseNumber(input.unitsPerHa[0]),
                                       basic::parseNumber(input.unitsPerHa[1]),
                                       basic::parseNumber(input.unitsPerHa[2])};
    std::vector<int> planSlots;
    for (const FertilisationParcel &parcel : parcels) {
        // A parcel the crop plan no longer holds has nothing to add to.
        if (parcel.cropPlanSlot >= 1 && parcel.cropPlanSlot <= count)
            planSlots.push_back(parcel.cropPlanSlot);
    }
    return cropplan::addAppliedUnits(planSlots, units, organic, cropplan::SumText::SignBlank);
}

} // namespace

QString fertilisationSaveMessage(InterventionSaveOutcome outcome)
{
    return saveMessage(outcome, fert::WriteFailedText);
}

QString parcelSurface(const FertilisationParcel &parcel)
{
    return basic::parseNumber(parcel.parcel.surface) != 0 ? parcel.parcel.surface
                                                          : parcel.cultivated;
}

FertilisationSaveResult saveFertilisation(const FertilisationInput &input,
                                          const std::vector<FertilisationParcel> &parcels)
{
    using Outcome = InterventionSaveOutcome;
    if (parcels.empty())
        return {Outcome::NoParcel, {}};
    if (app::checkDateText(input.date) != app::DateEntry::Valid)
        return {Outcome::MissingDate, {}};
    const std::optional<ProductCard> card = productCard(input.family);
    if (!card || input.productNo < 1 || basic::trimSpaces(input.productName).isEmpty()
        || !(basic::parseNumber(input.surface) > 0) || !(basic::parseNumber(input.quantity) > 0))
        return {Outcome::IncompleteData, {}};
    const storage::RecordFile products(card->file, card->slotLength);
    if (input.productNo > products.slotCount())
        return {Outcome::IncompleteData, {}};

    // Read now, so that purchases and other applications since the pick count.
    storage::Record product = products.read(input.productNo);
    const QString stock =
        catalogues::moveStock(product, *fertilisationStockCard(input.family), -basic::parseNumber(input.quantity));

    const bool several = parcels.size() > 1;
    int lastRecord = 0;
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const QString surfaceText = several ? parcelSurface(parcels[i]) : input.surface;
        const double surface = basic::parseNumber(surfaceText);
        const auto times = workTimes(input, surface);
        if (!times)
            return std::nullopt;
        const OperationParcel operation{input.campaign, input.date, parcels[i].parcel};
        lastRecord = recordNo;
        return LinkedPair{fertilisationRecord(operation, input, surfaceText, *times, entryNo, stock),
                          journalEntry(recordNo, operation, surface,
                                       {kind::Fertilisation, input.familyLabel, input.productName,
                                        input.equipment, input.operatorName, input.prescriber})};
    };

    // After the records and their counters, the register line, the crop
    // plan and the spread totals, then the product's stock last: a stock is
    // never lowered for an application not recorded.
    const bool organic = input.family != MineralFertiliserFamily;
    const std::array<double, 3> totals = totalUnits(input);
    LinkedExtras extras;
    extras.lastWrite = [&] {
        const SpreadingMovement movement{input.campaign,       spreading::ApplicationSource,
                                         lastRecord,           input.date,
                                         spreading::SpreadAct, input.familyLabel,
                                         input.productName,    input.quantity,
                                         totals,               false};
        return appendSpreadingLine(movement) && addToCropPlan(input, parcels, organic)
               && (!organic
                   || addSpreadApplication(input.campaign, {basic::parseNumber(input.surface), totals}))
               && products.writeHead(input.productNo, product, card->length);
    };
    const OperationFile applications{subpath::Fertilisations, subpath::FertilisationCounter, R::SlotLength};
    switch (writeLinked(applications, parcels.size(), build, extras)) {
    case LinkedWrite::OutOfRange: return {Outcome::OutOfRange, {}};
    case LinkedWrite::WriteFailed: return {Outcome::WriteFailed, {}};
    case LinkedWrite::Written: break;
    }
    return {Outcome::Saved, stock};
}

} // namespace records
