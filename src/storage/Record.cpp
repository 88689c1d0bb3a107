/*
 * Reads and writes typed fields at fixed offsets in a record's slot: text as Windows-1252 padded
 * with blanks, numbers as little-endian. Getters decode the slot's bytes anew at each call, and
 * setters overwrite just their field's bytes, so a field must lie wholly within the slot. A text
 * that does not fit is still written, cut or converted, but is also noted in a list until its
 * field is set again or filled.
 */
#include "storage/Record.h"

#include "storage/StoredText.h"
#include "storage/Windows1252.h"

#include <QtEndian>

#include <cstring>

namespace storage {

// A new slot holds NUL bytes, not blanks, and trimmed() does not strip those.
Record::Record(int slotLength) : m_bytes(slotLength, '\0') {}

Record Record::fromBytes(QByteArray bytes)
{
    Record record;
    record.m_bytes = std::move(bytes);
    return record;
}

QString fieldText(QByteArrayView slot, TextField field)
{
    return fromWindows1252(slot.sliced(field.offset, field.width));
}

qint16 fieldNumber(QByteArrayView slot, Int16Field field)
{
    return qFromLittleEndian<qint16>(slot.constData() + field.offset);
}

QString Record::get(TextField field) const
{
    return fieldText(m_bytes, field);
}

QString Record::trimmed(TextField field) const
{
    // A blank is one byte and one character: trimmed before decoding, the
    // text is made once.
    QByteArrayView bytes = QByteArrayView(m_bytes).sliced(field.offset, field.width);
    // A field of blanks alone is emptied here, and the next loop then has nothing to do.
    while (!bytes.isEmpty() && bytes.back() == ' ')
        bytes.chop(1);
    while (!bytes.isEmpty() && bytes.front() == ' ')
        bytes = bytes.sliced(1);
    return fromWindows1252(bytes);
}

qint16 Record::get(Int16Field field) const
{
    return fieldNumber(m_bytes, field);
}

qint32 Record::get(Int32Field field) const
{
    return qFromLittleEndian<qint32>(m_bytes.constData() + field.offset);
}

float Record::get(SingleField field) const
{
    // The byte order is settled on an integer; memcpy then carries the bits over unchanged.
    const quint32 bits = qFromLittleEndian<quint32>(m_bytes.constData() + field.offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Record::set(TextField field, QStringView value)
{
    const std::optional<QByteArray> taken = fieldBytes(value, field);
    // Dropped before any new note, so a field has at most one, placed by its latest set.
    forgetUnfit(field);
    if (!taken)
        m_unfit.push_back(FieldText{value.toString(), field});
    // The cut to the width keeps the padding count below from going negative: "AB" in a width of 4
    // gets two blanks.
    const QByteArray encoded = (taken ? *taken : toWindows1252(value)).left(field.width);
    char *target = m_bytes.data() + field.offset;
    std::memcpy(target, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    std::memset(target + encoded.size(), ' ', static_cast<std::size_t>(field.width - encoded.size()));
}

void Record::forgetUnfit(TextField field)
{
    // The offset alone identifies a field, whatever its width or cut.
    std::erase_if(m_unfit, [field](const FieldText &unfit) { return unfit.field.offset == field.offset; });
}

std::optional<FieldText> Record::unfitText() const
{
    if (m_unfit.empty())
        return std::nullopt;
    return m_unfit.front();
}

void Record::set(Int16Field field, qint16 value)
{
    qToLittleEndian(value, m_bytes.data() + field.offset);
}

void Record::set(Int32Field field, qint32 value)
{
    qToLittleEndian(value, m_bytes.data() + field.offset);
}

void Record::set(SingleField field, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, m_bytes.data() + field.offset);
}

void Record::fill(TextField field, char byte)
{
    forgetUnfit(field);
    std::memset(m_bytes.data() + field.offset, byte, static_cast<std::size_t>(field.width));
}

QString storedText(TextField field, QStringView value)
{
    return fromWindows1252(toWindows1252(value).left(field.width));
}

bool FieldSpans::tile(int length) const
{
    // Spans of 2 bytes at 0 and 4 at 2 bring this to 6; a second span at 3 would leave a gap, at 1
    // an overlap.
    int next = 0;
    for (const Span &span : m_spans) {
        if (span.offset != next || span.width <= 0)
            return false;
        next += span.width;
    }
    return next == length;
}

} // namespace storage
