#pragma once

// Failures show texts as texts, not as lists of code units: a QString, a
// QStringView or a QChar, and anything that holds them (a QStringList, an
// optional text, a map of texts), and a QByteArray as its bytes, printable
// ones as they read. Found by argument-dependent lookup, so every file of
// the tests must see it before its first comparison: the tests' precompiled
// headers carry it into each (cmake/FastBuild.cmake), or the printers of one
// file and another would differ.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdio>
#include <ostream>

namespace textprinting {

// A character as a C++ literal would write it: the quote and the backslash
// escaped, a control character by its code.
inline void printUnit(char32_t unit, char quote, std::ostream *out)
{
    switch (unit) {
    case U'\r':
        *out << "\\r";
        return;
    case U'\n':
        *out << "\\n";
        return;
    case U'\t':
        *out << "\\t";
        return;
    case U'\\':
        *out << "\\\\";
        return;
    default:
        break;
    }
    if (unit == char32_t(quote)) {
        *out << '\\' << quote;
    } else if (unit < 0x20 || unit == 0x7F) {
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", unsigned(unit));
        *out << code;
    } else {
        *out << QString::fromUcs4(&unit, 1).toStdString();
    }
}

} // namespace textprinting

QT_BEGIN_NAMESPACE

inline void PrintTo(QStringView text, std::ostream *out)
{
    *out << '"';
    for (const char32_t unit : text.toUcs4())
        textprinting::printUnit(unit, '"', out);
    *out << '"';
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    PrintTo(QStringView(text), out);
}

// The character and its code point, which tells apart characters that look
// alike ("'" and "’").
inline void PrintTo(QChar character, std::ostream *out)
{
    *out << '\'';
    textprinting::printUnit(character.unicode(), '\'', out);
    char code[12];
    std::snprintf(code, sizeof code, "' (U+%04X)", unsigned(character.unicode()));
    *out << code;
}

// Bytes, as stored: printable ASCII as it reads, every other byte by its code.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"';
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 0x80) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(code));
            *out << escaped;
        } else {
            textprinting::printUnit(code, '"', out);
        }
    }
    *out << '"';
}

QT_END_NAMESPACE
