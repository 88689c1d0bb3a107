/*
 * Reads the harvest, seed and fertilisation files to tell what a parcel carried and received
 * before the current campaign. The three lookups share forEachCounted, which walks a file in
 * record order, so which record wins depends on that order. previousHarvest supplies the crop,
 * yield text and straw fate that previousCropRemovals needs as its input, once the yield is made a
 * number; previousApplications works on its own.
 */
#include "fertplans/PreviousCampaign.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/SeedRecord.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"

#include <array>

namespace fertplans {

namespace {

// Looked at in place, before the slot is copied.
bool belongsTo(const storage::RecordScan &slot, const records::OperationHead &head, const ParcelRef &parcel)
{
    // The stored texts are trimmed but the ParcelRef is compared as given, so it must come without
    // outer blanks. Key and name must both match.
    return basic::trimSpaces(slot.get(head.ParcelKey)) == parcel.key
           && basic::trimSpaces(slot.get(head.ParcelName)) == parcel.name;
}

// Visits the slots of a record file up to its counter that `wanted` keeps,
// judged on the slot's fields in place before it is copied: the previous
// campaign is a twentieth of a long operation file.
template <typename Wanted, typename Visit>
void forEachCounted(QStringView file, QStringView counter, int slotLength, Wanted wanted, Visit visit)
{
    const int count = storage::readCount(counter);
    // The slot is compared with the count before the scan moves on, so the last slot looked at is
    // the counted one and records beyond it are ignored.
    for (storage::RecordScan scan(file, slotLength); scan.slot() < count && scan.next();)
        if (wanted(scan))
            visit(scan.record());
}

bool everySlot(const storage::RecordScan &)
{
    return true;
}

NutrientTexts plainTexts(const std::array<double, 3> &sums)
{
    return {basic::bareNumberText(sums[0]), basic::bareNumberText(sums[1]), basic::bareNumberText(sums[2])};
}

} // namespace

std::optional<PreviousHarvest> previousHarvest(const ParcelRef &parcel, qint16 currentCampaign)
{
    using H = records::HarvestRecord;
    std::optional<PreviousHarvest> latest;
    qint16 latestCampaign = 0;
    // Later records of the same campaign replace earlier ones.
    const auto earlierOnTheParcel = [&](const storage::RecordScan &harvest) {
        const qint16 campaign = harvest.get(H::Head.Campaign);
        // Accepting an equal campaign lets the later record win. For current campaign 2024,
        // harvests of 2022, 2023, 2021 and 2023 leave the fourth as the result. Campaign 0 is
        // never taken.
        return campaign != 0 && campaign < currentCampaign && campaign >= latestCampaign
               && belongsTo(harvest, H::Head, parcel);
    };
    forEachCounted(storage::subpath::Harvests, storage::subpath::HarvestCounter, H::SlotLength, earlierOnTheParcel,
                   [&](const storage::Record &harvest) {
                       // A harvest without a positive date is passed over before latestCampaign is
                       // raised, so it cannot hide a dated one from an earlier campaign.
                       if (!(basic::parseNumber(harvest.get(H::Head.Date)) > 0))
                           return;
                       // The filter above reads this variable for the next slots, so it must
                       // change together with `latest`.
                       latestCampaign = harvest.get(H::Head.Campaign);
                       latest = PreviousHarvest{harvest.trimmed(H::Crop), harvest.trimmed(H::MainQtyPerHa),
                                                harvest.get(H::ResidueFate) == records::StrawBuried};
                   });
    return latest;
}

std::optional<NutrientTexts> previousCropRemovals(const QString &crop, double yield, bool residuesBuried)
{
    using S = catalogues::SeedRecord;
    std::optional<NutrientTexts> removals;
    forEachCounted(storage::subpath::Seeds, storage::subpath::SeedCounter, S::SlotLength, everySlot, [&](const storage::Record &seed) {
        // The scan does not stop at a match: each further seed of that crop overwrites the result.
        // `crop` must be trimmed, as previousHarvest returns it.
        if (seed.trimmed(S::Crop) != crop)
            return;
        const auto perUnit = [&](int i) {
            return basic::parseNumber(seed.get(residuesBuried ? S::BuriedResidueExports[i] : S::CropNeeds[i]));
        };
        // A yield of 80 with 2.5 per unit gives "200".
        removals = NutrientTexts{basic::formatNumber(yield * perUnit(0), u"0"),
                                 basic::formatNumber(yield * perUnit(1), u"0"),
                                 basic::formatNumber(yield * perUnit(2), u"0")};
    });
    return removals;
}

PreviousApplications previousApplications(const ParcelRef &parcel, qint16 currentCampaign)
{
    using F = records::FertilisationRecord;
    std::array<double, 3> mineral{};
    std::array<double, 3> organic{};
    PreviousApplications result;
    const auto previousOnTheParcel = [&](const storage::RecordScan &application) {
        // Only the campaign just before counts here, whereas previousHarvest goes back as far as
        // it must.
        return application.get(F::Head.Campaign) == currentCampaign - 1 && belongsTo(application, F::Head, parcel);
    };
    forEachCounted(storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, F::SlotLength, previousOnTheParcel,
                   [&](const storage::Record &application) {
                       // Whatever is not of the mineral family is summed as organic.
                       const bool isMineral = application.trimmed(F::ProductFamily) == records::MineralFertiliserFamily;
                       std::array<double, 3> &sums = isMineral ? mineral : organic;
                       for (int i = 0; i < 3; ++i)
                           sums[i] += basic::parseNumber(application.get(F::UnitsPerHa[i]));
                       // Later organic applications add to the sums but leave the product and its
                       // quantity alone, so that quantity can be less than what the organic units
                       // stand for.
                       if (!isMineral && result.manure.isEmpty()) {
                           result.manure = application.trimmed(F::ProductName);
                           result.manureQuantity = application.trimmed(F::QtyPerHa);
                       }
                   });
    result.mineral = plainTexts(mineral);
    result.organic = plainTexts(organic);
    return result;
}

} // namespace fertplans
