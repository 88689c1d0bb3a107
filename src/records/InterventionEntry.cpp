/*
 * Computes an intervention's costs, quantities and times from box texts and writes the results
 * back as texts. The boxes are the working state, so each later step starts from figures already
 * rounded to two decimals. Picking an implement or leaving a box starts a chain that ends in the
 * cost or the total time on the surface, while the total time last worked out is kept beside the
 * boxes in `remembered`.
 */
#include "records/InterventionEntry.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "records/WorkTime.h"

namespace records {

double boxValue(const QString &text)
{
    return basic::parseNumber(text);
}

QString moneyText(double value)
{
    return basic::formatNumber(value, u"0.00");
}

QString onSurface(double surface, const QString &perHa)
{
    return moneyText(surface * boxValue(perHa));
}

double InterventionWork::surface() const
{
    return boxValue(boxes.numbers[box::Surface]);
}

void InterventionWork::totalFromTimePerHa(double surface)
{
    totalTimeOn(boxes.times, remembered, surface);
}

void InterventionWork::costOn(double surface)
{
    boxes.numbers[box::Cost] = moneyText(boxValue(boxes.numbers[box::CostPerHa]) * surface);
}

void InterventionWork::pickImplement(const QStringList &row)
{
    // A column the row lacks reads as an empty text.
    const auto cell = [&](int column) { return row.value(column); };
    boxes.title = cell(1);
    boxes.equipment = cell(2);
    boxes.times[box::HoursPerHa] = cell(3);
    boxes.times[box::MinutesPerHa] = cell(4);
    boxes.numbers[box::UnitCost] = cell(5);
    boxes.numbers[box::CostPerHa] = cell(6);
    const double s = surface();
    // For irrigation column 4 is a quantity per hectare: 30 on 2.5 ha gives 75.00, and no total
    // time is derived.
    if (irrigation) {
        boxes.numbers[box::QuantityPerHa] = cell(4);
        boxes.numbers[box::Quantity] = moneyText(boxValue(cell(4)) * s);
    }
    costOn(s);
    if (!irrigation)
        totalFromTimePerHa(s);
}

void InterventionWork::numberBoxLeft(int k, const QString &cultivatedTotal)
{
    auto &n = boxes.numbers;
    // Done before surface() is read, so that leaving the surface box computes with its rounded
    // text.
    n[k] = moneyText(boxValue(n[k]));
    const double s = surface();
    const auto costsFromQuantity = [&] {
        n[box::CostPerHa] = moneyText(boxValue(n[box::UnitCost]) * boxValue(n[box::QuantityPerHa]));
        costOn(s);
    };
    if (k == box::QuantityPerHa) {
        n[box::Quantity] = moneyText(s * boxValue(n[box::QuantityPerHa]));
        costsFromQuantity();
    } else if (k == box::Quantity) {
        // On a zero surface there is no quantity per hectare to derive.
        if (s != 0)
            n[box::QuantityPerHa] = moneyText(boxValue(n[box::Quantity]) / s);
        // With 100 on 2.5 ha at a unit cost of 0.30, the quantity is 40.00 per hectare, the cost
        // 12.00 per hectare and 30.00 in all.
        costsFromQuantity();
    } else if (k == box::Surface && s != boxValue(cultivatedTotal)) {
        costOn(s);
        totalFromTimePerHa(s);
    }
}

bool InterventionWork::timeBoxLeft(int k)
{
    double minutes = 0;
    const double s = surface();
    const TimeBoxOutcome outcome = leaveTimeBox(boxes.times, remembered, k, s, minutes);
    if (outcome != TimeBoxOutcome::Shared)
        return outcome != TimeBoxOutcome::Refused;
    auto &n = boxes.numbers;
    // 90 minutes at a unit cost of 40 give 60.00, which on 2 ha is 30.00 per hectare.
    n[box::Cost] = moneyText(minutes * boxValue(n[box::UnitCost]) / 60);
    n[box::CostPerHa] = moneyText(boxValue(n[box::Cost]) / s);
    return true;
}

void InterventionWork::clearEntry()
{
    const QString surfaceText = boxes.numbers[box::Surface];
    boxes = {};
    boxes.numbers[box::Surface] = surfaceText;
}

} // namespace records
