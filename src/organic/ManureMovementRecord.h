/*
 * Lays out the movement record as adjacent fields, each starting where the one before it ends, up
 * to 380 + 40 = 420. Widening one field therefore moves all those after it and changes how
 * existing files are read.
 */
#pragma once

#include "storage/Record.h"

namespace organic {

// One organic matter entry or output per 420-byte slot of Enreg/K7OrgInOut.fic,
// all campaigns together; a record's slot is its own number.
struct ManureMovementRecord {
    static constexpr int Length = 420;
    static constexpr int SlotLength = 420;

    static constexpr storage::TextField SlotNo{0, 3};
    // Takes two bytes, 3 and 4, between text fields.
    static constexpr storage::Int16Field Campaign{3}; // 0 once deleted
    static constexpr storage::TextField MovementCode{5, 3}; // number then "E" or "S"
    static constexpr storage::TextField MovementDate{8, 10};
    static constexpr storage::TextField SpeciesName{18, 40};
    static constexpr storage::TextField ProductName{58, 40};
    // The unit marker counts in the width, leaving six characters for the number.
    static constexpr storage::TextField QuantityText{98, 7}; // "12.5t"
    static constexpr storage::TextField UnitCost{105, 8, storage::Cut::Decimals};
    static constexpr storage::TextField TotalCost{113, 8, storage::Cut::Decimals};
    // Per-unit figures and totals alternate for each nutrient. The totals are what a deletion
    // reads to take the nutrients back, so they must stay in step with what was booked.
    static constexpr storage::TextField NPerUnit{121, 7};
    static constexpr storage::TextField NTotal{128, 7};
    static constexpr storage::TextField PPerUnit{135, 7};
    static constexpr storage::TextField PTotal{142, 7};
    static constexpr storage::TextField KPerUnit{149, 7};
    static constexpr storage::TextField KTotal{156, 7};
    static constexpr storage::TextField StorageType{163, 20};
    static constexpr storage::TextField StorageName{183, 20};
    static constexpr storage::TextField StoragePlaceNo{203, 20};
    static constexpr storage::TextField ProductNote{223, 40};
    static constexpr storage::TextField PartyName{263, 40};
    static constexpr storage::TextField PartyAddress{303, 40};
    static constexpr storage::TextField PartyPostcode{343, 7};
    static constexpr storage::TextField PartyCity{350, 30, storage::Cut::Text};
    static constexpr storage::TextField MovementNote{380, 40};
};

} // namespace organic
