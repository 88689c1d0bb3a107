#include "app/DateEntry.h"

#include <QDate>

namespace app {

namespace {

constexpr QChar Prompt = u'_';

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number of the `count` digits at `position`.
int digitsAt(QStringView text, int position, int count)
{
    int value = 0;
    for (int i = position; i < position + count; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return value;
}

} // namespace

DateEntry checkDateText(QStringView text)
{
    if (text == EmptyDateText)
        return DateEntry::Empty;
    if (text.size() != EmptyDateText.size() || text[2] != u'/' || text[5] != u'/')
        return DateEntry::Invalid;
    bool toType = false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (text[i] == Prompt)
            toType = true;
        else if (!isDigit(text[i]))
            return DateEntry::Invalid;
    }
    if (toType)
        return DateEntry::Partial;
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (year < 1900)
        return DateEntry::Invalid;
    return QDate(year, month, day).isValid() ? DateEntry::Valid : DateEntry::Invalid;
}

} // namespace app
