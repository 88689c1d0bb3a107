/*
 * Finds what a parcel received and yielded before the current campaign, by scanning whole record
 * files. forEachCounted walks a file up to its counter, and each public function passes it a
 * visitor that filters and accumulates. Harvests and fertilisations are matched to the parcel by
 * belongsTo, seeds by crop name. Nothing is kept between calls, so each one reads its file again.
 */
#include "dedod/PreviousCampaign.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/SeedRecord.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <array>

namespace dedod {

namespace {

// Key and name must both match: a parcel renamed since is not recognised. The head tells where
// these fields lie, so one test serves harvests and fertilisations.
bool belongsTo(const storage::Record &record, const records::OperationHead &head, const ParcelRef &parcel)
{
    return record.trimmed(head.ParcelKey) == parcel.key && record.trimmed(head.ParcelName) == parcel.name;
}

// Reads the slots of an operation file up to its counter.
template <typename Visit>
void forEachCounted(QStringView file, QStringView counter, int slotLength, Visit visit)
{
    const int count = storage::readCount(counter);
    // Records that lie beyond the counter are not visited, even when the file holds more.
    for (storage::RecordReader reader(file, slotLength); reader.next() && reader.slot() <= count;)
        visit(reader.slot(), reader.record());
}

NutrientTexts plainTexts(const std::array<double, 3> &sums)
{
    return {basic::bareNumberText(sums[0]), basic::bareNumberText(sums[1]), basic::bareNumberText(sums[2])};
}

} // namespace

// Keeps the most recent campaign before the current one, whatever the file order. With 2024
// current, records of 2021, 2023 and 2022 give the one of 2023. Campaign 0 and records without a
// positive date are passed over.
std::optional<PreviousHarvest> previousHarvest(const ParcelRef &parcel, qint16 currentCampaign)
{
    using H = records::HarvestRecord;
    std::optional<PreviousHarvest> latest;
    qint16 latestCampaign = 0;
    forEachCounted(subpath::Harvests, subpath::HarvestCounter, H::SlotLength,
                   [&](int, const storage::Record &harvest) {
                       const qint16 campaign = harvest.get(H::Head.Campaign);
                       // Later records of the same campaign replace earlier ones.
                       if (campaign == 0 || campaign >= currentCampaign || campaign < latestCampaign
                           || !(basic::parseNumber(harvest.get(H::Head.Date)) > 0)
                           || !belongsTo(harvest, H::Head, parcel))
                           return;
                       latestCampaign = campaign;
                       latest = PreviousHarvest{harvest.trimmed(H::Crop), harvest.trimmed(H::MainQtyPerHa),
                                                harvest.get(H::ResidueFate) == records::StrawBuried};
                   });
    return latest;
}

// The scan does not stop at a match, so the last seed record of the crop wins; no value means that
// none matched.
std::optional<NutrientTexts> previousCropRemovals(const QString &crop, double yield, bool residuesBuried)
{
    using S = catalogues::SeedRecord;
    std::optional<NutrientTexts> removals;
    forEachCounted(subpath::Seeds, subpath::SeedCounter, S::SlotLength, [&](int, const storage::Record &seed) {
        if (seed.trimmed(S::Crop) != crop)
            return;
        const auto perUnit = [&](int i) {
            // Buried residues switch to the other set of per-unit figures. With a yield of 80 and
            // a figure of 2, the text is "160".
            return basic::parseNumber(seed.get(residuesBuried ? S::BuriedResidueExports[i] : S::CropNeeds[i]));
        };
        removals = NutrientTexts{basic::formatNumber(yield * perUnit(0), u"0"),
                                 basic::formatNumber(yield * perUnit(1), u"0"),
                                 basic::formatNumber(yield * perUnit(2), u"0")};
    });
    return removals;
}

// Takes exactly the campaign before the current one, whereas previousHarvest may go further back.
PreviousApplications previousApplications(const ParcelRef &parcel, qint16 currentCampaign)
{
    using F = records::FertilisationRecord;
    std::array<double, 3> mineral{};
    std::array<double, 3> organic{};
    PreviousApplications result;
    forEachCounted(subpath::Fertilisations, subpath::FertilisationCounter, F::SlotLength,
                   [&](int, const storage::Record &application) {
                       if (application.get(F::Head.Campaign) != currentCampaign - 1
                           || !belongsTo(application, F::Head, parcel))
                           return;
                       // Whatever is not of the mineral family counts as organic.
                       const bool isMineral = application.trimmed(F::ProductFamily) == records::MineralFertiliserFamily;
                       std::array<double, 3> &sums = isMineral ? mineral : organic;
                       for (int i = 0; i < 3; ++i)
                           sums[i] += basic::parseNumber(application.get(F::UnitsPerHa[i]));
                       // Name and quantity come from the first organic application that has a
                       // name; later ones only add to the sums.
                       if (!isMineral && result.manure.isEmpty()) {
                           result.manure = application.trimmed(F::ProductName);
                           result.manureQuantity = application.trimmed(F::QtyPerHa);
                       }
                   });
    // Without an application, the sums are formatted from zero.
    result.mineral = plainTexts(mineral);
    result.organic = plainTexts(organic);
    return result;
}

} // namespace dedod
