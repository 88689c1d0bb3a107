/*
 * Gathers what one campaign's parcel sheets need into maps from parcel key to numbered records, so
 * later lookups touch no file. `read` fills the maps one after the other: `operationsOf` takes
 * records whose campaign equals the one asked for, while `precedentsOf` also takes earlier
 * campaigns of the crop plan. Both go through `scan`, which visits slots in rising order, and that
 * is what keeps the vectors in slot order. Callers then fetch a parcel's vector through `of`,
 * which copes with a parcel that has no entry.
 */
#include "reports/SheetFiles.h"

#include "basic/FormatPicture.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace reports {

namespace {

// Calls `keep` on slots 1 to the counter, never past the file's end.
template <typename Keep>
void scan(QStringView recordFile, QStringView counterFile, int slotLength, Keep keep)
{
    // With a counter of 12 and a file of 10 slots, 10 slots are read; with a counter of 8, the
    // last two are left alone.
    const qint64 count = std::min<qint64>(storage::readCount(counterFile),
                                          storage::RecordFile(recordFile, slotLength).slotCount());
    // The count is tested before `next` moves the reader, so with a count of 3 the reader stops
    // after slot 3 instead of loading a fourth.
    for (storage::RecordReader reader(recordFile, slotLength); reader.slot() < count && reader.next();)
        keep(reader.slot(), reader.record());
}

template <typename R>
SheetFiles::ByParcel operationsOf(QStringView recordFile, QStringView counterFile, qint16 campaign,
                                  const std::optional<QString> &parcelKey)
{
    SheetFiles::ByParcel byParcel;
    scan(recordFile, counterFile, R::SlotLength, [&](int slot, const storage::Record &record) {
        if (record.get(R::Head.Campaign) != campaign)
            return;
        const QString key = record.trimmed(R::Head.ParcelKey);
        if (!parcelKey || key == *parcelKey)
            byParcel[key].push_back({slot, record});
    });
    return byParcel;
}

SheetFiles::ByParcel precedentsOf(qint16 campaign, const std::optional<QString> &parcelKey)
{
    using R = cropplan::CropPlanParcelRecord;
    SheetFiles::ByParcel byParcel;
    scan(storage::subpath::CropPlan, storage::subpath::CropPlanCounter, R::SlotLength,
         [&](int slot, const storage::Record &record) {
             const qint16 recordCampaign = record.get(R::Campaign);
             // With campaign 2020 asked for, a 2018 record stays and a 2021 one goes.
             if (record.get(R::IsletNo) <= 0 || recordCampaign <= 0 || recordCampaign > campaign)
                 return;
             // The crop plan stores two numbers rather than a key text, so islet 12 and parcel 3
             // become "012_003" before the comparison with `parcelKey`.
             const QString key = basic::formatNumber(record.get(R::IsletNo), u"000") + u'_'
                                 + basic::formatNumber(record.get(R::ParcelNo), u"000");
             if (!parcelKey || key == *parcelKey)
                 byParcel[key].push_back({slot, record});
         });
    return byParcel;
}

} // namespace

SheetFiles SheetFiles::read(qint16 campaign, const std::optional<QString> &parcelKey)
{
    using namespace records;
    SheetFiles files;
    files.harvests = operationsOf<HarvestRecord>(storage::subpath::Harvests, storage::subpath::HarvestCounter, campaign,
                                                 parcelKey);
    files.sowings =
        operationsOf<SowingRecord>(storage::subpath::Sowings, storage::subpath::SowingCounter, campaign, parcelKey);
    files.interventions = operationsOf<InterventionRecord>(
        storage::subpath::Interventions, storage::subpath::InterventionCounter, campaign, parcelKey);
    files.fertilisations = operationsOf<FertilisationRecord>(
        storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, campaign, parcelKey);
    files.treatments = operationsOf<PhytoRecord>(storage::subpath::Treatments, storage::subpath::TreatmentCounter,
                                                 campaign, parcelKey);
    files.charges = operationsOf<InterventionRecord>(storage::subpath::Charges, storage::subpath::ChargeCounter,
                                                     campaign, parcelKey);
    files.cropPlan = precedentsOf(campaign, parcelKey);
    for (cropplan::PlanLineSlot &line : cropplan::campaignPlanLines(campaign))
        files.planLines[line.record.get(cropplan::ForecastPlanLine::PlanNo)].push_back(
            std::move(line.record));
    return files;
}

const std::vector<records::NumberedRecord> &SheetFiles::of(const ByParcel &records, const QString &key)
{
    // Static, so that the reference returned for a missing key outlives the call. A reference to a
    // found vector holds only while its map exists and is left unchanged.
    static const std::vector<records::NumberedRecord> none;
    const auto found = records.constFind(key);
    return found == records.cend() ? none : *found;
}

} // namespace reports
