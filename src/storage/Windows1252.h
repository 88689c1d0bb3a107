#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace storage {

// Stored text is single-byte Windows-1252. Every byte decodes to one
// character (the five unassigned bytes to the control character of the same
// code) so that any file survives a read and a write; NUL bytes included.
QString fromWindows1252(QByteArrayView bytes);

// A character with no Windows-1252 byte is written as "?".
QByteArray toWindows1252(QStringView text);
// The bytes of a text each character of which has one (once composed); none
// otherwise, for the writers that refuse rather than write "?".
std::optional<QByteArray> exactWindows1252(QStringView text);
// The first character of a text (once composed) that Windows-1252 lacks, a
// character beyond the first 65536 whole; none when every one has a byte.
std::optional<QString> firstUnencodableCharacter(QStringView text);

// One byte and one character, for code that converts character by character.
char16_t windows1252Char(unsigned char byte);
std::optional<unsigned char> windows1252Byte(char16_t character);

} // namespace storage
