// A grid on paper prints every cell's text whole: its columns keep their
// designed widths where the page has room and widen to their texts, the
// columns wider than their texts give way first, then the text of the
// columns designed widest wraps in its cells, and only a table that still
// does not fit takes a smaller font, never under 7 points.
#include "platform/GridModel.h"
#include "platform/PaperTable.h"
#include "platform/TableDrawing.h"
#include "support/PaperPicture.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

#include <numeric>

#include <gtest/gtest.h>

using platform::GridModel;
using platform::PaperTable;

namespace {

const QString LongParcel = QStringLiteral("La Grande Pièce du Moulin de l'Étang Bas");
const QString Observation = QStringLiteral("Passage en bordure du fossé côté étang, sol ressuyé, vent faible");

// A journal of `rows` data rows as the reports lay one out: date, parcel,
// surface, family and observation, the first observation a stored field of
// zero bytes.
GridModel journal(int rows)
{
    GridModel grid;
    grid.setCols(6);
    grid.setRows(rows + 1);
    const int widths[] = {0, 1000, 3000, 700, 1000, 10000};
    const char16_t *headers[] = {u"N°", u"Date", u"Parcelle", u"Sup", u"Type", u"Observation"};
    for (int col = 0; col < 6; ++col) {
        grid.setColWidth(col, widths[col]);
        grid.setTextMatrix(0, col, QString::fromUtf16(headers[col]));
    }
    for (int row = 1; row <= rows; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, QStringLiteral("20/07/2026"));
        grid.setTextMatrix(row, 2, row == 1 ? LongParcel : QStringLiteral("La Noue"));
        grid.setTextMatrix(row, 3, QStringLiteral("12.50"));
        grid.setTextMatrix(row, 4, QStringLiteral("Insecticides  "));
    }
    if (rows > 0)
        grid.setTextMatrix(1, 5, QString(150, QChar(0)));
    return grid;
}

std::vector<double> widths(const PaperTable &table, std::initializer_list<int> cols)
{
    std::vector<double> result;
    for (int col : cols)
        result.push_back(table.colWidth(col));
    return result;
}

const PaperTable::Cell &cellAt(const std::vector<PaperTable::Cell> &cells, int row, int col)
{
    return *std::find_if(cells.begin(), cells.end(), [&](const auto &c) { return c.row == row && c.col == col; });
}

} // namespace

TEST(PaperTable, ColumnsKeepTheirDesignedWidthsOrWidenToTheirTexts)
{
    const GridModel grid = journal(3);
    const PaperTable table(grid, 16440);
    EXPECT_EQ(table.points(), PaperTable::DesignedPoints);
    EXPECT_EQ(table.colWidth(0), 0); // hidden, it stays hidden
    EXPECT_EQ(widths(table, {1, 3, 5}), (std::vector<double>{1000, 700, 10000}));
    EXPECT_GT(table.colWidth(2), 3000);
    EXPECT_GT(table.colWidth(4), 1000);
    const std::vector<PaperTable::Cell> cells = table.cells(0, grid.Rows());
    EXPECT_EQ(cells.size(), 4u * 5);
    EXPECT_EQ(cellAt(cells, 1, 2).lines, QStringList{LongParcel});
    // Blanks that print nothing take no room.
    EXPECT_EQ(cellAt(cells, 1, 4).lines, QStringList{u"Insecticides"_qs});
    // Nor do zero bytes, which stay in the grid as stored.
    EXPECT_EQ(cellAt(cells, 1, 5).shown, QString());
    EXPECT_EQ(cellAt(cells, 1, 5).lines, QStringList());
    EXPECT_EQ(grid.TextMatrix(1, 5).size(), 150);
    for (const PaperTable::Cell &cell : cells) {
        EXPECT_NEAR(cell.room.width(), cell.rect.width() - 75, 0.01);
        EXPECT_EQ(cell.rect.height(), GridModel::DefaultRowHeight);
    }
}

TEST(PaperTable, OnANarrowPageTheColumnsWiderThanTheirTextsGiveWayFirst)
{
    GridModel grid = journal(3);
    grid.setTextMatrix(2, 5, QStringLiteral("Levée"));
    const PaperTable wide(grid, 16440);
    const double room = 10000;
    const PaperTable table(grid, room);
    EXPECT_EQ(table.points(), PaperTable::DesignedPoints);
    EXPECT_LE(table.width(), room);
    EXPECT_EQ(widths(table, {2, 3, 4}), widths(wide, {2, 3, 4}));
    EXPECT_LT(table.colWidth(5), 10000);
    for (const PaperTable::Cell &cell : table.cells(0, grid.Rows()))
        EXPECT_EQ(cell.lines.size(), cell.shown.isEmpty() ? 0 : 1) << cell.shown.toStdString();
}

// The observation column, designed widest, wraps before any other; its rows
// grow. A date, a number or a key never wraps.
TEST(PaperTable, WhereThePageHasNoRoomLeftTheWidestDesignedColumnWraps)
{
    GridModel grid = journal(2);
    grid.setTextMatrix(1, 5, Observation);
    const PaperTable wide(grid, 16440);
    const PaperTable table(grid, 8500);
    EXPECT_EQ(table.points(), PaperTable::DesignedPoints);
    EXPECT_LE(table.width(), 8500);
    EXPECT_EQ(widths(table, {2, 4}), widths(wide, {2, 4}));
    const std::vector<PaperTable::Cell> cells = table.cells(0, grid.Rows());
    for (int col : {1, 3})
        EXPECT_EQ(cellAt(cells, 1, col).lines.size(), 1);
    const PaperTable::Cell &observation = cellAt(cells, 1, 5);
    ASSERT_GT(observation.lines.size(), 1);
    EXPECT_EQ(observation.lines.join(u' '), Observation);
    EXPECT_GT(table.rowHeight(1), GridModel::DefaultRowHeight);
    EXPECT_EQ(table.rowHeight(2), GridModel::DefaultRowHeight);
    EXPECT_EQ(cellAt(cells, 1, 2).rect.height(), table.rowHeight(1));
    EXPECT_EQ(cellAt(cells, 2, 1).rect.top(), table.rowHeight(0) + table.rowHeight(1));
}

// Too many columns for the page at 8 points: a smaller font, never under 7
// points, and at 7 points words break between letters rather than leave
// the page.
TEST(PaperTable, ATableTooWideEvenWrappedTakesASmallerFontDownToSevenPoints)
{
    GridModel grid;
    grid.setCols(3);
    grid.setRows(2);
    grid.setFixedCols(0);
    for (int col = 0; col < 3; ++col) {
        grid.setColWidth(col, 500);
        grid.setTextMatrix(1, col, QStringLiteral("20/07/2026"));
    }
    const double whole = PaperTable(grid, 1e6).width();
    struct Case {
        double room;
        double points;
        bool oneLine;
    };
    for (const Case c : {Case{whole * 0.97, 7.5, true}, Case{whole * 0.5, 7, false}}) {
        const PaperTable table(grid, c.room);
        EXPECT_EQ(table.points(), c.points) << c.room;
        EXPECT_LE(table.width(), c.room + 0.5);
        bool oneLine = true;
        for (const PaperTable::Cell &cell : table.cells(1, 1)) {
            EXPECT_EQ(cell.lines.join(QString()), cell.shown);
            oneLine = oneLine && cell.lines.size() == 1;
        }
        EXPECT_EQ(oneLine, c.oneLine);
    }
}

// On paper as on screen: the cells' colours, the lines on their right and
// bottom edges, a cell's picture, numbers on the right of a general column,
// text on the left; a hidden column prints nothing; a slice of rows is that
// part of the whole.
TEST(PaperTable, DrawsItsCellsAsTheGridShowsThem)
{
    GridModel grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.setColWidth(0, 600);
    grid.setColWidth(1, 0);
    grid.setColWidth(2, 1200);
    grid.setColWidth(3, 1);
    grid.setCellBackColor(1, 2, Qt::red);
    grid.setCellBackColor(2, 3, Qt::green);
    grid.setTextMatrix(2, 1, QStringLiteral("123456789.25"));
    grid.setTextMatrix(2, 2, QStringLiteral("8"));
    grid.setTextMatrix(2, 0, QStringLiteral("ab"));
    QPixmap square(4, 4);
    square.fill(Qt::blue);
    grid.setCellPicture(1, 0, square);

    const QImage image = paperPicture(grid);
    const int first = 600 / 15;
    const int row = 240 / 15;
    ASSERT_EQ(image.size(), QSize(1800 / 15, 3 * row));
    EXPECT_EQ(image.pixelColor(first + 2, row + row / 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(first + 2, row / 2), grid.BackColorFixed());
    EXPECT_EQ(image.pixelColor(first + 2, 2 * row + row / 2), grid.BackColor());
    EXPECT_EQ(image.pixelColor(first - 1, row + 2), grid.lineColor(1, 0));
    EXPECT_EQ(image.pixelColor(first + 2, 2 * row - 1), grid.lineColor(1, 2));
    EXPECT_EQ(image.pixelColor(1, row + row / 2 - 1), QColor(Qt::blue));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;

    const auto inkSpan = [&](const QRect &rect) {
        int left = rect.right() + 1;
        int right = -1;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    const auto [numberLeft, numberRight] = inkSpan(QRect(first, 2 * row, 1200 / 15 - 1, row - 1));
    EXPECT_GT(numberLeft, first + 1200 / 30);
    EXPECT_LE(numberLeft, numberRight);
    const auto [textLeft, textRight] = inkSpan(QRect(0, 2 * row, first - 1, row - 1));
    EXPECT_LE(textLeft, textRight);
    EXPECT_LT(textRight, first / 2);

    EXPECT_EQ(paperPicture(grid, 1, 2), image.copy(0, row, image.width(), 2 * row));
}

// A heading whose designed colours read poorly prints in black or white,
// whichever stands out more, as the screen draws it.
TEST(PaperTable, AHeadingOnADarkBackgroundPrintsInWhite)
{
    for (const QColor back : {QColor(Qt::blue), QColor(Qt::darkRed)}) {
        GridModel grid;
        grid.setCols(1);
        grid.setRows(2);
        grid.setColWidth(0, 1500);
        grid.setTextMatrix(0, 0, QStringLiteral("Parcelle"));
        grid.setCellBackColor(0, 0, back);
        grid.setCellForeColor(0, 0, Qt::black);
        const QImage heading = paperPicture(grid, 0, 1);
        int white = 0;
        for (int y = 0; y < heading.height(); ++y)
            for (int x = 0; x < heading.width(); ++x)
                white += heading.pixelColor(x, y) == QColor(Qt::white);
        EXPECT_GT(white, 0) << back.name().toStdString();
    }
}

// The few rectangles a table's drawing fills cover, pixel for pixel, what
// filling every cell's background and its right and bottom lines one by one
// covers, whatever the colours: the fixed row and column, cells of their own
// colours side by side and one above the other, a hidden column and a
// hidden row, rows grown by wrapped text. A page of rows is fewer fills
// than cells.
TEST(PaperTable, ItsFillsCoverWhatItsCellsFillOneByOne)
{
    GridModel grid = journal(42);
    grid.setColWidth(0, 500); // the fixed column, shown
    grid.setColWidth(3, 0);
    grid.setTextMatrix(3, 5, Observation + u' ' + Observation);
    grid.setRowHeight(7, 0);
    for (int row = 10; row < 14; ++row)
        for (int col = 2; col < 5; ++col)
            grid.setCellBackColor(row, col, (row + col) % 3 == 0 ? QColor(Qt::yellow) : QColor(Qt::cyan));
    grid.setCellBackColor(20, 1, Qt::yellow);
    grid.setCellBackColor(21, 1, Qt::yellow);
    const PaperTable table(grid, 9000);
    ASSERT_GT(table.rowHeight(3), GridModel::DefaultRowHeight);

    // At 5 twips to the pixel, a line is three pixels wide.
    const auto picture = [&](const std::function<void(QPainter &)> &fill) {
        QImage image(int(table.width() / 5) + 2, int(table.height(0, grid.Rows()) / 5) + 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(0.2, 0.2);
        painter.translate(5, 5);
        fill(painter);
        return image;
    };
    platform::TableDrawing drawing = table.drawing(0, grid.Rows(), {0, 0});
    const QImage drawn = picture([&](QPainter &painter) {
        for (const platform::TableDrawing::Fill &fill : drawing.fills)
            painter.fillRect(fill.rect, fill.colour);
    });
    const std::vector<PaperTable::Cell> cells = table.cells(0, grid.Rows());
    const QImage oneByOne = picture([&](QPainter &painter) {
        for (const PaperTable::Cell &cell : cells) {
            const QRectF &rect = cell.rect;
            const QColor line = grid.lineColor(cell.row, cell.col);
            painter.fillRect(rect, grid.CellBackColor(cell.row, cell.col));
            painter.fillRect(QRectF(rect.right() - 15, rect.top(), 15, rect.height()), line);
            painter.fillRect(QRectF(rect.left(), rect.bottom() - 15, rect.width(), 15), line);
        }
    });
    EXPECT_EQ(drawn, oneByOne);
    // One by one, three fills a cell.
    EXPECT_LT(drawing.fills.size(), cells.size());
}
