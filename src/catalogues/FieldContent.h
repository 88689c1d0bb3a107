#pragma once

#include <QStringView>

#include <algorithm>

namespace catalogues {

// What a stored text field holds, for the files that tell an empty one.

// Zero bytes only: a field never written (a slot past the file's end).
inline bool neverWritten(QStringView field)
{
    return std::all_of(field.begin(), field.end(), [](QChar c) { return c.unicode() == 0; });
}

// More than blanks and zero bytes: a stored entry that counts.
inline bool holdsText(QStringView field)
{
    for (QChar c : field)
        if (c != u' ' && c != u'\0')
            return true;
    return false;
}

} // namespace catalogues
