/*
 * Lays out, fills, shades and reads back grids in which row 0 is the header and data starts at row
 * 1. resetGrid has to come first, because it clears the grid and sets the columns that the other
 * functions loop over. fillGridRows then sets the row count, which limits shadeEvenRows and
 * gridRows.
 */
#include "cropplan/ScreenGrids.h"

#include "platform/Palette.h"

namespace cropplan {

void setWidths(platform::GridModel &grid, std::span<const int> widths)
{
    for (std::size_t c = 0; c < widths.size(); ++c)
        grid.setColWidth(int(c), widths[c]);
}

std::vector<int> widthsOf(const platform::GridModel &grid)
{
    std::vector<int> widths;
    for (int c = 0; c < grid.Cols(); ++c)
        widths.push_back(grid.ColWidth(c));
    return widths;
}

void resetGrid(platform::GridModel &grid, const QStringList &headers, std::span<const int> widths)
{
    grid.Clear();
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // The headers decide the number of columns; the widths are applied afterwards, when those
    // columns exist.
    grid.setCols(int(headers.size()));
    grid.setRows(2);
    grid.setBackColorFixed(platform::palette::HeaderGreen);
    grid.setForeColorFixed(Qt::white);
    setWidths(grid, widths);
    for (int c = 0; c < headers.size(); ++c) {
        grid.setFixedAlignment(c, platform::flexAlignCenterCenter);
        grid.setTextMatrix(0, c, headers[c]);
    }
}

void resetCampaignGrid(platform::GridModel &grid, const CampaignWidths &widths)
{
    resetGrid(grid, campaignGridHeaders(), widths);
    // Must follow resetGrid, whose header alignment it replaces.
    centreParcelColumns(grid);
}

void centreParcelColumns(platform::GridModel &grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setFixedAlignment(c, platform::flexAlignCenterTop);
        grid.setColAlignment(c, isCentredCampaignColumn(c) ? platform::flexAlignCenterTop : platform::flexAlignGeneral);
    }
}

void shadeRow(platform::GridModel &grid, int row)
{
    for (int c = 0; c < grid.Cols(); ++c)
        grid.setCellBackColor(row, c, platform::palette::RowTint);
}

void fillGridRows(platform::GridModel &grid, const std::vector<QStringList> &rows)
{
    // The header and at least one row: 5 rows give 6, none gives 2.
    grid.setRows(1 + std::max<int>(1, int(rows.size())));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = int(r) + 1;
        // Cells beyond the last column are dropped, and a short row leaves its remaining cells as
        // they were.
        for (int c = 0; c < rows[r].size() && c < grid.Cols(); ++c)
            grid.setTextMatrix(row, c, rows[r][c]);
    }
}

void shadeEvenRows(platform::GridModel &grid, int lastRow)
{
    // A last row of 5 shades rows 2 and 4; a last row past the end stops at the grid's own.
    for (int row = 2; row <= lastRow && row < grid.Rows(); row += 2)
        shadeRow(grid, row);
}

std::vector<QStringList> gridRows(const platform::GridModel &grid, int first, int last)
{
    std::vector<QStringList> rows;
    // The header is never returned: in a grid of 6 rows, asking for 0 to 9 gives rows 1 to 5.
    for (int r = std::max(first, 1); r <= last && r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace cropplan
