#pragma once

#include "storage/Record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace cropplan {

// The rows of the crop plan screen's two grids, as the cells' texts, built
// from the data files for one campaign. A screen shows an empty row when a
// list is empty.

// The 46 cells of a campaign grid row for the record at `slot`.
QStringList campaignRow(int slot, const storage::Record &record);
// The live parcels of the campaign by islet then parcel.
std::vector<QStringList> campaignRows(qint16 campaign);

// The seventeen sums under the campaign grid: cultivated, SPE and P HSPE
// areas (columns 6 to 8), the nine spreading categories (12 to 20) and the
// five untreated-zone figures (21 to 25).
using AreaTotals = std::array<double, 17>;
AreaTotals areaTotals(const std::vector<QStringList> &campaignRows);
// The grid column each total adds up.
int areaTotalColumn(int total);

// The twenty register figures a parcel brings into the campaign, trimmed,
// in the order of CropPlanParcelRecord::RegisterFigures.
QStringList registerFigures(const storage::Record &parcel);

// The 27 cells of a register grid row for the parcel at register slot `slot`.
QStringList registerRow(int slot, const storage::Record &parcel);
// The register parcels that may enter the campaign, by islet then parcel:
// not listed in the campaign grid, no current crop of this campaign, an
// islet number of 1 or more.
std::vector<QStringList> registerRows(qint16 campaign, const std::vector<QStringList> &campaignRows);

// The labels of the four declaration lists ("A F G N", "PHAE...", "CAD",
// "BIO"), trimmed, one per record of the file whatever it holds.
inline constexpr int DeclarationListCount = 4;
QStringList declarationListLabels(int list);

} // namespace cropplan
