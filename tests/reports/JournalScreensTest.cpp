/*
 * Opens the two journal screens on a small program folder and checks what they show, when they
 * rebuild and what they print. The journals screen builds its table when a type is chosen and
 * hides it when the selection changes, while the general journal rebuilds at once. Printer answers
 * are queued in the dialogs object before the print click, which then leaves a log of pages,
 * texts, cells and tables, or a PDF file. The tests also compare column widths before and after,
 * because a print must leave the grid on screen as it was.
 */
#include "ParcelKeys.h"
#include "JournalFixture.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "panel/PanelFixture.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "records/JournalEntry.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "reports/K7_ConsJournaux.h"
#include "storage/LineFile.h"
#include "support/PrintChecks.h"

#include <QPdfDocument>
#include <QTest>

#include <set>

using namespace reports;
using R = records::InterventionRecord;

namespace {

// The grid columns the tables of a page printed.
std::set<int> printedColumns(const platform::PrintLog &log, int page)
{
    // A set, because a column appears once for each printed row and just its presence matters.
    std::set<int> cols;
    for (const auto &cell : log.cells)
        if (cell.page == page)
            cols.insert(cell.col);
    return cols;
}

} // namespace

// Two parcels of the 2024 crop plan, both retained, each with an
// intervention and its journal entry; the farm identity for the banner.
class JournalScreens : public JournalFixture {
protected:
    JournalScreens()
    {
        makeFolder(u"Propos");
        // The state is shared by the whole process, so it is reset first; the campaign and date
        // set below would be lost if this came later.
        app::state() = {};
        app::state().CurrentCampaign = Campaign;
        app::state().WorkingDate = u"17/12/2026"_qs;
        storage::writeLineFile(storage::subpath::MapMode, {u"0"_qs});
        writeBytes(storage::subpath::FarmIdentityFile, QByteArray(62, ',') + "\r\n");
        makeFolder(u"Enreg");
        fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), fixture::planned(1, 2, u"1.00"_qs)});
        fixture::writeSelection({A, B});
        // The costs 40.00 and 20.00 differ, so a total tells which parcels it covers: 60.00 for
        // both, 20.00 for the second alone.
        store(storage::subpath::Interventions, storage::subpath::InterventionCounter,
              {intervention(u"01/04/2024"_qs, A, u"2.00"_qs, u"Herse"_qs, {1, 0, 2, 0}, u"40.00"_qs),
               intervention(u"02/04/2024"_qs, B, u"1.00"_qs, u"Herse"_qs, {1, 0, 1, 0}, u"20.00"_qs)},
              R::SlotLength);
        using J = records::JournalEntry;
        std::vector<storage::Record> entries;
        // The link is the slot number of the intervention, counted from 1 in the order stored
        // above.
        for (const auto &[link, key] : {std::pair{1, A}, std::pair{2, B}}) {
            storage::Record entry(J::SlotLength);
            entry.set(J::Link, qint16(link));
            entry.set(J::Campaign, Campaign);
            entry.set(J::Date, u"01/04/2024");
            entry.set(J::ParcelKey, key);
            entry.set(J::Kind, records::kind::Intervention);
            entries.push_back(entry);
        }
        store(storage::subpath::Journal, storage::subpath::JournalCounter, entries, J::SlotLength);
    }
    // Unloads both screens, whichever of them the test opened, so none stays in the shared
    // registry for the next test.
    ~JournalScreens() override
    {
        app::screens().unload(K7_ConsJournaux::Name);
        app::screens().unload(K7_ConsJournalGeneral::Name);
    }

    // Finds a control by its object name; the result is null when no child has that name and type.
    template <typename T>
    static T *child(QWidget *screen, const QString &name)
    {
        return screen->findChild<T *>(name);
    }
};

TEST_F(JournalScreens, TheJournalsScreenBuildsOnAChoiceAndHidesOnEveryChange)
{
    auto *screen = app::screens().show<K7_ConsJournaux>();
    auto *frame = child<platform::Frame>(screen, u"FrameJournal"_qs);
    auto *grid = child<platform::FlexGrid>(screen, u"GridJournal"_qs);
    // Nothing is chosen yet, so the journal's frame starts hidden.
    EXPECT_FALSE(frame->isVisible());

    screen->OptionJournal_Click(0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->Caption(), "Journal - Interventions");
    // The heading and one row for each of the two interventions.
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(app::state().CurrentFamily, "Interventions");

    // The parcel is removed through the panel's model, as the panel itself would do; the table
    // shown no longer fits the selection, so it is hidden until a type is chosen again.
    screen->Panel->model().removeRow(1);
    EXPECT_FALSE(frame->isVisible());
    screen->OptionJournal_Click(0);
    EXPECT_EQ(grid->Rows(), 2);
    // The key is shown followed by three blanks, and the second parcel has moved up to row 1.
    EXPECT_EQ(grid->TextMatrix(1, 2), B + u"   "_qs);

    // Another screen changes the family word: the print keeps its own type.
    app::state().CurrentFamily = u"Inter"_qs;
    // Kept to compare after the print, which may work with widths of its own but has to put these
    // back.
    const std::vector<int> widths{grid->ColWidth(3), grid->ColWidth(5), grid->ColWidth(19)};
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_TRUE(log.texts[0].text.startsWith(u"Verdane  Orvalandrie3     JOURNAL Interventions   "_qs));
    // One page for the journal, then one for its totals.
    EXPECT_EQ(log.pages, 2);
    const auto totalsPage = log.textsOn(2);
    EXPECT_TRUE(std::any_of(totalsPage.begin(), totalsPage.end(), [](const auto &t) {
        return t.text == u"     Récapitulation  Interventions"_qs;
    }));
    ASSERT_EQ(log.tablesOn(2).size(), 1u);
    EXPECT_EQ(log.tablesOn(2)[0].target.topLeft(), QPointF(0, 750));
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    EXPECT_EQ((std::vector<int>{grid->ColWidth(3), grid->ColWidth(5), grid->ColWidth(19)}), widths);

    // No treatment was stored, so the choice ends in a message under the type's name and the frame
    // shown before is hidden.
    screen->OptionJournal_Click(3);
    ASSERT_FALSE(dialogs->messages.empty());
    EXPECT_EQ(dialogs->messages.back().text, "Rien en fichier pour cette Campagne");
    EXPECT_EQ(dialogs->messages.back().title, "Phytos");
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(JournalScreens, TheGeneralJournalRebuildsOnOpeningCampaignsAndRemovals)
{
    auto *screen = app::screens().show<K7_ConsJournalGeneral>();
    auto *grid = child<platform::FlexGrid>(screen, u"GridJournal"_qs);
    auto *tot = child<platform::FlexGrid>(screen, u"GridTot"_qs);
    EXPECT_EQ(grid->Rows(), 3);
    // 40.00 + 20.00, summed on opening without any choice by the user.
    EXPECT_EQ(tot->TextMatrix(1, 1), "60.00");

    // Index 0 goes back a campaign and index 1 forward. 2023 has no operation, so the message
    // appears and the total turns blank instead of keeping the 60.00.
    screen->LabelPrecSuiv_Click(0);
    EXPECT_EQ(app::state().CurrentCampaign, 2023);
    EXPECT_EQ(dialogs->messages.back().title, "Journal général");
    EXPECT_EQ(tot->TextMatrix(1, 1), "");
    screen->LabelPrecSuiv_Click(1);
    EXPECT_EQ(tot->TextMatrix(1, 1), "60.00");

    // No click is needed here: removing the first parcel takes off its row and its 40.00 at once.
    screen->Panel->model().removeRow(1);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(tot->TextMatrix(1, 1), "20.00");

    // Column 18 is not among the columns printed, yet its width on the screen has to survive the
    // print.
    const int observationWidth = grid->ColWidth(18);
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    EXPECT_TRUE(log.texts[0].text.startsWith(u"Verdane  Orvalandrie3     JOURNAL GENERAL ET RESULTATS   "_qs));
    const auto results = log.textsOn(2);
    EXPECT_TRUE(std::any_of(results.begin(), results.end(), [](const auto &t) {
        return t.text == u"     Récapitulation                                  Apports et Charges"
                         u"                                              Récoltes"_qs;
    }));
    // Columns 1 to 9 at their print widths: 15200 twips.
    ASSERT_EQ(log.tablesOn(1).size(), 1u);
    EXPECT_EQ(log.tablesOn(1)[0].target.width(), 15200);
    EXPECT_EQ(printedColumns(log, 1), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<QPointF> places;
    // The places are compared in the order printed, so a table drawn in another order would fail
    // as well.
    for (const auto &table : log.tablesOn(2))
        places.push_back(table.target.topLeft());
    EXPECT_EQ(places, (std::vector<QPointF>{{0, 750}, {5000, 750}, {11000, 750}, {5000, 1700}}));
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    EXPECT_EQ(grid->ColWidth(18), observationWidth);
}

// A banner that wraps pushes the totals and the results down under the
// heading of their page.
TEST_F(JournalScreens, ALongFarmNameLeavesTheTotalsUnderTheirHeading)
{
    // The name is 34 characters repeated ten times, long enough to wrap, and is quoted to stay a
    // single field. It replaces the fixture's file before any screen is opened.
    writeBytes(storage::subpath::FarmIdentityFile, "\"" + QByteArray("GAEC de la Grande Piece du Moulin ").repeated(10) + "\""
                                              + QByteArray(62, ',') + "\r\n");
    auto *journals = app::screens().show<K7_ConsJournaux>();
    journals->OptionJournal_Click(0);
    dialogs->answerPrinter(true);
    journals->ImageImpr_Click();
    auto *general = app::screens().show<K7_ConsJournalGeneral>();
    dialogs->answerPrinter(true);
    general->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 2u);
    // No fixed positions are compared, since they depend on how far the banner wraps; the shared
    // print checks look for faults in both jobs.
    for (const auto &log : dialogs->printJobs)
        EXPECT_EQ(printFaults(*log), std::vector<std::string>{});
}

TEST_F(JournalScreens, AHundredRowJournalPrintsThreePagesThenItsTotals)
{
    std::vector<storage::Record> charges;
    // Identical charges are enough, since the test counts rows and positions and not amounts.
    for (int i = 0; i < 100; ++i)
        charges.push_back(intervention(u"01/05/2024"_qs, A, u"2.00"_qs, u"Fermage"_qs, {}, u"10.00"_qs));
    // Charges have a file and counter of their own but use the intervention layout, hence the same
    // slot length. The journal is built from these records, so no journal entry is written for
    // them.
    store(storage::subpath::Charges, storage::subpath::ChargeCounter, charges, R::SlotLength);
    auto *screen = app::screens().show<K7_ConsJournaux>();
    screen->OptionJournal_Click(5);
    auto *grid = child<platform::FlexGrid>(screen, u"GridJournal"_qs);
    // One hundred rows and the heading.
    ASSERT_EQ(grid->Rows(), 101);
    const int parcelWidth = grid->ColWidth(3);

    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    const platform::PrintLog &log = *dialogs->printJobs[0];
    // At 42 rows a page the journal takes 42 + 42 + 16, three pages, and the totals add a fourth.
    EXPECT_EQ(log.pages, 4);
    for (int page = 1; page <= 3; ++page) {
        const auto tables = log.tablesOn(page);
        // Two tables on each page: one at 500, then the journal's rows at 750.
        ASSERT_EQ(tables.size(), 2u) << page;
        EXPECT_EQ(tables[0].target.top(), 500);
        EXPECT_EQ(tables[1].target.top(), 750);
        // Row 0 is the heading, so the pages start at rows 1, 43 and 85.
        EXPECT_EQ(tables[1].firstRow, 1 + 42 * (page - 1));
        // Date, key, parcel 3000, surface, crop 2500 and label: 12200 twips.
        EXPECT_EQ(tables[1].target.width(), 12200);
    }
    EXPECT_EQ(log.tablesOn(4).size(), 1u);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    EXPECT_TRUE(log.textsOn(1)[0].text.startsWith(u"Verdane  Orvalandrie3     JOURNAL Divers   "_qs));
    // The parcel column is 3000 wide on paper; the grid gets its own width back.
    EXPECT_EQ(grid->ColWidth(3), parcelWidth);
}

// Each journal proposes a PDF file of its own title: the Phytos journal and
// the sowing journal printed the same day to the files proposed make two
// files, and no print asks to replace another.
TEST_F(JournalScreens, EachJournalProposesAFileOfItsOwnTitle)
{
    using P = records::PhytoRecord;
    using S = records::SowingRecord;
    store(storage::subpath::Treatments, storage::subpath::TreatmentCounter,
          {operation<P>(u"03/04/2024"_qs, A, u"2.00"_qs, [](storage::Record &r) {
              r.set(P::Family, u"Fongicides");
              r.set(P::ProductName, u"Opus");
          })},
          P::SlotLength);
    // The sowing is dated in autumn 2023 but stored under campaign 2024, so the journal of 2024
    // has to include it.
    store(storage::subpath::Sowings, storage::subpath::SowingCounter,
          {operation<S>(u"10/10/2023"_qs, A, u"2.00"_qs, [](storage::Record &r) {
              r.set(S::Family, u"Céréales");
              r.set(S::Variety, u"Rubisko");
          })},
          S::SlotLength);
    auto *screen = app::screens().show<K7_ConsJournaux>();
    // Phytos comes first and the sowings second, the order in which the two print requests are
    // checked below.
    for (const int type : {3, 1}) {
        // Each option has its index in its object name. A real click goes through the event path,
        // where the other tests call the handler directly.
        QTest::mouseClick(child<QWidget>(screen, u"OptionJournal(%1)"_qs.arg(type)), Qt::LeftButton);
        ASSERT_TRUE(child<platform::Frame>(screen, u"FrameJournal"_qs)->isVisible()) << type;
        // Queued anew for each print; this answer takes the file name the program proposes.
        dialogs->answerProposedPdfPrinter();
        QTest::mouseClick(child<QWidget>(screen, u"ImageImpr"_qs), Qt::LeftButton);
    }
    ASSERT_EQ(dialogs->printRequests.size(), 2u);
    // The name is the journal's title and the working date 17/12/2026 written year first. Both
    // prints share the date, so the title alone keeps the second from replacing the first.
    EXPECT_EQ(dialogs->printRequests[0].pdfFileName, u"JOURNAL Phytos 2026-12-17.pdf");
    EXPECT_EQ(dialogs->printRequests[1].pdfFileName, u"JOURNAL Semis - Plantations 2026-12-17.pdf");
    for (const platform::PrintRequest &request : dialogs->printRequests) {
        QPdfDocument pdf;
        // Loading each file shows that it was written as a valid PDF and not merely proposed.
        EXPECT_EQ(pdf.load(request.pdfFile()), QPdfDocument::Error::None) << request.pdfFileName.toStdString();
    }
    // An empty list means that no question about replacing a file was asked.
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(JournalScreens, ThePdfPrintOfTheGeneralJournalOpensWithItsPages)
{
    auto *screen = app::screens().show<K7_ConsJournalGeneral>();
    const QString file = path(u"journal.pdf");
    dialogs->answerPdfPrinter(file);
    screen->ImageImpr_Click();
    // Read back with Qt's own PDF reader, which checks the file itself where the other tests rely
    // on the print log.
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    // One journal page, then the results page.
    EXPECT_EQ(pdf.pageCount(), 2);
}
