#include "catalogues/EquipmentGrids.h"

#include "app/EntryKeys.h"
#include "catalogues/EditorList.h"

#include <span>

namespace catalogues {

namespace {

constexpr int Left = platform::flexAlignLeftCenter;
constexpr int Centre = platform::flexAlignCenterCenter;
constexpr int Right = platform::flexAlignRightCenter;

struct GridColumn {
    QStringView heading;
    int width;
    int alignment;
};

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
    const std::span<const GridColumn> columns = columnsOf(kind);
    grid.setCols(static_cast<int>(columns.size()));
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setRows(2);
    grid.Clear();
    grid.setLeftCol(0);
    for (int col = 0; col < grid.Cols(); ++col) {
        const GridColumn &column = columns[static_cast<std::size_t>(col)];
        grid.setTextMatrix(0, col, column.heading.toString());
        grid.setColWidth(col, column.width);
        grid.setColAlignment(col, column.alignment);
        grid.setFixedAlignment(col, Centre);
    }
}

int gridWidthTwips(EquipmentGrid kind)
{
    int twips = 0;
    for (const GridColumn &column : columnsOf(kind))
        twips += column.width;
    return twips;
}

void putLine(platform::GridModel &grid, const QStringList &cells)
{
    int row = 1;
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
    if (row > 1 || grid.Rows() > 2) {
        grid.RemoveItem(row);
        return;
    }
    for (int col = 0; col < grid.Cols(); ++col)
        grid.setTextMatrix(1, col, QString());
}

} // namespace catalogues
