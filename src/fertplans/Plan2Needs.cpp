/*
 * Works out what a crop needs per hectare and what is still to bring. Needs per unit of yield come
 * from the seed catalogue, needsPerHectare scales them by the yield objective, and remainingNeeds
 * takes off the chosen lines and the plan 1 contributions. The figures travel as texts, so
 * rounding done for one step carries into the next.
 */
#include "fertplans/Plan2Needs.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "storage/CountFile.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace fertplans {

namespace {

using catalogues::SeedRecord;

// The catalogue keeps magnesium before sulphur; the plan puts sulphur first.
constexpr std::array<int, NutrientCount> SeedNeedOf{0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11};

Variety varietyFrom(const storage::Record &seed, int slot)
{
    Variety variety{seed.trimmed(SeedRecord::Variety), slot, {}};
    // Goes through SeedNeedOf to swap two nutrients: So (k = 4) is read from catalogue position 5
    // and Mg (k = 5) from position 4.
    for (int k = 0; k < NutrientCount; ++k)
        variety.needsPerUnit[k] = seed.trimmed(SeedRecord::CropNeeds[SeedNeedOf[k]]);
    return variety;
}

} // namespace

std::optional<std::vector<Variety>> varietiesOf(const QString &crop)
{
    // Differs from an empty list, which means that the catalogue has seeds but none for this crop.
    if (storage::readCount(storage::subpath::SeedCounter) <= 0)
        return std::nullopt;
    std::vector<Variety> varieties;
    storage::RecordReader reader(storage::subpath::Seeds, SeedRecord::SlotLength);
    // Slots count from 1 and are walked downwards, which puts the newest seed first.
    for (int slot = storage::countedSlots(storage::subpath::SeedCounter, storage::subpath::Seeds, SeedRecord::SlotLength); slot >= 1;
         --slot) {
        const storage::Record &seed = reader.read(slot);
        // Only the stored crop is trimmed here, so the caller must pass `crop` already trimmed.
        if (!storage::hasDeletionMark(seed.get(SeedRecord::Family)) && seed.trimmed(SeedRecord::Crop) == crop)
            varieties.push_back(varietyFrom(seed, slot));
    }
    return varieties;
}

// Checks neither deletion nor crop, so `seed` should be a slot that varietiesOf returned.
Variety varietyOfSeed(int seed)
{
    return varietyFrom(storage::RecordFile(storage::subpath::Seeds, SeedRecord::SlotLength).read(seed), seed);
}

NeedTexts needsPerHectare(const NeedTexts &perUnit, double yieldObjective)
{
    NeedTexts needs;
    // Rounded to a whole number: 0.35 per unit at a yield of 65 is 22.75 and gives "23".
    for (int k = 0; k < NutrientCount; ++k)
        needs[k] = basic::formatNumber(basic::parseNumber(perUnit[k]) * yieldObjective, u"0");
    return needs;
}

NeedTexts remainingNeeds(const NeedTexts &perHectare, const NutrientValues &chosen,
                         const ContributionTexts &contributions, bool plainOthers)
{
    NeedTexts remaining;
    for (int k = 0; k < NutrientCount; ++k) {
        const double left = basic::parseNumber(perHectare[k]) - chosen[k];
        remaining[k] = plainOthers ? basic::bareNumberText(left) : basic::formatNumber(left, u"0");
    }
    // N, P2O5 and K2O are read back from the text just written, so by default they are rounded
    // twice: 161 less 60.4 gives "101", less 30.2 gives "71". With plainOthers the first step
    // keeps 100.6 and the result is "70". A surplus comes out negative.
    for (int k = 0; k < MainNutrients; ++k)
        remaining[k] = basic::formatNumber(
            basic::parseNumber(remaining[k]) - basic::parseNumber(contributions[k]), u"0");
    return remaining;
}

std::optional<ContributionTexts> plan1Contributions(int cropPlanSlot)
{
    if (cropPlanSlot <= 0)
        return std::nullopt;
    using cropplan::CropPlanParcelRecord;
    // The parcel's record holds the number of its plan 1 balance; zero or less means it has none.
    const int balance = storage::RecordFile(storage::subpath::CropPlan, CropPlanParcelRecord::SlotLength)
                            .read(cropPlanSlot)
                            .get(CropPlanParcelRecord::BalancePlanNo);
    if (balance <= 0)
        return std::nullopt;
    using B = ForecastPlanBalanceRecord;
    const storage::Record plan = storage::RecordFile(storage::subpath::ForecastPlan1, B::SlotLength).read(balance);
    return ContributionTexts{basic::bareNumberText(plan.get(B::TotalN)), basic::bareNumberText(plan.get(B::TotalP)),
                             basic::bareNumberText(plan.get(B::TotalK))};
}

} // namespace fertplans
