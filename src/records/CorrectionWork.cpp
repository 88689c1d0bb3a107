/*
 * Reworks the figures of one corrected line as its boxes are left, in two directions. Leaving a
 * number box goes from the per-hectare values to the totals, while leaving a total time goes back
 * from the total to the per-hectare values and the costs. Both read and write the boxes' own text,
 * and record in costedFrom the total the costs now agree with.
 */
#include "records/CorrectionWork.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "records/InterventionEntry.h"

namespace records {

double CorrectionWork::surface() const
{
    return boxValue(numbers[box::Surface]);
}

void CorrectionWork::numberBoxLeft(int k)
{
    // Rewritten first, so that the surface and the cost below are read from the rounded text the
    // box will show.
    numbers[k] = moneyText(boxValue(numbers[k]));
    const double s = surface();
    numbers[box::Cost] = moneyText(s * boxValue(numbers[box::CostPerHa]));
    if (irrigation) {
        // A quantity is stored whole, as the entry screen stores it.
        times[box::TotalHours] =
            basic::formatNumber(basic::roundHalfEven(s * boxValue(times[box::HoursPerHa])), u"0");
        times[box::TotalMinutes] = basic::formatNumber(0, u"00");
    } else {
        showTime(times[box::TotalHours], times[box::TotalMinutes],
                 totalMinutesOn(boxValue(times[box::HoursPerHa]), boxValue(times[box::MinutesPerHa]), s));
    }
    // Read back from the boxes, not from the sum, so that it equals what a later totalShown of the
    // same text gives.
    costedFrom = totalShown(times[box::TotalHours], times[box::TotalMinutes]);
}

bool CorrectionWork::timeBoxLeft(int k)
{
    // Only the total minutes are limited. The costs and costedFrom stay as they were.
    if (k == box::TotalMinutes && boxValue(times[k]) > 59) {
        times[k].clear();
        return false;
    }
    times[box::TotalHours] = basic::formatNumber(boxValue(times[box::TotalHours]), u"0");
    times[box::TotalMinutes] = basic::formatNumber(boxValue(times[box::TotalMinutes]), u"00");
    const double hours = boxValue(times[box::TotalHours]);
    const double minutes = boxValue(times[box::TotalMinutes]);
    // Leaving the hours only tidies the text: the costs wait for the minutes, and costedFrom keeps
    // the old total. A total of 0:00 changes no cost either.
    if (k == box::TotalHours || (hours == 0 && minutes == 0))
        return true;
    const double s = surface();
    double cost = 0;
    if (irrigation) {
        if (s != 0)
            times[box::HoursPerHa] = basic::formatNumber(basic::roundHalfEven(hours / s), u"0");
        cost = hours * boxValue(numbers[box::UnitCost]);
    } else {
        const double total = 60 * hours + minutes;
        if (s != 0)
            showTime(times[box::HoursPerHa], times[box::MinutesPerHa], basic::roundHalfEven(total / s));
        // For 7 h 30 on 2.5 ha at 20.00 an hour, the total is 450 minutes: 180 per hectare, a cost
        // of 150.00 and 60.00 per hectare.
        cost = total * (boxValue(numbers[box::UnitCost]) / 60);
    }
    numbers[box::Cost] = moneyText(cost);
    // On a zero surface the per-hectare boxes keep their text.
    if (s != 0)
        numbers[box::CostPerHa] = moneyText(cost / s);
    costedFrom = {hours, minutes};
    return true;
}

} // namespace records
