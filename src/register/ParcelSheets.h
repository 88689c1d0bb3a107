#pragma once

#include "register/RegisterGrids.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace parcels {

// The title the report banner of the parcel sheets carries, blanks included.
inline constexpr QStringView ParcelSheetsTitle = u"FICHES PARCELLAIRES    ";

// The parcel grid as it is printed: its header row, then its data rows
// (one empty row when the register has no parcel), every column in grid
// order; the widths of ParcelGridColumns say which are hidden.
QList<QStringList> parcelSheetRows(const std::vector<ParcelRow> &parcels);

} // namespace parcels
