#pragma once

#include "storage/Record.h"
#include "storage/RecordScan.h"

#include <QString>

#include <optional>
#include <vector>

namespace storage {

// One record and the slot it goes to.
struct SlotRecord {
    int slot;
    Record record;
};

// A random-access file of fixed-length slots numbered from 1. A slot past the
// end reads as zero bytes; reading never creates the file; writing creates it
// and extends it. In a save, writes are held until it commits, and reads see
// them (SaveUndo). No slot 0 is ever read from or written to the file. Every
// write refuses, writing nothing, a record holding a text its field could
// not hold whole (storage::mayWrite).
class RecordFile {
public:
    RecordFile(QStringView subPath, int slotLength);

    Record read(int slot) const;
    // The bytes of `count` slots from `first` on, as far as the file holds
    // them.
    QByteArray readSlots(int first, int count) const;
    bool write(int slot, const Record &record) const;
    // Writes only the first `length` bytes of the record into the slot: the
    // records shorter than their slots leave the slot's tail as it was, and
    // a file grown by the last of them ends short of a whole slot.
    bool writeHead(int slot, const Record &record, int length) const;
    // Writes every record into its slot with one open file and one pass
    // (records whose slots follow each other go out in one write), then one
    // checked flush. Nothing is written when a slot is below 1 or a record's
    // length is not the slot length. True only when every byte was written.
    bool write(const std::vector<SlotRecord> &records) const;
    // Bytes the file holds, and its slots, a last partial slot included.
    qint64 size() const;
    int slotCount() const;
    int slotLength() const { return m_slotLength; }

private:
    QString m_path;
    int m_slotLength;
};

// Writes the file anew with `records` in slots 1, 2 ..., so that it ends
// with the last of them (no records: an empty file). The new file replaces
// the old one only once written whole.
bool rewriteRecordFile(QStringView subPath, int slotLength, const std::vector<Record> &records);
// The bytes of such a file; none when a record may not be written.
std::optional<QByteArray> recordFileBytes(int slotLength, const std::vector<Record> &records);

// Reads the slots of a file one after the other, from slot 1 to the end, in
// the blocks of a RecordScan, each slot copied into one record buffer:
//     for (RecordReader reader(path, length); reader.next();) use(reader.record());
class RecordReader {
public:
    RecordReader(QStringView subPath, int slotLength);

    bool next();
    // Reads the given slot instead, zero bytes past the end of the file; the
    // next slot follows it.
    const Record &read(int slot);
    const Record &record() const { return m_record; }
    int slot() const { return m_scan.slot(); }

private:
    void copySlot();

    RecordScan m_scan;
    Record m_record;
};

} // namespace storage
