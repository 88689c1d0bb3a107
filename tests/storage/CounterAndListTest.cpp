/*
 * Checks the small text files of the storage code (counters, name lists and files of plain lines)
 * against their exact bytes. Most tests either lay down raw bytes and read them through the
 * storage functions, or write through those functions and compare what reached the disk. A zero
 * number has a meaning of its own in name lists: it ends the reading or is skipped, as the caller
 * chooses, and "0,0" stands for an empty list. The last test also covers appends made under a
 * SaveUndo, which are taken back when it goes out of scope uncommitted.
 */
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "storage/SaveUndo.h"

#include "support/ProgramFolderTest.h"

using namespace storage;

class CounterAndListTest : public ProgramFolderTest {
protected:
    // The writers' own checks: each write made at once, as a fixture makes it.
    const storage::FixtureWriteScope fixtureWrites;
};

// A missing file, a bare line end and an empty file all give the same 0, so a caller cannot tell
// them apart from the count.
TEST_F(CounterAndListTest, CounterReadsZeroWhenMissingEmptyOrUnreadable)
{
    EXPECT_EQ(readCount(u"Enreg/K7CourSemis.fic"), 0);
    writeBytes(u"Enreg/K7CourSemis.fic", "\r\n");
    EXPECT_EQ(readCount(u"Enreg/K7CourSemis.fic"), 0);
    writeBytes(u"Enreg/K7CourSemis.fic", "");
    EXPECT_EQ(readCount(u"Enreg/K7CourSemis.fic"), 0);
    writeBytes(u"Enreg/K7CourSemis.fic", "12\r\n");
    EXPECT_EQ(readCount(u"Enreg/K7CourSemis.fic"), 12);
}

TEST_F(CounterAndListTest, CountersAreWrittenAsOneBareLine)
{
    makeFolder(u"Enreg");
    ASSERT_TRUE(writeCount(u"Enreg/K7CourSemis.fic", 1));
    EXPECT_EQ(readBytes(u"Enreg/K7CourSemis.fic"), QByteArray("1\r\n"));
    ASSERT_TRUE(writeCounts(u"Enreg/K7CourOrgInOut.fic", {0, 0, 0}));
    EXPECT_EQ(readBytes(u"Enreg/K7CourOrgInOut.fic"), QByteArray("0,0,0\r\n"));
    ASSERT_TRUE(writeCounts(u"Enreg/K7CourOrgInOut.fic", {4, 0, 17}));
    // The caller says how many numbers it expects, and a missing file gives that many zeros rather
    // than an empty list.
    EXPECT_EQ(readCounts(u"Enreg/K7CourOrgInOut.fic", 3), QList<qint32>({4, 0, 17}));
    EXPECT_EQ(readCounts(u"Enreg/missing.fic", 3), QList<qint32>({0, 0, 0}));
}

TEST_F(CounterAndListTest, NameListsReadUntilANumberReadingZero)
{
    // `endsList` and `highest` are what the default reading gives, `skipped` what
    // ZeroNumber::Skipped gives. With A 3, B 0, C 2, the default stops at B and keeps A alone,
    // while the other passes over B and keeps A and C.
    const struct {
        const char *bytes;
        QList<NameListItem> endsList;
        QList<NameListItem> skipped;
        qint32 highest;
    } cases[] = {
        {"0,0\r\n", {}, {}, 0},
        {"\r\n", {}, {}, 0},
        {"", {}, {}, 0},
        {"\"Tracteur, 4RM\",\"001\"\r\n\"Charrue\",\"1000\"\r\n",
         {{QStringLiteral("Tracteur, 4RM"), 1}, {QStringLiteral("Charrue"), 1000}},
         {{QStringLiteral("Tracteur, 4RM"), 1}, {QStringLiteral("Charrue"), 1000}},
         1000},
        {"\"A\",\"003\"\r\n\"B\",\"000\"\r\n\"C\",\"002\"\r\n",
         {{QStringLiteral("A"), 3}},
         {{QStringLiteral("A"), 3}, {QStringLiteral("C"), 2}},
         3},
    };
    for (const auto &c : cases) {
        writeBytes(u"Propos/K7ListeMatosSemis.fic", c.bytes);
        const NameList ends = readNameList(u"Propos/K7ListeMatosSemis.fic");
        EXPECT_EQ(ends.items, c.endsList) << c.bytes;
        EXPECT_EQ(ends.highestNumber, c.endsList.isEmpty() ? 0 : c.highest) << c.bytes;
        // The expected flag is worked out from the case: more items when skipping means that a
        // zero cut the default reading short. A "0,0" file has nothing after its zero, so it is
        // recognised by its bytes; blank and empty files end without meeting one.
        EXPECT_EQ(ends.stoppedAtZero, c.skipped.size() > c.endsList.size()
                                          || QByteArray(c.bytes).startsWith("0,0"))
            << c.bytes;
        const NameList skipped =
            readNameList(u"Propos/K7ListeMatosSemis.fic", ZeroNumber::Skipped);
        EXPECT_EQ(skipped.items, c.skipped) << c.bytes;
    }
    EXPECT_TRUE(readNameList(u"Propos/none.fic").items.isEmpty());
}

TEST_F(CounterAndListTest, NameListsAreWrittenInScreenOrder)
{
    makeFolder(u"Propos");
    // Numbers are padded to three digits, so 12 becomes "012", and 1000 keeps its four. The items
    // stay in the order given, not sorted by name.
    ASSERT_TRUE(writeNameList(u"Propos/K7ListeMatosPulvés.fic",
                              {{QStringLiteral("Pulvé 24 m"), 12}, {QStringLiteral("Automoteur"), 1000}}));
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosPulvés.fic"),
              QByteArray("\"Pulv\xE9 24 m\",\"012\"\r\n\"Automoteur\",\"1000\"\r\n"));
    // An empty list still writes a line: "0,0" by default, or a bare line end with BlankLine. The
    // reader takes both for an empty list.
    ASSERT_TRUE(writeNameList(u"Propos/K7ListeMatosPulvés.fic", {}));
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosPulvés.fic"), QByteArray("0,0\r\n"));
    ASSERT_TRUE(writeNameList(u"Propos/K7ListeMatosSol.fic", {}, EmptyListForm::BlankLine));
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSol.fic"), QByteArray("\r\n"));
}

TEST_F(CounterAndListTest, ANameListWithAStrayQuoteIsReadAndWrittenClean)
{
    // In the first line the quote before the 3 closes the name, and what follows up to the comma
    // is dropped, though the number is still read. The second name has no opening quote, so the
    // quote inside it is kept as a character.
    writeBytes(u"Propos/K7ListeMatosSemis.fic", "\"Semoir \"3 m\"\",\"001\"\r\nHerse\"rot,\"002\"\r\n");
    const NameList list = readNameList(u"Propos/K7ListeMatosSemis.fic");
    ASSERT_EQ(list.items.size(), 2);
    EXPECT_EQ(list.items[0], (NameListItem{u"Semoir "_qs, 1}));
    EXPECT_EQ(list.items[1], (NameListItem{u"Herse\"rot"_qs, 2}));
    ASSERT_TRUE(writeNameList(u"Propos/K7ListeMatosSemis.fic", list.items));
    // The writer leaves out a quote inside a name, which would otherwise close it early at the
    // next reading. The blank ending "Semoir " is kept.
    EXPECT_EQ(readBytes(u"Propos/K7ListeMatosSemis.fic"),
              QByteArray("\"Semoir \",\"001\"\r\n\"Herserot\",\"002\"\r\n"));
}

TEST_F(CounterAndListTest, LineFilesKeepLinesWhole)
{
    makeFolder(u"Enreg");
    // Lines are neither split at commas nor quoted, and an empty string becomes an empty line.
    ASSERT_TRUE(writeLineFile(u"Enreg/K7CourAssolListe.fic",
                              {QStringLiteral("003_012 reste, \"tel quel\""), QString()}));
    EXPECT_EQ(readBytes(u"Enreg/K7CourAssolListe.fic"),
              QByteArray("003_012 reste, \"tel quel\"\r\n\r\n"));
    // Both kinds of line end are accepted, even mixed, and the last line needs none. The blank
    // line counts, so four lines come back.
    writeBytes(u"Enreg/K7CourAssolListe.fic", "a\r\n\r\nb\nc");
    EXPECT_EQ(readLineFile(u"Enreg/K7CourAssolListe.fic"),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c")}));
    // A missing file gives no value at all, which keeps it distinct from a file without lines.
    EXPECT_EQ(readLineFile(u"Enreg/none.fic"), std::nullopt);
}

TEST_F(CounterAndListTest, AppendedLinesFollowTheLastOneAndGoOnUndo)
{
    makeFolder(u"Enreg");
    ASSERT_TRUE(appendLine(u"Enreg/lines.fic", QStringLiteral("é")));
    // Appending must first end this line, or the two would run together as "ab".
    writeBytes(u"Enreg/other.fic", "a"); // a last line without its end
    ASSERT_TRUE(appendLine(u"Enreg/other.fic", QStringLiteral("b")));
    EXPECT_EQ(readBytes(u"Enreg/lines.fic"), QByteArray("\xE9\r\n"));
    EXPECT_EQ(readBytes(u"Enreg/other.fic"), QByteArray("a\r\nb\r\n"));
    {
        // No commit is made before the scope ends, so the undo gives other.fic its former bytes
        // and removes new.fic, which did not exist before.
        SaveUndo undo;
        ASSERT_TRUE(appendLine(u"Enreg/other.fic", QStringLiteral("c")));
        ASSERT_TRUE(appendLine(u"Enreg/new.fic", QStringLiteral("d")));
    }
    EXPECT_EQ(readBytes(u"Enreg/other.fic"), QByteArray("a\r\nb\r\n"));
    EXPECT_FALSE(exists(u"Enreg/new.fic"));
}
