/*
 * Prints the grid in a fixed order, banner, pages, end, and stops before any page without a
 * banner.
 */
#include "cropplan/CropPlanPrint.h"

namespace cropplan {

bool printCropPlan(app::ReportPrintJob &job, const platform::GridModel &grid)
{
    const std::optional<QString> banner = job.ReportBanner(u"ASSOLEMENT   "_qs);
    if (!banner)
        return false;
    job.PrintGridPages(grid, *banner);
    return job.end();
}

} // namespace cropplan
