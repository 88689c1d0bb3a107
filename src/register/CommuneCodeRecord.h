#pragma once

#include "storage/Record.h"

namespace parcels {

// One commune per slot of the reference file K7InseeCom.fic, in code order.
struct CommuneCodeRecord {
    static constexpr int Length = 44;
    static constexpr int SlotLength = 44;

    static constexpr storage::Int16Field DepartmentNo{0};
    static constexpr storage::Int16Field CommuneNo{2};
    static constexpr storage::TextField Name{4, 40}; // capitals, blank-padded
};

} // namespace parcels
