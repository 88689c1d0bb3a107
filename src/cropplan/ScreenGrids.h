#pragma once

#include "cropplan/CropPlanColumns.h"
#include "platform/GridModel.h"

#include <QStringList>

#include <span>
#include <vector>

namespace cropplan {

// Clears the grid to its header row over one empty row, with `headers`
// centred in row 0 and the column widths given.
void resetGrid(platform::GridModel &grid, const QStringList &headers, std::span<const int> widths);
void setWidths(platform::GridModel &grid, std::span<const int> widths);
// The same for a campaign parcel grid, its declaration columns centred.
void resetCampaignGrid(platform::GridModel &grid, const CampaignWidths &widths);
// The parcel grids, the crop plan's and every selection panel's, centre
// their headings and the cells of columns 38 to 45 at the top of the cell
// (the alignment 3 of the grid they replace); other cells keep the default.
void centreParcelColumns(platform::GridModel &grid);
std::vector<int> widthsOf(const platform::GridModel &grid);

// Puts the rows under the header, one empty data row when there are none.
void fillGridRows(platform::GridModel &grid, const std::vector<QStringList> &rows);
// Pale yellow on every cell of the even data rows 2, 4 ... up to `lastRow`.
void shadeEvenRows(platform::GridModel &grid, int lastRow);
void shadeRow(platform::GridModel &grid, int row);

// The cells of rows `first` to `last` (an upward range gives none).
std::vector<QStringList> gridRows(const platform::GridModel &grid, int first, int last);

} // namespace cropplan
