#include "storage/RecordFile.h"

#include "storage/DataPath.h"

#include <QFileInfo>
#include <QSaveFile>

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
    if (slot < 1 || record.length() != m_slotLength)
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.seek(qint64(slot - 1) * m_slotLength)
           && file.write(record.bytes()) == m_slotLength && file.flush();
}

bool RecordFile::writeRun(int firstSlot, const std::vector<Record> &records) const
{
    QByteArray bytes;
    for (const Record &record : records) {
        if (record.length() != m_slotLength)
            return false;
        bytes += record.bytes();
    }
    QFile file(m_path);
    if (firstSlot < 1 || !file.open(QIODevice::ReadWrite))
        return false;
    return file.seek(qint64(firstSlot - 1) * m_slotLength)
           && file.write(bytes) == bytes.size() && file.flush();
}

int RecordFile::slotCount() const
{
    const qint64 size = QFileInfo(m_path).size();
    return static_cast<int>((size + m_slotLength - 1) / m_slotLength);
}

bool rewriteRecordFile(QStringView subPath, int slotLength, const std::vector<Record> &records)
{
    QByteArray bytes;
    for (const Record &record : records) {
        if (record.length() != slotLength)
            return false;
        bytes += record.bytes();
    }
    QSaveFile file(dataPath(subPath));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

RecordReader::RecordReader(QStringView subPath, int slotLength)
    : m_file(dataPath(subPath)), m_record(slotLength)
{
    if (m_file.exists())
        m_file.open(QIODevice::ReadOnly);
}

bool RecordReader::next()
{
    if (!m_file.isOpen())
        return false;
    char *buffer = m_record.m_bytes.data();
    const qint64 length = m_record.m_bytes.size();
    const qint64 got = m_file.read(buffer, length);
    if (got <= 0)
        return false;
    std::memset(buffer + got, 0, static_cast<std::size_t>(length - got));
    ++m_slot;
    return true;
}

} // namespace storage
