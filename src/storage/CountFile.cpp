/*
 * Reads and writes small files of whole numbers, and weighs a counter against the slots its record
 * file really holds. The single-count calls go through the list ones, so they share one size bound
 * and one line form.
 */
#include "storage/CountFile.h"

#include "storage/RecordFile.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace storage {

qint32 readCount(QStringView subPath)
{
    return readCounts(subPath, 1).constFirst();
}

bool writeCount(QStringView subPath, qint32 count)
{
    return writeCounts(subPath, {count});
}

QList<qint32> readCounts(QStringView subPath, int numbers)
{
    QList<qint32> counts(numbers, 0);
    TextValueReader reader(subPath, CountFileBound);
    // The first failed read ends the loop; that number and those after it keep their 0.
    for (qint32 &count : counts)
        if (!reader.read(count))
            break;
    return counts;
}

bool writeCounts(QStringView subPath, const QList<qint32> &counts)
{
    return writeTextValueFile(subPath, {countLine(counts)});
}

TextValueLine countLine(const QList<qint32> &counts)
{
    TextValueLine line;
    for (const qint32 count : counts)
        line.append(TextValue(count));
    return line;
}

qint32 countedSlots(QStringView counter, QStringView recordFile, int slotLength)
{
    // With 10 slots in the file, a count of 12 gives 10 and a count of -1 gives 0.
    return std::clamp<qint32>(readCount(counter), 0, RecordFile(recordFile, slotLength).slotCount());
}

qint32 highestSlotInUse(QStringView counter, QStringView recordFile, int slotLength)
{
    return std::max<qint32>(readCount(counter), RecordFile(recordFile, slotLength).slotCount());
}

} // namespace storage
