#include "records/PickGrids.h"

#include "platform/FlexGrid.h"
#include "platform/Palette.h"

#include <algorithm>

namespace records::parts {

void layOutGrid(platform::FlexGrid &grid, std::span<const GridColumn> columns,
                const QColor &headerColour)
{
    grid.Clear();
    grid.setCols(int(columns.size()));
    grid.setRows(2);
    grid.setRow(0);
    grid.setBackColorFixed(headerColour);
    for (int col = 0; col < int(columns.size()); ++col) {
        grid.setColWidth(col, columns[std::size_t(col)].width);
        grid.setTextMatrix(0, col, columns[std::size_t(col)].header.toString());
    }
}

void showRows(platform::FlexGrid &grid, const std::vector<ImplementRow> &rows)
{
    grid.setRows(std::max(2, int(rows.size()) + 1));
    for (int row = 1; row <= int(rows.size()); ++row) {
        const ImplementRow &shown = rows[std::size_t(row - 1)];
        for (int col = 0; col < shown.cells.size() && col < grid.Cols(); ++col) {
            grid.setTextMatrix(row, col, shown.cells[col]);
            if (shown.tinted)
                grid.setCellBackColor(row, col, platform::palette::RowTint);
        }
    }
}

QStringList rowCells(const platform::FlexGrid &grid, int row)
{
    QStringList cells;
    for (int col = 0; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(row, col);
    return cells;
}

} // namespace records::parts
