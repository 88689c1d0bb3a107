#pragma once

#include "records/WorkTime.h"

#include <QString>

#include <array>

namespace records {

// The boxes of an entry whose product is spread with an equipment: the
// equipment's costs and times, and the global costs that join the product's
// costs (per hectare, in total) to the equipment's.
struct ProductEquipmentBoxes {
    QString &equipment;
    QString &unitCost;
    QString &costPerHa;
    QString &cost;
    TimeBoxes &times;
    const std::array<QString, 2> &productCosts;
    std::array<QString, 2> &globals;
};

// Leaving time box k: a new total time shared out on the surface gives the
// equipment's costs at its hourly cost, then the global costs. False when
// the total minutes were above 59 (the box is emptied).
bool equipmentTimeLeft(const ProductEquipmentBoxes &boxes, TotalTime &remembered, int k,
                       double surface);

// A key typed in the equipment box: the equipment, its costs and times go;
// the global costs become the product's alone.
void dropEquipment(const ProductEquipmentBoxes &boxes);

} // namespace records
