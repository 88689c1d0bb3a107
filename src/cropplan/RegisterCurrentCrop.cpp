#include "cropplan/RegisterCurrentCrop.h"

#include "cropplan/CropPlanParcelRecord.h"
#include "app/ParcelColourFile.h"
#include "register/ParcelRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;
using P = parcels::ParcelRecord;

void setCrop(storage::Record &parcel, const QString &family, const QString &name, qint16 colour,
             const QString &code, qint16 campaign)
{
    parcel.set(P::CropFamily, family);
    parcel.set(P::CropName, name);
    parcel.set(P::CropColour, colour);
    parcel.set(P::CropCode, code);
    parcel.set(P::CropCampaign, campaign);
}

} // namespace

bool recordCurrentCrop(const storage::Record &planRecord)
{
    const qint16 registerNo = planRecord.get(R::RegisterNo);
    const storage::RecordFile registerFile(subpath::Parcels, P::SlotLength);
    if (registerNo >= 1) {
        storage::Record parcel = registerFile.read(registerNo);
        setCrop(parcel, planRecord.get(R::CropFamily), planRecord.get(R::CropName),
                planRecord.get(R::CropColour), planRecord.get(R::CropCode),
                planRecord.get(R::Campaign));
        if (!registerFile.write(registerNo, parcel))
            return false;
    }
    return app::writeParcelColourFile(planRecord.get(R::IsletNo), planRecord.get(R::ParcelNo),
                                 planRecord.get(R::CropColour), planRecord.get(R::CropCode));
}

bool clearCurrentCrop(qint16 registerNo, qint16 campaign)
{
    const storage::RecordFile registerFile(subpath::Parcels, P::SlotLength);
    storage::Record parcel = registerFile.read(registerNo);
    if (registerNo < 1 || parcel.get(P::CropCampaign) != campaign)
        return true;
    setCrop(parcel, {}, {}, 0, {}, 0);
    return registerFile.write(registerNo, parcel)
           && app::deleteParcelColourFile(parcel.get(P::IsletNo), parcel.get(P::ParcelNo));
}

} // namespace cropplan
