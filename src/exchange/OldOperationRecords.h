#pragma once

#include "storage/Record.h"

namespace exchange {

// One intervention of the previous version per 370-byte slot of
// Fichiers/Inter.fic, counted by Fichiers/CourInter.fic.
struct OldInterventionRecord {
    static constexpr int Length = 370;
    static constexpr int SlotLength = 370;

    static constexpr storage::TextField Date{0, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{10, 3};
    static constexpr storage::TextField ParcelName{13, 40};
    static constexpr storage::TextField Title{53, 40};
    static constexpr storage::TextField TotalHours{93, 2};
    static constexpr storage::TextField TotalMinutes{95, 2};
    static constexpr storage::TextField UnitCost{97, 11};
    static constexpr storage::TextField CostPerHa{108, 11};
    static constexpr storage::TextField Cost{119, 11};
    static constexpr storage::TextField Observation{130, 240};
};

} // namespace exchange
