/*
 * Gathers what a plan 1 screen takes from stored records for one parcel: parcelSoil reads one
 * analysis by register number, and prefillFromPreviousCampaign collects the harvest, removals and
 * applications, both returning plain values that the screen then shows.
 */
#include "fertplans/Plan1Refresh.h"

#include "basic/NumberText.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace fertplans {

std::optional<ParcelSoil> parcelSoil(int registerNo)
{
    using A = parcels::SoilAnalysisRecord;
    // For 0 or less no record is read, so the caller can leave its boxes as they are.
    if (registerNo <= 0)
        return std::nullopt;
    const storage::Record analysis = storage::RecordFile(storage::subpath::SoilAnalyses, A::SlotLength).read(registerNo);
    ParcelSoil soil;
    soil.boxes = {basic::bareSingleText(analysis.get(A::Results[0].value)),
                  basic::bareSingleText(analysis.get(A::Results[1].value)),
                  basic::bareSingleText(analysis.get(A::Stones)), basic::bareSingleText(analysis.get(A::Depth))};
    soil.soilType = analysis.get(A::SoilType);
    return soil;
}

Plan1Prefill prefillFromPreviousCampaign(const ParcelRef &parcel, qint16 currentCampaign, bool residuesBuried)
{
    Plan1Prefill prefill;
    prefill.harvest = previousHarvest(parcel, currentCampaign);
    if (prefill.harvest) {
        // Either source is enough: an option already chosen stays in force even when the recorded
        // harvest did not bury its straw.
        const bool buried = residuesBuried || prefill.harvest->strawBuried;
        prefill.removals =
            previousCropRemovals(prefill.harvest->crop, basic::parseNumber(prefill.harvest->yield), buried);
    }
    prefill.applications = previousApplications(parcel, currentCampaign);
    return prefill;
}

} // namespace fertplans
