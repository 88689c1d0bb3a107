#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "platform/GridModel.h"
#include "support/PrintChecks.h"
#include "support/ProgramFolderTest.h"

#include <QFile>

using app::ReportPrintJob;
using platform::GridModel;
using platform::PrintLog;

namespace {

// A grid of one column whose rows are told apart by their texts: row r
// reads r.
GridModel gridOfRows(int rows)
{
    GridModel grid;
    grid.setCols(1);
    grid.setFixedCols(0);
    grid.setColWidth(0, 900);
    grid.setRows(rows);
    for (int row = 0; row < rows; ++row)
        grid.setTextMatrix(row, 0, QString::number(row));
    return grid;
}

// The first and last rows of the grid a table printed.
std::pair<int, int> rowsOf(const PrintLog::Table &table)
{
    return {table.firstRow, table.firstRow + table.rowCount - 1};
}

class ReportPrinterTest : public ProgramFolderTest {
protected:
    ReportPrinterTest()
    {
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().CurrentCampaign = 2026;
        // An identity file of 63 empty values, as the factory writes it.
        writeBytes(u"Propos/K7ExplAdmin.fic", QByteArray(62, ',') + "\r\n");
    }

    const PrintLog &printGrid(const GridModel &grid)
    {
        dialogs->answerPrinter(true);
        ReportPrintJob job;
        EXPECT_TRUE(job.begin(nullptr));
        const QString banner = job.ReportBanner(QStringLiteral("ETAT DES STOCKS   ")).value();
        job.PrintGridPages(grid, banner);
        EXPECT_TRUE(job.end());
        return *dialogs->printJobs.back();
    }
    const PrintLog &printGrid(int rows) { return printGrid(gridOfRows(rows)); }
};

} // namespace

TEST_F(ReportPrinterTest, TheBannerIsBuiltFromTheTitleAndTheIdentityItemsAsRead)
{
    dialogs->answerPrinter(true);
    ReportPrintJob job;
    ASSERT_TRUE(job.begin(nullptr));
    EXPECT_EQ(job.ReportBanner(QStringLiteral("ETAT DES STOCKS   ")),
              QStringLiteral("Verdane  Orvalandrie3     ETAT DES STOCKS         "
                             "    Siret :    Campagne 2026"));
    EXPECT_EQ(job.ReportBanner(QStringLiteral("SUIVI DES AMENDEMENTS")).value().left(49),
              QStringLiteral("Verdane  Orvalandrie3     SUIVI DES AMENDEMENTS  "));
}

TEST_F(ReportPrinterTest, AMissingIdentityFileCancelsTheJob)
{
    QFile::remove(path(u"Propos/K7ExplAdmin.fic"));
    dialogs->answerPrinter(true);
    ReportPrintJob job;
    ASSERT_TRUE(job.begin(nullptr));
    EXPECT_EQ(job.ReportBanner(QStringLiteral("MATERIEL    ")), std::nullopt);
    EXPECT_TRUE(dialogs->printJobs.back()->cancelled);
    EXPECT_EQ(dialogs->printJobs.back()->pages, 0);
}

TEST_F(ReportPrinterTest, CancellingThePrintDialogPrintsAndShowsNothing)
{
    ReportPrintJob job;
    EXPECT_FALSE(job.begin(nullptr));
    EXPECT_EQ(dialogs->printRequests.size(), 1u);
    EXPECT_TRUE(dialogs->printJobs.empty());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ReportPrinterTest, TheJobPrintsLandscapeInBoldCourierWithThePageHeading)
{
    const PrintLog &log = printGrid(3);
    EXPECT_EQ(log.orientations, std::vector{platform::Printer::Orientation::Landscape});
    const auto texts = log.textsOn(1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].font, (platform::Printer::Font{QStringLiteral("Courier New"), 8, true}));
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_EQ(texts[1].text, QStringLiteral("17/12/2026"));
    EXPECT_EQ(texts[2].text, QStringLiteral("Page  1"));
    EXPECT_EQ(texts[2].y, texts[1].y);
    EXPECT_GT(texts[2].x, 100 * 96);
}

// Pages of whole rows: each page carries the header band and up to 42 data
// rows; no row is printed twice and no page is empty.
TEST_F(ReportPrinterTest, GridsAreCutIntoPagesOfWholeRows)
{
    struct Case {
        int rows;
        std::vector<std::pair<int, int>> pages; // data rows of each page; none: one whole table
    };
    const Case cases[] = {
        {1, {}},
        {41, {}},
        {42, {{1, 41}}},
        {43, {{1, 42}}},
        {44, {{1, 42}, {43, 43}}},
        {100, {{1, 42}, {43, 84}, {85, 99}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        const PrintLog &log = printGrid(c.rows);
        EXPECT_EQ(printFaults(log), std::vector<std::string>{});
        if (c.pages.empty()) {
            EXPECT_EQ(log.pages, 1);
            ASSERT_EQ(log.tables.size(), 1u);
            EXPECT_EQ(log.tables[0].target.top(), 500);
            EXPECT_EQ(rowsOf(log.tables[0]), std::make_pair(0, c.rows - 1));
            // It prints at its designed height.
            EXPECT_EQ(log.tables[0].target.height(), c.rows * GridModel::DefaultRowHeight);
            continue;
        }
        EXPECT_EQ(log.pages, int(c.pages.size()));
        for (int page = 1; page <= int(c.pages.size()); ++page) {
            const auto tables = log.tablesOn(page);
            ASSERT_EQ(tables.size(), 2u);
            EXPECT_EQ(tables[0].target.top(), 500);
            EXPECT_EQ(rowsOf(tables[0]), std::make_pair(0, 0));
            EXPECT_EQ(tables[1].target.top(), 750);
            EXPECT_EQ(rowsOf(tables[1]), c.pages[page - 1]);
            EXPECT_EQ(log.textsOn(page).at(2).text, QStringLiteral("Page  ") + QString::number(page));
        }
    }
}

// A grid without a fixed row has no header to repeat: over several pages,
// each of its rows prints once.
TEST_F(ReportPrinterTest, AGridWithoutAHeaderPrintsEachRowOnceOverItsPages)
{
    GridModel grid = gridOfRows(100);
    grid.setFixedRows(0);
    dialogs->answerPrinter(true);
    ReportPrintJob job;
    ASSERT_TRUE(job.begin(nullptr));
    job.ReportPageHeading(job.ReportBanner(QStringLiteral("ETAT DES STOCKS   ")).value());
    job.PrintTable(job.table(grid), 0, ReportPrintJob::PictureTop);
    ASSERT_TRUE(job.end());
    const PrintLog &log = *dialogs->printJobs.back();
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    ASSERT_GT(log.pages, 1);
    int next = 0;
    for (const PrintLog::Table &table : log.tables) {
        EXPECT_EQ(table.firstRow, next);
        next += table.rowCount;
    }
    EXPECT_EQ(next, 100);
}

TEST_F(ReportPrinterTest, ASmallReportPrintsToAPdf)
{
    const QString pdf = path(u"rapport.pdf");
    dialogs->answerPdfPrinter(pdf);
    ReportPrintJob job;
    ASSERT_TRUE(job.begin(nullptr));
    const QString banner = job.ReportBanner(QStringLiteral("ETAT DES STOCKS   ")).value();
    job.PrintGridPages(gridOfRows(5), banner, QStringLiteral("     Stocks en cours"), true);
    ASSERT_TRUE(job.end());
    EXPECT_TRUE(readBytes(u"rapport.pdf").startsWith("%PDF-"));
}

// Rows that grow as their texts wrap: a page takes fewer than 42 of them,
// as many as fit above its foot, and every row prints once.
TEST_F(ReportPrinterTest, RowsThatGrowGoOnToMorePages)
{
    GridModel grid = gridOfRows(60);
    grid.setCols(2);
    grid.setColWidth(1, 2 * 16440);
    for (int row = 1; row < 60; ++row)
        grid.setTextMatrix(row, 1, QStringList(60, QStringLiteral("Observation")).join(u' '));
    const PrintLog &log = printGrid(grid);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    int next = 1;
    for (int page = 1; page <= log.pages; ++page) {
        const auto tables = log.tablesOn(page);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[1].firstRow, next);
        EXPECT_LT(tables[1].rowCount, 42);
        next += tables[1].rowCount;
    }
    EXPECT_EQ(next, 60);
}

// A banner too long even at 7 points goes on below; the date line and the
// grid follow under it.
TEST_F(ReportPrinterTest, ALongBannerPushesTheRestOfTheHeadingDown)
{
    writeBytes(u"Propos/K7ExplAdmin.fic",
               "\"" + QByteArray("GAEC de la Grande Piece du Moulin ").repeated(6) + "\"" + QByteArray(62, ',') + "\r\n");
    const PrintLog &log = printGrid(3);
    EXPECT_EQ(printFaults(log), std::vector<std::string>{});
    const auto texts = log.textsOn(1);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].y, 0);
    EXPECT_GT(texts[1].y, 0);
    EXPECT_TRUE(texts[2].text.startsWith(u"17/12/2026"));
    EXPECT_GT(texts[2].y, texts[1].y);
    ASSERT_EQ(log.tables.size(), 1u);
    EXPECT_GE(log.tables[0].target.top(), 500);
}
