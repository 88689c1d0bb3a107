#pragma once

#include <QStringView>

namespace storage {

// A deleted catalogue or register record keeps its slot and has its name
// field written beginning with a mark, which every reader tests.
inline constexpr QStringView DeletionMark = u"@@@@";
inline constexpr QStringView ThirdPartyDeletionMark = u"@@@";

// First four characters "@@@@".
inline bool hasDeletionMark(QStringView field)
{
    return field.startsWith(DeletionMark);
}

// First three characters "@@@": also true of a field marked "@@@@".
inline bool hasThirdPartyDeletionMark(QStringView field)
{
    return field.startsWith(ThirdPartyDeletionMark);
}

} // namespace storage
