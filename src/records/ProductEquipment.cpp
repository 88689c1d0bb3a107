/*
 * Computes the costs and times of a product spread with an equipment, straight from and into the
 * form's box texts. The boxes are the working state: a function parses the texts it needs and
 * writes its results back as text, so a later sum starts from what the boxes show. Product costs
 * and equipment costs must therefore be in their boxes before globalCosts adds them. The total
 * time remembered between calls belongs to the caller.
 */
#include "records/ProductEquipment.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentRecords.h"
#include "records/InterventionEntry.h"

namespace records {

ProductEquipmentBoxes equipmentBoxes(InputForm &f)
{
    auto &n = f.numbers;
    // The order follows the fields of ProductEquipmentBoxes. They are references, so writing
    // through a const ProductEquipmentBoxes still changes the form, which must outlive it.
    return {f.equipment, n[box::UnitCost], n[box::CostPerHa], n[box::Cost], f.times, f.productCosts, f.globals};
}

std::array<QString, 2> productCosts(const QString &unitPrice, const QString &quantityPerHa,
                                    const QString &quantity)
{
    const double price = basic::parseNumber(unitPrice);
    // At a price of 2, with 150 per hectare and 1500 in total, the amounts are 300 and 3000.
    return {moneyText(price * basic::parseNumber(quantityPerHa)),
            moneyText(price * basic::parseNumber(quantity))};
}

void productAndGlobalCosts(const ProductEquipmentBoxes &boxes, const QString &unitPrice,
                           const QString &quantityPerHa, const QString &quantity)
{
    boxes.productCosts = productCosts(unitPrice, quantityPerHa, quantity);
    globalCosts(boxes);
}

void globalCosts(const ProductEquipmentBoxes &boxes)
{
    const auto value = [](const QString &text) { return basic::parseNumber(text); };
    boxes.globals = {moneyText(value(boxes.productCosts[0]) + value(boxes.costPerHa)),
                     moneyText(value(boxes.productCosts[1]) + value(boxes.cost))};
}

void equipmentOnSurface(const ProductEquipmentBoxes &boxes, TotalTime &remembered,
                        double surface)
{
    // The global costs are not refreshed here; the caller follows with globalCosts, as
    // takeEquipment does.
    boxes.cost = moneyText(surface * basic::parseNumber(boxes.costPerHa));
    totalTimeOn(boxes.times, remembered, surface);
}

bool equipmentTimeLeft(const ProductEquipmentBoxes &boxes, TotalTime &remembered, int k,
                       double surface)
{
    double minutes = 0;
    const TimeBoxOutcome outcome = leaveTimeBox(boxes.times, remembered, k, surface, minutes);
    // Without a newly shared time the costs stay as they are, and only a refusal returns false.
    if (outcome != TimeBoxOutcome::Shared)
        return outcome != TimeBoxOutcome::Refused;
    // 90 minutes at 40 an hour cost 60, which on 4 hectares is 15 per hectare. The global costs
    // below add these unrounded values, not the texts just written.
    const double cost = minutes * basic::parseNumber(boxes.unitCost) / 60;
    const double costPerHa = cost / surface;
    boxes.cost = moneyText(cost);
    boxes.costPerHa = moneyText(costPerHa);
    boxes.globals = {moneyText(costPerHa + basic::parseNumber(boxes.productCosts[0])),
                     moneyText(cost + basic::parseNumber(boxes.productCosts[1]))};
    return true;
}

void takeEquipment(const ProductEquipmentBoxes &boxes, TotalTime &remembered,
                   const std::optional<storage::Record> &pairing, double surface)
{
    // Without a pairing the equipment's boxes keep their texts and only the global costs are
    // summed again.
    if (pairing) {
        using P = catalogues::TractorPairRecord;
        boxes.times[0] = basic::formatNumber(pairing->get(P::MatAssosHeures), u"0");
        boxes.times[1] = basic::formatNumber(pairing->get(P::MatAssosMn), u"00");
        boxes.unitCost = basic::trimSpaces(pairing->get(P::MatAssosCoutH));
        boxes.costPerHa = basic::trimSpaces(pairing->get(P::MatAssosCoutHa));
        // Needs the cost per hectare written just above. It also hands `remembered` on, so the
        // assignment below has to come after it to hold.
        equipmentOnSurface(boxes, remembered, surface);
        // The reference is the time per hectare, not the total shown: the
        // first time box left after the pick prices the time minute by minute.
        remembered = {double(pairing->get(P::MatAssosHeures)), double(pairing->get(P::MatAssosMn))};
    }
    globalCosts(boxes);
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
