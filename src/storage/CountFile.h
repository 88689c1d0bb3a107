#pragma once

#include "storage/TextValueFile.h"

#include <QList>
#include <QStringView>

namespace storage {

// A counter file holds one whole number: the count of slots in use in its
// companion record file. Missing, empty or unreadable, it counts 0; longer
// than any count, it is refused as damaged and counts 0 (no save then writes
// it, so no record is written over on its word).
qint32 readCount(QStringView subPath);
bool writeCount(QStringView subPath, qint32 count);

// The highest slot in use in a record file counted by `counter`: the count,
// or the file's last slot when the file holds more (a counter lost or left
// behind), so that a new record written after it overwrites none.
qint32 highestSlotInUse(QStringView counter, QStringView recordFile, int slotLength);

// The slots of a record file its counter counts, never past the file's end:
// a counter read wrong, or lost, never sends a reader over slots that are
// not there.
qint32 countedSlots(QStringView counter, QStringView recordFile, int slotLength);

// The one counter file that holds several numbers on its line; each missing
// or unreadable number counts 0.
QList<qint32> readCounts(QStringView subPath, int numbers);
bool writeCounts(QStringView subPath, const QList<qint32> &counts);
// The one line of a counter file holding the counts.
TextValueLine countLine(const QList<qint32> &counts);

} // namespace storage
