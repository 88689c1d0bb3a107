#pragma once

#include "records/Agenda.h"

namespace platform {
class FlexGrid;
}

namespace records {

// An agenda grid emptied and filled: its nine headings ("No Enr" hidden),
// then one row per note, and one empty row when there is none.
void showAgendaGrid(platform::FlexGrid &grid, const QList<AgendaRow> &rows);

} // namespace records
