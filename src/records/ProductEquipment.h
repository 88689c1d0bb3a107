#pragma once

#include "records/InputForm.h"
#include "records/WorkTime.h"
#include "storage/Record.h"

#include <QString>

#include <array>
#include <optional>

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
    std::array<QString, 2> &productCosts;
    std::array<QString, 2> &globals;
};

// Those boxes of an input's form, entry or correction.
ProductEquipmentBoxes equipmentBoxes(InputForm &form);

// The product's costs at `unitPrice`: per hectare and in total.
std::array<QString, 2> productCosts(const QString &unitPrice, const QString &quantityPerHa,
                                    const QString &quantity);
// The product's costs into their boxes, then the global costs.
void productAndGlobalCosts(const ProductEquipmentBoxes &boxes, const QString &unitPrice,
                           const QString &quantityPerHa, const QString &quantity);
// The global costs: the product's costs joined to the equipment's.
void globalCosts(const ProductEquipmentBoxes &boxes);
// A new surface: the equipment's total cost and total time on it, the total
// time remembered.
void equipmentOnSurface(const ProductEquipmentBoxes &boxes, TotalTime &remembered,
                        double surface);

// Leaving time box k: a new total time shared out on the surface gives the
// equipment's costs at its hourly cost, then the global costs. False when
// the total minutes were above 59 (the box is emptied).
bool equipmentTimeLeft(const ProductEquipmentBoxes &boxes, TotalTime &remembered, int k,
                       double surface);

// A pick's equipment: the pairing's times per hectare and costs, with the
// total time and cost on `surface`, when one matched, its time per hectare
// remembered; then the global costs.
void takeEquipment(const ProductEquipmentBoxes &boxes, TotalTime &remembered,
                   const std::optional<storage::Record> &pairing, double surface);

// A key typed in the equipment box: the equipment, its costs and times go;
// the global costs become the product's alone.
void dropEquipment(const ProductEquipmentBoxes &boxes);

} // namespace records
