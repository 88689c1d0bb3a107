/*
 * Converts between code page 1252 bytes and UTF-16 units through one 32-entry table for 0x80 to
 * 0x9F; elsewhere a byte and its character share the same number. Decoding indexes the table and
 * encoding searches it.
 */
#include "platform/RtfCodePage.h"

#include <array>

namespace platform {

namespace {

// Bytes 0x80 to 0x9F, where code page 1252 departs from Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t windows1252Char(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? HighControlRange[byte - 0x80] : char16_t(byte);
}

std::optional<unsigned char> windows1252Byte(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    // The position found gives the byte back: 0x20AC at index 0 yields 0x80, 0x2122 at index 25
    // yields 0x99.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

QString fromWindows1252Bytes(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += QChar(windows1252Char(static_cast<unsigned char>(byte)));
    return text;
}

} // namespace platform
