#pragma once

#include "storage/Record.h"

namespace organic {

// One livestock line per 320-byte slot of Enreg/K7OrgCheptel.fic, counted by
// Enreg/K7CourOrgCheptel.fic (the highest slot used, deleted ones included).
struct LivestockRecord {
    static constexpr int Length = 320;
    static constexpr int SlotLength = 320;

    static constexpr storage::Int16Field Campaign{0}; // 0 once deleted
    static constexpr storage::TextField LineNumber{2, 3}; // its own slot, "###"
    static constexpr storage::TextField SpeciesLabel{5, 40};
    static constexpr storage::TextField ProductName{45, 40};
    static constexpr storage::TextField AnimalCount{85, 7};
    static constexpr storage::TextField Ugb{92, 5, storage::Cut::Decimals}; // "##0.00": from 100 head on, decimals fall off
    static constexpr storage::TextField PasturePercent{97, 3, storage::Cut::Decimals};
    static constexpr storage::TextField UnitCost{100, 7};
    static constexpr storage::TextField NPerUnit{107, 7};
    static constexpr storage::TextField NSpreadable{114, 7};
    static constexpr storage::TextField NUncontrolled{121, 7};
    static constexpr storage::TextField P2O5PerUnit{128, 7};
    static constexpr storage::TextField P2O5Spreadable{135, 7};
    static constexpr storage::TextField K2OPerUnit{142, 7};
    static constexpr storage::TextField K2OSpreadable{149, 7};
    // The quantity per animal directly followed by "t" (tonnes) or "m" (m3).
    static constexpr storage::TextField QuantityPerAnimal{156, 7};
    static constexpr storage::TextField QuantitySpreadable{163, 7};
    static constexpr storage::TextField UpdateDate{170, 10};
    static constexpr storage::TextField StorageType{180, 20};
    static constexpr storage::TextField StorageName{200, 20};
    static constexpr storage::TextField StorageSlot{220, 20};
    static constexpr storage::TextField Observation1{240, 40};
    static constexpr storage::TextField Observation2{280, 40};
};

} // namespace organic
