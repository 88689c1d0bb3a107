#pragma once

#include "records/ImplementList.h"

#include <QColor>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

namespace platform {
class FlexGrid;
class Form;
} // namespace platform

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

// A pick grid listing what a catalogue holds. Its screen lists the rows
// once (the family chosen, the entry reset); each time the screen is
// activated again, coming back from the catalogue a "+" image showed or
// from any other window, the rows are read again and, where they changed,
// shown afresh, the current row kept: an item added in the catalogue is
// offered at once.
class CatalogueGrid {
public:
    using Rows = std::function<std::vector<ImplementRow>()>;
    // Lays the grid out and shows the rows, as the screen does.
    using Show = std::function<void(const std::vector<ImplementRow> &)>;

    explicit CatalogueGrid(platform::Form *screen);

    // The rows `rows` reads, shown through `show` on `grid` now and again at
    // the activations to come.
    std::vector<ImplementRow> list(platform::FlexGrid &grid, Rows rows, Show show);

private:
    void refresh();

    platform::FlexGrid *m_grid = nullptr;
    Rows m_rows;
    Show m_show;
    std::vector<ImplementRow> m_listed;
};

} // namespace records::parts
