#pragma once

#include "records/OperationFiles.h"

namespace reports {

// The live records of the campaign on the parcels whose keys begin the
// selection entries, in date order, ties in record order; each record once
// however many entries name its parcel.
std::vector<records::NumberedRecord> listedOperations(const records::OperationFile &file,
                                                      storage::TextField parcelKey, qint16 campaign,
                                                      const QStringList &selectionEntries);

} // namespace reports
