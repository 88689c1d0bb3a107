#pragma once

#include "storage/Record.h"

#include <array>

namespace exchange {

// The previous version's records only its handheld export reads.

// One forecast fertilisation plan per 1287-byte slot of
// Fichiers/PlanFertil.fic, counted by Fichiers/CourFertil.fic.
struct OldForecastPlanRecord {
    static constexpr int Length = 1287;
    static constexpr int SlotLength = 1287;
    static constexpr int Products = 10;

    static constexpr storage::TextField CampaignCode{0, 3}; // "008" for 2008
    static constexpr storage::TextField Heading1{3, 40};
    static constexpr storage::TextField Heading2{43, 40};
    static constexpr storage::TextField Needs{83, 60};
    static constexpr storage::TextField Observation{143, 40};
    static constexpr storage::Int32Field Number{183};

    // Product k's fields start at 187 + 110 k.
    struct Product {
        storage::TextField Name;
        storage::TextField Quantity;
        std::array<storage::TextField, 12> Units;
    };
    static constexpr Product product(int k)
    {
        const int at = 187 + 110 * k;
        return {{at, 40}, {at + 40, 5}, storage::textFieldRun<12>(at + 50, 5)};
    }
};

// One intervention type per 109-byte slot of Apports/Inter.fic.
struct OldInterventionTypeRecord {
    static constexpr int Length = 109;
    static constexpr int SlotLength = 109;

    static constexpr storage::TextField Number{0, 3};
    static constexpr storage::TextField Name{3, 40}; // "**********" first marks a deleted one
    static constexpr storage::TextField Reserved43{43, 11};
    static constexpr storage::TextField HoursPerHa{54, 2};
    static constexpr storage::TextField MinutesPerHa{56, 2};
    static constexpr storage::TextField Reserved58{58, 11};
    static constexpr storage::TextField Observation{69, 40};
};

// One irrigation type per 280-byte slot of Apports/Irrigation.fic.
struct OldIrrigationTypeRecord {
    static constexpr int Length = 280;
    static constexpr int SlotLength = 280;

    static constexpr storage::TextField Number{0, 3};
    static constexpr storage::TextField Name{3, 40};
    static constexpr storage::TextField Value{54, 11};
    static constexpr storage::TextField Observation{200, 80};
};

// One irrigation per 548-byte slot of Fichiers/Irrigation.fic, counted by
// Fichiers/CourIrrigation.fic.
struct OldIrrigationRecord {
    static constexpr int Length = 548;
    static constexpr int SlotLength = 548;

    static constexpr storage::TextField Date{0, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{10, 3};
    static constexpr storage::TextField ParcelName{13, 40};
    static constexpr storage::TextField Title{53, 40};
    static constexpr storage::TextField FirstAmount{93, 11};
    static constexpr storage::TextField SecondAmount{104, 11};
    static constexpr storage::TextField Observation{148, 240};
};

} // namespace exchange
