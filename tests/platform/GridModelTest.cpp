#include "platform/GridModel.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

using platform::GridModel;

namespace {

// A grid whose cell (r, c) holds "r,c".
GridModel labelledGrid(int rows, int cols)
{
    GridModel grid;
    grid.setCols(cols);
    grid.setRows(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    }
    return grid;
}

QStringList column(const GridModel &grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

} // namespace

TEST(GridModelTest, CellsSurviveGrowingAndShrinking)
{
    GridModel grid = labelledGrid(3, 3);
    grid.setRows(5);
    grid.setCols(4);
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,2");
    EXPECT_EQ(grid.TextMatrix(4, 3), "");

    grid.setRows(2);
    grid.setCols(2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "1,1");
    EXPECT_EQ(grid.TextMatrix(2, 2), ""); // out of range reads empty

    // Cells dropped by shrinking do not come back.
    grid.setRows(3);
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    grid.setTextMatrix(7, 0, "ignored");
    EXPECT_EQ(grid.Rows(), 3);
}

TEST(GridModelTest, AddItemAndRemoveItemAtAnIndex)
{
    GridModel grid = labelledGrid(3, 2);
    grid.AddItem("a\tb\textra");
    grid.AddItem("x", 1);
    EXPECT_EQ(column(grid, 0), QStringList({"0,0", "x", "1,0", "2,0", "a"}));
    EXPECT_EQ(column(grid, 1), QStringList({"0,1", "", "1,1", "2,1", "b"}));

    grid.RemoveItem(2);
    grid.RemoveItem(10);
    EXPECT_EQ(column(grid, 0), QStringList({"0,0", "x", "2,0", "a"}));
}

// A cell's own colours and picture move with it as rows come and go and the
// columns change, and a picture set again is the one shown.
TEST(GridModelTest, FormatsStayWithTheirCells)
{
    GridModel grid = labelledGrid(3, 3);
    QPixmap tick(8, 8);
    tick.fill(Qt::green);
    QPixmap cross(8, 8);
    cross.fill(Qt::red);
    grid.setCellBackColor(2, 1, QColor(255, 255, 192));
    grid.setCellForeColor(2, 1, Qt::blue);
    grid.setCellPicture(2, 1, tick);
    grid.setCellPicture(1, 1, cross);
    grid.setCellPicture(1, 2, tick);

    grid.AddItem("new", 1);
    grid.setCols(5);
    grid.RemoveItem(0);

    EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(255, 255, 192));
    EXPECT_EQ(grid.CellForeColor(2, 1), QColor(Qt::blue));
    EXPECT_EQ(grid.CellPicture(2, 1).cacheKey(), tick.cacheKey());
    EXPECT_EQ(grid.CellPicture(1, 1).cacheKey(), cross.cacheKey());
    EXPECT_EQ(grid.CellPicture(1, 2).cacheKey(), tick.cacheKey());
    EXPECT_EQ(grid.CellBackColor(1, 1), grid.BackColor());
    EXPECT_TRUE(grid.CellPicture(0, 1).isNull());

    grid.setCellPicture(2, 1, QPixmap());
    grid.setCellBackColor(2, 1, QColor());
    EXPECT_TRUE(grid.CellPicture(2, 1).isNull());
    EXPECT_EQ(grid.CellBackColor(2, 1), grid.BackColor());
}

TEST(GridModelTest, ClearEmptiesCellsAndKeepsTheLayout)
{
    GridModel grid = labelledGrid(3, 3);
    grid.setColWidth(1, 0);
    grid.setColAlignment(2, platform::flexAlignRightCenter);
    grid.setCellBackColor(2, 2, Qt::red);
    grid.setCellForeColor(0, 1, Qt::blue);

    grid.Clear();

    EXPECT_EQ(column(grid, 0), QStringList({"", "", ""}));
    EXPECT_EQ(grid.CellBackColor(2, 2), grid.BackColor());
    EXPECT_EQ(grid.CellForeColor(0, 1), grid.ForeColorFixed());
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.ColAlignment(2), platform::flexAlignRightCenter);
}

TEST(GridModelTest, SelectionRunsUpwardAndReadsLeaveTheCurrentCell)
{
    GridModel grid = labelledGrid(8, 3);
    grid.setRow(6);
    grid.setCol(2);
    grid.setRowSel(3);
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);

    EXPECT_EQ(grid.TextMatrix(1, 0), "1,0");
    EXPECT_EQ(grid.CellBackColor(1, 0), grid.BackColorFixed());
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.Col(), 2);

    // Setting the current row makes the selection one row again.
    grid.setRow(4);
    EXPECT_EQ(grid.RowSel(), 4);
}

// A grid shows its first scrolling row and column until it is scrolled,
// whatever its fixed rows and columns become; once scrolled it stays.
TEST(GridModelTest, AGridNotScrolledShowsItsFirstScrollingRowAndColumn)
{
    GridModel grid = labelledGrid(10, 6);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_EQ(grid.LeftCol(), 0);
    grid.setFixedRows(2);
    grid.setFixedCols(2);
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_EQ(grid.LeftCol(), 2);

    grid.setTopRow(5);
    grid.setLeftCol(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    EXPECT_EQ(grid.TopRow(), 5);
    EXPECT_EQ(grid.LeftCol(), 4);
}

TEST(GridModelAlignment, GeneralCellsPutNumbersOnTheRight)
{
    for (const char16_t *number : {u"12", u" 12.50 ", u"-3", u"+.5", u"5.", u"1e5", u"2.5E-3", u"\t7\r\n"})
        EXPECT_TRUE(platform::alignsAsNumber(number)) << QString::fromUtf16(number).toStdString();
    for (const char16_t *text : {u"", u" ", u".", u"-", u"1e", u"1.2.3", u"12 ha", u"001_002", u"1,5",
                                 u"e5", u"+-1", u"\u00a012", u"\u0663"})
        EXPECT_FALSE(platform::alignsAsNumber(text)) << QString::fromUtf16(text).toStdString();
}

// A heading reads at a glance: its row keeps two pixels above and below its
// letters, and a colour of too little contrast with its background gives
// way to black or white; a body cell keeps the colours it was given.
TEST(GridModelTest, AHeadingReadsClearOfItsLinesAndOfItsBackground)
{
    GridModel grid = labelledGrid(3, 3);
    const int letters = int(std::ceil(QFontMetricsF(QGuiApplication::font()).height()));
    EXPECT_GE(grid.rowPixels(0), letters + 2 * 2 + 1);
    EXPECT_EQ(grid.rowPixels(1), platform::TwipsScale::of(QGuiApplication::font()).pixelsY(GridModel::DefaultRowHeight));

    const struct {
        QColor fore;
        QColor back;
        QColor drawn;
    } headings[] = {
        {Qt::black, QColor(0, 0, 255), Qt::white},       // the journal index
        {Qt::black, QColor(128, 0, 0), Qt::white},       // the harvest correction
        {Qt::white, QColor(0, 192, 0), Qt::black},       // the crop plan totals
        {Qt::white, QColor(0, 128, 0), Qt::white},       // kept: it reads well
        {Qt::black, QColor(255, 255, 0), Qt::black},     // kept
        {QColor(0, 64, 0), Qt::white, QColor(0, 64, 0)}, // kept
    };
    for (const auto &heading : headings) {
        grid.setForeColorFixed(heading.fore);
        grid.setBackColorFixed(heading.back);
        EXPECT_EQ(grid.drawnTextColor(0, 1), heading.drawn) << heading.back.name().toStdString();
        EXPECT_EQ(grid.drawnTextColor(1, 0), heading.drawn) << heading.back.name().toStdString();
    }
    grid.setCellForeColor(1, 1, QColor(255, 0, 0));
    EXPECT_EQ(grid.drawnTextColor(1, 1), QColor(255, 0, 0));
}
