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
// end, as RecordFile reads it.
class RecordScan {
public:
    RecordScan(QStringView subPath, int slotLength);

    bool next();
    int slot() const { return m_slot; }
    // The slot's fields, read in place as Record reads them.
    QString get(TextField field) const;
    qint16 get(Int16Field field) const;
    // A copy of the slot.
    Record record() const;
    // The slot's bytes, valid until the next slot is read.
    QByteArrayView bytes() const;

private:
    QFile m_file;
    int m_slotLength;
    QByteArray m_block;
    qsizetype m_held = 0; // bytes of the block read, a last partial slot padded
    qsizetype m_at = -1;  // where the slot starts in the block
    int m_slot = 0;
};

} // namespace storage
