#pragma once

#include <QStringView>

namespace fertplans {

// A plan 1 or plan 2 save whose writing failed.
inline constexpr QStringView PlanWriteFailedText = u"Le plan n'a pas pu être enregistré.";

// A plan 1 would name its manure by a text that finds another one first:
// the two labels. A plan keeps the first 40 characters of a label.
inline constexpr QStringView ManuresKeptAlikeText =
    u"Les amendements organiques \"%1\" et \"%2\" commencent par les mêmes 40 caractères, les seuls que le "
    u"plan garde : il ne retrouverait pas celui qui est choisi, enregistrement impossible";

} // namespace fertplans
