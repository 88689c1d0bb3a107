#include "storage/RecordFile.h"

#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/SaveUndo.h"
#include "storage/StoredText.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace storage {

RecordFile::RecordFile(QStringView subPath, int slotLength)
    : m_path(dataPath(subPath)), m_slotLength(slotLength)
{
}

Record RecordFile::read(int slot) const
{
    Record record(m_slotLength);
    QFile file(m_path);
    if (slot < 1 || !file.open(QIODevice::ReadOnly))
        return record;
    if (file.seek(qint64(slot - 1) * m_slotLength)) {
        const QByteArray bytes = file.read(m_slotLength);
        record = Record::fromBytes(bytes + QByteArray(m_slotLength - bytes.size(), '\0'));
    }
    return record;
}

bool RecordFile::write(int slot, const Record &record) const
{
    if (slot < 1 || record.length() != m_slotLength || !mayWrite(record))
        return false;
    const qint64 offset = qint64(slot - 1) * m_slotLength;
    if (!keepSlotsBeforeWrite(m_path, offset, m_slotLength))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.seek(offset) && writeAll(file, record.bytes()) && flushAll(file);
}

bool RecordFile::writeHead(int slot, const Record &record, int length) const
{
    if (slot < 1 || length < 0 || length > m_slotLength || record.length() != m_slotLength
        || !mayWrite(record))
        return false;
    const qint64 offset = qint64(slot - 1) * m_slotLength;
    if (!keepSlotsBeforeWrite(m_path, offset, length))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.seek(offset) && writeAll(file, QByteArrayView(record.bytes()).first(length))
           && flushAll(file);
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
        if (i > 0 && records[i].slot == records[i - 1].slot + 1)
            runs.back().bytes += records[i].record.bytes();
        else
            runs.push_back({qint64(records[i].slot - 1) * m_slotLength, records[i].record.bytes()});
    }
    if (runs.empty())
        return true;
    for (const Run &run : runs)
        if (!keepSlotsBeforeWrite(m_path, run.offset, run.bytes.size()))
            return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    for (const Run &run : runs)
        if (!file.seek(run.offset) || !writeAll(file, run.bytes))
            return false;
    return flushAll(file);
}

int RecordFile::slotCount() const
{
    const qint64 size = QFileInfo(m_path).size();
    return static_cast<int>((size + m_slotLength - 1) / m_slotLength);
}

bool rewriteRecordFile(QStringView subPath, int slotLength, const std::vector<Record> &records)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * slotLength);
    for (const Record &record : records) {
        if (record.length() != slotLength || !mayWrite(record))
            return false;
        bytes += record.bytes();
    }
    return replaceFile(dataPath(subPath), bytes);
}

RecordReader::RecordReader(QStringView subPath, int slotLength) : m_scan(subPath, slotLength), m_record(slotLength)
{
}

bool RecordReader::next()
{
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

void RecordReader::copySlot()
{
    // Into the record's own bytes: no allocation unless a copy shares them.
    std::memcpy(m_record.m_bytes.data(), m_scan.bytes().data(), m_record.m_bytes.size());
}

} // namespace storage
