#pragma once

#include <QStringView>

namespace dedod {

// A plan 1 or plan 2 save whose writing failed.
inline constexpr QStringView PlanWriteFailedText = u"Le plan n'a pas pu être enregistré.";

} // namespace dedod
