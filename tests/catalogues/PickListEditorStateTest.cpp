/*
 * Drives PickListEditorState directly, with no window, and checks both the list it holds and the
 * bytes it saves. A test writes slots with the fixture, opens an editor on them, then acts as the
 * list box and entry box would: a press prepares an insertion or deletion, a double-click a
 * modification. confirmEntry reports an EntryOutcome; after AskModification, as after an accepted
 * delete key, the list changes only once the matching answer call says yes. Files are compared
 * whole, so a wrong order, number, code or Tag shows up.
 */
#include "catalogues/PickListEditorState.h"

#include "PickListFixture.h"
#include "storage/SubPaths.h"
#include "support/WriteFaultSweep.h"

#include <QDir>

using namespace catalogues;
using namespace picklistfixture;

namespace {

const PickListEditorMember &member(QStringView name)
{
    const PickListEditorMember *found = findPickListEditor(name);
    EXPECT_NE(found, nullptr) << name.toString().toStdString();
    return *found;
}

} // namespace

class PickListEditorStateTest : public ProgramFolderTest {
protected:
    // The file has to be written before open(), which reads it. Every factory slot carries code
    // "01" and number 1, so any other number or code found after a save was put there by the save.
    PickListEditorState openWind(const std::vector<QString> &labels)
    {
        writeBytes(storage::subpath::WindList, factoryFile(labels));
        PickListEditorState editor(member(u"K7_PropEnrVent"), caseInsensitive);
        editor.open();
        return editor;
    }

    // Selects a row with a mouse press, as the list box reports it.
    static void press(PickListEditorState &editor, int row)
    {
        // pressOnList() takes no row, so the row must be selected first; -1 stands for a press
        // that hits no item.
        editor.select(row);
        editor.pressOnList();
    }

    static EntryOutcome enter(PickListEditorState &editor, const QString &text)
    {
        // setEntry() may already shorten the text to the member's limit, so confirmEntry() judges
        // what the entry holds, not necessarily all of `text`.
        editor.setEntry(text);
        return editor.confirmEntry();
    }
};

TEST_F(PickListEditorStateTest, SortedMemberOpensSortedAndSavesNumberedInThatOrder)
{
    PickListEditorState editor = openWind({u"Fort"_qs, u"Faible"_qs, u"Nul"_qs});
    EXPECT_EQ(trimmedTexts(editor.items()), QStringList({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs}));
    EXPECT_EQ(editor.items()[0].text, u"Faible"_qs.leftJustified(40)); // as stored
    ASSERT_TRUE(editor.save());
    // The slots are rebuilt, not moved: "Fort" was the first record and is now the second with
    // number 2, and the code "01" has become NULs.
    EXPECT_EQ(readBytes(storage::subpath::WindList), savedSlot(u"Faible"_qs, 1) + savedSlot(u"Fort"_qs, 2)
                                                + savedSlot(u"Nul"_qs, 3));
}

TEST_F(PickListEditorStateTest, FileOrderMemberKeepsTheRecordOrder)
{
    writeBytes(storage::subpath::BufferZoneList, factoryFile({u"5"_qs, u"20"_qs, u"50"_qs, u"100"_qs}));
    PickListEditorState editor(member(u"K7_PropPhytoZNT"), caseInsensitive);
    editor.open();
    EXPECT_EQ(trimmedTexts(editor.items()),
              QStringList({u"5"_qs, u"20"_qs, u"50"_qs, u"100"_qs}));
    // With no press before it, the new label goes to the end. A sorted list would have placed "10"
    // before "20".
    EXPECT_EQ(enter(editor, u"10"_qs), EntryOutcome::Done);
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(readBytes(storage::subpath::BufferZoneList),
              savedSlot(u"5"_qs, 1) + savedSlot(u"20"_qs, 2) + savedSlot(u"50"_qs, 3)
                  + savedSlot(u"100"_qs, 4) + savedSlot(u"10"_qs, 5));
}

TEST_F(PickListEditorStateTest, EveryWholeListMemberSavesItsOwnTag)
{
    // These five leave the Tag unassigned; every other whole list writes "X ".
    const QStringList untagged{u"K7_PropEngrFormulation"_qs, u"K7_PropSemObt"_qs,
                               u"K7_PropParcLabos"_qs, u"K7_PropPhytoFormulation"_qs,
                               u"K7_PropPhytoLabos"_qs};
    int wholeLists = 0;
    for (const PickListEditorMember &m : pickListEditorMembers()) {
        if (m.kind != EditorKind::WholeList)
            continue;
        // Counted so that the loop cannot pass by skipping members: the total is checked once all
        // have been saved.
        ++wholeLists;
        writeBytes(m.file, factorySlot(u"Fort"_qs));
        PickListEditorState editor(m, caseInsensitive);
        editor.open();
        ASSERT_TRUE(editor.save());
        // An unassigned Tag is two NUL bytes, not two blanks, and the byte comparison tells them
        // apart.
        const QByteArray tag =
            untagged.contains(m.screenName.toString()) ? QByteArray(2, '\0') : "X ";
        EXPECT_EQ(readBytes(m.file), savedSlot(u"Fort"_qs, 1, tag))
            << m.file.toString().toStdString();
    }
    EXPECT_EQ(wholeLists, 23);
}

TEST_F(PickListEditorStateTest, AMissingFileOpensEmptyAndAnEmptyListSavesAnEmptyFile)
{
    // Only the folder is made, so the file found after open() was created by open() itself.
    makeFolder(u"Propos");
    PickListEditorState editor(member(u"K7_PropSemObt"), caseInsensitive);
    editor.open();
    EXPECT_TRUE(editor.items().empty());
    EXPECT_TRUE(exists(storage::subpath::SeedBreederList));
    // Puts a record in the file after the editor has read it. Saving must replace it with the
    // empty list in memory, neither merging the record nor skipping the write.
    writeBytes(storage::subpath::SeedBreederList, factoryFile({u"Gone"_qs}));
    ASSERT_TRUE(editor.save());
    EXPECT_TRUE(exists(storage::subpath::SeedBreederList));
    EXPECT_TRUE(readBytes(storage::subpath::SeedBreederList).isEmpty());
}

TEST_F(PickListEditorStateTest, AFirstRecordBelowZeroOpensAnEmptyList)
{
    // The leading blank (32) is below "0" (48), so reading stops at the first record and the sound
    // "Faible" behind it is not reached either.
    EXPECT_TRUE(openWind({u" Fort"_qs, u"Faible"_qs}).items().empty());
}

TEST_F(PickListEditorStateTest, AddRefusesBlankAndDuplicateEntriesComparedTrimmedWithCase)
{
    PickListEditorState editor = openWind({u"Fort"_qs});
    press(editor, 0);
    // Three blanks trim to nothing. The refusal leaves both the typed text and Insert mode, so the
    // place chosen by the press is not lost.
    EXPECT_EQ(enter(editor, u"   "_qs), EntryOutcome::EmptyLabel);
    EXPECT_EQ(editor.entry(), u"   ");
    EXPECT_EQ(editor.mode(), EntryMode::Insert);

    // Trimmed, this equals "Fort". Unlike the blank refusal, a duplicate empties the entry, but
    // Insert mode stays.
    EXPECT_EQ(enter(editor, u"  Fort  "_qs), EntryOutcome::DuplicateLabel);
    EXPECT_TRUE(editor.entry().isEmpty());
    EXPECT_EQ(editor.mode(), EntryMode::Insert);
    EXPECT_EQ(editor.items().size(), 1u);

    // The duplicate test respects case although the sort order passed to the editor ignores it, so
    // "fort" may stand beside "Fort". Success ends the insertion: idle, nothing selected, entry
    // empty.
    EXPECT_EQ(enter(editor, u"fort"_qs), EntryOutcome::Done);
    EXPECT_EQ(editor.items().size(), 2u);
    EXPECT_EQ(editor.mode(), EntryMode::Idle);
    EXPECT_EQ(editor.selected(), -1);
    EXPECT_TRUE(editor.entry().isEmpty());
}

TEST_F(PickListEditorStateTest, AnInsertionGoesBeforeThePressedItemEvenInASortedList)
{
    PickListEditorState editor = openWind({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs});
    editor.setEntry(u"typed before the press"_qs);
    press(editor, 2);
    EXPECT_TRUE(editor.entry().isEmpty()); // the press empties the entry
    // The press on row 2 outranks sorting: "Aaa" lands before "Nul" although it would sort first.
    // Done also uses up the press, so the next label is placed by sorting again.
    EXPECT_EQ(enter(editor, u"Aaa"_qs), EntryOutcome::Done);
    EXPECT_EQ(enter(editor, u"Moyen"_qs), EntryOutcome::Done); // no press: its sorted place
    EXPECT_EQ(trimmedTexts(editor.items()),
              QStringList({u"Faible"_qs, u"Fort"_qs, u"Aaa"_qs, u"Moyen"_qs, u"Nul"_qs}));
    ASSERT_TRUE(editor.save());
    // Slots are 90 bytes, so the third begins at byte 180. "Aaa" keeps its inserted place there
    // with number 3; saving does not sort again.
    EXPECT_EQ(readBytes(storage::subpath::WindList).mid(2 * 90, 90), savedSlot(u"Aaa"_qs, 3));
}

TEST_F(PickListEditorStateTest, APressOnNoItemAddsAtTheListsOwnPlace)
{
    PickListEditorState editor = openWind({u"Faible"_qs, u"Nul"_qs});
    press(editor, -1);
    EXPECT_EQ(enter(editor, u"Fort"_qs), EntryOutcome::Done);
    EXPECT_EQ(trimmedTexts(editor.items()), QStringList({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs}));
}

TEST_F(PickListEditorStateTest, AModificationReplacesInPlaceWithoutDuplicateTest)
{
    PickListEditorState editor = openWind({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs});
    // A selection is enough here, with no press: the double-click loads the selected label into
    // the entry without its padding to 40.
    editor.select(1);
    editor.doubleClick();
    EXPECT_EQ(editor.entry(), u"Fort");
    EXPECT_EQ(editor.mode(), EntryMode::Modify);

    // Confirming in Modify mode only asks. Answering no drops the typed text and the selection as
    // well as the change.
    EXPECT_EQ(enter(editor, u"Zéro"_qs), EntryOutcome::AskModification);
    editor.answerModification(false);
    EXPECT_EQ(trimmedTexts(editor.items()), QStringList({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs}));
    EXPECT_EQ(editor.mode(), EntryMode::Idle);
    EXPECT_TRUE(editor.entry().isEmpty());
    EXPECT_EQ(editor.selected(), -1);

    editor.select(1);
    editor.doubleClick();
    // Trimmed, this equals the "Nul" on row 2, which an insertion would refuse as a duplicate; a
    // modification still goes on to the question.
    EXPECT_EQ(enter(editor, u"Nul "_qs), EntryOutcome::AskModification);
    editor.answerModification(true);
    EXPECT_EQ(editor.items()[1].text, u"Nul "); // as typed, where it was
    EXPECT_EQ(editor.mode(), EntryMode::Idle);
    EXPECT_EQ(editor.selected(), -1);
}

TEST_F(PickListEditorStateTest, DeleteKeysActOnlyAfterAPressOnTheList)
{
    PickListEditorState editor = openWind({u"Faible"_qs, u"Fort"_qs, u"Nul"_qs});
    // Selecting leaves the mode idle and a double-click sets Modify; a delete key is refused in
    // both, since it needs the state a press sets.
    editor.select(1); // arrow keys only
    EXPECT_FALSE(editor.deleteKey(46));
    editor.doubleClick();
    EXPECT_FALSE(editor.deleteKey(46));

    press(editor, 1);
    EXPECT_FALSE(editor.deleteKey(65));
    // Each accepted key only raises the question. The list stays whole until answerDeletion(), so
    // the three can be tried on one press.
    for (int key : {8, 46, 3})
        EXPECT_TRUE(editor.deleteKey(key)) << key;
    // Answering no also ends the pressed state, which is why the next delete key is refused until
    // another press.
    editor.answerDeletion(false);
    EXPECT_EQ(editor.items().size(), 3u);
    EXPECT_EQ(editor.mode(), EntryMode::Idle);
    EXPECT_FALSE(editor.deleteKey(46));

    press(editor, 1);
    editor.select(2); // the selection may move on with the arrow keys
    // The deletion takes the row selected now, not the one pressed: the press was on "Fort" (1),
    // but "Nul" (2) goes.
    ASSERT_TRUE(editor.deleteKey(8));
    editor.answerDeletion(true);
    EXPECT_EQ(trimmedTexts(editor.items()), QStringList({u"Faible"_qs, u"Fort"_qs}));
    EXPECT_EQ(editor.mode(), EntryMode::Idle);
    EXPECT_EQ(editor.selected(), -1);
}

TEST_F(PickListEditorStateTest, ALabelThatWouldEndTheListIsRefusedAfterLeadingBlanksGo)
{
    PickListEditorState editor = openWind({u"Fort"_qs});
    // After leading blanks are dropped, the first characters are "-" (45), "." (46), "/" (47) and
    // a tab (9), all below "0" (48). The tab is not dropped as a blank, or the outcome would be
    // EmptyLabel. The entry keeps the text as typed, blanks included.
    for (const QString &label : {u"  -5"_qs, u"."_qs, u" /x"_qs, QString(1, QChar(9))}) {
        EXPECT_EQ(enter(editor, label), EntryOutcome::LabelBelowZero) << label.toStdString();
        EXPECT_EQ(editor.entry(), label);
    }
    const EditorMessage message = entryMessage(EntryOutcome::LabelBelowZero, u"Vent");
    EXPECT_EQ(message.title, u"Vent");
    EXPECT_EQ(message.text, LabelBelowZeroText);

    EXPECT_EQ(enter(editor, u"   Moyen"_qs), EntryOutcome::Done);
    editor.select(0);
    editor.doubleClick();
    // "(" is 40, so the same rule guards modifications, and the refusal leaves Modify mode on for
    // another try.
    EXPECT_EQ(enter(editor, u" (Fort)"_qs), EntryOutcome::LabelBelowZero);
    EXPECT_EQ(editor.mode(), EntryMode::Modify);
    ASSERT_EQ(enter(editor, u"  Très fort"_qs), EntryOutcome::AskModification);
    editor.answerModification(true);
    ASSERT_TRUE(editor.save());

    // Before the save, memory held "Très fort" on row 0, where "Fort" was, then "Moyen". Opening
    // again sorts them, and no leading blank survived to stop the reading.
    editor.open();
    EXPECT_EQ(trimmedTexts(editor.items()), QStringList({u"Moyen"_qs, u"Très fort"_qs}));
    EXPECT_EQ(editor.items()[0].text, u"Moyen"_qs.leftJustified(40));
}

TEST_F(PickListEditorStateTest, TheTemperatureListTakesLabelsBeginningWithASign)
{
    writeBytes(storage::subpath::TemperatureList, factoryFile({u"-15"_qs, u"-5"_qs, u"0"_qs}));
    PickListEditorState editor(member(u"K7_PropEnrTemp"), caseInsensitive);
    editor.open();
    EXPECT_EQ(enter(editor, u"-20"_qs), EntryOutcome::Done); // at the end
    // Row 1 is "-5", as "-20" went to the end.
    press(editor, 1);
    EXPECT_EQ(enter(editor, u"-10"_qs), EntryOutcome::Done); // before "-5"
    EXPECT_EQ(trimmedTexts(editor.items()),
              QStringList({u"-15"_qs, u"-10"_qs, u"-5"_qs, u"0"_qs, u"-20"_qs}));
    ASSERT_TRUE(editor.save());
    // The file now begins with "-15", whose sign would end a stopped list at once. All five coming
    // back shows that this list is not read by that rule.
    editor.open();
    EXPECT_EQ(editor.items().size(), 5u);
}

TEST_F(PickListEditorStateTest, TheEntryTakesTheMembersLimit)
{
    const QString long41(41, u'a');
    PickListEditorState wind = openWind({});
    wind.setEntry(long41);
    // Cut to 40, the width of the label field, so the saved slot holds the entry in full.
    EXPECT_EQ(wind.entry().size(), 40);
    ASSERT_EQ(wind.confirmEntry(), EntryOutcome::Done);
    ASSERT_TRUE(wind.save());
    EXPECT_EQ(readBytes(storage::subpath::WindList), savedSlot(QString(40, u'a'), 1));

    // Never opened: the limit of 30 comes from the member, not from a file.
    PickListEditorState mark(member(u"K7_PropRecoltesNote1"), caseInsensitive);
    mark.setEntry(long41);
    EXPECT_EQ(mark.entry().size(), 30);
}

TEST_F(PickListEditorStateTest, ASaveThatCannotWriteKeepsTheList)
{
    PickListEditorState editor = openWind({u"Fort"_qs});
    ASSERT_EQ(enter(editor, u"Nul"_qs), EntryOutcome::Done);
    // Takes away the folder the file belongs in, so the save has nowhere to write. "Nul" must
    // survive in memory, the only place it exists.
    ASSERT_TRUE(QDir(path(u"Propos")).removeRecursively());
    EXPECT_FALSE(editor.save());
    EXPECT_EQ(editor.items().size(), 2u);
}

TEST_F(PickListEditorStateTest, AFailingWriteLeavesTheListAsItWas)
{
    PickListEditorState editor = openWind({u"Fort"_qs, u"Faible"_qs, u"Nul"_qs});
    enter(editor, u"Moyen"_qs);
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] { return editor.save(); });
    EXPECT_EQ(writes, 4);
    // After the sweep the file holds the complete new list, four slots where three were opened,
    // with "Moyen" in its sorted place.
    EXPECT_EQ(readBytes(storage::subpath::WindList), savedSlot(u"Faible"_qs, 1) + savedSlot(u"Fort"_qs, 2)
                                                + savedSlot(u"Moyen"_qs, 3) + savedSlot(u"Nul"_qs, 4));
}
