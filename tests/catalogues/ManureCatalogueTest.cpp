/*
 * Saves, reloads, renumbers, deletes and lists organic manures through ManureCatalogue, then
 * compares the raw bytes left in the program folder. A test opens a catalogue on a species index,
 * fills its card and saves it; each species group has a name list and a product file, tied
 * together by the product number. A new card is saved in one step, while a loaded card takes two:
 * save answers AskModification and answerModification(true) does the writing. The list must be
 * loaded before a row of it can be opened.
 */
#include "PickListFixture.h"
#include "catalogues/ManureCatalogue.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PickListWindow.h"
#include "storage/CatalogueNameList.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

using namespace catalogues;
using picklistfixture::padded;
using picklistfixture::WorkingDate;

namespace {

using M = ManureProductRecord;
// Distance between two records in a product file: number n starts at (n - 1) * ManureSlot.
// M::Length is the shorter part that a save writes.
constexpr int ManureSlot = M::SlotLength;

// Gives each species group a name list holding one blank line, the same form that a list has after
// its last product is deleted.
class ManureTest : public ProgramFolderTest {
protected:
    ManureTest()
    {
        makeFolder(u"Propos");
        for (const ManureSpecies &group : ManureSpeciesGroups)
            writeBytes(group.names, "\r\n");
    }
    static ManureCatalogue opened(int species)
    {
        ManureCatalogue manures(listSortsBefore);
        manures.chooseSpecies(species);
        return manures;
    }
    // The assertion leaves this helper alone when it fails; the calling test goes on.
    static void saveNew(ManureCatalogue &manures, const QString &name)
    {
        manures.clearCard();
        manures.card().TextEngr[0] = name;
        ASSERT_EQ(manures.save(WorkingDate), ProductSave::Saved);
    }
};

} // namespace

TEST_F(ManureTest, ANewManureGoldenBytesLeaveTheReservedPartsAsDocumented)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The list knows number 4 although no product file exists, so the next product becomes
        // number 5 and its record starts after four full slots.
        ASSERT_TRUE(storage::writeNameList(storage::subpath::CattleManureNames, {{u"Fumier"_qs, 4}},
                                           storage::EmptyListForm::BlankLine));
    }
    ManureCatalogue manures = opened(0);
    manures.card().TextEngr[0] = u"Lisier"_qs;
    manures.card().ComboEngr[8] = u"100 Kg"_qs;
    manures.card().TextEngrNb[ManureStockBox] = u"12.5"_qs;
    ASSERT_EQ(manures.save(WorkingDate), ProductSave::Saved);

    const QByteArray file = readBytes(storage::subpath::CattleManures);
    ASSERT_EQ(file.size(), 4 * ManureSlot + M::Length); // the slot's tail is never written
    const QByteArray slot = file.mid(4 * ManureSlot);
    // The number takes three characters, with a leading blank before the digit, and the date ten,
    // which puts the name at offset 13.
    EXPECT_EQ(slot.left(13), " 5 " + padded(WorkingDate.toString(), 10));
    EXPECT_EQ(slot.mid(13, 40), padded(u"Lisier"_qs, 40));
    EXPECT_EQ(slot.mid(1039, 8), padded(u"100 Kg"_qs, 8));
    // Nothing was typed for this value; it comes from the card's starting contents.
    EXPECT_EQ(slot.mid(1087, 5), "0.25 ");
    EXPECT_EQ(slot.mid(1102, 1), QByteArray(1, '\0'));
    EXPECT_EQ(slot.mid(1137, 4), "100 ");
    EXPECT_EQ(slot.mid(1141, 10), "__/__/____");
    EXPECT_EQ(slot.mid(1251, 10), padded(u"12.5"_qs, 10));
    // Six element names of 40 characters. A composition without lines leaves zero bytes, whereas
    // the period lines below are filled with blanks: 7 lines of 24 characters make 168.
    EXPECT_EQ(slot.mid(261, 240), QByteArray(240, '\0')); // no composition line
    EXPECT_EQ(slot.mid(561, 168), QByteArray(168, ' '));  // five blank period lines, then two
    EXPECT_EQ(slot.mid(1501, 324), QByteArray(324, '\0'));
    EXPECT_EQ(slot.mid(1825, 100), QByteArray(100, ' '));
    EXPECT_EQ(slot.mid(1925, 2), "B ");
    EXPECT_EQ(readBytes(storage::subpath::CattleManureNames),
              "\"Fumier\",\"004\"\r\n\"Lisier\",\"005\"\r\n");

    // Loaded and saved again: the same bytes; five empty period items.
    manures.loadList();
    // The list is sorted, so Fumier is row 0 and the new Lisier row 1.
    ASSERT_TRUE(manures.loadRow(1));
    EXPECT_EQ(manures.card().ListEpand, QStringList(5, QString()));
    EXPECT_EQ(manures.card().MaskEdBoxDate, u"__/__/____");
    EXPECT_EQ(manures.card().ComboEngr[8], u"100");
    // The load gives back 100 without its unit. The full text is typed again because the whole
    // slot is compared with the first save.
    manures.card().ComboEngr[8] = u"100 Kg"_qs;
    ASSERT_EQ(manures.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(manures.answerModification(true, WorkingDate), ProductSave::Saved);
    EXPECT_EQ(readBytes(storage::subpath::CattleManures).mid(4 * ManureSlot), slot);
}

// Unlike the fertiliser card, a manure card stores its stock box as typed,
// whatever the file gained or lost while it was open.
TEST_F(ManureTest, AModifiedCardStoresItsStockBoxAsTyped)
{
    ManureCatalogue manures = opened(0);
    manures.card().TextEngr[0] = u"Fumier"_qs;
    manures.card().TextEngrNb[ManureStockBox] = u"40"_qs;
    ASSERT_EQ(manures.save(WorkingDate), ProductSave::Saved);
    manures.loadList();
    ASSERT_TRUE(manures.loadRow(0));

    const storage::RecordFile cattle(storage::subpath::CattleManures, ManureSlot);
    storage::Record stored = cattle.read(1);
    stored.set(M::Stock, u"25"_qs); // an output saved meanwhile
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(cattle.writeHead(1, stored, M::Length));
    }
    manures.card().TextEngrNb[ManureStockBox] = u"30"_qs;
    ASSERT_EQ(manures.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(manures.answerModification(true, WorkingDate), ProductSave::Saved);
    // The card was loaded with 40, the file went down to 25 and the box says 30. The typed 30
    // wins; applying the change of -10 to the stored value would have given 15.
    EXPECT_EQ(cattle.read(1).trimmed(M::Stock), u"30");
}

TEST_F(ManureTest, NumbersAboveNinetyNineAreCutInTheirTextAndFilesTellTheAGroupsApart)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::writeNameList(storage::subpath::OtherAnimalManureNames, {{u"Fumier"_qs, 122}},
                                           storage::EmptyListForm::BlankLine));
    }
    ManureCatalogue manures = opened(5);
    saveNew(manures, u"Lisier"_qs);
    // The list ends at 122, so Lisier is number 123 and starts at 122 * ManureSlot.
    const QByteArray slot = readBytes(storage::subpath::OtherAnimalManures).mid(122 * ManureSlot, M::Length);
    // A leading blank and the digits 123 need four characters and the field has three, so the last
    // digit is lost. The record's own text cannot identify such a product; its position and the
    // name list do.
    EXPECT_EQ(slot.left(3), " 12");
    EXPECT_EQ(slot.mid(1925, 2), "A ");
    manures.chooseSpecies(6);
    saveNew(manures, u"Compost"_qs);
    // Species 5 and 6 both store the letter A, so the letter alone does not tell which group a
    // record belongs to.
    EXPECT_EQ(readBytes(storage::subpath::OtherManures).mid(1925, 2), "A ");
}

TEST_F(ManureTest, TheCompositionKeepsAnEmptyFirstLineAsZeroBytes)
{
    ManureCatalogue manures = opened(0);
    manures.card().TextEngr[0] = u"Fumier"_qs;
    // The four rows cover an empty line, a full one, one without a value and one whose value is
    // not a number.
    manures.card().GridMA = {{}, {u"N"_qs, u"5"_qs}, {u"P"_qs, {}}, {u"K"_qs, u"x"_qs}};
    ASSERT_EQ(manures.save(WorkingDate), ProductSave::Saved);
    const QByteArray slot = readBytes(storage::subpath::CattleManures);
    EXPECT_EQ(slot.mid(261, 40), QByteArray(40, '\0'));
    EXPECT_EQ(slot.mid(301, 40), padded(u"N"_qs, 40));
    EXPECT_EQ(slot.mid(501, 30), QByteArray(5, '\0') + "5    0    0    " + QByteArray(10, '\0'));
    manures.loadList();
    ASSERT_TRUE(manures.loadRow(0));
    ASSERT_EQ(manures.card().GridMA.size(), 4u); // row 1 stays for line 1
    EXPECT_EQ(manures.card().GridMA[0], CompositionRow{});
    EXPECT_EQ(manures.card().GridMA[1].element.trimmed(), u"N");
    ASSERT_EQ(manures.save(WorkingDate), ProductSave::AskModification);
    ASSERT_EQ(manures.answerModification(true, WorkingDate), ProductSave::Saved);
    EXPECT_EQ(readBytes(storage::subpath::CattleManures).mid(261, 270), slot.mid(261, 270));
}

TEST_F(ManureTest, DeletingTheLastProductLeavesABlankLineAndTheNumberStaysTaken)
{
    ManureCatalogue manures = opened(0);
    saveNew(manures, u"Fumier"_qs);
    ASSERT_TRUE(manures.loadRow(0));
    ASSERT_TRUE(manures.deleteRow(0));
    EXPECT_FALSE(manures.isStoredCard()); // no save may write into the unlisted slot
    EXPECT_EQ(manures.card().TextEngrNb[OtherEquivalenceBox], u"0.25");
    EXPECT_EQ(readBytes(storage::subpath::CattleManureNames), "\r\n");
    // Reopened, so that the next number can come from the files alone.
    manures = opened(0);
    saveNew(manures, u"Lisier"_qs);
    // The name list is empty again but the product file still holds record 1, so numbering goes on
    // at 2 and the deleted product's number is not given to another.
    EXPECT_EQ(manures.items()[0].slot, 2);
}

TEST_F(ManureTest, ThePrintoutListsTheGroupsInOrderUnderTheirPrintedCaptions)
{
    // Saved in the reverse of the printed order, group 6 before group 1 and fumier before Boue, so
    // the rows show the listing's own ordering.
    ManureCatalogue manures = opened(6);
    saveNew(manures, u"Compost"_qs);
    manures.chooseSpecies(1);
    saveNew(manures, u"fumier"_qs);
    saveNew(manures, u"Boue"_qs);
    const QList<QStringList> rows = manureListingRows(listSortsBefore);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 2), (QStringList{u"Ovins"_qs, u"Boue"_qs}));
    EXPECT_EQ(rows[1].mid(0, 2), (QStringList{u"Ovins"_qs, u"fumier"_qs}));
    EXPECT_EQ(rows[2].mid(0, 2), (QStringList{u"Autres Amendements"_qs, u"Compost"_qs}));
}
