#pragma once

#include <QList>
#include <QStringView>

namespace storage {

// A counter file holds one whole number: the count of slots in use in its
// companion record file. Missing, empty or unreadable, it counts 0.
qint32 readCount(QStringView subPath);
bool writeCount(QStringView subPath, qint32 count);

// The one counter file that holds several numbers on its line; each missing
// or unreadable number counts 0.
QList<qint32> readCounts(QStringView subPath, int numbers);
bool writeCounts(QStringView subPath, const QList<qint32> &counts);

} // namespace storage
