/*
 * Fills the parcel grid and the islet grid through one template. Each row type's cells() gives its
 * texts in the order of the matching column table, and the two are joined by index alone, so a
 * column added or moved in one must change in the other.
 */
#include "register/RegisterGrids.h"

#include "platform/GridModel.h"
#include "platform/Palette.h"

#include <QColor>

#include <algorithm>

namespace parcels {

namespace {

template <typename Row, std::size_t N>
void fillGrid(platform::GridModel &grid, const std::array<GridColumn, N> &columns,
              const std::vector<Row> &rows)
{
    grid.Clear();
    grid.setCols(int(N));
    grid.setFixedRows(1);
    // One header row plus at least one data row: no items give 2 rows, five items give 6.
    grid.setRows(1 + std::max<int>(1, int(rows.size())));
    for (int col = 0; col < int(N); ++col) {
        grid.setColWidth(col, columns[col].width);
        grid.setTextMatrix(0, col, columns[col].header.toString());
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList cells = rows[r].cells();
        const int row = r + 1;
        for (int col = 0; col < int(N); ++col) {
            // cells() must return at least N texts, as the index is not checked.
            grid.setTextMatrix(row, col, cells[col]);
            if (row % 2 == 0)
                grid.setCellBackColor(row, col, platform::palette::RowTint);
        }
    }
}

} // namespace

QStringList ParcelRow::cells() const
{
    return {registerNo, isletNo, parcelNo, insee,  name, gross, cultivable, outsideZnt,
            spe,        pasture, maxN,     maxP,   maxK, commune, crop};
}

QStringList IsletRow::cells() const
{
    return {slot, isletNo, reference, ineligible, used, available, commune, insee};
}

void fillParcelGrid(platform::GridModel &grid, const std::vector<ParcelRow> &rows)
{
    fillGrid(grid, ParcelGridColumns, rows);
}

void fillIsletGrid(platform::GridModel &grid, const std::vector<IsletRow> &rows)
{
    fillGrid(grid, IsletGridColumns, rows);
    // Column 0 is left out because it is the hidden slot number.
    for (int col = 1; col < int(IsletGridColumns.size()); ++col)
        grid.setColAlignment(col, platform::flexAlignRightCenter);
}

} // namespace parcels
