/*
 * Prepares a card's grid from a table of columns and adds up the width those columns take.
 */
#include "catalogues/GridColumns.h"

namespace catalogues {

void setUpGrid(platform::GridModel &grid, std::span<const GridColumn> columns)
{
    grid.setCols(static_cast<int>(columns.size()));
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setRows(2);
    // Cleared before the loop, which then writes the headings into row 0.
    grid.Clear();
    grid.setLeftCol(0);
    for (int col = 0; col < grid.Cols(); ++col) {
        const GridColumn &column = columns[static_cast<std::size_t>(col)];
        grid.setTextMatrix(0, col, column.heading.toString());
        grid.setColWidth(col, column.width);
        grid.setColAlignment(col, column.alignment);
        grid.setFixedAlignment(col, platform::flexAlignCenterCenter);
    }
}

int gridWidthTwips(std::span<const GridColumn> columns)
{
    // The fertiliser listing gives 4000 + 4 * 500 + 4000 + 4000 = 14000; a hidden column adds 0.
    int twips = 0;
    for (const GridColumn &column : columns)
        twips += column.width;
    return twips;
}

} // namespace catalogues
