#pragma once

#include "storage/Record.h"

namespace exchange {

// One parcel in one campaign of the previous version per 543-byte slot of
// Fichiers/Etat.fic, counted by Fichiers/CourEtat.fic. Its first 363 bytes
// are an OldParcelRecord, field for field; the record ends at byte 531.
struct OldCropStateRecord {
    static constexpr int Length = 531;
    static constexpr int SlotLength = 543;

    static constexpr storage::TextField Parcel{0, 363}; // an OldParcelRecord
    // The parcel's own fields the handheld export reads besides
    // OldParcelRecord's named ones.
    static constexpr storage::TextField Number{0, 3};
    static constexpr storage::TextField SortText{323, 40};
    static constexpr storage::TextField Campaign{363, 4};
    static constexpr storage::TextField EntryDate{367, 10};
    static constexpr storage::TextField Reserved377{377, 10};
    static constexpr storage::TextField CropFamily{387, 40};
    static constexpr storage::TextField CropName{427, 40};
    static constexpr storage::TextField Reserved467{467, 64};
    static constexpr storage::Int32Field ForecastPlanNo{480}; // inside Reserved467
};

} // namespace exchange
