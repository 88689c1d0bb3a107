#pragma once

#include "fertplans/ContributionBalance.h"
#include "storage/Record.h"

#include <QString>

#include <optional>
#include <vector>

namespace fertplans {

// Everything a plan 1 screen records with a plan, as its controls show it.
struct Plan1Entry {
    qint16 campaign = 0;
    QString planDate;           // as the date box shows it
    PlanBoxes boxes;            // boxes, soil type and previous-crop type
    QString crop;               // the first retained parcel's crop
    QString previousCrop;       // the previous crop last chosen in its list
    bool residuesBuried = true; // "Résidus Enfouis"
    QString grasslandType;
    QString grasslandPloughing;
    QString manure;             // the manure last chosen in its list
    bool autumnManure = true;   // "Apport d'automne"
    QString catchCrop;
    QString catchCropLevel;
    QString catchCropSowing;
    QString catchCropDestruction;
    int destructionMethod = 0; // chemical, mechanical, natural; 0 also for none
    QString destructionProduct;
    QString climate;
    QString observation;
};

// The first box stored in a 16-bit field whose value does not fit it.
std::optional<int> boxOutOfRange(const PlanBoxes &boxes);

// The record of a plan whose boxes all fit their fields.
storage::Record forecastPlanBalanceRecord(const Plan1Entry &entry);

// A recorded plan as the plan screens show it: numbers as plain decimal
// text ("0" for 0), texts trimmed but the plan date, the soil type by its
// position in the list (-1 when the stored text is none of them).
Plan1Entry plan1EntryFromRecord(const storage::Record &record);

// Appends the plan after the last one counted, counts it and stamps its
// number into the crop-plan records of the retained parcels, as one save.
// Returns the new record's number, or nothing when a write failed (nothing
// is left written then).
std::optional<qint16> savePlan1Balance(const Plan1Entry &entry, const std::vector<int> &cropPlanSlots);

} // namespace fertplans
