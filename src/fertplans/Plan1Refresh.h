#pragma once

#include "fertplans/PreviousCampaign.h"

#include <QString>

#include <array>
#include <optional>

// What a plan 1 screen reads for its type parcel when the retained parcels
// change: the soil analysis, then what the previous campaign recorded.
namespace fertplans {

// pH, organic matter, stones and depth as the soil boxes show them, and the
// soil type's index as stored (-1 for none).
struct ParcelSoil {
    std::array<QString, 4> boxes;
    int soilType = -1;
};
// The analysis of the parcel of that register number; nothing for 0.
std::optional<ParcelSoil> parcelSoil(int registerNo);

// The boxes the prefill fills from the records of the type parcel.
struct Plan1Prefill {
    std::optional<PreviousHarvest> harvest;  // the previous crop and its yield
    std::optional<NutrientTexts> removals;   // what that crop took away
    PreviousApplications applications;       // the previous campaign's
};
// `residuesBuried` is the option before the prefill; a harvest that buried
// its straw chooses it.
Plan1Prefill prefillFromPreviousCampaign(const ParcelRef &parcel, qint16 currentCampaign, bool residuesBuried);

} // namespace fertplans
