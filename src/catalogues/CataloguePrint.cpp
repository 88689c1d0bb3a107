/*
 * Copies a catalogue's rows into a grid held only in memory and sends it to the report printer.
 */
#include "catalogues/CataloguePrint.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"

#include <algorithm>

namespace catalogues {

void printCatalogue(QWidget *screen, std::span<const GridColumn> columns,
                    const QList<QStringList> &rows, QStringView title, EmptyPrintout empty)
{
    if (rows.isEmpty() && empty == EmptyPrintout::Nothing)
        return;
    platform::GridModel grid;
    setUpGrid(grid, columns);
    // The headings and one row at the least.
    grid.setRows(std::max(static_cast<int>(rows.size()), 1) + 1);
    // Product 0 goes to grid row 1, under the headings; cells beyond the last column are dropped.
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size() && col < grid.Cols(); ++col)
            grid.setTextMatrix(row + 1, col, rows[row][col]);
    app::printReportGrid(screen, grid, title.toString());
}

} // namespace catalogues
