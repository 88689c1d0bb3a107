#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace cropplan {

// The campaign parcel grid (GridParcCamp) and the grid of register parcels
// not yet in the campaign (GridParc): headers and the column widths, in
// twips, of each layout the crop plan screen gives them. Width 0 hides.
inline constexpr int CampaignColumnCount = 46;
inline constexpr int RegisterColumnCount = 27;

using CampaignWidths = std::array<int, CampaignColumnCount>;
using RegisterWidths = std::array<int, RegisterColumnCount>;

QStringList campaignGridHeaders();
QStringList registerGridHeaders();

// The widths a rebuild of the screen gives before the column flags apply.
CampaignWidths campaignBuildWidths();
RegisterWidths registerBuildWidths();

// The widths of the all-columns mode.
CampaignWidths campaignAllColumnsWidths();
RegisterWidths registerAllColumnsWidths();

// Data cells of these campaign grid columns are centred.
inline bool isCentredCampaignColumn(int column)
{
    return column >= 38 && column <= 45;
}

// Column flags: index c belongs to column c of both grids (index 0 unused);
// a flag of 0 hides the column in the ticked-columns mode. A missing file or
// value leaves the column shown (flag 1).
inline constexpr int ColumnFlagCount = 51;
using ColumnFlags = std::array<qint16, ColumnFlagCount>;
ColumnFlags readColumnFlags(int columns);

// Hides the columns 1 to the grid's last whose flag is 0; the others keep
// their width.
void hideUnticked(CampaignWidths &widths, const ColumnFlags &flags);
void hideUnticked(RegisterWidths &widths, const ColumnFlags &flags);

// The crop plan print: the columns that do not appear on paper are narrowed
// to 0, the others keep the width the screen shows.
CampaignWidths cropPlanPrintWidths(const CampaignWidths &shown);
} // namespace cropplan
