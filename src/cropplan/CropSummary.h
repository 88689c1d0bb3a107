#pragma once

#include <QString>

#include <vector>

namespace cropplan {

// The crops of a campaign with the cultivated area of the parcels that
// carry them, in the order each crop first occurs by slot, and the farm's
// total. A crop's area is rounded to two decimals at each parcel it adds;
// the total adds the unrounded areas in single precision.
struct CropSummary {
    struct Crop {
        QString name;
        QString area; // "0.00"
    };
    std::vector<Crop> crops;
    QString total; // "0.00"; shown only when there are crops
};
CropSummary cropSummary(qint16 campaign);

inline constexpr QStringView CropSummaryTotalLabel = u"                TOTAL";

} // namespace cropplan
