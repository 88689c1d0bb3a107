/*
 * Checks toWindows1252 and fromWindows1252 against known bytes and against each other, and what
 * becomes of characters the code page lacks.
 */
#include "storage/Windows1252.h"

#include <gtest/gtest.h>

using namespace storage;

TEST(Windows1252, MapsTheTypographicCharacters)
{
    // Windows-1252 gives 0x81 no character; it is expected as U+0081 both ways, without which the
    // round trip of all 256 bytes would fail.
    const struct {
        char16_t character;
        unsigned char byte;
    } cases[] = {
        {u'’', 0x92}, {u'é', 0xE9}, {u'€', 0x80}, {u'œ', 0x9C}, {u'Œ', 0x8C}, {u'«', 0xAB},
        {u'…', 0x85}, {u'Ÿ', 0x9F}, {u'ç', 0xE7}, {u'A', 0x41}, {0x00, 0x00}, {0x81, 0x81},
    };
    for (const auto &c : cases) {
        const QString text(1, QChar(c.character));
        EXPECT_EQ(toWindows1252(text), QByteArray(1, char(c.byte))) << int(c.character);
        EXPECT_EQ(fromWindows1252(QByteArray(1, char(c.byte))), text) << int(c.byte);
    }
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(Windows1252, UnknownCharactersBecomeQuestionMarks)
{
    // One question mark for each character lacking a byte, so the others keep their places.
    EXPECT_EQ(toWindows1252(QStringLiteral("a\u4E2Db\u0394")), QByteArray("a?b?"));
    // A decomposed accent is composed first.
    EXPECT_EQ(toWindows1252(QStringLiteral("e\u0301t\u00E9")), QByteArray("\xE9t\xE9"));
}
