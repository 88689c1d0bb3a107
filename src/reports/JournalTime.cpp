/*
 * Converts between minute counts and the "h h mmmn" texts of the journal.
 */
#include "reports/JournalTime.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"

#include <cmath>

namespace reports {

namespace {

QString timeText(double hours, double minutes)
{
    return basic::formatNumber(hours, u"0") + u" h "_qs + basic::formatNumber(minutes, u"00") + u"mn"_qs;
}

} // namespace

QString durationText(qint64 minutes)
{
    // The hours are floored so that the rest shows only as minutes: 119 gives "1 h 59mn".
    return timeText(std::floor(double(minutes) / 60), double(minutes % 60));
}

QString journalTimeText(int hours, int minutes)
{
    return hours == 0 && minutes == 0 ? QString() : timeText(hours, minutes);
}

qint64 minutesOfTimeText(const QString &text)
{
    // "2 h 05mn" gives 60 * 2, plus 5 from "05mn".
    return qint64(60 * basic::parseNumber(text) + basic::parseNumber(QStringView(text).right(4)));
}

QString durationOrEmpty(qint64 minutes)
{
    return minutes == 0 ? QString() : durationText(minutes);
}

} // namespace reports
