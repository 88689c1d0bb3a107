#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace platform {

// The order of sorted list and combo boxes, as Windows sorts them: letters
// compare without regard to case or accents ("école" before "Engrais");
// texts equal that way compare with their accents, unaccented first; texts
// that differ only in case are equal. Negative, zero or positive.
int windowsCollate(QStringView a, QStringView b);

// Where a sorted list puts a new text among `count` sorted items: after the
// items that collate before it or equal to it.
int sortedPosition(int count, const std::function<QString(int)> &textAt, QStringView text);

} // namespace platform
