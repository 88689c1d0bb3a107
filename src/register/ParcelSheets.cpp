#include "register/ParcelSheets.h"

namespace parcels {

QList<QStringList> parcelSheetRows(const std::vector<ParcelRow> &parcels)
{
    QList<QStringList> rows{gridHeaders(ParcelGridColumns)};
    for (const ParcelRow &parcel : parcels)
        rows.append(parcel.cells());
    if (parcels.empty())
        rows.append(ParcelRow{}.cells());
    return rows;
}

} // namespace parcels
