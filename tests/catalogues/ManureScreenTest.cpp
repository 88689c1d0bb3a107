/*
 * Drives the organic manure screen through its controls and checks what it shows, what reaches the
 * files and what is printed. Choosing a species opens the card; the save button then stores it and
 * the list loads or deletes it. The laboratory and spreading period screens are opened from the
 * card and found again by their screen names. Answers to questions and to the printer dialog are
 * queued in the dialogs fixture before the click or key that raises them, because the question
 * comes up while that event is being handled.
 */
#include "CatalogueScreenFixture.h"
#include "catalogues/AddressBookScreen.h"
#include "catalogues/K7_ProposAmendOrg.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PeriodGridScreen.h"
#include "catalogues/SpreadingPeriods.h"
#include "home/AccueilEntries.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/RecordingPrinter.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"

#include <QTest>

using catalogues::K7_ProposAmendOrg;
using catalogues::PeriodGridScreen;
using platform::MsgAnswer;

namespace {

using M = catalogues::ManureProductRecord;

class ManureScreenTest : public CatalogueScreenTest {
protected:
    // The lists exist from the start, each holding a blank line, so a screen opens on species
    // without products.
    ManureScreenTest()
    {
        for (const catalogues::ManureSpecies &group : catalogues::ManureSpeciesGroups)
            writeBytes(group.names, "\r\n");
    }
    K7_ProposAmendOrg *open()
    {
        // The base template must be named in full, because this function hides it.
        return CatalogueScreenTest::open<K7_ProposAmendOrg>(K7_ProposAmendOrg::Name);
    }
    static storage::Record cattle(int number)
    {
        // Reads from disk by product number, counted from 1, so a check sees what was stored and
        // not what the card still shows.
        return storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).read(number);
    }
};

} // namespace

TEST_F(ManureScreenTest, ABovineManureWithANewLaboratoryIsSavedLoadedAndDeleted)
{
    EXPECT_EQ(home::CatalogueEntries[2].screen, K7_ProposAmendOrg::Name);
    K7_ProposAmendOrg *screen = open();
    EXPECT_EQ(screen->Caption(), u"Verdane - Orvalandrie 3 - Amendements organiques   GAEC  - Aide = F1");
    // The card stays disabled until a species is chosen, since the species decides which files a
    // save goes to.
    EXPECT_FALSE(screen->FrameEngr->isEnabled());
    EXPECT_EQ(screen->TextEngrNb[22]->Text(), u"0.25");
    // The whole screen, at its smallest, has to fit these bounds; a control added to the card can
    // break them.
    EXPECT_LE(screen->minimumSizeHint().height(), 740);
    EXPECT_LE(screen->minimumSizeHint().width(), 1366);

    screen->OptionAmend_Click(0);
    EXPECT_EQ(app::state().CurrentFamily, u"Bov");
    EXPECT_TRUE(screen->FrameEngr->isEnabled());

    click(screen, "ImagePlus(10)");
    // A failed lookup gives null, which the cast keeps, so the assertion below still catches it.
    // The cast itself checks no type: the name must belong to an address book screen.
    auto *laboratories = static_cast<catalogues::AddressBookScreen *>(
        app::screens().find(u"K7_PropAmendLabAnal"));
    ASSERT_NE(laboratories, nullptr);
    laboratories->Text[0]->setText(u"Labo Ouest"_qs);
    click(laboratories, "ImageOK");
    EXPECT_FALSE(laboratories->isVisible());
    // The new laboratory is looked for in the combo after the card has become active again, as
    // when a user comes back from the address book.
    activate(screen);
    ASSERT_EQ(screen->ComboEngr[10]->ListCount(), 1);
    EXPECT_EQ(screen->ComboEngr[10]->List(0), u"Labo Ouest");

    screen->TextEngr[0]->setText(u"Fumier pailleux"_qs);
    screen->ComboEngr[10]->setListIndex(0);
    screen->TextEngrNb[13]->setText(u"30"_qs);
    click(screen, "ImageSuiteOui");
    // A new product is saved without a question; one appears when a stored product is modified or
    // deleted.
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_EQ(screen->List1->ListCount(), 1);
    EXPECT_EQ(cattle(1).trimmed(M::Laboratory), u"Labo Ouest");
    EXPECT_EQ(cattle(1).trimmed(M::Stock), u"30");

    // The double click carries no row, so the row has to be selected first.
    screen->List1->setListIndex(0);
    emit screen->List1->DblClick();
    EXPECT_EQ(screen->TextEngr[0]->Text(), u"Fumier pailleux");
    EXPECT_EQ(screen->ComboEngr[10]->Text(), u"Labo Ouest");

    // Another species shows its own, empty list.
    screen->OptionAmend_Click(3);
    EXPECT_EQ(screen->List1->ListCount(), 0);
    EXPECT_EQ(screen->TextEngr[0]->Text(), QString());
    screen->OptionAmend_Click(0);
    screen->List1->setListIndex(0);
    dialogs->answerMessage(MsgAnswer::Yes);
    // Key code 46 on the list raises the deletion question, which takes the Yes queued above.
    emit screen->List1->KeyDown(46, 0);
    EXPECT_EQ(dialogs->messages.back().title, u"Suppression d'un Amendement");
    // Deleting the last product leaves a blank line in the name list, not an empty file.
    EXPECT_EQ(readBytes(storage::subpath::CattleManureNames), "\r\n");
}

// Line 1 emptied and lines 2 to 4 filled: the load shows the same grid, and
// a save after the load writes each line back into its own slot.
TEST_F(ManureScreenTest, ACompositionWithAnEmptyFirstLineLoadsAsTheSameGrid)
{
    K7_ProposAmendOrg *screen = open();
    screen->OptionAmend_Click(0);
    screen->TextEngr[0]->setText(u"Fumier de bovins"_qs);
    const QString elements[] = {u"MgO"_qs, u"CaO"_qs, u"SO3"_qs, u"Na2O"_qs};
    for (const QString &element : elements) {
        screen->ComboEngr[5]->setText(element);
        screen->TextEngrNb[1]->setText(u"2.5"_qs);
        click(screen, "ImageOKMA");
    }
    screen->GridMA->setRow(1);
    QTest::keyClick(screen->GridMA, Qt::Key_Delete);
    // Reads the grid as element|value rows, without the header. Cells are trimmed so that padding
    // from the stored fields does not count as a difference between typed and loaded grids.
    const auto shownGrid = [&] {
        QStringList rows;
        for (int row = 1; row < screen->GridMA->Rows(); ++row)
            rows << screen->GridMA->TextMatrix(row, 0).trimmed() + u'|'
                        + screen->GridMA->TextMatrix(row, 1).trimmed();
        return rows;
    };
    const QStringList typed = shownGrid();
    EXPECT_EQ(typed, QStringList({u"|"_qs, u"CaO|2.5"_qs, u"SO3|2.5"_qs, u"Na2O|2.5"_qs}));
    click(screen, "ImageSuiteOui");
    const QByteArray saved = readBytes(storage::subpath::CattleManures).left(M::Length);
    EXPECT_EQ(saved.mid(261, 40), QByteArray(40, '\0'));
    EXPECT_EQ(saved.mid(341, 3), "SO3");

    screen->List1->setListIndex(0);
    emit screen->List1->DblClick();
    EXPECT_EQ(shownGrid(), typed);
    // The card is now a loaded one, so the save asks for confirmation.
    dialogs->answerMessage(MsgAnswer::Yes);
    click(screen, "ImageSuiteOui");
    EXPECT_EQ(readBytes(storage::subpath::CattleManures).left(M::Length), saved);
}

TEST_F(ManureScreenTest, ThePeriodsOfTheTypeReachTheCardOnlyThroughOk)
{
    // One letter for each half month: red from January to June, then twelve V.
    const QString purin = u"RRRRRRRRRRRRVVVVVVVVVVVV"_qs;
    // A 40-character name and seven rows of 24 letters: 40 + 7 * 24 = 208 bytes. The last row
    // starts at 40 + 24 * 6 = 184.
    storage::Record grid(208);
    grid.set({0, 40}, u"Type2");
    for (int row = 0; row < 7; ++row)
        grid.set({40 + 24 * row, 24}, purin);
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Stored as record 3, which makes the file three records long; the size check at the end
        // relies on it.
        ASSERT_TRUE(storage::RecordFile(storage::subpath::SpreadingPeriodGrids, 208).write(3, grid));
    }

    K7_ProposAmendOrg *screen = open();
    screen->OptionAmend_Click(0);
    screen->ComboEngr[3]->setText(u"Type 2 Purin"_qs);
    click(screen, "ImageInterdit");
    auto *periods = static_cast<PeriodGridScreen *>(app::screens().find(u"K7_ProposAmendGrid"));
    ASSERT_NE(periods, nullptr);
    EXPECT_TRUE(periods->Caption().endsWith(u"Type 2 Purin  - Aide = F1"));
    EXPECT_EQ(periods->cell(0, 1), catalogues::PeriodCell::Red);
    periods->close();
    // Closing the period screen without OK leaves the card's periods as they were, here empty.
    EXPECT_TRUE(screen->catalogue().card().ListEpand.isEmpty());

    click(screen, "ImageInterdit");
    // Looked up again after the second opening; the pointer taken before close() is not reused.
    periods = static_cast<PeriodGridScreen *>(app::screens().find(u"K7_ProposAmendGrid"));
    periods->LabelRouge_Click(4);
    click(periods, "ImageOK");
    const QStringList rows = screen->catalogue().card().ListEpand;
    // The stored grid has seven rows and the card takes five. Row 0 arrives as stored, and row 4,
    // the one clicked, is red throughout.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], purin);
    EXPECT_EQ(rows[4], QString(24, u'R'));
    EXPECT_EQ(readBytes(storage::subpath::SpreadingPeriodGrids).size(), 3 * 208); // the OK writes no file
}

TEST_F(ManureScreenTest, ThePrintoutHasItsTitle)
{
    // A line of 62 commas, that is 63 empty fields, gives the screen an administrative file to
    // read.
    writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    K7_ProposAmendOrg *screen = open();
    click(screen, "ImageImpr");
    // No species is chosen and no product stored yet, so the print button starts no job.
    EXPECT_TRUE(dialogs->printJobs.empty());
    screen->OptionAmend_Click(1);
    screen->TextEngr[0]->setText(u"Fumier"_qs);
    click(screen, "ImageSuiteOui");
    dialogs->answerPrinter(true);
    click(screen, "ImageImpr");
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    EXPECT_TRUE(dialogs->printJobs[0]->texts[0].text.startsWith(
        u"Verdane  Orvalandrie3     ENGRAIS ET AMENDEMENTS ORGANIQUES    "));
}
