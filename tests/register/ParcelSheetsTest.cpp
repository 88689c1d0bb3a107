/*
 * Tests the register's parcel and islet grids and the printing of the parcel sheets. Rows are
 * first put into a grid, and printing then works from that grid; the test dialogs answer the
 * printer question and keep a log of each print job, from which pages, texts and cancellation are
 * read. The constructor sets the campaign and date and writes the identity file, without which a
 * job is cancelled.
 */
#include "register/ParcelSheets.h"

#include "app/ProcessState.h"
#include "platform/GridModel.h"
#include "register/RegisterGrids.h"
#include "support/ProgramFolderTest.h"

#include <QColor>
#include <QFile>

using namespace parcels;

namespace {

std::vector<ParcelRow> listed(int count)
{
    std::vector<ParcelRow> rows(count);
    for (int i = 0; i < count; ++i) {
        rows[i].registerNo = QString::number(i + 1);
        rows[i].name = u"Parcelle "_qs + QString::number(i + 1);
    }
    return rows;
}

} // namespace

class ParcelSheetsTest : public ProgramFolderTest {
protected:
    ParcelSheetsTest()
    {
        app::state().CurrentCampaign = 2026;
        app::state().WorkingDate = u"17/12/2026"_qs;
        // A line of 62 commas holds empty values only, but the file exists, which is enough for
        // printing to go through.
        writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    }

    // The log returned belongs to the test dialogs and not to the grid, so it outlives this call.
    const platform::PrintLog &print(const std::vector<ParcelRow> &rows)
    {
        platform::GridModel grid;
        fillParcelGrid(grid, rows);
        dialogs->answerPrinter(true);
        printParcelSheets(nullptr, grid);
        return *dialogs->printJobs.back();
    }
};

TEST_F(ParcelSheetsTest, GridAsTheRegisterShowsIt)
{
    platform::GridModel grid;
    fillParcelGrid(grid, listed(3));
    // One heading row plus three parcels.
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), u"Ilôt");
    EXPECT_EQ(grid.TextMatrix(0, 14), u"En Cours");
    EXPECT_EQ(grid.ColWidth(0), 0);
    EXPECT_EQ(grid.ColWidth(4), 4000);
    EXPECT_EQ(grid.TextMatrix(3, 4), u"Parcelle 3");
    // In column 14 the second parcel row has this background and the first does not.
    EXPECT_EQ(grid.CellBackColor(2, 14), QColor(255, 255, 225));
    EXPECT_NE(grid.CellBackColor(1, 14), QColor(255, 255, 225));
    EXPECT_NE(grid.CellBackColor(3, 0), QColor(255, 255, 225));

    // An empty list still leaves the heading and one empty row, and replaces the three rows shown
    // before.
    fillParcelGrid(grid, {});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.TextMatrix(1, 4).isEmpty());

    platform::GridModel islets;
    fillIsletGrid(islets, {IsletRow{}});
    EXPECT_EQ(islets.Rows(), 2);
    EXPECT_EQ(islets.TextMatrix(0, 2), u"Réf graph");
    EXPECT_EQ(islets.ColAlignment(3), platform::flexAlignRightCenter);
}

TEST_F(ParcelSheetsTest, PrintedUnderItsBannerInPagesOfWholeRows)
{
    const platform::PrintLog &one = print(listed(40)); // 41 grid rows
    EXPECT_TRUE(one.ended);
    EXPECT_EQ(one.pages, 1);
    ASSERT_FALSE(one.texts.empty());
    EXPECT_TRUE(one.texts[0].text.startsWith(u"Verdane  Orvalandrie3     FICHES PARCELLAIRES    "));
    EXPECT_TRUE(one.texts[0].text.endsWith(u"   Campagne 2026"));

    // A page takes 42 parcels: 42 + 42 + 16 = 100. An empty list still prints one page.
    EXPECT_EQ(print(listed(100)).pages, 3); // 42, 42 and 16 parcels
    EXPECT_EQ(print({}).pages, 1);
}

TEST_F(ParcelSheetsTest, MissingIdentityOrCancelledDialogPrintsNothing)
{
    platform::GridModel grid;
    fillParcelGrid(grid, listed(2));
    dialogs->answerPrinter(false);
    printParcelSheets(nullptr, grid);
    EXPECT_TRUE(dialogs->printJobs.empty());

    // Without the identity file a job does get started after the dialog is accepted, but it ends
    // cancelled. A refused dialog, as above, creates no job at all.
    QFile::remove(path(u"Propos/K7ExplAdmin.fic"));
    dialogs->answerPrinter(true);
    printParcelSheets(nullptr, grid);
    ASSERT_EQ(dialogs->printJobs.size(), 1u);
    EXPECT_TRUE(dialogs->printJobs.back()->cancelled);
}
