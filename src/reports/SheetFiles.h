#pragma once

#include "records/OperationFiles.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace reports {

// The records a traceability sheet reads, each file read once for the
// campaign, so that printing every sheet of a farm scans each file once.
struct SheetFiles {
    using ByParcel = QHash<QString, std::vector<records::NumberedRecord>>;

    // Records of the campaign by trimmed parcel key, in slot order.
    ByParcel harvests;
    ByParcel sowings;
    ByParcel interventions;
    ByParcel fertilisations;
    ByParcel treatments;
    ByParcel charges;
    // Crop-plan records that can be precedents (islet and campaign above 0,
    // campaign not after the one read) by "000_000" key, in slot order.
    ByParcel cropPlan;
    // The campaign's forecast plan lines by plan number, in slot order.
    std::map<int, std::vector<storage::Record>> planLines;

    // Slots 1 to each counter, never past the file's end; a missing counter
    // or file gives no record and creates nothing. With `parcelKey`, only
    // that parcel's records are kept.
    static SheetFiles read(qint16 campaign, const std::optional<QString> &parcelKey = std::nullopt);

    // The records of one parcel in one of the maps (none: empty).
    static const std::vector<records::NumberedRecord> &of(const ByParcel &records, const QString &key);
};

} // namespace reports
