#pragma once

#include "records/ImplementList.h"

#include <QString>

#include <array>
#include <vector>

namespace records {

// A parcel's forecast plan beside the applications recorded on it: the plan's
// lines (the whole plan, of the campaign), the parcel's applications of the
// campaign, and the recap of N, P2O5, K2O and CaO.
struct FertilisationPlanView {
    // The plan's crop and target yield, from its last line (every line of a
    // plan carries the same); empty without a line.
    QString crop;
    QString yield;
    std::vector<ImplementRow> planRows;    // GridChoix1, 25 cells each
    std::vector<ImplementRow> appliedRows; // GridApports, 25 cells each
    // GridRecap rows 1 to 5 ("Besoins", "Plan", "Apports", "Reste Besoins",
    // "Reste Plan"), columns N, P2O5, K2O, CaO.
    std::array<std::array<QString, 4>, 5> recap;
};

inline constexpr int PlanViewColumnCount = 25;

// Plan `planNo` of `campaign` and the applications of `campaign` on the
// parcel `parcelKey` ("001_002") with a date.
FertilisationPlanView fertilisationPlanView(int planNo, const QString &parcelKey, int campaign);

} // namespace records
