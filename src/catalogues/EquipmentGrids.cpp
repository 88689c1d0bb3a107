/*
 * Lays out the two grids of an equipment card and adds or removes their lines. The column tables
 * fix the order in which putLine expects its cells. A grid set up by clearGrid has a blank line
 * under the heading; putLine fills that line before adding another, and removeLine blanks the last
 * one left instead of removing it.
 */
#include "catalogues/EquipmentGrids.h"

#include "app/EntryKeys.h"
#include "catalogues/EditorList.h"
#include "catalogues/GridColumns.h"

#include <span>

namespace catalogues {

namespace {

constexpr GridColumn PairColumns[] = {
    {u"Tracteur ou Matériel associé", 6000, Left},
    {u"H", 400, Right},
    {u"mn", 400, Left},
    {u"Cout/H", 800, Right},
    {u"Coût/Ha", 800, Right},
    {u"", 0, Left}, // the stored line's slot
};

constexpr GridColumn LogColumns[] = {
    {u"E/C", 500, Centre},
    {u"Date", 1000, Left},
    {u"Objet", 4500, Left},
    {u"Intervenant", 4500, Left},
    {u"H", 500, Right},
    {u"Ha", 500, Right},
    {u"Observation", 12000, Left},
    {u"N° Enregistrement", 0, Left},
};

std::span<const GridColumn> columnsOf(EquipmentGrid kind)
{
    if (kind == EquipmentGrid::Pairs)
        return PairColumns;
    return LogColumns;
}

} // namespace

void clearGrid(platform::GridModel &grid, EquipmentGrid kind)
{
    setUpGrid(grid, columnsOf(kind));
}

int gridWidthTwips(EquipmentGrid kind)
{
    return gridWidthTwips(columnsOf(kind));
}

void putLine(platform::GridModel &grid, const QStringList &cells)
{
    int row = 1;
    // Column 0 alone decides: a first line with an empty first cell is taken as free and
    // overwritten.
    if (!grid.TextMatrix(1, 0).isEmpty()) {
        grid.AddItem(QString());
        row = grid.Rows() - 1;
    }
    for (int col = 0; col < cells.size(); ++col)
        grid.setTextMatrix(row, col, cells[col]);
}

void removeLine(platform::GridModel &grid, int keyCode)
{
    const int row = grid.RowSel();
    if (!app::isDeletionKey(keyCode) || row < 1)
        return;
    // Rows counts the heading, so 2 means a single line is left.
    if (row > 1 || grid.Rows() > 2) {
        grid.RemoveItem(row);
        return;
    }
    // The zero-width last column is blanked too, so no slot number stays behind.
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setTextMatrix(1, col, QString());
}

} // namespace catalogues
