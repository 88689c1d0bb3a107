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

// A text with its accent-free form worked out once, for sorting many texts
// in the same order without working it out at every comparison.
struct CollationKey {
    QString base; // the text without its accents
    QString text;
};
CollationKey collationKey(QStringView text);
int windowsCollate(const CollationKey &a, const CollationKey &b);

// Where a sorted list puts a new text among `count` sorted items: after the
// items that collate before it or equal to it.
int sortedPosition(int count, const std::function<QString(int)> &textAt, QStringView text);

} // namespace platform
