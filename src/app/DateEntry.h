#pragma once

#include <QStringView>

namespace app {

// The text of an empty date box.
inline constexpr QStringView EmptyDateText = u"__/__/____";
// What a save says of a date it cannot take, the screen's save naming it.
inline constexpr QStringView MissingDateText = u"La date doit être renseignée";

enum class DateEntry { Empty, Valid, Invalid };

// The one rule on a date box's text, on leaving the box as in every save: an
// untouched box is empty. Otherwise the day (characters 1 and 2), the month
// (4 and 5) and the year (the last four) each read as the digits they begin
// with, up to the first other character, 0 when they begin with none: so
// "1_" reads 1 and a year typed "2___" reads 2. The date is valid when the
// day lies from 1 to 31, the month from 1 to 12, the day is at most 29 in
// February (any year) and at most 30 in April, June, September and
// November, and the year is 1900 or later; it is then kept as typed.
DateEntry checkDateText(QStringView text);

} // namespace app
