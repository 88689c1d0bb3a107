#pragma once

#include <QString>

namespace reports {

// Whole minutes as "h h mmmn" (125 gives "2 h 05mn").
QString durationText(qint64 minutes);

// A journal cell's time: hours and minutes as stored, "" for "0 h 00mn".
QString journalTimeText(int hours, int minutes);

// The minutes a journal time cell stands for: 60 times its leading number
// plus the number of its last four characters; "" gives 0.
qint64 minutesOfTimeText(const QString &text);

// "" for the duration of no time, the duration text otherwise.
QString durationOrEmpty(qint64 minutes);

} // namespace reports
