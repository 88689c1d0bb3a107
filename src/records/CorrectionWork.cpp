#include "records/CorrectionWork.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "records/InterventionEntry.h"

namespace records {

double CorrectionWork::surface() const
{
    return valueOf(numbers[box::Surface]);
}

void CorrectionWork::numberBoxLeft(int k)
{
    numbers[k] = money(valueOf(numbers[k]));
    const double s = surface();
    numbers[box::Cost] = money(s * valueOf(numbers[box::CostPerHa]));
    if (irrigation) {
        // A quantity is stored whole, as the entry screen stores it.
        times[box::TotalHours] =
            basic::formatNumber(basic::roundHalfEven(s * valueOf(times[box::HoursPerHa])), u"0");
        times[box::TotalMinutes] = basic::formatNumber(0, u"00");
        return;
    }
    showTime(times[box::TotalHours], times[box::TotalMinutes],
             totalMinutesOn(valueOf(times[box::HoursPerHa]), valueOf(times[box::MinutesPerHa]), s));
}

bool CorrectionWork::timeBoxLeft(int k)
{
    if (k == box::TotalMinutes && valueOf(times[k]) > 59) {
        times[k].clear();
        return false;
    }
    times[box::TotalHours] = basic::formatNumber(valueOf(times[box::TotalHours]), u"0");
    times[box::TotalMinutes] = basic::formatNumber(valueOf(times[box::TotalMinutes]), u"00");
    const double hours = valueOf(times[box::TotalHours]);
    const double minutes = valueOf(times[box::TotalMinutes]);
    if (k == box::TotalHours || (hours == 0 && minutes == 0))
        return true;
    const double s = surface();
    double cost = 0;
    if (irrigation) {
        if (s != 0)
            times[box::HoursPerHa] = basic::formatNumber(basic::roundHalfEven(hours / s), u"0");
        cost = hours * valueOf(numbers[box::UnitCost]);
    } else {
        const double total = 60 * hours + minutes;
        if (s != 0)
            showTime(times[box::HoursPerHa], times[box::MinutesPerHa], basic::roundHalfEven(total / s));
        cost = total * (valueOf(numbers[box::UnitCost]) / 60);
    }
    numbers[box::Cost] = money(cost);
    // On a zero surface the per-hectare boxes keep their text.
    if (s != 0)
        numbers[box::CostPerHa] = money(cost / s);
    return true;
}

} // namespace records
