/*
 * Prints the parcel grid through the shared report printer under a fixed title.
 */
#include "register/ParcelSheets.h"

#include "app/ReportPrinter.h"

namespace parcels {

void printParcelSheets(QWidget *screen, const platform::GridModel &grid)
{
    app::printReportGrid(screen, grid, ParcelSheetsTitle.toString());
}

} // namespace parcels
