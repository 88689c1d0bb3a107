#pragma once

#include <QString>

#include <array>
#include <optional>

namespace records {

// The last total time a record screen computed or accepted.
struct TotalTime {
    double hours = 0;
    double minutes = 0;
    bool operator==(const TotalTime &) const = default;
};

// The largest total of minutes a typed total time may hold.
inline constexpr int MaxTypedMinutes = 32767;

// The time boxes TextNbEnrTps(0) to (3): per hectare hours and minutes, then
// total hours and minutes.
using TimeBoxes = std::array<QString, 4>;

// The total a pair of total time boxes shows, by their numbers.
TotalTime totalShown(const QString &hours, const QString &minutes);

// The four time boxes as a record stores them: whole numbers rounded half to
// even; nullopt when one does not fit 16 bits.
std::optional<std::array<qint16, 4>> timeIntegers(const TimeBoxes &times);

// The total working time of a time per hectare on a surface, in whole
// minutes rounded half to even.
double totalMinutesOn(double hoursPerHa, double minutesPerHa, double surface);

// Whole minutes shown as hours "0" and minutes "00" in a pair of time boxes.
void showTime(QString &hours, QString &minutes, double wholeMinutes);

// A new surface: the time per hectare on it shown in the total boxes, which
// become the remembered total.
void totalTimeOn(TimeBoxes &times, TotalTime &remembered, double surface);

enum class TimeBoxOutcome {
    Refused,   // total minutes above 59: the box is emptied and takes the focus back
    Unchanged, // nothing else to compute
    Shared,    // a new total, shared out per hectare
};

// Leaving time box k: the total boxes take their pictures; a total that
// differs from `remembered`, once its minutes are left, becomes the
// remembered one and is shared out on `surface` into the per-hectare boxes,
// its minutes given in `minutes`. A total of more than MaxTypedMinutes or a
// surface of 0 shares nothing.
TimeBoxOutcome leaveTimeBox(TimeBoxes &times, TotalTime &remembered, int k, double surface,
                            double &minutes);

} // namespace records
