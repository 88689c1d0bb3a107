// A long report's rows given to a grid by a source: cells made when first
// used, with the same texts, widths and pictures as cells written one by one.
#include "platform/FlexGrid.h"
#include "support/PaperPicture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using platform::GridModel;

namespace {

constexpr int Cols = 3;

// Rows of a text, a number and a date; counts the rows whose texts are made.
class TableRows : public platform::GridRowSource {
public:
    explicit TableRows(std::vector<QStringList> rows) : m_rows(std::move(rows)) {}

    int rowCount() const override { return int(m_rows.size()); }
    QString text(int row, int col) const override
    {
        madeRows.insert(row);
        return m_rows[std::size_t(row)].value(col);
    }
    void forEachText(int col, const std::function<void(const QString &)> &visit) const override
    {
        for (const QStringList &row : m_rows)
            visit(row.value(col));
    }

    mutable std::set<int> madeRows;

private:
    std::vector<QStringList> m_rows;
};

std::vector<QStringList> tableRows(int count)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("Fumier %1").arg(i), QString::number(i * 25), QStringLiteral("02/01/2015")});
    return rows;
}

void setUp(GridModel &grid)
{
    grid.setCols(Cols);
    grid.setRows(1);
    grid.setFixedCols(0);
    for (int col = 0; col < Cols; ++col) {
        grid.setTextMatrix(0, col, QStringLiteral("Col %1").arg(col));
        grid.setColWidth(col, 500);
    }
}

// The same grid twice: its rows given by a source, and written cell by cell.
struct TwoGrids {
    explicit TwoGrids(const std::vector<QStringList> &rows) : source(std::make_shared<TableRows>(rows))
    {
        setUp(lazy);
        setUp(written);
        lazy.setRowSource(1, source);
        written.setRows(int(rows.size()) + 1);
        for (int row = 0; row < int(rows.size()); ++row)
            for (int col = 0; col < Cols; ++col)
                written.setTextMatrix(row + 1, col, rows[std::size_t(row)].value(col));
    }

    void expectSame() const
    {
        ASSERT_EQ(lazy.Rows(), written.Rows());
        for (int col = 0; col < Cols; ++col)
            EXPECT_EQ(lazy.colPixels(col), written.colPixels(col)) << col;
        for (int row = 0; row < lazy.Rows(); ++row)
            for (int col = 0; col < Cols; ++col)
                EXPECT_EQ(lazy.TextMatrix(row, col), written.TextMatrix(row, col)) << row << ',' << col;
    }

    std::shared_ptr<TableRows> source;
    platform::FlexGrid lazy;
    platform::FlexGrid written;
};

} // namespace

TEST(GridRowSource, ARowIsMadeWhenReadAndPrintsAsWrittenCells)
{
    TwoGrids grids(tableRows(40));
    EXPECT_EQ(grids.lazy.Rows(), 41);
    EXPECT_EQ(grids.lazy.TextMatrix(0, 1), u"Col 1");
    EXPECT_TRUE(grids.source->madeRows.empty());
    // Its colours set, a row still reads its texts, and only it was made.
    grids.lazy.setCellBackColor(8, 0, Qt::green);
    EXPECT_EQ(grids.lazy.TextMatrix(8, 0), u"Fumier 7");
    EXPECT_EQ(grids.lazy.TextMatrix(8, 0), u"Fumier 7");
    EXPECT_EQ(grids.source->madeRows, std::set<int>({7}));
    grids.written.setCellBackColor(8, 0, Qt::green);

    EXPECT_EQ(paperPicture(grids.lazy), paperPicture(grids.written));
    EXPECT_EQ(paperPicture(grids.lazy, 30, 11), paperPicture(grids.written, 30, 11));
    grids.expectSame();
}

// Its widest number, in a row never made, widens a shown column.
TEST(GridRowSource, TheWidestNumberOfARowNeverMadeWidensItsColumn)
{
    std::vector<QStringList> rows = tableRows(200);
    rows[150][1] = QStringLiteral("1234567.00");
    TwoGrids grids(rows);
    grids.lazy.show();
    QApplication::processEvents();
    EXPECT_GT(grids.lazy.colPixels(1), grids.lazy.colPixels(0));
    EXPECT_EQ(grids.lazy.colPixels(1), grids.written.colPixels(1));
    EXPECT_FALSE(grids.source->madeRows.contains(150));
}

// Whatever changes the rows, the grid reads, measures and prints as the
// same change to written cells.
TEST(GridRowSource, ChangesToTheRowsActAsOnWrittenCells)
{
    const std::vector<std::pair<const char *, std::function<void(GridModel &)>>> changes{
        {"wide number written over", [](GridModel &g) { g.setTextMatrix(4, 1, QStringLiteral("1")); }},
        {"text written", [](GridModel &g) { g.setTextMatrix(2, 0, QStringLiteral("Compost")); }},
        {"row added before", [](GridModel &g) { g.AddItem(QStringLiteral("Lisier\t99"), 1); }},
        {"row added after", [](GridModel &g) { g.AddItem(QStringLiteral("Lisier\t99")); }},
        {"row removed", [](GridModel &g) { g.RemoveItem(4); }},
        {"rows cut", [](GridModel &g) { g.setRows(3); }},
        {"rows added", [](GridModel &g) { g.setRows(12); }},
        {"column added", [](GridModel &g) { g.setCols(Cols + 1); }},
        {"cleared", [](GridModel &g) { g.Clear(); }},
        {"source replaced", [](GridModel &g) {
             g.setRowSource(2, std::make_shared<TableRows>(std::vector<QStringList>{{u"Seul"_qs, u"7"_qs}}));
         }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        std::vector<QStringList> rows = tableRows(8);
        rows[3][1] = QStringLiteral("1234567.00");
        TwoGrids grids(rows);
        grids.lazy.TextMatrix(5, 0);
        grids.written.TextMatrix(5, 0);
        change(grids.lazy);
        if (std::string_view(name) == "source replaced") {
            grids.written.setRows(3);
            grids.written.setTextMatrix(2, 0, u"Seul"_qs);
            grids.written.setTextMatrix(2, 1, u"7"_qs);
            grids.written.setTextMatrix(2, 2, QString());
        } else {
            change(grids.written);
        }
        grids.expectSame();
        EXPECT_EQ(paperPicture(grids.lazy), paperPicture(grids.written));
    }
}
