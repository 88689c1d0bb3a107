#include "records/InterventionEntry.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "records/WorkTime.h"

namespace records {

double InterventionWork::surface() const
{
    return valueOf(boxes.numbers[box::Surface]);
}

void InterventionWork::totalFromTimePerHa(double surface)
{
    const double total = totalMinutesOn(valueOf(boxes.times[box::HoursPerHa]),
                                        valueOf(boxes.times[box::MinutesPerHa]), surface);
    showTime(boxes.times[box::TotalHours], boxes.times[box::TotalMinutes], total);
    remembered = {valueOf(boxes.times[box::TotalHours]), valueOf(boxes.times[box::TotalMinutes])};
}

void InterventionWork::costOn(double surface)
{
    boxes.numbers[box::Cost] = money(valueOf(boxes.numbers[box::CostPerHa]) * surface);
}

void InterventionWork::pickImplement(const QStringList &row)
{
    const auto cell = [&](int column) { return row.value(column); };
    boxes.title = cell(1);
    boxes.equipment = cell(2);
    boxes.times[box::HoursPerHa] = cell(3);
    boxes.times[box::MinutesPerHa] = cell(4);
    boxes.numbers[box::UnitCost] = cell(5);
    boxes.numbers[box::CostPerHa] = cell(6);
    const double s = surface();
    if (irrigation) {
        boxes.numbers[box::QuantityPerHa] = cell(4);
        boxes.numbers[box::Quantity] = money(valueOf(cell(4)) * s);
    }
    costOn(s);
    if (!irrigation)
        totalFromTimePerHa(s);
}

void InterventionWork::numberBoxLeft(int k, const QString &cultivatedTotal)
{
    auto &n = boxes.numbers;
    n[k] = money(valueOf(n[k]));
    const double s = surface();
    const auto costsFromQuantity = [&] {
        n[box::CostPerHa] = money(valueOf(n[box::UnitCost]) * valueOf(n[box::QuantityPerHa]));
        costOn(s);
    };
    if (k == box::QuantityPerHa) {
        n[box::Quantity] = money(s * valueOf(n[box::QuantityPerHa]));
        costsFromQuantity();
    } else if (k == box::Quantity) {
        // On a zero surface there is no quantity per hectare to derive.
        if (s != 0)
            n[box::QuantityPerHa] = money(valueOf(n[box::Quantity]) / s);
        costsFromQuantity();
    } else if (k == box::Surface && s != valueOf(cultivatedTotal)) {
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
    n[box::Cost] = money(minutes * valueOf(n[box::UnitCost]) / 60);
    n[box::CostPerHa] = money(valueOf(n[box::Cost]) / s);
    return true;
}

void InterventionWork::clearEntry()
{
    const QString surfaceText = boxes.numbers[box::Surface];
    boxes = {};
    boxes.numbers[box::Surface] = surfaceText;
}

} // namespace records
