#include "storage/Windows1252.h"

#include <QList>

#include <algorithm>
#include <array>

namespace storage {

namespace {

// The characters of bytes 0x80 to 0x9F; the unassigned bytes keep their code.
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

std::optional<unsigned char> windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = windows1252Char(static_cast<unsigned char>(byte));
    return text;
}

namespace {

// Encodes the text, composed first where it may be decomposed; `missing`
// stands for a character without a byte, or none to give up on it.
std::optional<QByteArray> encoded(QStringView text, std::optional<char> missing)
{
    // Text pasted in decomposed form ("e" and a combining accent) is composed
    // first so that it keeps its accented letter.
    const bool mayCompose = std::any_of(text.begin(), text.end(),
                                        [](QChar c) { return c.unicode() >= 0x300; });
    const QString composed = mayCompose ? text.toString().normalized(QString::NormalizationForm_C)
                                        : QString();
    const QStringView source = mayCompose ? QStringView(composed) : text;
    QByteArray bytes(source.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : source) {
        const std::optional<unsigned char> byte = windows1252Byte(c.unicode());
        if (!byte && !missing)
            return std::nullopt;
        *out++ = byte ? static_cast<char>(*byte) : *missing;
    }
    return bytes;
}

} // namespace

QByteArray toWindows1252(QStringView text)
{
    return *encoded(text, '?');
}

std::optional<QByteArray> exactWindows1252(QStringView text)
{
    return encoded(text, std::nullopt);
}

std::optional<QString> firstUnencodableCharacter(QStringView text)
{
    const QList<uint> characters = text.toString().normalized(QString::NormalizationForm_C).toUcs4();
    const auto found = std::find_if(characters.begin(), characters.end(), [](uint c) {
        return c > 0xFFFF || !windows1252Byte(char16_t(c)).has_value();
    });
    if (found == characters.end())
        return std::nullopt;
    const char32_t character = *found;
    return QString::fromUcs4(&character, 1);
}

} // namespace storage
