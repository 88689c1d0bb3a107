#pragma once

#include "storage/Record.h"

namespace catalogues {

// One grid of authorised spreading periods per 208-byte slot of
// Propos/K7PropGridEngrAmend.fic: a name, then seven rows of 24 half-months
// from the first half of January, each "V" (green), "J" (yellow) or "R" (red).
// Rows 1 to 5 are the crop rows of the period grid screens; rows 6 and 7 are
// shown nowhere and hold 24 "V".
struct SpreadingPeriodGrid {
    static constexpr int Length = 208;
    static constexpr int SlotLength = 208;
    static constexpr int RowCount = 7;

    static constexpr storage::TextField Name{0, 40}; // written, never read back
    static constexpr auto Rows = storage::textFieldRun<RowCount>(40, 24);
};

} // namespace catalogues
