#pragma once

#include "fertplans/Plan2Save.h"

#include <QString>

#include <optional>
#include <vector>

namespace fertplans {

// A recorded plan 2 as the consultation loaded it: where its lines and
// parcels lie, and what its save added to the campaign's forecast totals.
struct RecordedPlan {
    int planNo = 0;
    qint16 campaign = 0;
    std::vector<int> lineSlots;   // ListDedod
    std::vector<int> parcelSlots; // ListParc: the crop-plan records carrying it
    OrganicShare contribution;    // PlanContribution
};

// The plan's lines of `campaign`, in file order, as GridChoix1 shows them
// (quantities and costs whole, "O" or "N" buried, the slot in "No fichier"),
// with the plan's head.
struct LoadedPlan {
    RecordedPlan recorded;
    std::vector<ChosenLine> lines;
    PlanHead head;
};
LoadedPlan loadPlan(int planNo, qint16 campaign);

// What the plan's save added to the forecast totals: the loaded lines that
// have a forecast register line of the plan, matched one to one by family
// and product, their largest surface and units times surface.
OrganicShare recordedContribution(int planNo, qint16 campaign, const std::vector<ChosenLine> &lines);

// Undoes the plan in every file: its lines emptied to zero bytes, its
// parcels without plan number or yield objective, its forecast register
// lines without source and kind, its contribution off the forecast totals.
// The contribution becomes zero, so a second delete takes nothing more.
// False when a write failed (the caller's save puts things back).
bool deletePlan(RecordedPlan &plan);

// Saves the plan shown in place of the recorded one, under its number and
// campaign: the recorded plan deleted, then written again. The plan must
// have passed planRefusal with its own number. False when a write failed
// (nothing is left written then).
bool saveModifiedPlan2(const Plan2 &plan, RecordedPlan &recorded, const QString &workingDate);

} // namespace fertplans
