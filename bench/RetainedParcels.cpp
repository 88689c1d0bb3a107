/*
 * Turns the crop plan's live records into the parcel lists and the sample application that timed
 * saves take as input. Both lists read the campaign from the process state at each call and
 * convert every slot through the same function, so the farm must be made current first.
 */
#include "RetainedParcels.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanParcelRecord.h"

namespace benchrun {

records::RetainedParcel retainedParcel(const cropplan::CropPlanSlot &slot)
{
    using R = cropplan::CropPlanParcelRecord;
    const storage::Record &record = slot.record;
    // The values are matched by position, so their order must follow the fields of the result;
    // islet 7 becomes "007".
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

std::vector<records::FertilisationParcel> fertilisationParcelsOfTheCampaign()
{
    std::vector<records::FertilisationParcel> parcels;
    for (const cropplan::CropPlanSlot &slot : cropplan::liveRecords(app::state().CurrentCampaign))
        parcels.push_back({slot.slot, retainedParcel(slot)});
    return parcels;
}

records::FertilisationInput cattleManureApplication()
{
    records::FertilisationInput in;
    in.campaign = app::state().CurrentCampaign;
    in.boxes.date = u"05/03/2026"_qs;
    in.family = u"Bov"_qs;
    in.familyLabel = u"Bovins"_qs;
    in.productNo = 1;
    in.productName = u"Fumier neuf"_qs;
    // Fills every unit first, since filling after the next line would wipe out its 165.
    in.boxes.units.fill(u"0"_qs);
    in.boxes.units[0] = u"165"_qs;
    in.boxes.numbers[records::box::Surface] = u"1000.00"_qs;
    in.boxes.numbers[records::box::QuantityPerHa] = u"30.00"_qs;
    // Written out, not computed: 1000.00 × 30.00 = 30000.00, so the three texts change together.
    in.boxes.numbers[records::box::Quantity] = u"30000.00"_qs;
    in.boxes.times[0] = u"0"_qs;
    in.boxes.times[1] = u"20"_qs;
    return in;
}

} // namespace benchrun
