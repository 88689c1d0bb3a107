/*
 * Shows the stock status as one grid, prints it, and leads from a product to its catalogue.
 * Form_Load() fills the grid from stockStatusRows(), and the other actions then work from the grid
 * alone: a double click reads the target screen from a zero-width column, and printing hands over
 * the grid as it stands.
 */
#include "catalogues/K7_Stocks.h"

#include "app/DocumentImages.h"
#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/StockStatus.h"
#include "platform/Collation.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace catalogues {

namespace {

// Heading, width and alignment of one grid column.
struct StockHeader {
    StockColumn column;
    QStringView text;
    int width;
    int alignment;
};

// fillGrid() places each entry by its column value, not by its position here. A width of 0 keeps a
// column out of sight while its text stays readable, as GridStocks_DblClick() needs for
// StockScreenColumn.
constexpr StockHeader StockHeaders[] = {
    {StockRecordNoColumn, u"", 0, platform::flexAlignLeftCenter},
    {StockFamilyColumn, u"Famille", 4150, platform::flexAlignLeftCenter},
    {StockProductColumn, u"Produit", 4150, platform::flexAlignLeftCenter},
    {StockDetailColumn, u"", 4150, platform::flexAlignLeftCenter},
    {StockQuantityColumn, u"Stock", 1500, platform::flexAlignRightCenter},
    {StockUpdateColumn, u"MAJ", 1050, platform::flexAlignLeftCenter},
    {StockFileColumn, u"Nom du fichier", 0, platform::flexAlignLeftCenter},
    {StockScreenColumn, u"", 0, platform::flexAlignLeftCenter},
};

// The title and product rows and four more: the header and the blank rows
// between sections, and one blank row at the end for each section left out.
// A product counts by its record number, so that one with an empty first
// column keeps its row.
int gridRows(const QList<StockRow> &rows)
{
    // A row with both cells filled counts once, and a blank one not at all. Two titles and five
    // products give 4 + 7 = 11 grid rows, header included.
    return 4 + int(std::count_if(rows.begin(), rows.end(), [](const StockRow &row) {
               return !row.cells[StockRecordNoColumn].isEmpty()
                      || !row.cells[StockFamilyColumn].isEmpty();
           }));
}

} // namespace

// Only builds and connects the controls; the grid stays empty until Form_Load().
K7_Stocks::K7_Stocks()
{
    setObjectName(Name.toString());
    auto *layout = new QVBoxLayout(this);
    auto *images = new QHBoxLayout;
    ImageImpr = platform::imageButton(this, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                      platform::PictureRole::Print);
    ImageAide = app::documentImage(this, this, app::DocumentImage::ImageAide, HelpDocument.toString());
    images->addStretch();
    images->addWidget(ImageImpr);
    images->addWidget(ImageAide);
    layout->addLayout(images);
    GridStocks = new platform::FlexGrid(this);
    GridStocks->setObjectName(QStringLiteral("GridStocks"));
    layout->addWidget(GridStocks);
    resize(1060, 640);

    connect(GridStocks, &platform::FlexGrid::DblClick, this, &K7_Stocks::GridStocks_DblClick);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_Stocks::ImageImpr_Click);
    setKeyPreview(true);
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
    });
}

void K7_Stocks::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral("Verdane - Orvalandrie 3 - Etat des Stocks")));
    // Must come before keepColumnsInView(), since the columns and their widths are set in here.
    fillGrid();
    // The stocks and their dates show without a scroll.
    GridStocks->keepColumnsInView(StockUpdateColumn);
}

// Rebuilds the grid from nothing: columns and headings first, then the row count, then the cells.
void K7_Stocks::fillGrid()
{
    platform::FlexGrid &grid = *GridStocks;
    grid.Clear();
    grid.setCols(StockColumnCount);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // Just the header and one row while the columns are set up; the real count follows once the
    // rows are read.
    grid.setRows(2);
    for (const StockHeader &header : StockHeaders) {
        grid.setColWidth(header.column, header.width);
        grid.setColAlignment(header.column, header.alignment);
        grid.setTextMatrix(0, header.column, header.text.toString());
    }
    // Centres the visible headings only; the cells below keep the alignment from StockHeaders.
    for (int col = StockFamilyColumn; col <= StockUpdateColumn; ++col)
        grid.setFixedAlignment(col, platform::flexAlignCenterCenter);

    // Passes a strict "comes before" test: texts that collate as equal give false both ways.
    const QList<StockRow> rows = stockStatusRows(
        [](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; });
    grid.setRows(gridRows(rows));
    // Grid row 0 is the header, so grid row 1 shows rows[0]. Grid rows beyond the list stay blank.
    for (int row = 1; row <= rows.size(); ++row) {
        const StockRow &stock = rows[row - 1];
        // The colour is set cell by cell, and a row with no valid background keeps the grid's own.
        for (int col = 0; col < StockColumnCount; ++col) {
            grid.setTextMatrix(row, col, stock.cells[col]);
            if (stock.background.isValid())
                grid.setCellBackColor(row, col, stock.background);
        }
    }
}

// Whatever the row, the screen closes; only a product row opens its
// catalogue, brought forward unchanged when it is open.
void K7_Stocks::GridStocks_DblClick()
{
    // The test on the row keeps the header, or a click on no row, from being read as a product. An
    // empty screen cell has the same result: nothing is opened.
    const int row = GridStocks->clickedRow();
    const QString screen = row >= 1 ? GridStocks->TextMatrix(row, StockScreenColumn) : QString();
    if (!screen.isEmpty())
        app::screens().show(screen);
    close();
}

void K7_Stocks::ImageImpr_Click()
{
    app::ReportPrintJob job;
    // When the job does not begin, nothing is printed and the screen stays open.
    if (!job.begin(this))
        return;
    // The test is for an absent banner, which stops the print before the pages; an empty text
    // would still count as one.
    const std::optional<QString> banner = job.ReportBanner(QStringLiteral("ETAT DES STOCKS   "));
    if (!banner)
        return;
    job.PrintGridPages(*GridStocks, *banner,
                       QStringLiteral("     Stocks en cours"), true);
    job.end();
}

} // namespace catalogues
