#include "app/DateEntry.h"

#include <QDate>

namespace app {

namespace {

// The number of `count` digits at `position`, or -1 when one is not typed.
int digitsAt(QStringView text, int position, int count)
{
    int value = 0;
    for (int i = position; i < position + count; ++i) {
        if (!text[i].isDigit() || text[i].unicode() > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace

DateEntry checkDateText(QStringView text)
{
    if (text == EmptyDateText)
        return DateEntry::Empty;
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return DateEntry::Invalid;
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 1900)
        return DateEntry::Invalid;
    return QDate(year, month, day).isValid() ? DateEntry::Valid : DateEntry::Invalid;
}

} // namespace app
