#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace storage {

// Dates are held as the text "dd/mm/yyyy"; an empty date is blank in records.
QString dateText(QDate date);

// The date of a "dd/mm/yyyy" text; invalid when the text is no real date.
QDate dateFromText(QStringView text);

// The key yyyymmdd that orders date texts in time.
QString chronologicalKey(QStringView date);

} // namespace storage
