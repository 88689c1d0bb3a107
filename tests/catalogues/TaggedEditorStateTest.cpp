/*
 * Checks the editor of lists whose records carry a family tag and which go to disk at each change
 * instead of at a final save. Opening reads the file, selecting with a press or a double click
 * sets the mode, and confirmEntry adds or asks according to that mode. The lists differ: targets
 * are filtered by family and kept in record order, while compositions and maintenance operations
 * are sorted. Records count from 1 and take 90 bytes, whereas list items count from 0.
 */
#include "catalogues/TaggedEditorState.h"

#include "PickListFixture.h"
#include "storage/SubPaths.h"

#include <QDir>

using namespace catalogues;
using namespace picklistfixture;

namespace {

// The bytes a deletion leaves in a slot: the label @@@@ and a blank family. The slot stays in the
// file, so the records after it keep their numbers.
const QByteArray DeletedSlot = addedSlot(u"@@@@"_qs, "  ");

} // namespace

class TaggedEditorStateTest : public ProgramFolderTest {
protected:
    // The name has to be one that findPickListEditor knows, because its result is dereferenced at
    // once.
    TaggedEditorState editor(QStringView name) const
    {
        return TaggedEditorState(*findPickListEditor(name), picklistfixture::caseInsensitive);
    }

    // The family is passed at each confirmation and not taken from the opening, as it decides the
    // tag of the record written.
    static EntryOutcome enter(TaggedEditorState &editor, const QString &text,
                              QStringView family)
    {
        editor.setEntry(text);
        return editor.confirmEntry(family);
    }
};

TEST_F(TaggedEditorStateTest, EachAddGoesToTheNextRecordTaggedWithTheFamilyOfTheMoment)
{
    // Only the folder is made; opening creates the list file itself, and the first free record is
    // then 1.
    makeFolder(u"Propos");
    TaggedEditorState targets = editor(u"K7_PropPhytoCibles");
    targets.open(u"Herbicides");
    EXPECT_TRUE(exists(storage::subpath::TargetList));
    EXPECT_EQ(targets.nextFreeSlot(), 1);
    ASSERT_EQ(enter(targets, u"Panic"_qs, u"Herbicides"), EntryOutcome::Done);
    ASSERT_EQ(enter(targets, u"Chiendent"_qs, u"Herbicides"), EntryOutcome::Done);
    // The catalogue switched family meanwhile; the list stays that of the opening.
    ASSERT_EQ(enter(targets, u"Aaa"_qs, u""), EntryOutcome::Done);
    // The tag is the initial of the family padded to two characters, "H " for Herbicides, and two
    // blanks for an empty family.
    EXPECT_EQ(readBytes(storage::subpath::TargetList), addedSlot(u"Panic"_qs, "H ")
                                                  + addedSlot(u"Chiendent"_qs, "H ")
                                                  + addedSlot(u"Aaa"_qs, "  "));
    EXPECT_EQ(trimmedTexts(targets.items()), // record order
              QStringList({u"Panic"_qs, u"Chiendent"_qs, u"Aaa"_qs}));
    // Item 1 is record 2, as items count from 0 and records from 1.
    EXPECT_EQ(targets.items()[1].slot, 2);
    EXPECT_EQ(targets.nextFreeSlot(), 4);
}

TEST_F(TaggedEditorStateTest, TargetsListTheItemsOfTheOpeningFamilyOnly)
{
    // Six records, of which two are live with tag F. The @@@@ record also carries F, so it is its
    // label that keeps it out.
    writeBytes(storage::subpath::TargetList,
               factorySlot(u"Oïdium"_qs, "F ") + factorySlot(u"Pucerons"_qs, "I ")
                   + addedSlot(u"@@@@"_qs, "F ") + factorySlot(u"Charbon"_qs, "F ")
                   + factorySlot(u"Sans famille"_qs, "  ") + DeletedSlot);
    TaggedEditorState targets = editor(u"K7_PropPhytoCibles");
    targets.open(u"Fongicides");
    EXPECT_EQ(targets.caption(), u"CiblesFongicides");
    EXPECT_EQ(trimmedTexts(targets.items()), QStringList({u"Oïdium"_qs, u"Charbon"_qs}));
    // The count covers hidden and deleted records too: six slots, so the next add goes to the
    // seventh.
    EXPECT_EQ(targets.nextFreeSlot(), 7);

    // An empty family matches blank tags. The deleted slot has a blank tag as well and still stays
    // out.
    targets.open(u"");
    EXPECT_EQ(targets.caption(), u"Cibles");
    EXPECT_EQ(trimmedTexts(targets.items()), QStringList({u"Sans famille"_qs}));

    TaggedEditorState compositions = editor(u"K7_PropEngrMA");
    compositions.open(u"Engrais");
    EXPECT_EQ(compositions.caption(), u"Composition des Engrais");
}

TEST_F(TaggedEditorStateTest, AModificationRewritesLabelAndTagOnly)
{
    // Code, Number, Detail and Reserved as the first-run initialisation left them.
    const QByteArray factory = handSlot(padded(u"Oïdium"_qs, 40), "02  ", 2,
                                        padded(u"détail"_qs, 40), "F ", 7);
    // Oïdium is the second record, hence item 1 in record order and bytes 90 to 179 of the file.
    writeBytes(storage::subpath::TargetList, factorySlot(u"Septoriose"_qs, "F ") + factory);
    TaggedEditorState targets = editor(u"K7_PropPhytoCibles");
    targets.open(u"Fongicides");
    targets.select(1);
    targets.doubleClick();
    EXPECT_EQ(targets.entry(), u"Oïdium");
    // No duplicate test on a modification.
    ASSERT_EQ(enter(targets, u"Septoriose"_qs, u"Insecticides"), EntryOutcome::AskModification);

    // Done here means that the answer was handled, not that something was written: the slot is
    // compared below and is unchanged.
    EXPECT_EQ(targets.answerModification(false, u"Insecticides"), EntryOutcome::Done);
    EXPECT_EQ(targets.mode(), EntryMode::Modify); // still pending, entry kept
    EXPECT_EQ(targets.entry(), u"Septoriose");
    EXPECT_EQ(readBytes(storage::subpath::TargetList).mid(90), factory);

    EXPECT_EQ(targets.answerModification(true, u"Insecticides"), EntryOutcome::Done);
    // The label and the tag (F to I) change; the code, the number, the detail and the final 7 must
    // come through untouched.
    EXPECT_EQ(readBytes(storage::subpath::TargetList).mid(90),
              handSlot(padded(u"Septoriose"_qs, 40), "02  ", 2, padded(u"détail"_qs, 40), "I ",
                       7));
    // The item stays in the list on show although its tag no longer matches; the filter applies at
    // the next opening.
    EXPECT_EQ(trimmedTexts(targets.items()), QStringList({u"Septoriose"_qs, u"Septoriose"_qs}));
    EXPECT_EQ(targets.mode(), EntryMode::Idle);
    EXPECT_TRUE(targets.entry().isEmpty());

    targets.open(u"Fongicides"); // now tagged for another family
    EXPECT_EQ(targets.items().size(), 1u);
}

TEST_F(TaggedEditorStateTest, ADeletionMarksTheSlotWhichNoAddTakesAgain)
{
    writeBytes(storage::subpath::ManureCompositionList,
               factoryFile({u"Paille céréales"_qs, u"Sciure"_qs, u"Copeaux"_qs}));
    TaggedEditorState compositions = editor(u"K7_PropAmendCompo");
    compositions.open(u"Bov");
    // The list is sorted, so item 0 is Copeaux, which is record 3 in the file.
    EXPECT_EQ(trimmedTexts(compositions.items()),
              QStringList({u"Copeaux"_qs, u"Paille céréales"_qs, u"Sciure"_qs}));

    compositions.select(0);
    EXPECT_FALSE(compositions.deleteKey(46)); // not after a mere selection
    compositions.pressOnList();
    ASSERT_TRUE(compositions.deleteKey(46));
    // True is returned for a No as well: the result tells whether a write failed, not whether a
    // record was deleted.
    EXPECT_TRUE(compositions.answerDeletion(false));
    EXPECT_EQ(compositions.items().size(), 3u);
    EXPECT_EQ(compositions.mode(), EntryMode::Idle);

    // The No put the mode back to Idle, so the item is selected and pressed again before the next
    // delete key.
    compositions.select(0);
    compositions.pressOnList();
    // Key code 3 asks for a deletion just as 46 does.
    ASSERT_TRUE(compositions.deleteKey(3));
    EXPECT_TRUE(compositions.answerDeletion(true));
    EXPECT_EQ(readBytes(storage::subpath::ManureCompositionList).mid(2 * 90), DeletedSlot);
    EXPECT_EQ(compositions.items().size(), 2u);

    // The deleted Copeaux no longer counts as a duplicate, and its slot is not reused: the add
    // becomes record 4 after the marked record 3.
    ASSERT_EQ(enter(compositions, u"Copeaux"_qs, u"Ov"), EntryOutcome::Done);
    EXPECT_EQ(compositions.items()[0].slot, 4);
    // The new record was added under Ov and is listed for Bov, so compositions are not filtered by
    // family.
    compositions.open(u"Bov");
    EXPECT_EQ(trimmedTexts(compositions.items()),
              QStringList({u"Copeaux"_qs, u"Paille céréales"_qs, u"Sciure"_qs}));
}

TEST_F(TaggedEditorStateTest, AddsRefuseBlankAndTrimmedDuplicatesButNotOtherCase)
{
    writeBytes(storage::subpath::FertiliserCompositionList, factoryFile({u"Urée"_qs}));
    TaggedEditorState compositions = editor(u"K7_PropEngrMA");
    compositions.open(u"Engrais");
    EXPECT_EQ(enter(compositions, u"  "_qs, u"Engrais"), EntryOutcome::EmptyLabel);
    // Spaces around the label are ignored in the comparison, but accents and case are not, so Uree
    // and urée both pass below.
    EXPECT_EQ(enter(compositions, u" Urée "_qs, u"Engrais"), EntryOutcome::DuplicateLabel);
    EXPECT_TRUE(compositions.entry().isEmpty());
    EXPECT_EQ(enter(compositions, u"Uree"_qs, u"Engrais"), EntryOutcome::Done);
    EXPECT_EQ(enter(compositions, u"urée"_qs, u"Engrais"), EntryOutcome::Done);
    // One original record plus two accepted adds; the two refusals wrote nothing.
    EXPECT_EQ(readBytes(storage::subpath::FertiliserCompositionList).size(), 3 * 90);
}

TEST_F(TaggedEditorStateTest, ACompositionRewriteLeavesRecordOneEmpty)
{
    writeBytes(storage::subpath::ManureCompositionList,
               factoryFile({u"Sciure"_qs, u"Copeaux"_qs}) + DeletedSlot);
    TaggedEditorState compositions = editor(u"K7_PropAmendCompo");
    compositions.open(u"Ov");
    compositions.select(1); // "Sciure"
    compositions.pressOnList();
    // The add is shown just above the pressed item, between Copeaux and Sciure, while in the file
    // it goes after the deleted slot, to record 4.
    ASSERT_EQ(enter(compositions, u"Zeste"_qs, u"Ov"), EntryOutcome::Done);
    EXPECT_EQ(trimmedTexts(compositions.items()),
              QStringList({u"Copeaux"_qs, u"Zeste"_qs, u"Sciure"_qs}));
    // The rewrite follows the order on show and starts at record 2, leaving 90 zero bytes in
    // record 1. Three items fill records 2 to 4, the deleted slot disappears, and each takes the
    // tag V of the family passed.
    ASSERT_TRUE(compositions.rewrite(u"Vol"));
    EXPECT_EQ(readBytes(storage::subpath::ManureCompositionList),
              QByteArray(90, '\0') + savedSlot(u"Copeaux"_qs, 2, "V ")
                  + savedSlot(u"Zeste"_qs, 3, "V ") + savedSlot(u"Sciure"_qs, 4, "V "));

    // Reading again sorts the list, so Zeste moves from the middle to the end.
    compositions.open(u"Ov");
    EXPECT_EQ(trimmedTexts(compositions.items()),
              QStringList({u"Copeaux"_qs, u"Sciure"_qs, u"Zeste"_qs}));
    EXPECT_EQ(compositions.nextFreeSlot(), 5);
}

TEST_F(TaggedEditorStateTest, TheMaintenanceListIsReadAgainAfterEachAdd)
{
    writeBytes(storage::subpath::MaintenanceOperationList, factoryFile({u"Graissage"_qs, u"Vidange"_qs}));
    TaggedEditorState maintenance = editor(u"K7_PropMatosEntretien");
    maintenance.open(u"Semis");
    // With Graissage pressed, an insertion at the press would put Pneus first. It comes second
    // because the list is read and sorted again.
    maintenance.select(0);
    maintenance.pressOnList();
    ASSERT_EQ(enter(maintenance, u"Pneus"_qs, u"Semis"), EntryOutcome::Done);
    EXPECT_EQ(trimmedTexts(maintenance.items()),
              QStringList({u"Graissage"_qs, u"Pneus"_qs, u"Vidange"_qs}));
    EXPECT_EQ(maintenance.items()[1].text, u"Pneus"_qs.leftJustified(40)); // as read back
    EXPECT_EQ(maintenance.mode(), EntryMode::Idle);
    EXPECT_EQ(readBytes(storage::subpath::MaintenanceOperationList).mid(2 * 90),
              addedSlot(u"Pneus"_qs, "S "));
}

TEST_F(TaggedEditorStateTest, APressThatSelectsNothingChangesNothing)
{
    writeBytes(storage::subpath::FertiliserCompositionList, factoryFile({u"Urée"_qs}));
    TaggedEditorState compositions = editor(u"K7_PropEngrMA");
    compositions.open(u"Engrais");
    compositions.setEntry(u"Cyanamide"_qs);
    // With no item selected, neither the press nor the double click may change the mode or
    // overwrite the text already typed.
    compositions.select(-1);
    compositions.pressOnList();
    EXPECT_EQ(compositions.mode(), EntryMode::Idle);
    EXPECT_EQ(compositions.entry(), u"Cyanamide");
    compositions.doubleClick();
    EXPECT_EQ(compositions.mode(), EntryMode::Idle);
}

TEST_F(TaggedEditorStateTest, AWriteThatFailsChangesNeitherListNorEntry)
{
    writeBytes(storage::subpath::FertiliserCompositionList, factoryFile({u"Urée"_qs}));
    TaggedEditorState compositions = editor(u"K7_PropEngrMA");
    compositions.open(u"Engrais");
    // Removed after opening, so the items are loaded and each later write fails.
    ASSERT_TRUE(QDir(path(u"Propos")).removeRecursively());

    // After the failure the text stays for another try, and the next free record is still 2, so no
    // number is lost.
    EXPECT_EQ(enter(compositions, u"Cyanamide"_qs, u"Engrais"), EntryOutcome::WriteFailed);
    EXPECT_EQ(compositions.items().size(), 1u);
    EXPECT_EQ(compositions.entry(), u"Cyanamide");
    EXPECT_EQ(compositions.nextFreeSlot(), 2);

    compositions.select(0);
    compositions.doubleClick();
    ASSERT_EQ(enter(compositions, u"Urée 46"_qs, u"Engrais"), EntryOutcome::AskModification);
    EXPECT_EQ(compositions.answerModification(true, u"Engrais"), EntryOutcome::WriteFailed);
    // The modification stays pending, as it does after a No, and can be answered again.
    EXPECT_EQ(compositions.mode(), EntryMode::Modify);

    compositions.pressOnList();
    // False reports the failed write, and the item has to stay in the list since its record was
    // not marked.
    EXPECT_FALSE(compositions.answerDeletion(true));
    EXPECT_EQ(compositions.items().size(), 1u);
    EXPECT_FALSE(compositions.rewrite(u"Engrais"));
}
