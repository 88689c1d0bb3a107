#pragma once

#include "cropplan/CropPlanFile.h"
#include "records/FertilisationSave.h"
#include "records/OperationWrite.h"

#include <vector>

namespace benchrun {

// A crop plan slot as the parcel panel hands it to a save: islet and parcel
// numbers as "000", names, crop group and cultivated area without their
// blanks.
records::RetainedParcel retainedParcel(const cropplan::CropPlanSlot &slot);

// The live parcels of the current campaign, each so.
std::vector<records::RetainedParcel> retainedParcelsOfTheCampaign();

// The same as the fertiliser application's save takes them, each over its
// cultivated area.
std::vector<records::FertilisationParcel> fertilisationParcelsOfTheCampaign();

// The benchmarks' application of the current campaign: the first cattle
// manure, 30 t/ha and 165 units of nitrogen over 1,000 ha.
records::FertilisationInput cattleManureApplication();

} // namespace benchrun
