#include "records/FertilisationSave.h"

#include "app/DateEntry.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "records/FertilisationEntry.h"
#include "records/FertilisationProducts.h"
#include "records/FertilisationRecord.h"
#include "records/JournalEntry.h"
#include "records/LinkedSave.h"
#include "records/OperationStores.h"
#include "records/OrganicBalanceSummary.h"
#include "records/ProductStock.h"
#include "records/SpreadingRegisterLine.h"
#include "records/WorkTime.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QStringList>

#include <optional>

namespace records {

namespace {

using F = FertilisationRecord;

// The work times of a parcel: the time per hectare as the boxes show it and
// the total on the parcel's surface, whole minutes in hours and the minutes
// left; nothing when the total is no whole number of 32 bits.
std::optional<TimeBoxes> checkedParcelTimes(const TimeBoxes &times, double surface)
{
    const double total = totalMinutesOn(basic::parseNumber(times[box::HoursPerHa]),
                                        basic::parseNumber(times[box::MinutesPerHa]), surface);
    const auto hours = basic::wholeQuotient(total, 60);
    const auto minutes = basic::wholeRemainder(total, 60);
    if (!hours || !minutes)
        return std::nullopt;
    return TimeBoxes{times[box::HoursPerHa], times[box::MinutesPerHa], basic::bareNumberText(*hours),
                     basic::bareNumberText(*minutes)};
}

// The retained parcels shared out: those the application is recorded on,
// and, when several are retained, those whose area in the chosen column
// reads as 0.
struct ParcelShares {
    std::vector<FertilisationParcel> receiving;
    std::vector<FertilisationParcel> nothing;
};
ParcelShares shareOut(const std::vector<FertilisationParcel> &parcels)
{
    ParcelShares shares;
    for (const FertilisationParcel &parcel : parcels) {
        const bool receives = parcels.size() == 1 || basic::parseNumber(parcel.parcel.surface) != 0;
        (receives ? shares.receiving : shares.nothing).push_back(parcel);
    }
    return shares;
}

// The N, P and K of the application over its whole surface.
std::array<double, 3> totalUnits(const InputForm &b)
{
    const double surface = basic::parseNumber(b.numbers[box::Surface]);
    std::array<double, 3> totals{};
    for (std::size_t i = 0; i < totals.size(); ++i)
        totals[i] = surface * basic::parseNumber(b.units[i]);
    return totals;
}

bool addToCropPlan(const InputForm &b, const std::vector<FertilisationParcel> &parcels, bool organic)
{
    const qint32 count = cropplan::readCropPlanCounter();
    const cropplan::AppliedUnits units{basic::parseNumber(b.units[0]), basic::parseNumber(b.units[1]),
                                       basic::parseNumber(b.units[2])};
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

QString nothingReceivedMessage(const std::vector<FertilisationParcel> &nothing, const QString &column)
{
    QStringList named;
    for (const FertilisationParcel &parcel : nothing) {
        const QString name = basic::trimSpaces(parcel.parcel.name);
        const QString key = OperationParcel{0, {}, parcel.parcel}.key();
        named << (name.isEmpty() ? key : key + u" « "_qs + name + u" »"_qs);
    }
    const QString last = named.isEmpty() ? QString() : named.takeLast();
    const QString parcels = named.isEmpty() ? last : named.join(u", ") + u" et "_qs + last;
    const QString where = u"« "_qs + basic::trimSpaces(column) + u" »"_qs;
    if (named.isEmpty())
        return u"La parcelle %1 ne reçoit rien : sa surface en %2 est nulle. Aucun apport n'y est enregistré."_qs
            .arg(parcels, where);
    return u"Les parcelles %1 ne reçoivent rien : leur surface en %2 est nulle. Aucun apport n'y est enregistré."_qs
        .arg(parcels, where);
}

FertilisationSaveResult saveFertilisation(const FertilisationInput &input,
                                          const std::vector<FertilisationParcel> &parcels,
                                          const NothingReceived &beforeWriting)
{
    using Outcome = InterventionSaveOutcome;
    const InputForm &b = input.boxes;
    if (parcels.empty())
        return {Outcome::NoParcel, {}};
    if (app::checkDateText(b.date) != app::DateEntry::Valid)
        return {Outcome::MissingDate, {}};
    const std::optional<ProductCard> card = productCard(input.family);
    if (!card || input.productNo < 1 || basic::trimSpaces(input.productName).isEmpty()
        || !(basic::parseNumber(b.numbers[box::Surface]) > 0) || !(basic::parseNumber(b.numbers[box::Quantity]) > 0))
        return {Outcome::IncompleteData, {}};
    const storage::RecordFile products(card->file, card->slotLength);
    // Several parcels of which none has an area: nothing would be recorded.
    const ParcelShares shares = shareOut(parcels);
    if (input.productNo > products.slotCount() || shares.receiving.empty())
        return {Outcome::IncompleteData, {}};
    const std::vector<FertilisationParcel> &receiving = shares.receiving;

    // Read now, so that purchases and other applications since the pick count.
    storage::Record product = products.read(input.productNo);
    const QString stock = catalogues::moveStock(product, *fertilisationStockCard(input.family),
                                                -basic::parseNumber(b.numbers[box::Quantity]));

    const bool several = parcels.size() > 1;
    int lastRecord = 0;
    const auto build = [&](std::size_t i, int recordNo, int entryNo) -> std::optional<LinkedPair> {
        const QString surfaceText = several ? receiving[i].parcel.surface : b.numbers[box::Surface];
        const double surface = basic::parseNumber(surfaceText);
        const std::optional<TimeBoxes> times = checkedParcelTimes(b.times, surface);
        if (!times || !timeIntegers(*times))
            return std::nullopt;
        const OperationParcel operation{input.campaign, b.date, receiving[i].parcel};
        lastRecord = recordNo;
        storage::Record r(F::SlotLength);
        writeHead(r, F::Head, qint16(entryNo), operation);
        r.set(F::Crop, operation.parcel.crop);
        r.set(F::CropGroup, operation.parcel.group);
        r.set(F::ProductNo, qint16(input.productNo));
        r.set(F::ProductName, input.productName);
        r.set(F::ProductFamily, input.family);
        r.set(F::ProductForm, input.productForm);
        r.set(F::ProductPeriodType, input.productPeriodType);
        r.set(F::CoeffN, b.numbers[fert::CoeffN]);
        F::Reserved.clear(r);
        storeApplication(r, input.campaign, entryParcelForm(FertilisationFields, b, surfaceText, *times), stock);
        return LinkedPair{std::move(r), journalEntry(recordNo, operation, surface,
                                                     {kind::Fertilisation, input.familyLabel, input.productName,
                                                      b.equipment, b.operatorName, b.prescriber})};
    };

    // After the records and their counters, the register line, the crop
    // plan and the spread totals, then the product's stock last: a stock is
    // never lowered for an application not recorded.
    const bool organic = input.family != MineralFertiliserFamily;
    const std::array<double, 3> totals = totalUnits(b);
    LinkedExtras extras;
    extras.beforeWrite = [&](std::vector<storage::SlotRecord> &) {
        if (beforeWriting && !shares.nothing.empty())
            beforeWriting(shares.nothing);
    };
    extras.lastWrite = [&] {
        const SpreadingMovement movement{input.campaign,       spreading::ApplicationSource,
                                         lastRecord,           b.date,
                                         spreading::SpreadAct, input.familyLabel,
                                         input.productName,    b.numbers[box::Quantity],
                                         totals,               false};
        return appendSpreadingLine(movement) && addToCropPlan(b, receiving, organic)
               && (!organic
                   || addSpreadApplication(input.campaign, {basic::parseNumber(b.numbers[box::Surface]), totals}))
               && products.writeHead(input.productNo, product, card->length);
    };
    const OperationFile applications{storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, F::SlotLength};
    const Outcome written = savedOutcome(writeLinked(applications, receiving.size(), build, extras));
    return {written, written == Outcome::Saved ? stock : QString()};
}

} // namespace records
