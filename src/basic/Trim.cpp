/*
 * Cuts blanks by moving an index inward from each end concerned and copying what remains.
 */
#include "basic/Trim.h"

namespace basic {

QString trimLeadingSpaces(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

QString trimTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString trimSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    // Bounded by the trimmed end: in a text of blanks only, end is already 0 and the result is
    // empty.
    qsizetype start = 0;
    while (start < end && text[start] == u' ')
        ++start;
    return text.mid(start, end - start);
}

} // namespace basic
