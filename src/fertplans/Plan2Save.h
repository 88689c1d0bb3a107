#pragma once

#include "fertplans/Plan2Lines.h"
#include "storage/Record.h"

#include <QString>

#include <optional>
#include <vector>

namespace fertplans {

// The head every line of a plan repeats: FrameBesoins at the save.
struct PlanHead {
    QString crop;
    QString variety;
    QString yieldObjective;
    NeedTexts needs;
};

// A retained parcel: its crop-plan record and its key ("001_002").
struct PlanParcel {
    int slot = 0;
    QString key;
};

struct Plan2 {
    qint16 campaign = 0;
    PlanHead head;
    std::vector<ChosenLine> lines;
    std::vector<PlanParcel> parcels;
};

// The line's record for plan `planNo`; its numbers must fit (lineRefusal).
storage::Record forecastPlanLine(const PlanHead &head, const ChosenLine &line, qint16 planNo, qint16 campaign);
// The forecast spreading register line of an organic line.
storage::Record forecastSpreadingLine(const ChosenLine &line, qint16 planNo, qint16 campaign,
                                      const QString &workingDate);

// Why a line cannot be stored: a quantity or cost beyond its field once made
// whole ("Valeur trop grande : Ammonitrate 33.5, Qté tot 63300 (32767 au
// plus)": the product, the grid's heading, the value and its bound).
std::optional<QString> lineRefusal(const ChosenLine &line);
// Why the plan cannot be saved, before anything is written: no line, no
// parcel, a parcel carrying another plan that still has lines (any plan but
// `keptPlanNo`), a line's value, the next plan number past 16 bits.
std::optional<QString> planRefusal(const Plan2 &plan, int keptPlanNo = 0);

// Saves a plan under the next plan number: its lines after the counted ones
// and their count, the number, the parcels' stamps, and for its organic
// lines the forecast register lines with their counter and the campaign's
// forecast totals. The plan number, or nothing when a write failed (nothing
// is left written then). The plan must have passed planRefusal.
std::optional<int> saveNewPlan2(const Plan2 &plan, const QString &workingDate);

// The writes of a plan under `planNo`, without the plan number counter; for
// the saves that make it (storage::save).
bool writePlan2(const Plan2 &plan, qint16 planNo, const QString &workingDate);

} // namespace fertplans
