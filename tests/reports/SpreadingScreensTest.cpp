/*
 * Opens the spreading register, the forecast report and the movements report on a small farm, and
 * checks their grids, messages, prints and the selection file. The constructor writes the files
 * and resets the shared state before a screen opens; a test then calls handlers or emits the
 * grids' signals and reads the controls by name. Printer answers are queued before each print.
 * Removing or adding a parcel rebuilds the register at once, and closing its screen writes the
 * selection back.
 */
#include "ParcelKeys.h"
#include "SpreadingFixture.h"

#include "ForecastFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "home/Accueil.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "records/SpreadingRegisterLine.h"
#include "reports/K7_ConsAmend.h"
#include "reports/K7_ConsAmendPrev.h"
#include "reports/K7_ConsCahierEpand.h"
#include "reports/K7_ConsJournal.h"
#include "reports/Screens.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "support/PrintChecks.h"

#include <QFile>

#include <algorithm>

using namespace reports;
using P = cropplan::CropPlanParcelRecord;

namespace {

// The farm on a crop plan of three parcels of 2015: 001_001 (2.50,
// plan 7), 001_002 (1.50, energy crop) and 002_001 (Orge); A and B retained.
class SpreadingScreens : public SpreadingFixture {
protected:
    // The write scope covers the whole constructor, as the files are written in several steps. The
    // crop plan comes before the updates that change its records by number.
    SpreadingScreens()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
        // The state is shared by the process: without the reset, a plan number or a family left by
        // another test would still be set here.
        app::state() = {};
        app::state().CurrentCampaign = Campaign;
        app::state().ShowAllColumns = false;
        app::state().WorkingDate = u"17/12/2026"_qs;
        storage::writeLineFile(storage::subpath::MapMode, {u"0"_qs});
        writeBytes(storage::subpath::FarmIdentityFile, "\"EARL du Chene\",," + QByteArray(60, ',') + "\r\n");
        // Starts from the fixture's planned parcel and replaces its campaign and crop name. The
        // crop code stays the one that planned() gives.
        auto entry = [](qint16 islet, qint16 parcel, const QString &area, const QString &crop) {
            fixture::CropPlanEntry e = fixture::planned(islet, parcel, area);
            e.campaign = Campaign;
            e.crop = crop;
            return e;
        };
        fixture::writeCropPlan({entry(1, 1, u"2.50"_qs, u"Blé"_qs), entry(1, 2, u"1.50"_qs, u"Blé"_qs),
                                entry(2, 1, u"3.00"_qs, u"Orge"_qs)});
        // Records count from 1 in the order written above, so 1 is 001_001 and 2 is 001_002.
        cropplan::updateCropPlanRecords({1}, [](storage::Record &r) { r.set(P::ForecastPlanNo, qint16(7)); });
        cropplan::updateCropPlanRecords({2}, [](storage::Record &r) { r.set(P::EnergyCropAid, qint16(1)); });
        fixture::writeSelection({A, B});
        storeApplications(registerFarm());
        reports::registerScreens();
    }
    // Unloads all four reports, whichever the test opened, so that none is found again by the next
    // test.
    ~SpreadingScreens() override
    {
        for (const QStringView name :
             {K7_ConsCahierEpand::Name, K7_ConsAmendPrev::Name, K7_ConsAmend::Name, K7_ConsJournal::Name})
            app::screens().unload(name);
    }

    // Finds a control by its object name; a member of a control array has its index in the name,
    // as in "GridToTProduits(1)". The result is null when no child has both that type and that
    // name.
    template <typename T>
    static T *child(QWidget *screen, const QString &name)
    {
        return screen->findChild<T *>(name);
    }
    // The text has to match in full, so the date in front of a heading is part of the check.
    static bool printed(const platform::PrintLog &log, const QString &text, int page)
    {
        const auto texts = log.textsOn(page);
        return std::any_of(texts.begin(), texts.end(), [&](const auto &t) { return t.text == text; });
    }
    // Takes every column, hidden ones too, so that comparing the lists before and after a print
    // shows whether each width came back.
    static std::vector<int> widths(const platform::FlexGrid &grid)
    {
        std::vector<int> shown;
        for (int col = 0; col < grid.Cols(); ++col)
            shown.push_back(grid.ColWidth(col));
        return shown;
    }
};

// Follows the register from opening to closing: shown at once for the retained parcels, hidden by
// the panel's buttons, and built again when a parcel is removed.
TEST_F(SpreadingScreens, TheRegisterOpensOnTheRetainedParcelsWithItsPanelColumns)
{
    // Set to another family first, so the check below proves that the screen puts its own word
    // there.
    app::state().CurrentFamily = u"Phytos"_qs;
    auto *screen = app::screens().show<K7_ConsCahierEpand>();
    auto *frame = child<platform::Frame>(screen, u"FrameJournal"_qs);
    auto *journal = child<platform::FlexGrid>(screen, u"GridJournal"_qs);
    auto *parcels = child<platform::FlexGrid>(screen, u"GridParcCamp"_qs);
    auto *organic = child<platform::FlexGrid>(screen, u"GridToTProduits(1)"_qs);
    auto *grand = child<platform::FlexGrid>(screen, u"GridToTProduits(2)"_qs);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->Caption(), "Journal - Fertilisation");
    EXPECT_EQ(app::state().CurrentFamily, "Fertilisation");
    // The heading and three applications in date order, so the January manure comes first although
    // it is stored second.
    EXPECT_EQ(journal->Rows(), 4);
    EXPECT_EQ(journal->TextMatrix(1, 1), "02/01/2015");
    EXPECT_EQ(journal->CellBackColor(2, 3), QColor(255, 255, 225));
    EXPECT_EQ(organic->TextMatrix(0, 0), "Amendements organiques");
    // Row 0 is the title and row 1 the one organic product, so row 2 is the totals row, white on
    // blue.
    EXPECT_EQ(organic->CellBackColor(2, 0), QColor(0, 0, 225));
    EXPECT_EQ(organic->CellForeColor(2, 0), QColor(Qt::white));
    EXPECT_EQ(grand->TextMatrix(0, 0), "TOTAL Général");
    // The N of both recaps: 325 mineral and 60 organic.
    EXPECT_EQ(grand->TextMatrix(0, 19), "385");
    // The campaign followed by the forecast plan number in four digits. The X on the second row is
    // the energy crop mark of 001_002.
    EXPECT_EQ(parcels->TextMatrix(1, 5), "2015 (0007)");
    EXPECT_EQ(parcels->TextMatrix(2, 45), "X");

    // Every button hides the register, "Historique" included; the parcels
    // listed by "Parcelles" show their campaign alone.
    screen->Panel->CommandParc_Click(5);
    EXPECT_FALSE(frame->isVisible());
    screen->BuildSpreadingRegister();
    EXPECT_TRUE(frame->isVisible());
    screen->Panel->CommandParc_Click(0);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(child<platform::FlexGrid>(screen, u"GridAssol"_qs)->TextMatrix(1, 5), "2015");

    // Delete on 001_001 rebuilds without it, silently.
    parcels->setRow(1);
    // Key code 46 is Delete. The two applications of 001_002 remain, under the heading row.
    emit parcels->KeyDown(46, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(journal->Rows(), 3);
    EXPECT_EQ(journal->TextMatrix(1, 2), B + u"   "_qs);
    EXPECT_TRUE(dialogs->messages.empty());

    // Closing writes the parcels still retained, so the removed one is gone from the file.
    screen->close();
    EXPECT_EQ(fixture::selectionFile(), QStringList{B});
}

// A parcel is retained here, but nothing was spread on it; the message is the same as for an empty
// campaign.
TEST_F(SpreadingScreens, NothingRetainedSaysSoUnderTheScreensFamilyWord)
{
    fixture::writeSelection({u"002_001"_qs});
    auto *screen = app::screens().show<K7_ConsCahierEpand>();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, "Rien en fichier pour cette Campagne");
    EXPECT_EQ(dialogs->messages[0].title, "Fertilisation");
    EXPECT_FALSE(child<platform::Frame>(screen, u"FrameJournal"_qs)->isVisible());

    // "Vider" and the crop adder: only the adder says so.
    screen->Panel->CommandParc_Click(4);
    // Emptying the selection adds no message, so the count is still one.
    EXPECT_EQ(dialogs->messages.size(), 1u);
    screen->Panel->CommandParc_Click(3);
    auto *crops = child<platform::ListBox>(screen, u"ListCult"_qs);
    crops->setListIndex(1); // "Orge"
    emit crops->DblClick();
    // The parcel added for "Orge" has no application either, so the rebuild speaks up.
    EXPECT_EQ(dialogs->messages.size(), 2u);
}

// Printing changes column widths for the paper, so they are compared after a finished print and
// after a cancelled one.
TEST_F(SpreadingScreens, ThePrintTitlesItsSectionsAndGivesTheWidthsBack)
{
    // Twelve organic products make a recap taller than 2500 twips.
    std::vector<storage::Record> farm = registerFarm();
    // Stored again from slot 1 together with the three of the farm, 15 records in all.
    for (int p = 0; p < 12; ++p)
        farm.push_back(application(u"03/01/2015"_qs, A, u"2.50"_qs, u"Compost "_qs + QString::number(p),
                                   u"Ov"_qs, {u"10"_qs, u"0.5"_qs}, u"1"_qs));
    storeApplications(farm);
    auto *screen = app::screens().show<K7_ConsCahierEpand>();
    auto *journal = child<platform::FlexGrid>(screen, u"GridJournal"_qs);
    auto *parcels = child<platform::FlexGrid>(screen, u"GridParcCamp"_qs);
    const std::vector<int> journalWidths = widths(*journal);
    const std::vector<int> parcelWidths = widths(*parcels);

    // A refused dialog makes no print job at all, unlike the cancelled job further down, which is
    // logged.
    dialogs->answerPrinter(false);
    screen->ImageImpr_Click();
    EXPECT_TRUE(dialogs->printJobs.empty());

    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    // One page each for the parcels, the applications and the recaps.
    EXPECT_EQ(log.pages, 3);
    EXPECT_EQ(log.texts[0].text.toStdString(), "Verdane  Orvalandrie3     CAHIER D'EPANDAGES   EARL du Chene"
                                               "          Siret :    Campagne 2015");
    EXPECT_TRUE(printed(log, u"17/12/2026     Parcelles concernées"_qs, 1));
    EXPECT_TRUE(printed(log, u"17/12/2026     Apports de fertilisants"_qs, 2));
    EXPECT_TRUE(printed(log, u"17/12/2026     Récapitulation des Amendements et Engrais"_qs, 3));
    EXPECT_TRUE(printed(log, u"Page  3"_qs, 3));
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    const auto recap = log.tablesOn(3);
    ASSERT_EQ(recap.size(), 3u);
    // The first recap starts at 500, so a height of 2500 would end at 3000. The taller one ends
    // lower, and the second recap has to start where it ends, while the grand total keeps its
    // place at 9000.
    EXPECT_EQ(recap[0].target.top(), 500);
    EXPECT_GT(recap[1].target.top(), 3000); // below the tall organic recap
    EXPECT_NEAR(recap[1].target.top(), recap[0].target.bottom(), 1);
    EXPECT_EQ(recap[2].target.top(), 9000);
    EXPECT_EQ(widths(*journal), journalWidths);
    EXPECT_EQ(widths(*parcels), parcelWidths);

    // Without the farm identity the job is cancelled and the widths come back.
    QFile::remove(path(storage::subpath::FarmIdentityFile));
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 2u);
    EXPECT_TRUE(dialogs->printJobs[1]->cancelled);
    EXPECT_EQ(widths(*parcels), parcelWidths);
}

// A banner that wraps pushes the recap page's grids down under its heading.
TEST_F(SpreadingScreens, ALongFarmNameLeavesTheRecapUnderItsHeading)
{
    // The name is 34 characters repeated ten times, 340 in all, too long for one line of the
    // banner.
    writeBytes(storage::subpath::FarmIdentityFile, "\"" + QByteArray("GAEC de la Grande Piece du Moulin ").repeated(10) + "\""
                                              + QByteArray(62, ',') + "\r\n");
    auto *screen = app::screens().show<K7_ConsCahierEpand>();
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    // Sought on the last page whatever its number, since the recaps close the print.
    EXPECT_TRUE(printed(log, u"17/12/2026     Récapitulation des Amendements et Engrais"_qs, log.pages));
}

TEST_F(SpreadingScreens, TheForecastReportOpensAPlanAndPrintsItsRecap)
{
    // Both lines belong to plan 7, the one set on 001_001, so a single parcel is listed. N is 33 x
    // 2.50 = 82.5, shown as 82, and 10 x 2.50 = 25; the total shows 107.
    writePlanLines({{.plan = 7, .family = u"Engrais"_qs, .surface = u"2.50"_qs, .nTotal = u"33"_qs},
                    {.plan = 7, .family = u"Bov"_qs, .product = u"Fumier"_qs, .surface = u"2.50"_qs,
                     .nTotal = u"10"_qs}});
    // This home screen is a local object and not the registry's; the report it opens is found
    // through the registry.
    home::Accueil home;
    home.TextCons_Click(4);
    auto *screen = app::screens().find<K7_ConsAmendPrev>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GridPlan->TextMatrix(1, 0), "00007");
    EXPECT_EQ(screen->GridParcCamp->TextMatrix(1, 32), "7");
    EXPECT_EQ(screen->GridParcCamp->TextMatrix(0, 32), "No Plan");
    EXPECT_EQ(screen->GridParcCamp->Rows(), 2);
    EXPECT_EQ(screen->TextTotGen[0]->Text(), "107");

    screen->GridParcCamp->setRow(1);
    emit screen->GridParcCamp->Click();
    EXPECT_EQ(app::state().SelectedPlanNo, 7);
    // Put back to 0, or the check after the double click would pass on the value left by the click
    // on the parcel.
    app::state().SelectedPlanNo = 0;
    screen->GridPlan->setRow(1);
    emit screen->GridPlan->DblClick();
    EXPECT_EQ(app::state().SelectedPlanNo, 7);

    // The column view switch: chosen columns (red) to all columns (green) and back.
    auto *view = screen->LabelGridParcCamp;
    EXPECT_EQ(view->BackColor(), QColor(255, 0, 0));
    // The switch also changes ShowAllColumns in the shared state, and column 12 gets a width of
    // 800 in the full view.
    view->Click();
    EXPECT_EQ(view->BackColor(), QColor(0, 255, 0));
    EXPECT_TRUE(app::state().ShowAllColumns);
    EXPECT_EQ(screen->GridParcCamp->ColWidth(12), 800);
    view->Click();
    EXPECT_FALSE(app::state().ShowAllColumns);

    // Taken after the switch is back on the chosen columns, so that these are the widths the print
    // has to restore.
    const std::vector<int> parcelWidths = widths(*screen->GridParcCamp);
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_EQ(log.pages, 3);
    EXPECT_TRUE(log.texts[0].text.startsWith(
        u"Verdane  Orvalandrie3     DEDOD DE FERTILISATION PREVISIONNELS   "_qs));
    EXPECT_TRUE(printed(log, u"17/12/2026     Récapitulation des Amendements et Engrais prévus"_qs, 3));
    EXPECT_EQ(screen->GridRecap->TextMatrix(3, 0), "  TOTAL");
    EXPECT_EQ(screen->GridRecap->TextMatrix(2, 1), "82");
    // The recap agrees with the total shown on the screen before the print.
    EXPECT_EQ(screen->GridRecap->TextMatrix(3, 1), "107");
    EXPECT_EQ(log.tablesOn(3).size(), 3u);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    EXPECT_EQ(widths(*screen->GridParcCamp), parcelWidths);

    // A campaign without plans: empty rows and zero totals.
    screen->LabelPrecSuiv_Click(1);
    // An empty grid keeps one blank row under its heading, so the count is 2 as before and only
    // the empty text tells that no plan is listed.
    EXPECT_EQ(screen->GridPlan->Rows(), 2);
    EXPECT_EQ(screen->GridPlan->TextMatrix(1, 0), "");
    EXPECT_EQ(screen->GridParcCamp->Rows(), 2);
    EXPECT_EQ(screen->TextTotGen[0]->Text(), "0");
    EXPECT_EQ(screen->GridEngrais2->TextMatrix(0, 3), "0");
}

// The movements come from a file of their own, with its own record layout and counter; the farm's
// applications play no part.
TEST_F(SpreadingScreens, TheMovementsReportListsAndPrints)
{
    using L = records::SpreadingRegisterLine;
    storage::Record line(L::SlotLength);
    line.set(L::Campaign, Campaign);
    line.set(L::Date, u"02/01/2015"_qs);
    line.set(L::Species, u"Bov"_qs);
    const storage::RecordFile out(storage::subpath::SpreadingRegister, L::SlotLength);
    {
        // The scope ends before the screen opens, so it covers the test's own two writes and
        // nothing the screen does.
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(out.write(1, line));
        ASSERT_TRUE(storage::writeCount(storage::subpath::SpreadingRegisterCounter, 1));
    }
    auto *screen = app::screens().show<K7_ConsAmend>();
    EXPECT_EQ(screen->GridAmend->Rows(), 2);
    EXPECT_EQ(screen->GridAmend->TextMatrix(1, 6), "Bov");
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    EXPECT_TRUE(dialogs->printJobs[0]->texts[0].text.startsWith(
        u"Verdane  Orvalandrie3     SUIVI DES AMENDEMENTS   EARL du Chene"_qs));
    EXPECT_EQ(dialogs->printJobs[0]->pages, 1);
}

// From the home screen: the register on two retained parcels, a crop's
// parcels added, one removed, printed.
TEST_F(SpreadingScreens, EndToEndFromTheHomeScreen)
{
    // Replaces the farm's three records and sets the counter to 2. 001_002 stays retained but now
    // has no application.
    storeApplications({application(u"02/01/2015"_qs, A, u"2.50"_qs, u"Ammonitrate"_qs, u"Engrais"_qs,
                                   {u"100"_qs, u"1"_qs}, u"10"_qs),
                       application(u"03/01/2015"_qs, u"002_001"_qs, u"3.00"_qs, u"Fumier"_qs, u"Bov"_qs,
                                   {u"40"_qs, u"0.5"_qs}, u"30"_qs)});
    home::Accueil home;
    home.TextCons_Click(5);
    auto *screen = app::screens().find<K7_ConsCahierEpand>();
    ASSERT_NE(screen, nullptr);
    auto *journal = child<platform::FlexGrid>(screen, u"GridJournal"_qs);
    // The heading and the one application on 001_001.
    EXPECT_EQ(journal->Rows(), 2);

    screen->Panel->CommandParc_Click(3);
    auto *crops = child<platform::ListBox>(screen, u"ListCult"_qs);
    crops->setListIndex(1); // "Orge"
    emit crops->DblClick();
    EXPECT_EQ(journal->Rows(), 3);
    // The surfaces of 001_001 and the added 002_001: 2.50 + 3.00.
    EXPECT_EQ(child<platform::FlexGrid>(screen, u"GridToTProduits(2)"_qs)->TextMatrix(0, 1), "5.50");

    auto *parcels = child<platform::FlexGrid>(screen, u"GridParcCamp"_qs);
    // Row 1 is 001_001; without it the manure on 002_001 is the one row left.
    parcels->setRow(1);
    emit parcels->KeyDown(46, 0);
    EXPECT_EQ(journal->Rows(), 2);
    EXPECT_EQ(journal->TextMatrix(1, 2), u"002_001   "_qs);

    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    EXPECT_EQ(dialogs->printJobs[0]->pages, 3);
    screen->close();
    // 001_002 is kept although it has nothing in the register. The added parcel is written with
    // its stored crop code, BTH, although it was chosen by the name "Orge".
    EXPECT_EQ(fixture::selectionFile(), QStringList({B, u"002_001 BTH       "_qs}));
}

} // namespace
