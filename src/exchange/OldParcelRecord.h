#pragma once

#include "storage/Record.h"

namespace exchange {

// One parcel of the previous version's register per slot of
// Parcelles/Parcelles.fic, numbered from 1, counted by Parcelles/ListParc.fic.
struct OldParcelRecord {
    static constexpr int Length = 363;
    static constexpr int SlotLength = 363;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField UpdateDate{3, 10};
    static constexpr storage::TextField DepartmentNo{13, 2};
    static constexpr storage::TextField CommuneNo{15, 3};
    // Three parts of the parcel's cadastral identity, kept only to tell
    // parcels apart.
    static constexpr storage::TextField Identity18{18, 5};
    static constexpr storage::TextField Identity23{23, 4};
    static constexpr storage::TextField Identity27{27, 2};
    static constexpr storage::TextField IsletNo{29, 3}; // "***" marks a deleted parcel
    static constexpr storage::TextField Identity32{32, 40};
    static constexpr storage::TextField Reserved72{72, 40};
    static constexpr storage::TextField ParcelName{112, 40};
    static constexpr storage::TextField GrossArea{152, 6};
    static constexpr storage::TextField CultivableArea{158, 6};
    static constexpr storage::TextField Observation{164, 50};
    static constexpr storage::TextField Note1{214, 15};
    static constexpr storage::TextField Note2{229, 15};
    static constexpr storage::TextField UsedArea{244, 15};
    static constexpr storage::TextField Reserved259{259, 14};
    static constexpr storage::TextField Reserved273{273, 40};
    static constexpr storage::TextField AnalysisDate{313, 10};
    static constexpr storage::TextField Reserved323{323, 40};
};

} // namespace exchange
