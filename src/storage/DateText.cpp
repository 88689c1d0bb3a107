/*
 * Converts between dates and day-first text of fixed width, whose character positions the sort key
 * relies on.
 */
#include "storage/DateText.h"

#include "basic/FormatPicture.h"

namespace storage {

QString dateText(QDate date)
{
    return basic::formatNumber(date.day(), u"00") + u'/' + basic::formatNumber(date.month(), u"00")
           + u'/' + basic::formatNumber(date.year(), u"0000");
}

QDate dateFromText(QStringView text)
{
    return QDate::fromString(text.toString(), QStringLiteral("dd/MM/yyyy"));
}

QString chronologicalKey(QStringView date)
{
    // Cut by position, unchecked: "05/03/2024" gives "20240305", and an empty text an empty key.
    QString key = date.mid(6, 4).toString();
    key += date.mid(3, 2);
    key += date.mid(0, 2);
    return key;
}

} // namespace storage
