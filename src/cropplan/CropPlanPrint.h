#pragma once

#include "app/ReportPrinter.h"

namespace cropplan {

// Prints the campaign grid, as the screen shows it once narrowed to the
// report's columns (cropPlanPrintWidths), as the report "ASSOLEMENT" on a
// job whose print dialog was accepted. False when the job was cancelled or
// the printer failed.
bool printCropPlan(app::ReportPrintJob &job, const platform::GridModel &grid);

} // namespace cropplan
