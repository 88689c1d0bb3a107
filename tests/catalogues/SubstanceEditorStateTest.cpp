/*
 * Exercises the rules of the substance editor without a window. Opening loads and sorts the rows,
 * edits change them in memory, and save writes the whole list. Changes that need a confirmation
 * take two calls: confirmEntry or deleteKey only reports that a question is due, and
 * answerModification or answerDeletion then applies or drops the change.
 */
#include "catalogues/SubstanceEditorState.h"

#include "PickListFixture.h"
#include "storage/SubPaths.h"

#include <QDir>

using namespace catalogues;
using namespace picklistfixture;

class SubstanceEditorStateTest : public ProgramFolderTest {
protected:
    // Writes the file first, since the rows are read during editor.open. The default family makes
    // H the proposal for the next add.
    SubstanceEditorState open(const QByteArray &file, QStringView family = u"Herbicides")
    {
        writeBytes(storage::subpath::ActiveSubstanceList, file);
        SubstanceEditorState editor(*findPickListEditor(u"K7_PropPhytoMA"),
                                    picklistfixture::caseInsensitive);
        editor.open(family);
        return editor;
    }

    // Sets both boxes each time because a successful add empties them both.
    static EntryOutcome enter(SubstanceEditorState &editor, const QString &label,
                              const QString &family)
    {
        editor.setEntry(label);
        editor.setFamilyEntry(family);
        return editor.confirmEntry();
    }
};

TEST_F(SubstanceEditorStateTest, OpensTheLiveSubstancesInAlphabeticalOrder)
{
    // Two of the five slots are not live: the one labelled @@@@ and the one of 90 zero bytes. The
    // three others come back sorted, with the digit of "2-4 D" ahead of the letters.
    const SubstanceEditorState editor =
        open(factorySlot(u"Glyphosate"_qs, "H ") + factorySlot(u"2-4 D"_qs, "H ")
             + factorySlot(u"@@@@"_qs, "F ") + QByteArray(90, '\0')
             + factorySlot(u"Dinocap"_qs, "F "));
    const std::vector<SubstanceRow> rows{
        {u"2-4 D"_qs, u"H "_qs}, {u"Dinocap"_qs, u"F "_qs}, {u"Glyphosate"_qs, u"H "_qs}};
    EXPECT_EQ(editor.rows(), rows);
    EXPECT_EQ(editor.familyEntry(), u"H"); // the default family of the next add
}

TEST_F(SubstanceEditorStateTest, SavesInGridOrderWithoutEmptyRows)
{
    SubstanceEditorState editor = open({});
    ASSERT_EQ(editor.rows().size(), 1u); // the designed empty row
    ASSERT_EQ(enter(editor, u"Soufre"_qs, u"F"_qs), EntryOutcome::Done);
    ASSERT_EQ(enter(editor, u"Cuivre"_qs, u"F"_qs), EntryOutcome::Done);
    // The empty row plus two adds make three rows, but the save below writes two slots, numbered 1
    // and 2.
    EXPECT_EQ(editor.rows().size(), 3u);
    EXPECT_TRUE(editor.entry().isEmpty());
    EXPECT_TRUE(editor.familyEntry().isEmpty());
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(readBytes(storage::subpath::ActiveSubstanceList),
              savedSlot(u"Soufre"_qs, 1, "F ") + savedSlot(u"Cuivre"_qs, 2, "F "));

    // The file holds Soufre before Cuivre, so finding Cuivre in front shows that the sort belongs
    // to opening, not to saving.
    const SubstanceEditorState reopened = open(readBytes(storage::subpath::ActiveSubstanceList));
    EXPECT_EQ(reopened.rows().front().label, u"Cuivre");
}

TEST_F(SubstanceEditorStateTest, AnAddNeedsALabelAFamilyAndANewLabel)
{
    SubstanceEditorState editor =
        open(factorySlot(u"Bentazone"_qs, "H ") + factorySlot(u"Manèbe"_qs, "F "));
    // A single space counts as empty, for the label here and for the family on the next line.
    EXPECT_EQ(enter(editor, u" "_qs, u"H"_qs), EntryOutcome::EmptyLabel);
    EXPECT_EQ(enter(editor, u"Linuron"_qs, u" "_qs), EntryOutcome::MissingFamily);
    EXPECT_EQ(entryMessage(EntryOutcome::MissingFamily, u"").text,
              u"Veuillez choisir le type de produit dans la liste\nH = Herbicide\n"
              u"I = Insecticide\nF = Fongicide\nD = Divers");
    // The label alone decides a duplicate, with outer spaces ignored: Manèbe is stored under F and
    // is still refused under H.
    for (const QString &same : {u" Bentazone"_qs, u"Manèbe "_qs}) {
        EXPECT_EQ(enter(editor, same, u"H"_qs), EntryOutcome::DuplicateLabel);
        EXPECT_TRUE(editor.entry().isEmpty());
    }
    // Accents do count, so Manebe is a new label beside Manèbe.
    EXPECT_EQ(enter(editor, u"Manebe"_qs, u"F"_qs), EntryOutcome::Done);
    EXPECT_EQ(editor.rows().back(), (SubstanceRow{u"Manebe"_qs, u"F"_qs}));
}

TEST_F(SubstanceEditorStateTest, TheFamilyBoxTakesFourCapitalLettersOnly)
{
    SubstanceEditorState editor = open({}, u"Fongicides");
    EXPECT_EQ(editor.familyEntry(), u"F");
    editor.enterFamilyBox();
    EXPECT_TRUE(editor.familyEntry().isEmpty());
    for (char16_t key : {u'H', u'I', u'F', u'D'})
        EXPECT_TRUE(editor.typeFamilyKey(key));
    // Puts a letter back so that the first refused key has something to empty. QChar(8) is the
    // backspace, which is refused like the others and clears the box too.
    editor.setFamilyEntry(u"H"_qs);
    for (QChar key : {QChar(u'h'), QChar(u'X'), QChar(8)}) {
        EXPECT_FALSE(editor.typeFamilyKey(key));
        EXPECT_TRUE(editor.familyEntry().isEmpty());
    }
}

TEST_F(SubstanceEditorStateTest, AModificationWaitsForYesAndSkipsTheDuplicateTest)
{
    SubstanceEditorState editor =
        open(factorySlot(u"Bentazone"_qs, "H ") + factorySlot(u"Linuron"_qs, "H "));
    // Row 1 is Linuron. The double click copies it into the boxes as stored, which is why the
    // family reads "H " with its padding.
    editor.setCurrentRow(1);
    editor.doubleClick();
    EXPECT_TRUE(editor.modifying());
    EXPECT_EQ(editor.entry(), u"Linuron");
    EXPECT_EQ(editor.familyEntry(), u"H ");
    // Bentazone already stands in row 0, yet the outcome is a question and not DuplicateLabel.
    ASSERT_EQ(enter(editor, u"Bentazone "_qs, u"I"_qs), EntryOutcome::AskModification);
    // A No changes no row and leaves the modification pending, so a later Yes can still apply the
    // same entry.
    editor.answerModification(false);
    EXPECT_TRUE(editor.modifying());
    EXPECT_EQ(editor.rows()[1].label, u"Linuron");
    editor.answerModification(true);
    EXPECT_FALSE(editor.modifying());
    // The label is stored as typed, trailing space included.
    EXPECT_EQ(editor.rows()[1], (SubstanceRow{u"Bentazone "_qs, u"I"_qs}));
}

TEST_F(SubstanceEditorStateTest, DeletionEmptiesTheFirstOfFewerThanThreeRows)
{
    // One deletion: how many slots the file has, which row is current, and the labels expected
    // after a Yes.
    struct Case {
        int rows;
        int current;
        QStringList left;
    };
    // Row 0 is blanked when the list has one or two rows, and removed from three on. Any other row
    // is removed: {2, 1} leaves only A, while {2, 0} leaves an empty label and B.
    const Case cases[] = {
        {1, 0, {u""_qs}},
        {2, 0, {u""_qs, u"B"_qs}},
        {2, 1, {u"A"_qs}},
        {3, 0, {u"B"_qs, u"C"_qs}},
        {3, 2, {u"A"_qs, u"B"_qs}},
    };
    for (const Case &c : cases) {
        QByteArray file;
        // The labels A, B, C are already in order, so row i holds slot i after the sort on
        // opening.
        for (int i = 0; i < c.rows; ++i)
            file += factorySlot(QString(1, QChar(u'A' + i)), "H ");
        SubstanceEditorState editor = open(file);
        editor.setCurrentRow(c.current);
        // 13 is the Enter key and 46 the Delete key. deleteKey only says whether to ask; the rows
        // change in answerDeletion.
        EXPECT_FALSE(editor.deleteKey(13));
        ASSERT_TRUE(editor.deleteKey(46));
        editor.answerDeletion(false);
        EXPECT_EQ(static_cast<int>(editor.rows().size()), c.rows);
        editor.answerDeletion(true);
        QStringList left;
        for (const SubstanceRow &row : editor.rows())
            left.append(row.label);
        EXPECT_EQ(left, c.left) << c.rows << " rows, row " << c.current;
        // Deleting the last row, as in {2, 1} and {3, 2}, must pull the current row back inside
        // the list, or the next action would index past its end.
        EXPECT_LT(editor.currentRow(), static_cast<int>(editor.rows().size()));
    }
}

TEST_F(SubstanceEditorStateTest, ADeletionEndsAPendingModification)
{
    SubstanceEditorState editor =
        open(factorySlot(u"Bentazone"_qs, "H ") + factorySlot(u"Linuron"_qs, "H "));
    editor.setCurrentRow(1);
    editor.doubleClick();
    editor.answerDeletion(true);
    EXPECT_FALSE(editor.modifying());
    EXPECT_TRUE(editor.entry().isEmpty());
    // Done instead of AskModification shows that the editor is adding again, and the absence of
    // DuplicateLabel shows that the old Linuron is gone.
    ASSERT_EQ(enter(editor, u"Linuron"_qs, u"H"_qs), EntryOutcome::Done);
}

TEST_F(SubstanceEditorStateTest, ASaveThatCannotWriteReportsIt)
{
    SubstanceEditorState editor = open(factorySlot(u"Bentazone"_qs, "H "));
    // The folder disappears after the rows were loaded, so the failure can only come from the
    // write.
    ASSERT_TRUE(QDir(path(u"Propos")).removeRecursively());
    EXPECT_FALSE(editor.save());
}
