#pragma once

#include "cropplan/CropPlanFile.h"
#include "records/OperationWrite.h"

#include <vector>

namespace benchrun {

// A crop plan slot as the parcel panel hands it to a save: islet and parcel
// numbers as "000", names, crop group and cultivated area without their
// blanks.
records::RetainedParcel retainedParcel(const cropplan::CropPlanSlot &slot);

// The live parcels of the current campaign, each so.
std::vector<records::RetainedParcel> retainedParcelsOfTheCampaign();

} // namespace benchrun
