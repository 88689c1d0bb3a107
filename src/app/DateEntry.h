#pragma once

#include <QStringView>

namespace app {

// The text of an empty date box.
inline constexpr QStringView EmptyDateText = u"__/__/____";

enum class DateEntry { Empty, Valid, Invalid };

// The check run when a date box is left: an untouched box is empty; a date
// is valid when every digit is typed and it is a real day from 1900 on.
DateEntry checkDateText(QStringView text);

} // namespace app
