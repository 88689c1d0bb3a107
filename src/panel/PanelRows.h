#pragma once

#include "cropplan/CropPlanColumns.h"
#include "panel/PanelDescription.h"
#include "storage/Record.h"

#include <QStringList>

#include <array>

namespace panel {

// The parcel row both panel grids show for one crop-plan record, with their
// headers and column layouts. Widths are in twips; 0 hides a column.
inline constexpr int PanelColumnCount = cropplan::CampaignColumnCount; // 46
using PanelWidths = cropplan::CampaignWidths;

// Who fills a row: the load, or a button or adder (which show the campaign
// without its plan number).
enum class RowFill { Load, Add };

// The 46 cells of the record at crop-plan slot `slot`.
QStringList parcelRow(int slot, const storage::Record &record, const PanelDescription &host,
                      RowFill fill = RowFill::Load);

// The 46 headers; `column12` is "Minéraux" or "Minér".
QStringList panelHeaders(const PanelDescription &host, const QString &column12);

// The widths the load and the buttons lay the grids out with, and those of
// the all-columns view of the retained and the available grid.
PanelWidths loadWidths();
PanelWidths retainedAllColumnsWidths();
// Only columns 0 to 26 change; the others keep `current`.
PanelWidths availableAllColumnsWidths(const PanelWidths &current);

// Header and data cells of columns 38 to 45 are centred.
inline bool isCentredColumn(int column)
{
    return cropplan::isCentredCampaignColumn(column);
}

// The seventeen totals: index 0 to 2 the boxes TextSupTot, 3 to 11 the rows
// of GridSup(0), 12 to 16 those of GridSup(1).
inline constexpr int TotalCount = 17;
inline constexpr int FirstSpreadingTotal = 3;
inline constexpr int FirstUntreatedZoneTotal = 12;
using TotalTexts = std::array<QString, TotalCount>;
// The grid column each total adds up: 6 to 8, 12 to 25.
int totalColumn(int total);

// The captions of GridSup(0) and GridSup(1); the long ones are those a
// fertilisation screen's load writes, in a wider caption column.
QStringList spreadingCaptions();
QStringList longSpreadingCaptions();
QStringList untreatedZoneCaptions();
inline constexpr int CaptionWidth = 1000;
inline constexpr int LongCaptionWidth = 2500;
inline constexpr int TotalWidth = 700;

} // namespace panel
