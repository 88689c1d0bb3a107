/*
 * Drives the journal index screen over journals written slot by slot, and checks its list, its
 * hand-over to the correction screens, its printing and its reactions to the parcel panel. The
 * fixture retains a single parcel, so entries of other parcels or campaigns must stay out until a
 * test widens the selection or steps the campaign. Screens go through the shared registry, and the
 * list is built when the index is shown, so a test writes its journal before calling open() or
 * rebuilds the list by hand.
 */
#include "JournalIndexFixture.h"

#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/RecordingPrinter.h"
#include "platform/TextBox.h"
#include "reports/K7_ConsJournal.h"
#include "storage/FixtureWrites.h"

namespace {

using reports::K7_ConsJournal;

// Serves both to register the screens and to check that no other one is open. The views point at
// string literals, so the factories that capture them stay valid after the constructor has ended.
constexpr QStringView CorrectionScreens[] = {u"K7_ConsInter",  u"K7_ConsDivers",  u"K7_ConsSemis",
                                             u"K7_ConsPhytos", u"K7_ConsEngrais", u"K7_ConsRecolte"};

class JournalIndexScreenTest : public PanelTest {
protected:
    JournalIndexScreenTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        // Stand-ins for the correction screens: the index only opens them by name.
        for (QStringView name : CorrectionScreens)
            if (!app::screens().has(name))
                app::screens().add(name, [name] {
                    auto *screen = new QWidget;
                    screen->setObjectName(name.toString());
                    return screen;
                });
        // The same parcel has 3.00 ha in 2023 and 2.50 ha in 2024, so the surface total tells
        // which campaign the panel shows.
        fixture::CropPlanEntry earlier = fixture::planned(1, 2, u"3.00"_qs);
        earlier.campaign = 2023;
        fixture::writeCropPlan({fixture::planned(1, 2, u"2.50"_qs), fixture::planned(2, 1, u"1.00"_qs),
                                earlier});
        // The record is read, marked and written back, which keeps its other fields; the mark is
        // the X expected in column 45 of the panel's grid.
        storage::Record marked = cropplan::readCropPlanRecord(1);
        marked.set(cropplan::CropPlanParcelRecord::EnergyCropAid, qint16(1));
        cropplan::writeCropPlanRecord(1, marked);
        fixture::writeSelection({u"001_002 BLE TENDRE"_qs});
    }
    ~JournalIndexScreenTest() override { app::screens().unload(K7_ConsJournal::Name); }

    K7_ConsJournal *open() { return app::screens().show<K7_ConsJournal>(); }

    // Starts at row 1 to skip the heading. An empty list still has one blank row, so it comes back
    // as one empty string and not as an empty list.
    QStringList column(const K7_ConsJournal *screen, int col) const
    {
        QStringList cells;
        for (int row = 1; row < screen->GridJournal->Rows(); ++row)
            cells << screen->GridJournal->TextMatrix(row, col);
        return cells;
    }
};

TEST_F(JournalIndexScreenTest, ListsTheCampaignNewestFirstAndFiltersByCategory)
{
    fixture::writeJournal(fixture::mixedJournal());
    K7_ConsJournal *screen = open();
    // Entries 3, 8, 1 and 7 remain. The order is by date and not by text, which would put
    // 12/11/2023 first, and that entry belongs to campaign 2024 despite its year.
    EXPECT_EQ(column(screen, 1), (QStringList{u"01/04/2024"_qs, u"10/03/2024"_qs, u"05/03/2024"_qs,
                                               u"12/11/2023"_qs}));
    EXPECT_EQ(screen->TextNb->Text(), u"4");
    EXPECT_EQ(screen->GridJournal->TextMatrix(0, 2), u"Ilôt_Parc");
    // Column 8 holds the journal number and is hidden by its zero width; the tests read it to
    // identify the rows.
    EXPECT_EQ(screen->GridJournal->ColWidth(8), 0);

    screen->chooseCategory(u"Récolte"_qs);
    // Entry 8 has the kind récolte with a small r and is left out.
    EXPECT_EQ(column(screen, 8), QStringList{u"7"_qs});
    EXPECT_EQ(screen->TextNb->Text(), u"1");
    screen->chooseCategory(u"Divers"_qs);
    EXPECT_EQ(column(screen, 8), QStringList{QString()});
    // With nothing listed the count box is blank instead of showing 0.
    EXPECT_EQ(screen->TextNb->Text(), u"");
}

TEST_F(JournalIndexScreenTest, ADoubleClickHandsTheOperationOverToItsCorrectionScreen)
{
    // The dates rise with the journal numbers, so the newest-first list reverses them: row 1 is
    // entry 4 and row 4 is entry 1, hence the 5 - c.row below.
    fixture::writeJournal({{.date = u"01/02/2024"_qs, .kind = u"Divers"_qs, .link = 9},
                           {.date = u"02/02/2024"_qs, .link = 4, .family = u"Irrigation"_qs},
                           {.date = u"03/02/2024"_qs, .kind = u"Récolte"_qs, .link = 3},
                           {.date = u"04/02/2024"_qs, .kind = u"Phytos"_qs, .link = 2}});
    K7_ConsJournal *screen = open();
    struct Case {
        int row;
        QStringView family;
        int link;
        QStringView shown;
    };
    for (const Case c : {Case{1, u"Phytos", 2, u"K7_ConsPhytos"}, Case{2, u"Récolte", 3, u"K7_ConsRecolte"},
                         Case{3, u"Inter", 4, u"K7_ConsInter"}, Case{4, u"Divers", 9, u"K7_ConsDivers"}}) {
        screen->GridJournal->setRow(c.row);
        screen->GridJournal_DblClick();
        EXPECT_EQ(app::state().JournalRecordNo, 5 - c.row);
        EXPECT_EQ(app::state().ActivityRecordNo, c.link);
        EXPECT_EQ(app::state().CurrentFamily, c.family);
        EXPECT_EQ(app::state().ConsultedCrop, u"BLE TENDRE");
        // Each double-click must also close the screen opened by the one before, so exactly the
        // expected name is found.
        for (QStringView name : CorrectionScreens)
            EXPECT_EQ(app::screens().find(name) != nullptr, name == c.shown) << name.toString().toStdString();
    }

    // The header row, and the empty row of an empty list, open nothing.
    app::state().JournalRecordNo = 0;
    screen->GridJournal->setRow(0);
    screen->GridJournal_DblClick();
    // No entry is of this kind, which leaves the blank row 1 to double-click.
    screen->chooseCategory(u"Semis"_qs);
    screen->GridJournal->setRow(1);
    screen->GridJournal_DblClick();
    EXPECT_EQ(app::state().JournalRecordNo, 0);
    // The screen opened by the last case of the loop is still there: the two idle double-clicks
    // closed nothing either.
    EXPECT_NE(app::screens().find(u"K7_ConsDivers"), nullptr);

    // Closing the index closes the correction screen and writes its selection.
    fixture::writeSelection({u"009_009"_qs});
    // The file was just given another parcel, so finding 001_002 in it afterwards proves that the
    // unload wrote the panel's selection.
    app::screens().unload(K7_ConsJournal::Name);
    EXPECT_EQ(app::screens().find(u"K7_ConsDivers"), nullptr);
    EXPECT_EQ(fixture::selectionFile(), QStringList{u"001_002 BLE TENDRE"_qs});
}

TEST_F(JournalIndexScreenTest, PrintsTheGridInWholeRowPagesUnderItsBanner)
{
    // The line has nothing but separators, so each field of the farm identity is empty.
    writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    app::state().WorkingDate = u"17/12/2026"_qs;
    K7_ConsJournal *screen = open();
    // The answer is queued before the click because the printer is asked for during the click.
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    const platform::PrintLog &empty = *dialogs->printJobs.back();
    // An empty list still prints one page with its banner.
    EXPECT_EQ(empty.pages, 1);
    EXPECT_TRUE(empty.texts.front().text.startsWith(
        u"Verdane  Orvalandrie3     JOURNAL DES INTERVENTIONS ET DES APPORTS    "));

    fixture::writeJournal(std::vector<fixture::Journaled>(43, {.date = u"05/03/2024"_qs}));
    // The journal changed on file while the screen was open, so the list has to be rebuilt before
    // printing. Its 43 rows need a second page.
    screen->BuildJournalList();
    dialogs->answerPrinter(true);
    screen->ImageImpr_Click();
    const platform::PrintLog &two = *dialogs->printJobs.back();
    EXPECT_TRUE(two.ended);
    EXPECT_EQ(two.pages, 2);
}

TEST_F(JournalIndexScreenTest, ThePanelRebuildsTheListAndTheCampaignStepKeepsTheCategory)
{
    fixture::writeJournal({{.date = u"05/03/2024"_qs},
                           {.date = u"06/03/2024"_qs, .key = u"002_001"_qs},
                           {.date = u"07/03/2023"_qs, .kind = u"Récolte"_qs, .campaign = 2023},
                           {.date = u"08/03/2023"_qs, .campaign = 2023}});
    K7_ConsJournal *screen = open();
    panel::ParcelSelectionPanel &panel = *screen->Panel;
    EXPECT_EQ(panel.GridParcCamp->TextMatrix(1, 45), u"X");
    EXPECT_FALSE(panel.CommandParc[5]->isVisible());
    // Entry 2 is on a parcel not retained, and entries 3 and 4 are of campaign 2023.
    EXPECT_EQ(column(screen, 8), QStringList{u"1"_qs});

    // The crop adder retains 002_001 too, and the list follows at once.
    panel.CommandParc_Click(3);
    panel.ListCult->setListIndex(0);
    panel.ListCult_DblClick();
    EXPECT_EQ(column(screen, 8), (QStringList{u"2"_qs, u"1"_qs}));
    // Removing a parcel takes its operations off.
    panel.GridParcCamp->setRow(2);
    // 46 is the key code of Delete; row 2 is the parcel that the crop adder has just brought in.
    panel.GridParcCamp_KeyDown(46, 0);
    EXPECT_EQ(column(screen, 8), QStringList{u"1"_qs});

    screen->chooseCategory(u"Récolte"_qs);
    // Index 0 steps back one campaign. In 2023 entry 4 is an Inter, so a list of entry 3 alone
    // shows that the Récolte filter survived the step.
    screen->LabelPrecSuiv_Click(0);
    EXPECT_EQ(app::state().CurrentCampaign, 2023);
    EXPECT_EQ(screen->CategoryFilter(), u"Récolte");
    EXPECT_EQ(column(screen, 8), QStringList{u"3"_qs});
    EXPECT_EQ(panel.TextSupTot[0]->Text(), u"3.00");

    panel.CommandParc_Click(4); // "Vider"
    EXPECT_EQ(column(screen, 8), QStringList{QString()});
    EXPECT_EQ(screen->TextNb->Text(), u"");
}

TEST_F(JournalIndexScreenTest, AnEmptyCropPlanLeavesTheListEmpty)
{
    fixture::writeJournal({{.date = u"05/03/2024"_qs}});
    {
        const storage::FixtureWriteScope fixtureWrites;
        // The selection file still names the parcel and the journal has an entry for it, yet
        // without a crop plan nothing may be listed.
        cropplan::writeCropPlanCounter(0);
    }
    K7_ConsJournal *screen = open();
    EXPECT_EQ(column(screen, 8), QStringList{QString()});
    EXPECT_EQ(screen->TextNb->Text(), u"");
}

// A harvest's entry holds zero bytes where a harvest writes no family and
// no designation: the cells show nothing and keep the bytes as read.
TEST_F(JournalIndexScreenTest, AHarvestRowShowsItsZeroByteCellsEmpty)
{
    // Each field full of zero bytes, as a harvest leaves them.
    fixture::writeJournal({{.date = u"20/07/2024"_qs, .kind = u"Récolte"_qs, .link = 3,
                            .family = QString(records::JournalEntry::Type.width, QChar(0)),
                            .title = QString(records::JournalEntry::Title.width, QChar(0))}});
    K7_ConsJournal *screen = open();
    const platform::FlexGrid &grid = *screen->GridJournal;
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), u"20/07/2024");
    for (int col : {6, 7}) {
        EXPECT_TRUE(grid.TextMatrix(1, col).contains(QChar(0))) << col;
        // The drawn text is trimmed because the title cell begins with a blank of its own.
        EXPECT_EQ(grid.drawnText(1, col, grid.cellGeometry(1, col)).text.trimmed(), u"") << col;
    }
}

} // namespace
