#pragma once

#include "records/ImplementList.h"

#include <QColor>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

namespace platform {
class FlexGrid;
}

// The pick grids of the record screens: the implements, seeds, products or
// charges a double-click takes into the entry.
namespace records::parts {

// One column of a grid the screen lays out: header text and width in twips.
struct GridColumn {
    QStringView header;
    int width;
};
// The grid emptied to its header and one empty row: the columns' headers
// and widths on a header of `headerColour`, the current row 0.
void layOutGrid(platform::FlexGrid &grid, std::span<const GridColumn> columns,
                const QColor &headerColour);
// Rows written from row 1 on, the grid sized to them (one empty row at
// least); a tinted row gets the row tint of the palette.
void showRows(platform::FlexGrid &grid, const std::vector<ImplementRow> &rows);
// The texts of a grid row, every column.
QStringList rowCells(const platform::FlexGrid &grid, int row);

} // namespace records::parts
