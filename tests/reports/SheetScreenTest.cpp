/*
 * Drives the parcel sheet screen as a user would, against record files written by the fixture, and
 * reads the outcome from its grids, the logged messages and the print logs. A test opens the
 * screen with openFromHome, picks parcels with retain, then calls the screen's handlers. An answer
 * for the printer dialog has to be queued before the print that needs it. The clock, the
 * application state and the screen registry belong to the process, so the constructor sets them
 * and the destructor drops the screens again.
 */
#include "reports/SheetFixture.h"

#include "panel/PanelFixture.h"

#include "app/ScreenRegistry.h"
#include "home/Accueil.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "reports/K7_ConsFiches.h"
#include "reports/Screens.h"
#include "storage/LineFile.h"
#include "support/PdfChecks.h"
#include "support/PrintChecks.h"

#include <QPdfDocument>

using reports::K7_ConsFiches;

namespace {

// Compared with the left part of a page's first text alone, so what follows the title is left
// unchecked.
const QString Banner = u"Verdane  Orvalandrie3     SUIVI PARCELLAIRE    "_qs;

// The farm of the sheet fixture with its identity, opened from the home
// screen's entry "Fiches parcellaires de Traçabilité".
class SheetScreenTest : public SheetFixture {
protected:
    // Writes the files and the state before a screen exists, because screens read them when they
    // open. The working date is set by hand as well, for tests that print before anything else
    // sets it.
    SheetScreenTest()
    {
        makeFolder(u"Propos");
        // The home screen takes the working date from the clock: fix it, so the
        // printed date lines do not depend on the day the tests run.
        app::setClock([] { return QDate(2026, 12, 17); });
        app::state().WorkingDate = u"17/12/2026"_qs;
        app::state().ShowAllColumns = true;
        storage::writeLineFile(storage::subpath::MapMode, {u"0"_qs});
        // Sixty-two commas part 63 empty fields: the identity file is there but its fields are
        // blank.
        writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
        writeFarm();
    }
    // Puts the real clock back and unloads both screens, so the next test opens fresh ones and not
    // a screen still holding this test's parcels.
    ~SheetScreenTest() override
    {
        app::setClock([] { return QDate::currentDate(); });
        app::screens().unload(K7_ConsFiches::Name);
        app::screens().unload(home::Accueil::Name);
    }

    // Returns the screen as the registry finds it once the home entry is clicked. The campaign is
    // set after the home screen is shown and before the click, so it is the value in force when
    // the sheet screen opens.
    K7_ConsFiches *openFromHome()
    {
        reports::registerScreens();
        auto *home = app::screens().show<home::Accueil>();
        app::state().CurrentCampaign = Campaign;
        emit home->TextCons[6]->Click();
        return app::screens().find<K7_ConsFiches>();
    }

    // "Parcelles", then a right click on its rows `first` to `last`.
    static void retain(K7_ConsFiches *screen, int first, int last)
    {
        // The first button lists the available parcels, so it has to come before the selection.
        // Rows count from 1 under the heading, and mouse button 2 is the right one; a single
        // parcel is retained with first equal to last.
        emit screen->Panel->CommandParc[0]->Click();
        platform::FlexGrid *available = screen->Panel->GridAssol;
        available->setRow(first);
        available->setRowSel(last);
        emit available->MouseDown(2, 0, 0, 0);
    }

    // Reads column 0 from row 1 on, since row 0 is kept blank. A grid cut back to its one blank
    // row gives an empty list.
    static QStringList sheetOnShow(K7_ConsFiches *screen)
    {
        QStringList lines;
        for (int row = 1; row < screen->GridAffichage->Rows(); ++row)
            lines << screen->GridAffichage->TextMatrix(row, 0);
        return lines;
    }

    // Reduces a built sheet to its texts so that it compares directly with sheetOnShow; whatever
    // else a line carries is not compared.
    static QStringList texts(const reports::TraceabilitySheet &sheet)
    {
        QStringList lines;
        for (const reports::SheetLine &line : sheet.lines)
            lines << line.text;
        return lines;
    }

    // The one print made, read as its reader would.
    const platform::PrintLog &onlyPrint()
    {
        // Fails as well when a test has printed twice, so it suits tests with one print. The
        // result refers to the logged job and is no copy.
        EXPECT_EQ(dialogs->printJobs.size(), 1u);
        const platform::PrintLog &log = *dialogs->printJobs.at(0);
        EXPECT_EQ(printFaults(log), std::vector<std::string>{});
        return log;
    }
};

// Walks the main path in order: a refusal with nothing retained, two parcels retained, steps
// between their sheets, then one print of both. The later checks rely on the row and the sheet
// left by the earlier steps.
TEST_F(SheetScreenTest, RetainTwoReadStepAndPrintTheRetainedSheets)
{
    K7_ConsFiches *screen = openFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Caption().startsWith(u"Verdane - Orvalandrie 3 - Fiches parcellaires de Traçabilité   "_qs));
    EXPECT_FALSE(screen->FrameAffichage->isVisible());

    // With nothing retained the handler answers by a message and the sheet frame stays hidden.
    screen->Command1_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Aucune parcelle retenue");
    EXPECT_EQ(dialogs->messages[0].title, u"Assolement");
    EXPECT_FALSE(screen->FrameAffichage->isVisible());

    retain(screen, 1, 2);
    // The heading row and the two retained parcels.
    ASSERT_EQ(screen->Panel->GridParcCamp->Rows(), 3);
    EXPECT_EQ(screen->Panel->GridParcCamp->TextMatrix(0, 12), u"Minér");
    EXPECT_EQ(screen->Panel->GridParcCamp->TextMatrix(2, 45), QString());
    screen->Command1_Click();
    EXPECT_TRUE(screen->FrameAffichage->isVisible());
    EXPECT_EQ(screen->GridAffichage->TextMatrix(0, 0), QString());
    EXPECT_EQ(screen->GridAffichage->TextMatrix(2, 0), u"Ilôt 001_001    Le Pré   Cultivé : 4.50 Ha   Culture : Orge");
    EXPECT_EQ(screen->GridAffichage->CellBackColor(1, 0), QColor(255, 220, 0));
    // Kept to show that a step before the first row changes neither the row nor the sheet.
    const QStringList first = sheetOnShow(screen);

    screen->LabelParcPrecSuiv_Click(0); // "<<" on the first row
    EXPECT_EQ(screen->SheetParcelRow, 1);
    EXPECT_EQ(sheetOnShow(screen), first);

    screen->LabelParcPrecSuiv_Click(1); // ">>"
    EXPECT_EQ(screen->SheetParcelRow, 2);
    // What the fixture's build() gives is the sheet of the second parcel, 003_012, so the grid has
    // to match it line for line.
    EXPECT_EQ(sheetOnShow(screen), texts(build()));
    EXPECT_EQ(screen->ListRecoltesParc.size(), 2u);
    screen->LabelParcPrecSuiv_Click(1); // ">>" on the last row
    EXPECT_EQ(screen->SheetParcelRow, 2);

    dialogs->answerPrinter(true);
    // Index 1 prints the retained parcels, index 0 the sheet on show and index 2 the sheets of the
    // whole campaign.
    screen->CommandImpr_Click(1);
    const platform::PrintLog &log = onlyPrint();
    EXPECT_TRUE(log.ended);
    ASSERT_FALSE(log.texts.empty());
    EXPECT_EQ(log.texts[0].text.left(Banner.size()), Banner);
    // The short sheet of 001_001 on page 1, the 182 lines of 003_012 on
    // pages 2 to 5, a page broken before its lines 55, 110 and 165.
    EXPECT_EQ(log.pages, 5);
    const auto page2 = log.textsOn(2);
    ASSERT_GE(page2.size(), 3u);
    EXPECT_EQ(page2[0].text, u"17/12/2026");
    EXPECT_EQ(page2[0].y, 0);
    EXPECT_EQ(page2[1].text, u"Page  2");
    EXPECT_EQ(page2[2].text, u"   *** PARCELLE : ");
    // The banner stands at 0 and the date line one line lower, so this y is the height of a line.
    // On page 2 the date line is at 0, the empty line at 1 x line and the sheet starts at 2 x
    // line.
    const int line = log.textsOn(1)[1].y; // the date line under the banner
    EXPECT_EQ(page2[2].y, 2 * line);      // an empty line between them
    const auto page3 = log.textsOn(3);
    EXPECT_EQ(page3[0].text, u"17/12/2026");
    EXPECT_EQ(page3[1].text, u"Page  3"); // no campaign on the later pages
    EXPECT_EQ(page3[2].text, texts(build())[54]);
    // Printing goes through both parcels, yet the row and the sheet on show stay as the user left
    // them.
    EXPECT_EQ(screen->SheetParcelRow, 2);
    EXPECT_EQ(sheetOnShow(screen), texts(build()));
}

// Shows where a sheet starts: under the banner on the first page, directly under the date line on
// the next one.
TEST_F(SheetScreenTest, TwoShortSheetsPrintOnTwoPagesEachFromItsDateLine)
{
    // Replaces the fixture's two parcels with two whose sheets fit on one page each.
    writeCropPlan({cropPlanRecord(Campaign, 1, 1, u"Le Pré"_qs, u"Orge"_qs),
                   cropPlanRecord(Campaign, 1, 2, u"La Combe"_qs, u"Orge"_qs)});
    K7_ConsFiches *screen = openFromHome();
    retain(screen, 1, 2);
    dialogs->answerPrinter(true);
    screen->CommandImpr_Click(1);
    const platform::PrintLog &log = onlyPrint();
    EXPECT_EQ(log.pages, 2); // no blank page after the last sheet
    const auto page1 = log.textsOn(1);
    const int line = page1[1].y;
    EXPECT_EQ(page1[0].text.left(Banner.size()), Banner);
    EXPECT_EQ(page1[0].y, 0);
    EXPECT_EQ(page1[1].text, u"17/12/2026");
    EXPECT_EQ(page1[2].text, u"Page  1");
    EXPECT_EQ(page1[3].text, u"   *** PARCELLE : ");
    // The banner, the date line and an empty line take 0, 1 and 2 x line. Page 2 has no banner, so
    // its sheet starts one line higher.
    EXPECT_EQ(page1[3].y, 3 * line);
    const auto page2 = log.textsOn(2);
    EXPECT_EQ(page2[0].text, u"17/12/2026");
    EXPECT_EQ(page2[0].y, 0);
    EXPECT_EQ(page2[2].text, u"   *** PARCELLE : ");
    EXPECT_EQ(page2[2].y, 2 * line);
    EXPECT_EQ(page2[3].text, u"Ilôt 001_002    La Combe   Cultivé : 4.50 Ha   Culture : Orge");
}

// A sheet whose 55th line, the last, is a blank one ends within its page:
// the sheets of two such parcels print on two pages. With fewer or more
// treatments, no page of the print reads nothing but its date line.
TEST_F(SheetScreenTest, NoSheetLeavesAPageOfItsDateLineAlone)
{
    const struct {
        int treatments;
        int lines; // of each sheet
        int pages;
    } cases[] = {{2, 50, 2}, {3, 55, 2}, {4, 60, 4}, {14, 110, 4}, {15, 115, 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.treatments);
        // Two parcels with nothing else recorded on them.
        writeCropPlan({cropPlanRecord(Campaign, 2, 1, u"Le Pré"_qs, u"Orge"_qs),
                       cropPlanRecord(Campaign, 2, 2, u"La Combe"_qs, u"Orge"_qs)});
        // Both parcels get the same treatments, dated from 01/04/2024 on with a two-digit day, so
        // their sheets have equal length.
        std::vector<storage::Record> treatments;
        for (const QString &key : {u"002_001"_qs, u"002_002"_qs})
            for (int i = 1; i <= c.treatments; ++i)
                treatments.push_back(treatment(u"%1/04/2024"_qs.arg(i, 2, 10, QChar(u'0')), u"Herbicides"_qs,
                                               u"Glyphosate"_qs, u"1.5"_qs, u"6.75"_qs, u"Pré-semis"_qs,
                                               u"Adventices"_qs, 1,
                                               {u"08:30"_qs, u"Sec"_qs, u"Beau"_qs, u"12"_qs, u"60"_qs, u"Faible"_qs},
                                               u"Avant pluie"_qs, key));
        store(storage::subpath::Treatments, storage::subpath::TreatmentCounter, treatments,
              records::PhytoRecord::SlotLength);
        K7_ConsFiches *screen = openFromHome();
        retain(screen, 1, 2);
        screen->Command1_Click();
        // The sheet on show is the first parcel's; it stands for both, as they differ in key and
        // name but not in length.
        const QStringList sheet = sheetOnShow(screen);
        EXPECT_EQ(sheet.size(), c.lines);
        EXPECT_EQ(sheet.back().trimmed(), QString());

        dialogs->answerPrinter(true);
        screen->CommandImpr_Click(1);
        // The passes share one dialogs object, so its jobs pile up and the last one belongs to
        // this pass.
        const platform::PrintLog &log = *dialogs->printJobs.back();
        EXPECT_EQ(printFaults(log), std::vector<std::string>{});
        EXPECT_EQ(log.pages, c.pages);
        // The same print goes to a PDF file and is held against the log, so that paper and file
        // agree on their pages.
        const QString pdf = path(u"fiches.pdf");
        dialogs->answerPdfPrinter(pdf);
        screen->CommandImpr_Click(1);
        EXPECT_EQ(pdfFaults(pdf, log), std::vector<std::string>{});
        // The next pass rewrites the files; a screen left loaded would still hold the parcels of
        // this one.
        app::screens().unload(K7_ConsFiches::Name);
        app::screens().unload(home::Accueil::Name);
    }
}

// The sheet on show is a finished text in the grid, apart from the panel's rows. Removing a parcel
// or changing the campaign leaves it standing until it is closed.
TEST_F(SheetScreenTest, StepsStayWithinTheRowsAndTheSheetOutlivesPanelChanges)
{
    K7_ConsFiches *screen = openFromHome();
    retain(screen, 1, 2);
    screen->Command1_Click();
    screen->LabelParcPrecSuiv_Click(1);
    const QStringList shown = sheetOnShow(screen);

    screen->Panel->GridParcCamp->setRow(2);
    // Key code 46 is Delete. It removes the parcel whose sheet is on show, so SheetParcelRow is
    // left one past the last row.
    emit screen->Panel->GridParcCamp->KeyDown(46, 0);
    EXPECT_EQ(sheetOnShow(screen), shown); // removing builds nothing
    screen->LabelParcPrecSuiv_Click(0);  // the row past the end comes back to row 1
    EXPECT_EQ(screen->SheetParcelRow, 1);
    // Coming back from past the end corrects the row but builds no sheet: the one on show is still
    // that of the removed parcel.
    EXPECT_EQ(sheetOnShow(screen), shown);

    // Index 1 goes to the next campaign and index 0 to the previous one.
    screen->LabelPrecSuiv_Click(1);
    EXPECT_EQ(app::state().CurrentCampaign, 2025);
    EXPECT_EQ(screen->LabelCampagne->Caption(), u"2025");
    EXPECT_TRUE(screen->FrameAffichage->isVisible());
    EXPECT_EQ(sheetOnShow(screen), shown);

    screen->ImageSuiteNon_Click();
    EXPECT_FALSE(screen->FrameAffichage->isVisible());
    // Closing leaves the one blank row, the state that sheetOnShow reads as an empty sheet.
    EXPECT_EQ(screen->GridAffichage->Rows(), 1);
    EXPECT_EQ(screen->GridAffichage->TextMatrix(0, 0), QString());
}

// Key codes 113 and 112 are F2 and F1. F2 is sent first, so the single opened file shows that it
// opens nothing.
TEST_F(SheetScreenTest, PrecedentBoxTakesDigitsOnlyAndF1OpensTheHelp)
{
    writeBytes(u"TextesPDF/35-Cons_Cahiers.pdf", "%PDF-1.4");
    K7_ConsFiches *screen = openFromHome();
    emit screen->KeyDown(113, 0);
    emit screen->KeyDown(112, 0);
    ASSERT_EQ(shell->openedUrls.size(), 1u);
    EXPECT_TRUE(shell->openedUrls[0].path().endsWith(u"35-Cons_Cahiers.pdf"));

    platform::TextBox *box = screen->TextNbPrec;
    box->setText(u"3"_qs);
    // The handler takes the key by reference and sets it to 0 to swallow it. A letter also empties
    // the box, here of its "3", while a digit passes through unchanged.
    int key = 'a';
    emit box->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(box->Text(), QString());
    key = '7';
    emit box->KeyPress(key);
    EXPECT_EQ(key, '7');
    EXPECT_EQ(box->MaxLength(), 2);
}

// The counterpart of the blank last line: a 55th line with text does get a page of its own.
TEST_F(SheetScreenTest, TheSheetOnShowBreaksBeforeItsLine55UnderTheCampaignDateLine)
{
    K7_ConsFiches *screen = openFromHome();
    // The print of the sheet on show takes its lines from the grid, so the test fills it by hand
    // and retains no parcel. The 56 rows are the blank row 0 and 55 lines.
    screen->GridAffichage->setRows(56);
    for (int row = 1; row <= 55; ++row)
        screen->GridAffichage->setTextMatrix(row, 0, u"ligne %1"_qs.arg(row));
    dialogs->answerPrinter(true);
    screen->CommandImpr_Click(0);
    const platform::PrintLog &log = onlyPrint();
    EXPECT_EQ(log.pages, 2);
    const auto page1 = log.textsOn(1);
    ASSERT_EQ(page1.size(), 57u); // banner, date line (two texts), lines 1 to 54
    EXPECT_EQ(page1[0].text.left(Banner.size()), Banner);
    EXPECT_EQ(page1[1].text, u"17/12/2026");
    EXPECT_EQ(page1.back().text, u"ligne 54");
    const auto page2 = log.textsOn(2);
    // The date, the campaign, the page number and the one line carried over.
    ASSERT_EQ(page2.size(), 4u);
    EXPECT_EQ(page2[0].text, u"17/12/2026");
    // Gives the x of a text on page 2, or -1 when it is absent, so the first check below proves
    // that the campaign is there and the second that it stands left of the page number.
    const auto at = [&](const QString &text) {
        const auto found = std::find_if(page2.begin(), page2.end(), [&](const auto &t) { return t.text == text; });
        return found == page2.end() ? -1 : found->x;
    };
    EXPECT_GT(at(u" 2024"_qs), 0);
    EXPECT_LT(at(u" 2024"_qs), at(u"Page  2"_qs));
    EXPECT_EQ(page2[3].text, u"ligne 55");
    EXPECT_GT(page2[3].y, page2[0].y);
}

// Printing the whole campaign has to go through parcels the user never retained. The panel's rows,
// its total, the sheet row and the sheet are compared with what they were before the print.
TEST_F(SheetScreenTest, AllSheetsPrintEveryParcelAndLeaveThePanelAsItWas)
{
    K7_ConsFiches *screen = openFromHome();
    retain(screen, 2, 2); // 003_012 alone
    screen->Command1_Click();
    const QStringList shown = sheetOnShow(screen);
    const QString total = screen->Panel->TextSupTot[0]->Text();

    dialogs->answerPrinter(true);
    screen->CommandImpr_Click(2);
    const platform::PrintLog &log = onlyPrint();
    // 001_001 on page 1, then 003_012 on pages 2 to 5.
    EXPECT_EQ(log.pages, 5);
    // Indexes 0 to 2 are the banner, the date and the page number, so the sheet itself starts at
    // index 3.
    EXPECT_EQ(log.textsOn(1)[3].text, u"   *** PARCELLE : ");
    EXPECT_EQ(log.textsOn(1)[4].text.left(12), u"Ilôt 001_001");
    EXPECT_EQ(screen->Panel->GridParcCamp->Rows(), 2);
    EXPECT_EQ(screen->Panel->GridParcCamp->TextMatrix(1, 2), u"012");
    EXPECT_EQ(screen->Panel->TextSupTot[0]->Text(), total);
    EXPECT_EQ(screen->SheetParcelRow, 1);
    EXPECT_EQ(sheetOnShow(screen), shown);
}

// No printer answer is queued: both prints have to stop at their message, with one beep each, and
// leave the list of print requests empty.
TEST_F(SheetScreenTest, PrintsWithoutParcelsAreRefusedBeforeTheDialog)
{
    K7_ConsFiches *screen = openFromHome();
    screen->CommandImpr_Click(1);
    screen->LabelPrecSuiv_Click(0);
    screen->LabelPrecSuiv_Click(0); // 2022: no crop-plan record of the campaign
    screen->CommandImpr_Click(2);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, u"Aucune parcelle retenue");
    EXPECT_EQ(dialogs->messages[1].text, u"Rien en fichier pour cette Campagne");
    EXPECT_EQ(dialogs->messages[1].title, u"Assolement");
    EXPECT_TRUE(dialogs->printRequests.empty());
    EXPECT_EQ(dialogs->beeps, 2);
}

// The same two sheets as in the first test, so the file has the same 5 pages.
TEST_F(SheetScreenTest, ThePdfPrintOfTheRetainedSheetsOpens)
{
    K7_ConsFiches *screen = openFromHome();
    retain(screen, 1, 2);
    const QString file = path(u"fiches.pdf");
    dialogs->answerPdfPrinter(file);
    screen->CommandImpr_Click(1);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 5);
}

// Selects the item `text` of a list box.
void choose(platform::ListBox *list, const QString &text)
{
    // Goes through the whole list, so the last of equal items wins. A text that is not there
    // leaves the selection as it was.
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == text)
            list->setListIndex(i);
}

// Adds parcels by crop, by islet and by group. The panel's rows and total follow, while the sheet
// on show and the selection file must stay as they are.
TEST_F(SheetScreenTest, AddersRetainOnceWithTheStoredCropCodeAndNeitherBuildNorWrite)
{
    // Written before the screen opens, so that it starts with 001_001 already retained.
    fixture::writeSelection({u"001_001"_qs});
    K7_ConsFiches *screen = openFromHome();
    panel::ParcelSelectionPanel *panel = screen->Panel;
    screen->Command1_Click();
    const QStringList shown = sheetOnShow(screen);
    EXPECT_EQ(panel->TextSupTot[0]->Text(), u"4.50");

    emit panel->CommandParc[3]->Click(); // "Cultures"
    choose(panel->ListCult, u"Blé tendre"_qs);
    panel->ListCult_DblClick();
    panel->ListCult_DblClick(); // the crop's parcels are retained once
    EXPECT_EQ(panel->GridParcCamp->Rows(), 3);
    EXPECT_EQ(panel->GridParcCamp->TextMatrix(2, 1) + panel->GridParcCamp->TextMatrix(2, 2), u"003012");
    EXPECT_EQ(panel->GridParcCamp->CellBackColor(2, 0), QColor(255, 255, 225));
    // An entry is the parcel key, a space and the crop code filled up to ten characters. The code
    // BTH is found from the parcel; the list showed the crop's name.
    EXPECT_EQ(panel->model().entries().back(), u"003_012 BTH       ");
    // Two parcels of 4.50 each; a parcel retained twice would give 13.50.
    EXPECT_EQ(panel->TextSupTot[0]->Text(), u"9.00");

    emit panel->CommandParc[1]->Click(); // "Ilôts"
    choose(panel->ListIlots, u"003"_qs);
    panel->ListIlots_DblClick(); // all retained already
    EXPECT_EQ(panel->GridParcCamp->Rows(), 3);
    EXPECT_EQ(panel->TextSupTot[0]->Text(), u"9.00");

    emit panel->CommandParc[2]->Click(); // "Groupes"
    // The group is put in the list by hand. Its double click lists the group's parcels in a second
    // list.
    panel->ListGroupes->AddItem(u"Céréales"_qs);
    choose(panel->ListGroupes, u"Céréales"_qs);
    emit panel->ListGroupes->DblClick();
    ASSERT_EQ(panel->ListParcGroupes->ListCount(), 1);
    EXPECT_EQ(panel->ListParcGroupes->List(0), u"003012   Les Grands Champs");

    EXPECT_EQ(screen->SheetParcelRow, 1);
    EXPECT_EQ(sheetOnShow(screen), shown);
    // Unloaded before the file is read, so that a write made on closing would show as well.
    app::screens().unload(K7_ConsFiches::Name);
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"001_001"_qs});
}

} // namespace
