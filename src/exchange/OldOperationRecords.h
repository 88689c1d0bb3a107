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

// One sowing of the previous version per 569-byte slot of
// Fichiers/Semis.fic, counted by Fichiers/CourSemis.fic; the record ends at
// byte 567.
struct OldSowingRecord {
    static constexpr int Length = 567;
    static constexpr int SlotLength = 569;

    static constexpr storage::TextField SeedNo{0, 3};
    static constexpr storage::TextField Date{3, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{13, 3};
    static constexpr storage::TextField ParcelName{16, 40};
    static constexpr storage::TextField Family{56, 40};
    static constexpr storage::TextField Crop{96, 40};
    static constexpr storage::TextField Variety{136, 40};
    static constexpr storage::TextField UnitPrice{176, 11};
    static constexpr storage::TextField QuantityPerHa{187, 11};
    static constexpr storage::TextField DensityPerHa{198, 11};
    static constexpr storage::TextField DensityPerM2{209, 11};
    static constexpr storage::TextField DensityPerMetre{220, 11};
    static constexpr storage::TextField CostPerHa{231, 11};
    static constexpr storage::TextField Cost{242, 11};
    static constexpr storage::TextField Reserved253{253, 4};
    static constexpr storage::TextField Observation{257, 240};
    static constexpr storage::TextField Reserved497{497, 70};
};

} // namespace exchange
