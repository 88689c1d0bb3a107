/*
 * Fills pick grids and keeps a listed grid in step with its source. layOutGrid prepares the
 * columns that showRows then fills. CatalogueGrid::list stores the grid, the reader and the
 * display callback with the rows first read; each later activation reads again through refresh and
 * redraws only when the rows differ from the stored ones.
 */
#include "records/PickGrids.h"

#include "platform/FlexGrid.h"
#include "platform/Form.h"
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
    // One row more than the data, for the header: three rows give 4.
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

CatalogueGrid::CatalogueGrid(platform::Form *screen)
{
    // The lambda holds `this`, so the object must stay at its address while the screen can be
    // activated.
    QObject::connect(screen, &platform::Form::Activated, screen, [this] { refresh(); });
}

std::vector<ImplementRow> CatalogueGrid::list(platform::FlexGrid &grid, Rows rows, Show show)
{
    m_grid = &grid;
    m_rows = std::move(rows);
    m_show = std::move(show);
    m_listed = m_rows();
    m_show(m_listed);
    return m_listed;
}

void CatalogueGrid::refresh()
{
    // Activated before the first list call, there is no reader and no grid yet.
    if (!m_rows)
        return;
    std::vector<ImplementRow> rows = m_rows();
    if (rows == m_listed)
        return;
    m_listed = std::move(rows);
    // Read before the callback, which may reset it as layOutGrid does; row 5 with 4 grid rows left
    // becomes 3.
    const int row = m_grid->Row();
    m_show(m_listed);
    m_grid->setRow(std::min(row, m_grid->Rows() - 1));
}

} // namespace records::parts
