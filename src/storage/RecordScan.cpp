#include "storage/RecordScan.h"

#include "storage/DataPath.h"
#include "storage/SaveUndo.h"

#include <algorithm>
#include <cstring>

namespace storage {

namespace {

// Bytes read at once.
constexpr qsizetype BlockBytes = 64 * 1024;
// Bytes read at a slot gone to by number, from it on: a walk by numbers mostly
// goes forward to a slot near the last, and one going back reads no more than
// a buffered file would.
constexpr qsizetype JumpBytes = 16 * 1024;

} // namespace

RecordScan::RecordScan(QStringView subPath, int slotLength)
    : m_file(dataPath(subPath)), m_slotLength(std::max(slotLength, 1))
{
    if (m_file.exists())
        m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool RecordScan::next()
{
    m_at += m_slotLength;
    if (m_at < 0 || m_at >= m_held) {
        allocateBlock();
        if (!fill(m_block.size())) {
            // Still on the last slot, for a slot gone to from here.
            m_at -= m_slotLength;
            return false;
        }
    }
    ++m_slot;
    return true;
}

bool RecordScan::read(int slot)
{
    const qsizetype at = m_at + qsizetype(slot - m_slot) * m_slotLength;
    m_slot = slot;
    if (m_at >= 0 && at >= 0 && at < m_held) {
        m_at = at;
        return true;
    }
    // Below slot 1, the next slot is slot 1.
    allocateBlock();
    const qsizetype jump = std::max<qsizetype>(1, JumpBytes / m_slotLength) * m_slotLength;
    m_next = qint64(std::max(slot, 1) - 1) * m_slotLength;
    const bool found = slot >= 1 && fill(std::min(jump, m_block.size()));
    if (!found) {
        // The block then holds no slot of the file, only the zero slot read.
        std::memset(m_block.data(), 0, std::size_t(m_slotLength));
        m_held = 0;
        m_at = 0;
    }
    return found;
}

void RecordScan::allocateBlock()
{
    if (m_block.isEmpty())
        m_block = QByteArray(std::max<qsizetype>(1, BlockBytes / m_slotLength) * m_slotLength, '\0');
}

bool RecordScan::fill(qsizetype bytes)
{
    qint64 got = 0;
    if (m_file.isOpen() && m_file.seek(m_next))
        got = std::max<qint64>(0, m_file.read(m_block.data(), bytes));
    // A save's held writes, the slots it appends included.
    got = readHeld(m_file.fileName(), m_next, m_block.data(), got, bytes);
    if (got <= 0)
        return false;
    m_next += got;
    m_held = (got + m_slotLength - 1) / m_slotLength * m_slotLength;
    std::memset(m_block.data() + got, 0, std::size_t(m_held - got));
    m_at = 0;
    return true;
}

QString RecordScan::get(TextField field) const
{
    return fieldText(bytes(), field);
}

qint16 RecordScan::get(Int16Field field) const
{
    return fieldNumber(bytes(), field);
}

Record RecordScan::record() const
{
    return Record::fromBytes(bytes().toByteArray());
}

} // namespace storage
