#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <initializer_list>

namespace storage {

// Field descriptors: a record layout declares each field once, by its byte
// offset in the slot, and every read, write and test goes through them.
struct TextField {
    int offset;
    int width;
};
struct Int16Field {
    int offset;
};
struct Int32Field {
    int offset;
};
struct SingleField {
    int offset;
};

// The bytes of one slot. Fields decode from the bytes and encode back over
// them, so bytes no field covers are kept exactly as they were read.
class Record {
public:
    explicit Record(int slotLength = 0);
    static Record fromBytes(QByteArray bytes);

    // The whole field, untrimmed.
    QString get(TextField field) const;
    qint16 get(Int16Field field) const;
    qint32 get(Int32Field field) const;
    float get(SingleField field) const;

    // Text is padded with blanks or cut to the field's width.
    void set(TextField field, QStringView value);
    void set(Int16Field field, qint16 value);
    void set(Int32Field field, qint32 value);
    void set(SingleField field, float value);
    // Fills a text field with one byte value (a NUL-filled field is unassigned).
    void fill(TextField field, char byte);

    const QByteArray &bytes() const { return m_bytes; }
    int length() const { return static_cast<int>(m_bytes.size()); }

private:
    friend class RecordReader;
    QByteArray m_bytes;
};

// The byte span a field occupies, for checking a layout.
struct FieldSpan {
    int offset;
    int width;
    FieldSpan(TextField f) : offset(f.offset), width(f.width) {}
    FieldSpan(Int16Field f) : offset(f.offset), width(2) {}
    FieldSpan(Int32Field f) : offset(f.offset), width(4) {}
    FieldSpan(SingleField f) : offset(f.offset), width(4) {}
};

// True when the fields, in the order given, follow each other without gap or
// overlap from byte 0 to byte `length`.
bool fieldsTile(std::initializer_list<FieldSpan> fields, int length);

} // namespace storage
