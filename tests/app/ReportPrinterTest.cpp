#include "app/ProcessState.h"
#include "app/ReportPrinter.h"
#include "platform/GridModel.h"
#include "platform/Twips.h"
#include "support/ProgramFolderTest.h"

#include <QFile>
#include <QGuiApplication>

using app::ReportPrintJob;
using platform::GridModel;
using platform::PrintLog;

namespace {

// The pixels of a grid row of 240 twips in the grids' font.
int rowPixels()
{
    return platform::TwipsScale::of(QGuiApplication::font()).pixelsY(GridModel::DefaultRowHeight);
}

// A grid of one column whose rows are told apart by their grey level: row r
// is filled with the level r.
GridModel gridOfRows(int rows)
{
    GridModel grid;
    grid.setCols(1);
    grid.setFixedCols(0);
    grid.setColWidth(0, 900);
    grid.setRows(rows);
    for (int row = 0; row < rows; ++row)
        grid.setCellBackColor(row, 0, QColor(row, row, row));
    return grid;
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

// The first and last data rows a picture slice shows, read from its grey
// levels (above the line that ends each row).
std::pair<int, int> rowsShown(const QImage &slice)
{
    return {qRed(slice.pixel(0, 0)), qRed(slice.pixel(0, slice.height() - 2))};
}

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
        std::vector<std::pair<int, int>> pages; // data rows of each page; none: one whole picture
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
        if (c.pages.empty()) {
            EXPECT_EQ(log.pages, 1);
            ASSERT_EQ(log.pictures.size(), 1u);
            EXPECT_EQ(log.pictures[0].y, 500);
            EXPECT_EQ(log.pictures[0].image.height(), c.rows * rowPixels());
            // It prints at its designed height, whatever the font.
            EXPECT_NEAR(log.pictures[0].image.height() * platform::twipsPerPixelY(log.pictures[0].image),
                        c.rows * GridModel::DefaultRowHeight, 1);
            continue;
        }
        EXPECT_EQ(log.pages, int(c.pages.size()));
        for (int page = 1; page <= int(c.pages.size()); ++page) {
            const auto pictures = log.picturesOn(page);
            ASSERT_EQ(pictures.size(), 2u);
            EXPECT_EQ(pictures[0].y, 500);
            EXPECT_EQ(rowsShown(pictures[0].image), std::make_pair(0, 0));
            EXPECT_EQ(pictures[1].y, 750);
            EXPECT_EQ(rowsShown(pictures[1].image), c.pages[page - 1]);
            EXPECT_EQ(log.textsOn(page).at(2).text, QStringLiteral("Page  ") + QString::number(page));
        }
    }
}

// Each page draws its own rows; what it shows is the very part of the whole
// grid's picture that the page used to be cut from: texts, alignments
// (numbers to the right in a general column), colours.
TEST_F(ReportPrinterTest, APageShowsThePartOfTheWholeGridItStandsFor)
{
    GridModel grid;
    grid.setCols(3);
    grid.setRows(100);
    grid.setColWidth(1, 2000);
    grid.setColAlignment(2, platform::flexAlignCenterCenter);
    for (int row = 0; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, row % 3 ? QStringLiteral("Les Grands Champs") : QStringLiteral(" 12.50"));
        grid.setTextMatrix(row, 2, QStringLiteral("Blé"));
        if (row % 2 == 0)
            grid.setCellBackColor(row, 1, QColor(230, 230, 230));
    }
    const QImage whole = grid.picture();

    const PrintLog &log = printGrid(grid);
    ASSERT_EQ(log.pages, 3);
    const int firstRows[] = {1, 43, 85};
    for (int page = 1; page <= 3; ++page) {
        const auto pictures = log.picturesOn(page);
        ASSERT_EQ(pictures.size(), 2u);
        const int row = rowPixels();
        EXPECT_EQ(pictures[0].image, whole.copy(0, 0, whole.width(), row));
        const int rows = std::min(42, 99 - firstRows[page - 1] + 1);
        EXPECT_EQ(pictures[1].image, whole.copy(0, row * firstRows[page - 1], whole.width(), row * rows))
            << page;
    }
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

// A grid wider than the page prints smaller on every page, its rows as close
// under its header band as at its designed size.
TEST_F(ReportPrinterTest, AGridTooWideForThePageKeepsItsRowsUnderItsHeader)
{
    GridModel grid = gridOfRows(50);
    grid.setColWidth(0, 2 * 16440);
    const PrintLog &log = printGrid(grid);
    for (int page = 1; page <= 2; ++page) {
        const auto pictures = log.picturesOn(page);
        ASSERT_EQ(pictures.size(), 2u);
        const QRectF &header = pictures[0].target;
        const QRectF &rows = pictures[1].target;
        EXPECT_NEAR(header.right(), platform::a4PrintableArea(platform::Printer::Orientation::Landscape).width(), 1);
        EXPECT_NEAR(rows.width(), header.width(), 1);
        EXPECT_NEAR(rows.top(), 500 + 250 * header.width() / (2 * 16440), 1);
    }
}
