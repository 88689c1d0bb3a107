/*
 * Checks the bytes writeTextValueFile leaves in a file of comma-separated values, and what
 * TextValueReader makes of such bytes. The tests work in the fixture's program folder, comparing
 * raw bytes after a write or laying down raw bytes and reading them into typed variables. A reader
 * keeps its place between calls, so a second read goes on at the value after the last one taken.
 */
#include "storage/FixtureWrites.h"
#include "storage/TextValueFile.h"

#include "support/ProgramFolderTest.h"

using namespace storage;

class TextValueFileTest : public ProgramFolderTest {
protected:
    // The writers' own checks: each write made at once, as a fixture makes it.
    const storage::FixtureWriteScope fixtureWrites;
};

TEST_F(TextValueFileTest, WritesQuotedTextsBareNumbersAndTokens)
{
    makeFolder(u"Propos");
    ASSERT_TRUE(writeTextValueFile(u"Propos/values.fic",
                                   {{QStringLiteral("Blé, tendre"), 12, 12.5, -3, 0.5, true, false},
                                    {TextValue(), 2.5f, TextValue()}}));
    // 0.5 is written without its leading zero. A value never set leaves its place empty, so the
    // second line starts and ends with a comma.
    EXPECT_EQ(readBytes(u"Propos/values.fic"),
              QByteArray("\"Bl\xE9, tendre\",12,12.5,-3,.5,#TRUE#,#FALSE#\r\n,2.5,\r\n"));
}

TEST_F(TextValueFileTest, SixtyThreeValuesNeverSetAreSixtyTwoCommas)
{
    makeFolder(u"Propos");
    ASSERT_TRUE(writeTextValueFile(u"Propos/K7ExplAdmin.fic", {TextValueLine(63)}));
    EXPECT_EQ(readBytes(u"Propos/K7ExplAdmin.fic"), QByteArray(62, ',') + "\r\n");

    TextValueReader reader(u"Propos/K7ExplAdmin.fic");
    int count = 0;
    // Not empty at first, so that a read which succeeds without storing the empty text shows.
    QString value = QStringLiteral("unchanged");
    // The empty value after the 62nd comma counts as the 63rd; the line end closes it and starts
    // no 64th.
    while (reader.read(value)) {
        EXPECT_EQ(value, u"");
        ++count;
    }
    EXPECT_EQ(count, 63);
}

TEST_F(TextValueFileTest, ReadsValuesAcrossLineEnds)
{
    writeBytes(u"Propos/values.fic",
               "\"multi\r\nline\",  12.5 ,#TRUE#\r\n\"a\"junk,7\r\n\"True\", 0 ,abc");
    TextValueReader reader(u"Propos/values.fic");
    QString text;
    double number = 0;
    bool flag = false;
    ASSERT_TRUE(reader.read(text, number, flag));
    EXPECT_EQ(text, u"multi\r\nline");
    EXPECT_EQ(number, 12.5);
    EXPECT_TRUE(flag);
    qint16 small = 0;
    // What stands between a closing quote and the next comma is dropped, so 7 still reaches its
    // variable.
    ASSERT_TRUE(reader.read(text, small));
    EXPECT_EQ(text, u"a");
    EXPECT_EQ(small, 7);
    bool a = false, b = true, c = true;
    EXPECT_FALSE(reader.read(a, b, c)) << "abc is no true/false value";
    EXPECT_TRUE(a);   // "True"
    EXPECT_FALSE(b);  // 0
    EXPECT_TRUE(c);   // kept
    // The value that failed to convert is passed over all the same.
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(TextValueFileTest, AValueThatCannotBeConvertedKeepsItAndTheRest)
{
    writeBytes(u"Enreg/K7Parametres.fic", "\"maybe\",2019\r\n");
    TextValueReader reader(u"Enreg/K7Parametres.fic");
    bool showAll = false;
    qint16 campaign = 2026;
    // 2019 would convert, but nothing after the first failure in a call is stored.
    EXPECT_FALSE(reader.read(showAll, campaign));
    EXPECT_FALSE(showAll);
    EXPECT_EQ(campaign, 2026);

    writeBytes(u"Enreg/big.fic", "40000,5\r\n");
    TextValueReader big(u"Enreg/big.fic");
    qint16 first = 1, second = 2;
    EXPECT_FALSE(big.read(first, second)) << "out of the 16-bit range";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TextValueFileTest, AMissingFileGivesNothing)
{
    TextValueReader reader(u"Enreg/none.fic");
    EXPECT_FALSE(reader.isOpen());
    QString text = QStringLiteral("kept");
    EXPECT_FALSE(reader.read(text));
    EXPECT_EQ(text, u"kept");
}

TEST_F(TextValueFileTest, EmptyValuesReadAsZeroAndEmptyText)
{
    // Two values: one before the comma, one between it and the line end. Empty is no failed
    // conversion, so 5 becomes 0.
    writeBytes(u"Enreg/values.fic", ",\r\n");
    TextValueReader reader(u"Enreg/values.fic");
    double number = 5;
    QString text = QStringLiteral("x");
    ASSERT_TRUE(reader.read(number, text));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(text, u"");
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(TextValueFileTest, AValueTheFileCannotHoldWritesNothing)
{
    writeBytes(u"Propos/values.fic", "\"kept\"\r\n");
    // A quote would end its value early, and the other two characters have no Windows-1252 byte.
    // One such value refuses the whole write, "fine" included, and the earlier contents stay.
    for (const QString &refused : {u"GAEC \"Le Pré\""_qs, u"x😀"_qs, u"中"_qs}) {
        EXPECT_FALSE(writeTextValueFile(u"Propos/values.fic", {{u"fine"_qs, refused}}));
        EXPECT_EQ(readBytes(u"Propos/values.fic"), "\"kept\"\r\n");
    }
}

TEST_F(TextValueFileTest, AStrayQuoteEndsTheValueAndTheRestOfItIsSkipped)
{
    // As written by a program that did not keep quotes out of its values.
    writeBytes(u"Propos/values.fic", "\"GAEC \"Le Pr\xE9\"\",Res\"p,\"\"\"\r\n\"last");
    TextValueReader reader(u"Propos/values.fic");
    QString name, person, empty, last;
    ASSERT_TRUE(reader.read(name, person, empty, last));
    // The quote before "Le" closes the value, and all up to the comma is skipped.
    EXPECT_EQ(name, u"GAEC ");
    // A value that does not open with a quote keeps those inside it.
    EXPECT_EQ(person, u"Res\"p");
    EXPECT_EQ(empty, u"");
    // With no closing quote, the value runs to the end of the file.
    EXPECT_EQ(last, u"last");
    EXPECT_TRUE(reader.atEnd());
}
