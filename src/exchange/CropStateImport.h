#pragma once

#include "exchange/RegisterImport.h"
#include "storage/Record.h"

#include <QString>

#include <vector>

namespace exchange {

// An imported crop state, by which the old operations find their parcel,
// crop and campaign.
struct ImportedCropState {
    int oldNo = 0;      // slot in the old crop-state file
    QString parcelKey;  // "000" islet, "_", "000" parcel
    QString crop;       // the old crop field as read
    qint16 campaign = 0;
    double cultivatedArea = 0; // of the crop plan written for it
};

// The new crop plan built from the old crop states, before anything is written.
struct CropStateImport {
    std::vector<storage::Record> plans; // CropPlanParcelRecord, slots from 1
    std::vector<ImportedCropState> states;
    int skipped = 0;     // no imported parcel or no campaign
    ImportRefusal refused;
};

// Reads the old crop states against the parcels read from the old register
// and sets each parcel's current crop there; writes nothing.
CropStateImport readOldCropStates(RegisterImport &imported);

// Writes the crop plan anew and its counter; false at the first failing write.
bool writeCropStates(const CropStateImport &states);

} // namespace exchange
