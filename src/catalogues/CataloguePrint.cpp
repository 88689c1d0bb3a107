#include "catalogues/CataloguePrint.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"

namespace catalogues {

void printCatalogue(QWidget *screen, std::span<const GridColumn> columns,
                    const QList<QStringList> &rows, QStringView title)
{
    if (rows.isEmpty())
        return;
    platform::GridModel grid;
    setUpGrid(grid, columns);
    grid.setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size() && col < grid.Cols(); ++col)
            grid.setTextMatrix(row + 1, col, rows[row][col]);
    app::printReportGrid(screen, grid, title.toString());
}

} // namespace catalogues
