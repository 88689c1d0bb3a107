/*
 * Keeps the crop plan, the register's current crop and the parcels' colour files in step.
 * appendCropPlanRecords numbers and writes new records, then lets recordCurrentCrops copy each
 * crop into its register parcel and colour file. clearCurrentCrop undoes that copy for one parcel.
 */
#include "cropplan/RegisterCurrentCrop.h"

#include "cropplan/CropPlanFile.h"
#include "app/ParcelColourFile.h"
#include "register/ParcelRecord.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;
using P = parcels::ParcelRecord;

// Sets the five fields together, so the stored campaign always belongs to the stored crop;
// clearCurrentCrop relies on that match.
void setCrop(storage::Record &parcel, const QString &family, const QString &name, qint16 colour,
             const QString &code, qint16 campaign)
{
    parcel.set(P::CropFamily, family);
    parcel.set(P::CropName, name);
    parcel.set(P::CropColour, colour);
    parcel.set(P::CropCode, code);
    parcel.set(P::CropCampaign, campaign);
}

bool recordCurrentCrops(const std::vector<storage::Record> &planRecords)
{
    const storage::RecordFile registerFile(storage::subpath::Parcels, P::SlotLength);
    std::vector<storage::SlotRecord> parcels;
    std::vector<app::ParcelColour> colours;
    for (const storage::Record &planRecord : planRecords) {
        const qint16 registerNo = planRecord.get(R::RegisterNo);
        // A number below 1 points at no register parcel, so that update is skipped; the colour
        // file is still written, from the plan record's own islet and parcel numbers.
        if (registerNo >= 1) {
            storage::Record parcel = registerFile.read(registerNo);
            setCrop(parcel, planRecord.get(R::CropFamily), planRecord.get(R::CropName),
                    planRecord.get(R::CropColour), planRecord.get(R::CropCode),
                    planRecord.get(R::Campaign));
            parcels.push_back({registerNo, std::move(parcel)});
        }
        colours.push_back({planRecord.get(R::IsletNo), planRecord.get(R::ParcelNo),
                           planRecord.get(R::CropColour), planRecord.get(R::CropCode)});
    }
    // With no register parcel to write, the colour files are still written; a failed register
    // write leaves them untouched.
    return (parcels.empty() || registerFile.write(parcels)) && app::writeParcelColourFiles(colours);
}

} // namespace

bool appendCropPlanRecords(qint32 counter, const std::vector<storage::Record> &planRecords)
{
    std::vector<storage::SlotRecord> appended;
    appended.reserve(planRecords.size());
    qint32 slot = counter;
    // With a counter of 120, three records get slots 121 to 123, and slot ends at 123, the new
    // counter value.
    for (const storage::Record &record : planRecords)
        appended.push_back({++slot, record});
    // Records, then the counter that counts them, then the register's current
    // crop that points at them; a failure puts back what was written.
    return storage::save([&] {
        return storage::RecordFile(storage::subpath::CropPlan, R::SlotLength).write(appended) && writeCropPlanCounter(slot)
               && recordCurrentCrops(planRecords);
    });
}

bool clearCurrentCrop(qint16 registerNo, qint16 campaign)
{
    const storage::RecordFile registerFile(storage::subpath::Parcels, P::SlotLength);
    storage::Record parcel = registerFile.read(registerNo);
    // Nothing to clear counts as success, so the caller's removal goes on.
    if (registerNo < 1 || parcel.get(P::CropCampaign) != campaign)
        return true;
    // The islet and parcel numbers are not touched, so the colour file's path can still be built
    // from this record below.
    setCrop(parcel, {}, {}, 0, {}, 0);
    return registerFile.write(registerNo, parcel)
           && app::deleteParcelColourFile(parcel.get(P::IsletNo), parcel.get(P::ParcelNo));
}

} // namespace cropplan
