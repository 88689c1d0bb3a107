#pragma once

#include "storage/Record.h"

namespace organic {

// One manure forecast line per 99-byte slot of Enreg/K7Prevorg.fic.
struct ManureForecastRecord {
    static constexpr int Length = 99;
    static constexpr int SlotLength = 99;

    static constexpr storage::Int16Field Campaign{0}; // 0 in a free slot
    static constexpr storage::TextField SpeciesLabel{2, 40};
    static constexpr storage::TextField ProductName{42, 40};
    static constexpr storage::TextField RunningQuantity{82, 7};
    static constexpr storage::TextField Spare{89, 10};
};

} // namespace organic
