#pragma once

#include <QByteArray>
#include <QtEndian>

// Slots built by hand from documented offsets, to compare with what a
// writer wrote. Texts are given as Windows-1252 bytes.
namespace slotbytes {

// The text padded with blanks, or cut, to the field's width.
inline void putText(QByteArray &slot, int offset, int width, const QByteArray &text)
{
    slot.replace(offset, width,
                 text.left(width) + QByteArray(width - qMin(width, int(text.size())), ' '));
}

// A 16-bit little-endian integer.
inline void putInt(QByteArray &slot, int offset, qint16 value)
{
    qToLittleEndian(value, slot.data() + offset);
}

} // namespace slotbytes
