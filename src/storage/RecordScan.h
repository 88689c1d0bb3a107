#pragma once

#include "storage/Record.h"

#include <QByteArray>
#include <QFile>
#include <QStringView>

namespace storage {

// Reads the slots of a record file one after the other, from slot 1 to the
// end, for a scan that looks at a field or two of every slot and keeps few of
// them: the file is read in large blocks straight into one buffer, and a
// slot is copied into a record only when the scan keeps it.
//     for (RecordScan scan(path, length); scan.next();)
//         if (scan.get(field) == wanted) use(scan.record());
// The last slot, when the file ends short of it, reads zero bytes past the
// end, as RecordFile reads it; a save's held writes are read as RecordFile
// reads them.
class RecordScan {
public:
    RecordScan(QStringView subPath, int slotLength);

    bool next();
    // Goes to the given slot instead, read with a few slots after it unless
    // the block holds it; the next slot follows it. False, the slot reading
    // zero bytes, below slot 1 or past the end of the file.
    bool read(int slot);
    int slot() const { return m_slot; }
    // The slot's fields, read in place as Record reads them.
    QString get(TextField field) const;
    qint16 get(Int16Field field) const;
    // The slot's bytes, in place until the next read.
    QByteArrayView bytes() const { return QByteArrayView(m_block).sliced(m_at, m_slotLength); }
    // A copy of the slot.
    Record record() const;

private:
    // Whole slots, below what the allocator maps afresh for every scan; not
    // taken until a slot is read.
    void allocateBlock();
    // Reads up to `bytes` from m_next into the block, padding a last partial
    // slot with zero bytes.
    bool fill(qsizetype bytes);

    QFile m_file;
    int m_slotLength;
    QByteArray m_block;
    qsizetype m_held = 0; // bytes of the block read, a last partial slot padded
    qsizetype m_at = -1;  // where the slot starts in the block
    int m_slot = 0;
    qint64 m_next = 0; // where the next block begins in the file
};

} // namespace storage
