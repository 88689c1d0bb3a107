/*
 * Lays out and fills the four grids that show an already built register. setUpRegisterGrids gives
 * them their headers, widths and colours without needing a register; showRegister then sets the
 * row counts and writes the rows. It writes no header of its own, so the set-up has to come first.
 * No state is kept here between calls, and all three pointers in the totals must be set.
 */
#include "reports/SpreadingRegisterGrids.h"

#include "platform/GridModel.h"
#include "platform/Palette.h"
#include "reports/ReportGrids.h"
#include "reports/SpreadingRegister.h"

#include <QStringList>

namespace reports {

namespace {

const QStringList SpreadingJournalHeaders{
    u"N° Journal"_qs, u"Date"_qs,     u"Ilôt-Parc"_qs,   u"Parcelle"_qs, u"Sup"_qs,
    u"Culture"_qs,    u"Intitulé"_qs, u"Qté/Ha"_qs,      u"Qté Parc"_qs, u"N/Ha"_qs,
    u"Coeff N"_qs,    u"N Util/Ha"_qs, u"P/Ha"_qs,       u"K/Ha"_qs,     u"CaO/Ha"_qs,
    u"N/Parc"_qs,     u"N Util/Parc"_qs, u"P/Parc"_qs,   u"K/Parc"_qs,   u"CaO/Parc"_qs,
    u"Observation"_qs, u"Famille (G)"_qs};

const std::array<QString, 2> RecapTitles{u"Engrais et Amendements minéraux"_qs,
                                         u"Amendements organiques"_qs};

void setHeaders(platform::GridModel &grid, const QStringList &headers, int first = 0)
{
    for (int col = 0; col < headers.size(); ++col)
        grid.setTextMatrix(0, first + col, headers[col]);
}

void setRecapWidths(platform::GridModel &grid)
{
    // Columns 4 to 13 get width 0 and so take no room; the totals per hectare and overall stand in
    // columns 14 to 23, at 800 each.
    for (int col = 0; col < RecapColumns; ++col)
        grid.setColWidth(col, col == 0 ? 4000 : col == 1 ? 700 : col < 4 || col > 13 ? 800 : 0);
}

// Rows from `first` on, every second row of the grid tinted.
void writeRows(platform::GridModel &grid, const std::vector<QStringList> &rows, int first)
{
    // The row count comes first so that each cell written below exists: three rows from row 1 make
    // a grid of four.
    grid.setRows(first + int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const int row = first + i;
        for (int col = 0; col < rows[i].size(); ++col)
            grid.setTextMatrix(row, col, rows[i][col]);
        // The tint follows the grid's row, not the list's index, so rows 2, 4 and so on get it.
        // Row 0 is even too and has to be ruled out by itself.
        if (row > 0 && row % 2 == 0)
            colourRow(grid, row, platform::palette::RowTint);
    }
}

} // namespace

void setUpRegisterGrids(const RegisterGrids &grids)
{
    setUpReportGrid(grids.journal, 2, RegisterColumns, 0);
    setHeaders(grids.journal, SpreadingJournalHeaders);
    // The date gets 1100 twips, not 1000, to show whole in the screen's font.
    const std::initializer_list<std::pair<int, int>> widths{{0, 0},    {1, 1100}, {3, 4000},   {4, 700},
                                                            {5, 4000}, {6, 4000}, {20, 10000}, {21, 0}};
    for (const auto &[col, width] : widths)
        grids.journal.setColWidth(col, width);
    for (int f = 0; f < 2; ++f) {
        platform::GridModel &recap = *grids.totals[f];
        setUpReportGrid(recap, 2, RecapColumns, 0);
        setRecapWidths(recap);
        setHeaders(recap, {RecapTitles[f], u"Sup"_qs, u"Qté/Ha"_qs, u"Qté/Tot"_qs});
        // These ten headers fill columns 14 to 23, the last of the 24.
        setHeaders(recap,
                   {u"N/Ha"_qs, u"N util/Ha"_qs, u"P2O5/Ha"_qs, u"K2O/Ha"_qs, u"CaO/Ha"_qs, u"N/Tot"_qs,
                    u"N util/Tot"_qs, u"P2O5/Tot"_qs, u"K2O/Tot"_qs, u"CaO/Tot"_qs},
                   14);
    }
    platform::GridModel &grand = *grids.totals[2];
    setUpReportGrid(grand, 1, RecapColumns, 0);
    grand.setFixedRows(0);
    setRecapWidths(grand);
    grand.setTextMatrix(0, 0, u"TOTAL Général"_qs);
    colourRow(grand, 0, TotalsColour, Qt::white);
}

void showRegister(const SpreadingRegister &reg, const RegisterGrids &grids)
{
    writeRows(grids.journal, reg.rows, 1);
    for (int f = 0; f < 2; ++f) {
        platform::GridModel &recap = *grids.totals[f];
        writeRows(recap, reg.recaps[f], 1);
        // Coloured after the rows are written, because the last row may have just been tinted: one
        // product and its total end on row 2, an even row.
        colourRow(recap, recap.Rows() - 1, TotalsColour, Qt::white);
    }
    // Written from row 0, as this grid has no header; writeRows never tints that row.
    writeRows(*grids.totals[2], {reg.grandTotal}, 0);
}

} // namespace reports
