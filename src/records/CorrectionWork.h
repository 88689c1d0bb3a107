#pragma once

#include "records/WorkTime.h"

#include <QString>

#include <array>

namespace records {

// The surface, costs and times of one recorded line on a correction screen:
// TextNb(0) to (3) (hourly or unit cost, cost per hectare, cost, surface,
// indexed as box:: gives) and TextNbEnrTps(0) to (3). An irrigation line
// holds the quantity per hectare and the total quantity in the hours boxes,
// whole numbers with minutes 0, and its unit cost in TextNb(0).
struct CorrectionWork {
    std::array<QString, 4> numbers;
    TimeBoxes times;
    bool irrigation = false;
    // The total time (or quantity) the costs were last worked out with: the
    // stored one, then each one a leave rule gives or shares out.
    TotalTime costedFrom;

    double surface() const;
    // Leaving TextNb(k): the box takes "0.00", then the cost and the total
    // time (or quantity) follow the surface and the per-hectare values.
    void numberBoxLeft(int k);
    // Leaving TextNbEnrTps(k): a typed total time (or quantity) gives the
    // time per hectare and both costs. False when the total minutes were
    // above 59: the box is emptied and takes the focus back.
    bool timeBoxLeft(int k);
};

} // namespace records
