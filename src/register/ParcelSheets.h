#pragma once

#include <QStringView>

class QWidget;

namespace platform {
class GridModel;
}

namespace parcels {

// The title the report banner of the parcel sheets carries, blanks included.
inline constexpr QStringView ParcelSheetsTitle = u"FICHES PARCELLAIRES    ";

// Prints the parcel grid as it is shown, header row and hidden columns
// included, in pages of whole rows under the report banner. A cancelled
// print dialog, a missing farm identity file or a printer failure ends the
// job without a message.
void printParcelSheets(QWidget *screen, const platform::GridModel &grid);

} // namespace parcels
