/*
 * Checks how pick-list files are read, counted, built and rewritten, at the level of 90-byte
 * records. Reading tests share mixedFile(), whose records each meet a different rule, and compare
 * the record numbers that readPickList keeps. Writing tests compare whole files or records with
 * slots laid out by hand in the fixture, so they do not lean on the code under test for the
 * expected bytes. Failure cases also check that an existing file is left untouched.
 */
#include "catalogues/PickListFile.h"

#include "PickListFixture.h"
#include "catalogues/PickListItem.h"
#include "storage/RecordFile.h"

using namespace catalogues;
using namespace picklistfixture;

namespace {

constexpr QStringView List = u"Propos/K7Liste.fic";

// Six records of every kind a reader meets, then part of a seventh.
QByteArray mixedFile()
{
    return factorySlot(u"Faible"_qs)                          // 1
           + factorySlot(u"@@@@"_qs, "  ")                     // 2 deleted
           + handSlot(QByteArray(40, '\0'), Nul4, 0, QByteArray(40, '\0'),
                      QByteArray(2, '\0'))                    // 3 never written
           + factorySlot(u"Oïdium"_qs, "F ")                   // 4
           + factorySlot(u" Fort"_qs, "  ")                    // 5 below "0"
           + factorySlot(u"Nul"_qs, "F ")                      // 6
           + factorySlot(u"Part"_qs).left(45);                 // not a whole record
}

// Reduces entries to the positions of their records, counted from 1. `slot` is not the stored
// number, which is 1 in every factory slot, so the result shows exactly which records a rule kept
// and in what order.
std::vector<int> recordNumbers(const std::vector<PickListEntry> &entries)
{
    std::vector<int> numbers;
    for (const PickListEntry &entry : entries)
        numbers.push_back(entry.slot);
    return numbers;
}

} // namespace

class PickListFileTest : public ProgramFolderTest {};

TEST_F(PickListFileTest, EachReadingRuleTakesItsRecords)
{
    writeBytes(List, mixedFile());
    struct Case {
        PickListRule rule;
        QString family;
        std::vector<int> numbers;
    };
    // Traced on mixedFile(): StopBelowZero passes "@@@@", as "@" is above "0", and ends at the NUL
    // label of record 3. WholeFile keeps even that one. LiveItems drops the deleted and the never
    // written record but keeps " Fort". FamilyItems compares the Tag: "F" gives 4 and 6, and the
    // empty family gives only 5, because the NUL Tag of record 3 does not count as blank.
    const Case cases[] = {
        {PickListRule::StopBelowZero, {}, {1, 2}},
        {PickListRule::WholeFile, {}, {1, 2, 3, 4, 5, 6}},
        {PickListRule::LiveItems, {}, {1, 4, 5, 6}},
        {PickListRule::FamilyItems, u"F"_qs, {4, 6}},
        {PickListRule::FamilyItems, u"X"_qs, {1}},
        {PickListRule::FamilyItems, {}, {5}}, // blank Tag; the deleted item is left out
        {PickListRule::FamilyItems, u"I"_qs, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(recordNumbers(readPickList(List, c.rule, c.family)), c.numbers)
            << int(c.rule) << " " << c.family.toStdString();
}

TEST_F(PickListFileTest, EntriesKeepTheWholeFieldsAndLabelsComeTrimmed)
{
    writeBytes(List, mixedFile());
    const std::vector<PickListEntry> entries = readPickList(List, PickListRule::LiveItems);
    ASSERT_EQ(entries.size(), 4u);
    // entries[1] is record 4, since 2 and 3 are not live. Its six letters plus 34 blanks fill the
    // 40-character field.
    EXPECT_EQ(entries[1].label, QStringLiteral("Oïdium") + QString(34, u' '));
    EXPECT_EQ(entries[1].tag, u"F ");
    EXPECT_EQ(readPickListLabels(List, PickListRule::LiveItems),
              QStringList({u"Faible"_qs, u"Oïdium"_qs, u"Fort"_qs, u"Nul"_qs}));
}

TEST_F(PickListFileTest, NoFileOrAnEmptyOneGivesNoItem)
{
    for (PickListRule rule : {PickListRule::StopBelowZero, PickListRule::WholeFile,
                              PickListRule::LiveItems, PickListRule::FamilyItems}) {
        EXPECT_TRUE(readPickList(List, rule).empty());
        writeBytes(List, {});
        EXPECT_TRUE(readPickList(List, rule).empty());
    }
    // Counting must not create the file as a side effect; ensurePickListFile() is the call that
    // does.
    EXPECT_EQ(wholeRecordCount(u"Propos/Absent.fic"), 0);
    EXPECT_FALSE(exists(u"Propos/Absent.fic"));
}

TEST_F(PickListFileTest, AFirstLabelBelowZeroEndsTheStoppedListAtOnce)
{
    // Each first character is below "0" (48), from the blank (32) up to "/" (47). The rule alone
    // decides: the same file read as WholeFile gives both records.
    for (const char *first : {" Fort", "-20", "(a)", "'x", ".5", "/"}) {
        writeBytes(List, factorySlot(QString::fromLatin1(first)) + factorySlot(u"Nul"_qs));
        EXPECT_TRUE(readPickList(List, PickListRule::StopBelowZero).empty()) << first;
        EXPECT_EQ(readPickList(List, PickListRule::WholeFile).size(), 2u) << first;
    }
    struct Case {
        QString label;
        bool ends;
    };
    // Only the first character counts, so "2-4 D" passes despite its "-". "/" and "0" are the two
    // sides of the boundary; an empty label and a NUL both end the list.
    const Case cases[] = {{{}, true},          {QString(1, QChar(0)), true}, {u"/x"_qs, true},
                          {u"0"_qs, false},    {u"2-4 D"_qs, false},         {u":"_qs, false},
                          {u"@@@@"_qs, false}, {u"Écume"_qs, false}};
    for (const Case &c : cases)
        EXPECT_EQ(endsStoppedList(c.label), c.ends) << c.label.toStdString();
}

TEST_F(PickListFileTest, CountsWholeRecordsOnly)
{
    writeBytes(List, mixedFile());
    // The file is 6 × 90 + 45 = 585 bytes; the 45 left over are not counted.
    EXPECT_EQ(wholeRecordCount(List), 6);
}

TEST_F(PickListFileTest, RecordsOfEachWriterMatchHandBuiltSlots)
{
    struct Case {
        storage::Record record;
        QByteArray slot;
    };
    // The writers differ in the bytes around the label. rewrittenItem() stores its number, NULs
    // for the code and, without a Tag, two NULs; taggedItem() and deletedItem() use a blank code
    // and number 0, and an empty Tag gives two blanks. A one-letter Tag is filled with a blank.
    const Case cases[] = {
        {rewrittenItem(u"Fort", 3, u"X"), savedSlot(u"Fort"_qs, 3, "X ")},
        {rewrittenItem(u"Fort", 3, std::nullopt), savedSlot(u"Fort"_qs, 3, QByteArray(2, '\0'))},
        {rewrittenItem(u"Manèbe", 7, u"F"), savedSlot(u"Manèbe"_qs, 7, "F ")},
        {taggedItem(u"Pucerons", u"I"),
         handSlot(padded(u"Pucerons"_qs, 40), "    ", 0, Blanks40, "I ")},
        {taggedItem(u"Pucerons", u""),
         handSlot(padded(u"Pucerons"_qs, 40), "    ", 0, Blanks40, "  ")},
        {deletedItem(), handSlot(padded(u"@@@@"_qs, 40), "    ", 0, Blanks40, "  ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.record.bytes(), c.slot);
}

TEST_F(PickListFileTest, RewriteReplacesTheWholeFile)
{
    writeBytes(List, factoryFile({u"A"_qs, u"B"_qs, u"C"_qs}));
    const std::vector<storage::Record> two{rewrittenItem(u"Z", 1, u"X"),
                                           rewrittenItem(u"Y", 2, u"X")};
    // Three slots become two: the file must shrink from 270 to 180 bytes, with nothing of "C" left
    // at the end.
    ASSERT_TRUE(rewritePickList(List, 1, two));
    EXPECT_EQ(readBytes(List), savedSlot(u"Z"_qs, 1) + savedSlot(u"Y"_qs, 2));

    // Starting at record 2 leaves record 1 as 90 NUL bytes. The "Z" stored there before must not
    // show through.
    ASSERT_TRUE(rewritePickList(List, 2, {rewrittenItem(u"Z", 2, u"E")}));
    EXPECT_EQ(readBytes(List), QByteArray(90, '\0') + savedSlot(u"Z"_qs, 2, "E "));

    // With no records the start does not matter: the file is emptied, not padded up to record 2
    // and not removed.
    ASSERT_TRUE(rewritePickList(List, 2, {}));
    EXPECT_TRUE(exists(List));
    EXPECT_TRUE(readBytes(List).isEmpty());
}

TEST_F(PickListFileTest, RewriteThatCannotBeDoneLeavesTheFileAsItWas)
{
    const QByteArray before = factoryFile({u"A"_qs});
    writeBytes(List, before);
    // The Number of the last record would not fit 16 bits.
    EXPECT_FALSE(rewritePickList(List, 32767, {rewrittenItem(u"Z", 1, u"X"),
                                               rewrittenItem(u"Y", 2, u"X")}));
    // Record 32767 would still fit, but the next would be 32768. The whole rewrite is refused, so
    // the first record is not written either.
    EXPECT_EQ(readBytes(List), before);
    EXPECT_FALSE(rewritePickList(u"Absent/K7Liste.fic", 1, {rewrittenItem(u"Z", 1, u"X")}));
}

TEST_F(PickListFileTest, AnOpeningEditorCreatesAMissingFileEmpty)
{
    makeFolder(u"Propos");
    EXPECT_TRUE(ensurePickListFile(List));
    EXPECT_TRUE(exists(List));
    EXPECT_TRUE(readBytes(List).isEmpty());
    // A second call on a file with content must leave it alone, since an editor calls this before
    // reading its list.
    writeBytes(List, factoryFile({u"A"_qs}));
    EXPECT_TRUE(ensurePickListFile(List));
    EXPECT_EQ(readBytes(List), factoryFile({u"A"_qs}));
    EXPECT_FALSE(ensurePickListFile(u"Absent/K7Liste.fic"));
}

TEST_F(PickListFileTest, FamilyLetterIsTheWordsFirstCharacter)
{
    EXPECT_EQ(familyLetter(u"Fongicides"), u"F");
    EXPECT_EQ(familyLetter(u"AutAnim"), u"A");
    // An empty word gives an empty letter, the family that selects records with a blank Tag.
    EXPECT_EQ(familyLetter(u""), u"");
}
