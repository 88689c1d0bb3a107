#include "register/ParcelSheets.h"

#include "app/ReportPrinter.h"
#include "platform/GridModel.h"

namespace parcels {

void printParcelSheets(QWidget *screen, const platform::GridModel &grid)
{
    app::ReportPrintJob job;
    if (!job.begin(screen))
        return;
    const std::optional<QString> banner = job.ReportBanner(ParcelSheetsTitle.toString());
    if (!banner)
        return;
    job.PrintGridPages(grid, *banner);
    job.end();
}

} // namespace parcels
