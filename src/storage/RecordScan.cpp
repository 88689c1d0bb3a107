#include "storage/RecordScan.h"

#include "storage/DataPath.h"
#include "storage/Windows1252.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace storage {

namespace {

// Bytes read at once: whole slots, below what the allocator maps afresh for
// every scan.
constexpr qsizetype BlockBytes = 64 * 1024;

} // namespace

RecordScan::RecordScan(QStringView subPath, int slotLength)
    : m_file(dataPath(subPath)), m_slotLength(std::max(slotLength, 1))
{
    if (m_file.exists() && m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        m_block = QByteArray(std::max<qsizetype>(1, BlockBytes / m_slotLength) * m_slotLength, '\0');
}

bool RecordScan::next()
{
    if (!m_file.isOpen())
        return false;
    m_at += m_slotLength;
    if (m_at < 0 || m_at >= m_held) {
        const qint64 got = m_file.read(m_block.data(), m_block.size());
        if (got <= 0)
            return false;
        m_held = (got + m_slotLength - 1) / m_slotLength * m_slotLength;
        std::memset(m_block.data() + got, 0, std::size_t(m_held - got));
        m_at = 0;
    }
    ++m_slot;
    return true;
}

QString RecordScan::get(TextField field) const
{
    return fromWindows1252(QByteArrayView(m_block).sliced(m_at + field.offset, field.width));
}

qint16 RecordScan::get(Int16Field field) const
{
    return qFromLittleEndian<qint16>(m_block.constData() + m_at + field.offset);
}

QByteArrayView RecordScan::bytes() const
{
    return QByteArrayView(m_block).sliced(m_at, m_slotLength);
}

Record RecordScan::record() const
{
    return Record::fromBytes(bytes().toByteArray());
}

} // namespace storage
