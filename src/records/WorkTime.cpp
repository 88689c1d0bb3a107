/*
 * Converts working times between a time per hectare and a total on a surface, and keeps the text
 * of the four time boxes in step. A change of surface goes from the per-hectare boxes to the total
 * through totalTimeOn; a typed total goes the other way through leaveTimeBox. Both update the
 * remembered total, which tells a newly typed total from one already dealt with.
 */
#include "records/WorkTime.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"

#include <cmath>

namespace records {

std::optional<std::array<qint16, 4>> timeIntegers(const TimeBoxes &times)
{
    std::array<qint16, 4> integers{};
    for (std::size_t i = 0; i < integers.size(); ++i) {
        // One number out of range discards all four, so a record never gets half a time.
        const std::optional<qint16> whole = basic::toInt16(basic::parseNumber(times[i]));
        if (!whole)
            return std::nullopt;
        integers[i] = *whole;
    }
    return integers;
}

TotalTime totalShown(const QString &hours, const QString &minutes)
{
    return {basic::parseNumber(hours), basic::parseNumber(minutes)};
}

double totalMinutesOn(double hoursPerHa, double minutesPerHa, double surface)
{
    // 1 h 30 on 2.5 ha gives 90 * 2.5 = 225 minutes, which showTime turns into "3" and "45".
    return basic::roundHalfEven((60 * hoursPerHa + minutesPerHa) * surface);
}

void showTime(QString &hours, QString &minutes, double wholeMinutes)
{
    const double h = std::floor(wholeMinutes / 60);
    hours = basic::formatNumber(h, u"0");
    minutes = basic::formatNumber(wholeMinutes - 60 * h, u"00");
}

void totalTimeOn(TimeBoxes &times, TotalTime &remembered, double surface)
{
    const auto valueOf = [](const QString &text) { return basic::parseNumber(text); };
    showTime(times[2], times[3], totalMinutesOn(valueOf(times[0]), valueOf(times[1]), surface));
    // Read back from the boxes, so a later comparison in leaveTimeBox sees the same numbers.
    remembered = totalShown(times[2], times[3]);
}

TimeBoxOutcome leaveTimeBox(TimeBoxes &t, TotalTime &remembered, int k, double surface,
                            double &minutes)
{
    constexpr int PerHaHours = 0, PerHaMinutes = 1, TotalHours = 2, TotalMinutes = 3;
    const auto valueOf = [](const QString &text) { return basic::parseNumber(text); };
    if (k == TotalMinutes && valueOf(t[k]) > 59) {
        t[k].clear();
        return TimeBoxOutcome::Refused;
    }
    t[TotalHours] = basic::formatNumber(valueOf(t[TotalHours]), u"0");
    t[TotalMinutes] = basic::formatNumber(valueOf(t[TotalMinutes]), u"00");
    const TotalTime typed = totalShown(t[TotalHours], t[TotalMinutes]);
    // Leaving the hours waits for the minutes to be left too. An unchanged total must not be
    // shared out again, because rounding would alter the time per hectare: 38 minutes on 8 ha show
    // 5 h 04, while 5 h 00 on 8 ha share out as 37.5, rounded to 38.
    if (k == TotalHours || typed == remembered)
        return TimeBoxOutcome::Unchanged;
    minutes = 60 * typed.hours + typed.minutes;
    // `minutes` is already set here, but `remembered` is not, so the same total counts as new the
    // next time a box is left. The surface test also guards the division below.
    if (minutes > MaxTypedMinutes || surface == 0)
        return TimeBoxOutcome::Unchanged;
    remembered = typed;
    showTime(t[PerHaHours], t[PerHaMinutes], basic::roundHalfEven(minutes / surface));
    return TimeBoxOutcome::Shared;
}

} // namespace records
