#pragma once

#include <QStringView>

namespace app {

// The text of an empty date box.
inline constexpr QStringView EmptyDateText = u"__/__/____";
// What a save says of a date it cannot take, the screen's save naming it.
inline constexpr QStringView MissingDateText = u"La date doit être renseignée";

// Partial: some digits typed, not all.
enum class DateEntry { Empty, Partial, Valid, Invalid };

// The one rule on a date box's text, on leaving the box as in a save: an
// untouched box is empty; a date is valid when every digit is typed and it
// is a real day from 1900 on; one with digits still to type is partial,
// whatever the digits typed.
DateEntry checkDateText(QStringView text);

} // namespace app
