/*
 * Fills the agenda grid from rows already built: the size is set first, then the headings go into
 * row 0 and the notes below them.
 */
#include "records/AgendaGrid.h"

#include "platform/FlexGrid.h"

#include <algorithm>

namespace records {

namespace {

struct AgendaHeader {
    QStringView text;
    int width;
};

// The date columns are wider than 1000 twips, which cut a date short in the
// desktop's fonts.
constexpr AgendaHeader AgendaHeaders[AgendaColumnCount] = {
    {u"No Enr", 0},    {u"Date", 1200},   {u"Date prév.", 1200},
    {u"Objet", 1700},  {u"Titre", 2800},  {u"Auteur", 4000},
    {u"Tiers1", 4000}, {u"Tiers2", 4000}, {u"Tiers3", 4000},
};

} // namespace

void showAgendaGrid(platform::FlexGrid &grid, const QList<AgendaRow> &rows)
{
    grid.Clear();
    grid.setCols(AgendaColumnCount);
    grid.setFixedCols(0);
    // One row for the headings plus one per note, and at least 2: no note gives 2 rows, five notes
    // give 6.
    grid.setRows(std::max(2, 1 + int(rows.size())));
    for (int col = 0; col < AgendaColumnCount; ++col) {
        grid.setFixedAlignment(col, platform::flexAlignCenterTop);
        grid.setColWidth(col, AgendaHeaders[col].width);
        grid.setTextMatrix(0, col, AgendaHeaders[col].text.toString());
    }
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = 0; col < AgendaColumnCount; ++col)
            grid.setTextMatrix(row, col, rows[row - 1][col]);
}

} // namespace records
