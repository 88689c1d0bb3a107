#pragma once

#include "reports/TraceabilitySheet.h"

#include <optional>
#include <vector>

class QWidget;

namespace panel {
struct PanelDescription;
}

namespace reports {

// The printouts of the traceability sheets: the banner "SUIVI PARCELLAIRE",
// then the sheets' lines, a page broken before every 55th line of a sheet.
// A cancelled dialog or a failed print prints nothing and says nothing.

// The sheet on show, its later pages headed by the date line with the campaign.
void printSheetOnShow(QWidget *screen, const std::vector<SheetLine> &lines);

// One sheet per parcel, each from a page of its own, the files read once.
// The last sheet built, or nothing when nothing was printed.
std::optional<TraceabilitySheet> printSheets(QWidget *screen, const std::vector<SheetParcel> &parcels,
                                             qint16 campaign, int precedentCount);

// Every parcel of the campaign's crop plan as the panel `host` shows its row,
// in parcel key order.
std::vector<SheetParcel> campaignSheetParcels(qint16 campaign, const panel::PanelDescription &host);

} // namespace reports
