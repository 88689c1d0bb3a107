#pragma once

#include "fertplans/SoilBalance.h"

#include <QString>

#include <optional>

// What the records already know of a plan's type parcel, read back to fill
// the plan 1 boxes.
namespace fertplans {

// A parcel as records name it: key "001_002" and trimmed name.
struct ParcelRef {
    QString key;
    QString name;
};

// The previous crop: the latest harvest of the parcel in an earlier campaign
// (latest campaign first, then the highest record); a harvest of the current
// campaign is the planned crop itself.
struct PreviousHarvest {
    QString crop;
    QString yield; // as stored
    bool strawBuried = false;
};
std::optional<PreviousHarvest> previousHarvest(const ParcelRef &parcel, qint16 currentCampaign);

// What the previous crop took away: the yield times the N, P2O5, K2O per unit
// of the last seed of that crop in the catalogue ("0" each), buried-residue
// exports or crop needs; nothing when no seed bears that crop.
std::optional<NutrientTexts> previousCropRemovals(const QString &crop, double yield, bool residuesBuried);

// The fertiliser applications of the previous campaign on the parcel.
struct PreviousApplications {
    NutrientTexts mineral; // sums per hectare, plain number text
    NutrientTexts organic;
    // The first recorded organic application's product and quantity per
    // hectare; empty when there is none.
    QString manure;
    QString manureQuantity;
};
PreviousApplications previousApplications(const ParcelRef &parcel, qint16 currentCampaign);

} // namespace fertplans
