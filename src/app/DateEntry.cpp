/*
 * Classifies the text of a date box from fixed character positions, without looking at the
 * separators.
 */
#include "app/DateEntry.h"

namespace app {

namespace {

// The number the field's first digits make, up to its first other character.
int leadingNumber(QStringView field)
{
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int longestDay(int month)
{
    switch (month) {
    case 2: return 29;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

} // namespace

DateEntry checkDateText(QStringView text)
{
    if (text == EmptyDateText)
        return DateEntry::Empty;
    const int day = leadingNumber(text.mid(0, 2));
    const int month = leadingNumber(text.mid(3, 2));
    const int year = leadingNumber(text.right(4));
    // 31/04/2024 fails because longestDay(4) is 30, while 29/02/2023 passes, as the year plays no
    // part in the day limit. A field with no leading digit reads 0 and fails too.
    if (month < 1 || month > 12 || day < 1 || day > longestDay(month) || year < 1900)
        return DateEntry::Invalid;
    return DateEntry::Valid;
}

} // namespace app
