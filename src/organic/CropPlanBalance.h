#pragma once

#include <QString>

#include <array>
#include <vector>

namespace organic {

// One distinct ceiling of the crop plan and the area under it, as the
// balance's work lists keep it (rounded to 0.01 from its second parcel on).
struct CeilingRow {
    QString ceiling;
    QString area;
};

// What the balance screens take from the campaign's crop plan.
struct CropPlanBalance {
    bool hasCropPlan = false; // the crop plan's count is above 0
    float sau = 0;            // accumulated in single precision, as the screen keeps it
    double spe = 0;
    double pastureOutsideSpe = 0;
    std::array<std::vector<CeilingRow>, 3> ceilings; // N, P, K, in order of first appearance
};
CropPlanBalance readCropPlanBalance(qint16 campaign);

} // namespace organic
