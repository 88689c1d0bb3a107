#include "records/ProductEquipment.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"

namespace records {

namespace {

QString money(double value)
{
    return basic::formatNumber(value, u"0.00");
}

} // namespace

bool equipmentTimeLeft(const ProductEquipmentBoxes &boxes, TotalTime &remembered, int k,
                       double surface)
{
    double minutes = 0;
    const TimeBoxOutcome outcome = leaveTimeBox(boxes.times, remembered, k, surface, minutes);
    if (outcome != TimeBoxOutcome::Shared)
        return outcome != TimeBoxOutcome::Refused;
    const double cost = minutes * basic::parseNumber(boxes.unitCost) / 60;
    const double costPerHa = cost / surface;
    boxes.cost = money(cost);
    boxes.costPerHa = money(costPerHa);
    boxes.globals = {money(costPerHa + basic::parseNumber(boxes.productCosts[0])),
                     money(cost + basic::parseNumber(boxes.productCosts[1]))};
    return true;
}

void dropEquipment(const ProductEquipmentBoxes &boxes)
{
    boxes.globals = boxes.productCosts;
    boxes.equipment.clear();
    boxes.unitCost.clear();
    boxes.costPerHa.clear();
    boxes.cost.clear();
    boxes.times = {};
}

} // namespace records
