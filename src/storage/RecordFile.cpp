/*
 * Turns slot numbers into byte offsets and moves fixed-length records between memory and a file.
 * Writes check their records first, then either hand the bytes to the save under way or write and
 * flush them directly. Reads take what the disk has and lay the save's held bytes over it, so both
 * sides agree during a save. The sequential reader leaves block reading to its scan and copies
 * each slot into one reused record.
 */
#include "storage/RecordFile.h"

#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/StoredText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace storage {

RecordFile::RecordFile(QStringView subPath, int slotLength)
    : m_path(dataPath(subPath)), m_slotLength(slotLength)
{
}

namespace {

// In a save, the bytes are held until it commits.
bool writeSlotBytes(const QString &path, qint64 offset, QByteArrayView bytes)
{
    if (saveUnderWay())
        return holdSlots(path, offset, bytes);
    QFile file(path);
    // The gate comes before the open, because opening creates a missing file. ReadWrite matters
    // too: WriteOnly alone would truncate the file and lose the other slots.
    return !path.isEmpty() && mayChange(path) && file.open(QIODevice::ReadWrite) && file.seek(offset)
           && writeAll(file, bytes) && flushAll(file);
}

} // namespace

Record RecordFile::read(int slot) const
{
    if (slot < 1)
        return Record(m_slotLength);
    return Record::fromBytes(readSlots(slot, 1).leftJustified(m_slotLength, '\0'));
}

QByteArray RecordFile::readSlots(int first, int count) const
{
    // Widened before multiplying, so large files don't overflow an int. With slots of 100 bytes,
    // slot 3 begins at 200.
    const qint64 offset = qint64(first - 1) * m_slotLength;
    const qint64 room = qint64(count) * m_slotLength;
    QByteArray bytes(room, '\0');
    qint64 fromDisk = 0;
    QFile file(m_path);
    if (first >= 1 && file.open(QIODevice::ReadOnly) && file.seek(offset))
        fromDisk = std::max<qint64>(0, file.read(bytes.data(), room));
    // Done even when the file could not be opened: fromDisk is then 0, and slots the save holds
    // can still be read.
    bytes.truncate(first >= 1 ? readHeld(m_path, offset, bytes.data(), fromDisk, room) : 0);
    return bytes;
}

bool RecordFile::write(int slot, const Record &record) const
{
    if (slot < 1 || record.length() != m_slotLength || !mayWrite(record))
        return false;
    return writeSlotBytes(m_path, qint64(slot - 1) * m_slotLength, record.bytes());
}

bool RecordFile::writeHead(int slot, const Record &record, int length) const
{
    if (slot < 1 || length < 0 || length > m_slotLength || record.length() != m_slotLength
        || !mayWrite(record))
        return false;
    return writeSlotBytes(m_path, qint64(slot - 1) * m_slotLength, QByteArrayView(record.bytes()).first(length));
}

bool RecordFile::write(const std::vector<SlotRecord> &records) const
{
    for (const SlotRecord &entry : records)
        if (entry.slot < 1 || entry.record.length() != m_slotLength || !mayWrite(entry.record))
            return false;
    // Records whose slots follow each other go out as one run of bytes.
    struct Run {
        qint64 offset;
        QByteArray bytes;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Slots 4, 5, 9 of 100 bytes give two runs: 200 bytes at 300, then 100 at 800. Unsorted
        // slots only make more runs, and for a repeated slot the later record is written last.
        if (i > 0 && records[i].slot == records[i - 1].slot + 1)
            runs.back().bytes += records[i].record.bytes();
        else
            runs.push_back({qint64(records[i].slot - 1) * m_slotLength, records[i].record.bytes()});
    }
    if (runs.empty())
        return true;
    if (saveUnderWay())
        return std::all_of(runs.begin(), runs.end(),
                           [this](const Run &run) { return holdSlots(m_path, run.offset, run.bytes); });
    QFile file(m_path);
    if (!mayChange(m_path) || !file.open(QIODevice::ReadWrite))
        return false;
    for (const Run &run : runs)
        if (!file.seek(run.offset) || !writeAll(file, run.bytes))
            return false;
    return flushAll(file);
}

qint64 RecordFile::size() const
{
    return heldSize(m_path, QFileInfo(m_path).size());
}

int RecordFile::slotCount() const
{
    // Rounds up: 250 bytes in slots of 100 give (250 + 99) / 100 = 3.
    return static_cast<int>((size() + m_slotLength - 1) / m_slotLength);
}

bool rewriteRecordFile(QStringView subPath, int slotLength, const std::vector<Record> &records)
{
    const std::optional<QByteArray> bytes = recordFileBytes(slotLength, records);
    // A refused record ends this before replaceFile is called, so the old file stays.
    return bytes && replaceFile(dataPath(subPath), *bytes);
}

std::optional<QByteArray> recordFileBytes(int slotLength, const std::vector<Record> &records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * slotLength);
    for (const Record &record : records) {
        if (record.length() != slotLength || !mayWrite(record))
            return std::nullopt;
        bytes += record.bytes();
    }
    return bytes;
}

RecordReader::RecordReader(QStringView subPath, int slotLength) : m_scan(subPath, slotLength), m_record(slotLength)
{
}

bool RecordReader::next()
{
    // At the end the record still holds the last slot copied.
    if (!m_scan.next())
        return false;
    copySlot();
    return true;
}

const Record &RecordReader::read(int slot)
{
    m_scan.read(slot);
    copySlot();
    return m_record;
}

// Overwrites the one buffer, so a reference from record() or read() shows the new slot after each
// move.
void RecordReader::copySlot()
{
    // Into the record's own bytes: no allocation unless a copy shares them.
    std::memcpy(m_record.m_bytes.data(), m_scan.bytes().data(), m_record.m_bytes.size());
}

} // namespace storage
