#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace storage {

// How a text field takes a text longer than itself. Most fields take none:
// the save is refused, naming the value. Where the file's own rule keeps the
// beginning of a longer text (a crop group's two letters, a list item wider
// than the record's field, a copy of another record's longer text), the
// layout says so where it declares the field, and every writer follows it.
enum class Cut : unsigned char {
    None,
    Text,     // its first `width` characters are kept
    Decimals, // a number text: decimals fall off; a whole part too long is refused
};

// Field descriptors: a record layout declares each field once, by its byte
// offset in the slot, and every read, write and test goes through them.
struct TextField {
    int offset;
    int width;
    Cut cut = Cut::None;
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

// A text and the field it goes to.
struct FieldText {
    QString text;
    TextField field;
};

// N text fields of one width following each other from `offset`.
template <int N>
constexpr std::array<TextField, N> textFieldRun(int offset, int width, Cut cut = Cut::None)
{
    std::array<TextField, N> fields{};
    for (int i = 0; i < N; ++i)
        fields[i] = TextField{offset + i * width, width, cut};
    return fields;
}

// N 16-bit integers following each other from `offset`.
template <int N>
constexpr std::array<Int16Field, N> int16FieldRun(int offset)
{
    std::array<Int16Field, N> fields{};
    for (int i = 0; i < N; ++i)
        fields[i] = Int16Field{offset + i * 2};
    return fields;
}

// A field read from a slot's bytes, wherever they stand (a record, a block
// being scanned, bytes kept by a report): the whole text, untrimmed.
QString fieldText(QByteArrayView slot, TextField field);
qint16 fieldNumber(QByteArrayView slot, Int16Field field);

// The bytes of one slot. Fields decode from the bytes and encode back over
// them, so bytes no field covers are kept exactly as they were read.
class Record {
public:
    explicit Record(int slotLength = 0);
    static Record fromBytes(QByteArray bytes);

    // The whole field, untrimmed.
    QString get(TextField field) const;
    // The field without its leading and trailing blanks.
    QString trimmed(TextField field) const;
    qint16 get(Int16Field field) const;
    qint32 get(Int32Field field) const;
    float get(SingleField field) const;

    // Text is converted to Windows-1252 and padded with blanks to the field's
    // width; nothing is ever written past the field. A longer text is cut
    // only as the field's own rule says (Cut). A text the field cannot take
    // (longer than it where it cuts nothing, a number whose whole part is too
    // long, a character Windows-1252 lacks) marks the record until that field
    // is set again with a text it takes: the record files refuse to write a
    // marked record (StoredText.h), so that no value reaches a file cut
    // otherwise or with "?" in it.
    void set(TextField field, QStringView value);
    void set(Int16Field field, qint16 value);
    void set(Int32Field field, qint32 value);
    void set(SingleField field, float value);
    // Fills a text field with one byte value (a NUL-filled field is unassigned).
    void fill(TextField field, char byte);

    const QByteArray &bytes() const { return m_bytes; }
    int length() const { return static_cast<int>(m_bytes.size()); }

    // The first text, of those the record's fields now hold, that its field
    // could not hold whole.
    std::optional<FieldText> unfitText() const;

private:
    friend class RecordReader;
    void forgetUnfit(TextField field);
    QByteArray m_bytes;
    // The texts now in fields that could not hold them whole, in the order
    // they were set, one per field.
    std::vector<FieldText> m_unfit;
};

// The text a field holds once `value` is set into it, without the blanks
// that pad it: what the other files that name it must carry too.
QString storedText(TextField field, QStringView value);

// The byte spans of a layout's fields in declaration order, single fields and
// runs of fields alike, for checking a layout.
class FieldSpans {
public:
    template <typename... Fields>
    FieldSpans(const Fields &...fields)
    {
        (add(fields), ...);
    }

    // True when the fields follow each other without gap or overlap from
    // byte 0 to byte `length`.
    bool tile(int length) const;

private:
    struct Span {
        int offset;
        int width;
    };
    void add(TextField f) { m_spans.push_back({f.offset, f.width}); }
    void add(Int16Field f) { m_spans.push_back({f.offset, 2}); }
    void add(Int32Field f) { m_spans.push_back({f.offset, 4}); }
    void add(SingleField f) { m_spans.push_back({f.offset, 4}); }
    // A group of fields that a record repeats (one entry of a table inside
    // the record) gives its fields through forEachField.
    template <typename Group>
        requires requires(const Group &group) { group.forEachField([](auto) {}); }
    void add(const Group &group)
    {
        group.forEachField([this](auto field) { add(field); });
    }
    template <typename Field, std::size_t N>
    void add(const std::array<Field, N> &fields)
    {
        for (const Field &f : fields)
            add(f);
    }
    std::vector<Span> m_spans;
};

} // namespace storage
