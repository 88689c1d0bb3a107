#pragma once

#include "storage/Record.h"

namespace catalogues {

// One crop per 136-byte slot of Propos/K7Nomenclature.fic, the crops of one
// family in consecutive slots; the file has no counter: every whole slot is a crop.
struct CropNomenclatureRecord {
    static constexpr int Length = 136;
    static constexpr int SlotLength = 136;

    static constexpr storage::TextField CropFamily{0, 40};
    static constexpr storage::TextField CropCode{40, 10};
    static constexpr storage::Int16Field CropColour{50};
    static constexpr storage::TextField CropName{52, 80};
    static constexpr storage::Int16Field EligibleFlag{132};
    static constexpr storage::TextField AidLetter{134, 2};
};

} // namespace catalogues
