/*
 * Does the arithmetic of a planned application on plain numbers and texts, without reaching for
 * any control. proposedDose picks a dose and proposal turns it into quantities, costs and units;
 * leaveQuantityBox redoes the same figures when a box is edited by hand. spreadingBudget sets the
 * campaign's totals against the plan's own share. Contents are divided by the caller's divisor
 * throughout, so the same divisor must go to each call about one product.
 */
#include "fertplans/Plan2Dose.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"

namespace fertplans {

namespace {

using basic::formatNumber;
using basic::parseNumber;
using basic::roundHalfEven;

// Beyond this excess a proposal warns.
constexpr double ToleratedExcess = -10;

QString excessMessage(int nutrient)
{
    static const std::array<QString, MainNutrients> Messages{
        QStringLiteral("ATTENTION, Ces apports entraînent un excès d'Azote"),
        QStringLiteral("ATTENTION, Ces apports entraînent un excès d'Acide phosphorique"),
        QStringLiteral("ATTENTION, Ces apports entraînent un excès de Potasse")};
    return Messages[nutrient];
}

} // namespace

std::optional<double> proposedDose(const NutrientValues &remaining, const NutrientValues &contents, double divisor)
{
    // Starts on N and moves on for an equal or larger content: 5, 5, 3 ends on the second nutrient
    // and 5, 5, 5 on the third.
    int driver = 0;
    if (contents[1] >= contents[0] && contents[1] >= contents[2])
        driver = 1;
    if (contents[2] >= contents[0] && contents[2] >= contents[1])
        driver = 2;
    // The largest content being 0 means all three are, and the division below would have no
    // meaning.
    if (contents[driver] == 0)
        return std::nullopt;
    double dose = roundHalfEven(divisor * (remaining[driver] / contents[driver]));
    // With needs 100, 20, 80, contents 5, 3, 8 and divisor 1, the third nutrient gives a dose of
    // 10. That would bring 30 of the second against a need of 20, so the dose falls to 7. The
    // division cannot meet a zero content here, because a nutrient with none brings 0 and never
    // exceeds a need above 0.
    for (int k = 0; k < MainNutrients; ++k) {
        const double brought = roundHalfEven(dose * contents[k] / divisor);
        if (remaining[k] > 0 && brought > remaining[k])
            dose = roundHalfEven(divisor * (remaining[k] / contents[k]));
    }
    if (dose <= 0)
        return std::nullopt;
    return dose;
}

Proposal proposal(double dose, double surface, double unitPrice, const NutrientValues &contents,
                  const NutrientValues &remaining, double divisor)
{
    Proposal filled;
    filled.qtyPerHa = formatNumber(dose, u"0");
    filled.totalQty = formatNumber(roundHalfEven(surface * dose), u"0");
    // Costs are rounded to whole amounts before they are shown with two decimals, and the total
    // starts from the rounded cost: a dose of 7 at 1.2 costs 8 per hectare, and 2.6 ha make 21.
    const double costPerHa = roundHalfEven(dose * unitPrice);
    filled.costPerHa = formatNumber(costPerHa, u"0.00");
    filled.totalCost = formatNumber(roundHalfEven(surface * costPerHa), u"0.00");
    NutrientValues left = remaining;
    for (int k = 0; k < NutrientCount; ++k) {
        const double units = roundHalfEven(dose * contents[k] / divisor);
        filled.units[k] = formatNumber(units, u"0");
        // The rounded units are subtracted, so the excess test agrees with the figures shown.
        left[k] -= units;
    }
    filled.usableN = usableNitrogen(1, filled.units[0]);
    // The search ends at the first excess. Exactly 10 units too many still pass; 11 raise the
    // message.
    for (int k = 0; k < MainNutrients && !filled.excess; ++k)
        if (left[k] < ToleratedExcess)
            filled.excess = excessMessage(k);
    return filled;
}

bool leaveQuantityBox(int box, PlannedQuantities &boxes, double productStock, const NutrientValues &contents,
                      double divisor, float nEquivalence)
{
    // Points into `boxes`, so the reformatted text is what the calculations below read.
    QString *const left = box == 3 ? &boxes.surface : box == 4 ? &boxes.qtyPerHa : &boxes.totalQty;
    *left = formatNumber(parseNumber(*left), u"0.00");
    const double surface = parseNumber(boxes.surface);
    if (box == 5) {
        // A total of 10 on 4 ha gives 2.50 per hectare. Without a surface the quantity per hectare
        // keeps its text, which avoids a division by zero.
        if (surface != 0)
            boxes.qtyPerHa = formatNumber(parseNumber(boxes.totalQty) / surface, u"0.00");
    } else {
        boxes.totalQty = formatNumber(surface * parseNumber(boxes.qtyPerHa), u"0.00");
    }
    if (box != 3)
        boxes.stock = formatNumber(productStock - parseNumber(boxes.totalQty), u"0.00");
    const double price = parseNumber(boxes.unitPrice);
    boxes.costPerHa = formatNumber(price * parseNumber(boxes.qtyPerHa), u"0.00");
    boxes.totalCost = formatNumber(price * parseNumber(boxes.totalQty), u"0.00");
    // A new surface does not alter the units per hectare, and a quantity of 0 or less leaves the
    // old units in place.
    if (box == 3 || parseNumber(*left) <= 0)
        return false;
    const double qtyPerHa = parseNumber(boxes.qtyPerHa);
    for (int k = 0; k < NutrientCount; ++k)
        boxes.units[k] = formatNumber(contents[k] * qtyPerHa / divisor, u"0");
    boxes.usableN = usableNitrogen(nEquivalence, boxes.units[0]);
    return true;
}

QString usableNitrogen(float nEquivalence, const QString &unitsN)
{
    return formatNumber(double(nEquivalence) * parseNumber(unitsN), u"0");
}

SpreadingBudget spreadingBudget(const QStringList &totals, const std::array<double, MainNutrients> &planShare)
{
    // Slot 0 is the spreadable surface and 1 to 3 its N, P2O5 and K2O; 4 is the surface used and 5
    // to 7 the units used. A value absent from a short list counts as 0.
    const auto value = [&](int i) { return i < totals.size() ? parseNumber(totals[i]) : 0.0; };
    const double spreadable = value(0);
    const double planned = value(4);
    const double left = spreadable - planned;
    SpreadingBudget budget;
    budget.surface = {formatNumber(spreadable, u"0.00"), formatNumber(planned, u"0.00"), formatNumber(left, u"0.00")};
    budget.perHectare = left != 0;
    const auto whole = [](double v) { return basic::bareNumberText(roundHalfEven(v)); };
    for (int k = 0; k < MainNutrients; ++k) {
        // With 1000 units in total, 400 used by saved plans and 100 by this plan, 500 remain; over
        // 25 ha left that is 20 per hectare.
        const double available = value(1 + k) - value(5 + k) - planShare[k];
        budget.npk[k] = {1 + k < totals.size() ? totals[1 + k] : QString(), whole(value(5 + k) + planShare[k]),
                         whole(available), budget.perHectare ? whole(available / left) : QString()};
    }
    return budget;
}

} // namespace fertplans
