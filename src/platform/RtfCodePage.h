#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// RTF documents of the Windows rich-text control carry their accented letters
// as \'hh bytes of code page 1252. Every byte decodes to one character; the
// five unassigned bytes keep their own code.
char16_t windows1252Char(unsigned char byte);

// The code page 1252 byte of a character, none when the code page lacks it.
std::optional<unsigned char> windows1252Byte(char16_t character);

QString fromWindows1252Bytes(QByteArrayView bytes);

} // namespace platform
