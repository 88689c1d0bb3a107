#pragma once

#include "storage/Record.h"

#include <array>

namespace parcels {

// The soil analysis of the parcel of register number n, in slot n of
// Registre/Ana.fic; written with the parcel, no counter of its own.
struct SoilAnalysisRecord {
    static constexpr int Length = 744;
    static constexpr int SlotLength = 744;
    static constexpr int ResultCount = 15;

    struct Result {
        storage::SingleField value;
        storage::Int32Field mark; // the colour of the value's mark, 0x00BBGGRR
    };

    static constexpr storage::Int32Field CountStamp{0};
    static constexpr storage::TextField ParcelName{4, 40};
    static constexpr storage::TextField AnalysisDate{44, 10};
    static constexpr storage::TextField Laboratory{54, 60};
    static constexpr std::array<Result, ResultCount> Results = [] {
        std::array<Result, ResultCount> results{};
        for (int i = 0; i < ResultCount; ++i)
            results[i] = Result{{114 + 8 * i}, {118 + 8 * i}};
        return results;
    }();
    static constexpr storage::TextField AnalysisObservation{234, 500};
    static constexpr storage::SingleField Stones{734};
    static constexpr storage::SingleField Depth{738};
    static constexpr storage::Int16Field SoilType{742}; // -1 when none

    // The value box of each result pair, in file order: the file does not
    // follow the box order from pair 6 on.
    static constexpr std::array<int, ResultCount> ResultBox = {0,  1,  2,  5,  6,  7,  11, 9,
                                                               10, 8,  12, 13, 14, 15, 16};
    static constexpr int StonesBox = 3;
    static constexpr int DepthBox = 4;
};

} // namespace parcels
