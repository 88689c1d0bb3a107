#include "RetainedParcels.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanParcelRecord.h"

namespace benchrun {

records::RetainedParcel retainedParcel(const cropplan::CropPlanSlot &slot)
{
    using R = cropplan::CropPlanParcelRecord;
    const storage::Record &record = slot.record;
    return {basic::formatNumber(record.get(R::IsletNo), u"000"),
            basic::formatNumber(record.get(R::ParcelNo), u"000"),
            record.trimmed(R::ParcelName),
            record.trimmed(R::CropName),
            record.trimmed(R::CropGroup),
            record.trimmed(R::CultivatedArea)};
}

std::vector<records::RetainedParcel> retainedParcelsOfTheCampaign()
{
    std::vector<records::RetainedParcel> parcels;
    for (const cropplan::CropPlanSlot &slot : cropplan::liveRecords(app::state().CurrentCampaign))
        parcels.push_back(retainedParcel(slot));
    return parcels;
}

} // namespace benchrun
