#pragma once

#include "storage/Record.h"

namespace parcels {

// One person per slot of the contacts file (Propos/K7ExplAdminInter.fic) or
// of the partners file (Propos/K7ExplAdminAssos.fic). A contact has only its
// name; the other texts are blank and the integers 0.
struct FarmContactRecord {
    static constexpr int Length = 136;
    static constexpr int SlotLength = 136;

    static constexpr storage::TextField Name{0, 40};
    static constexpr storage::TextField BirthDate{40, 10}; // "__/__/____" when none was typed
    static constexpr storage::Int16Field Zero50{50};
    static constexpr storage::TextField SpouseName{52, 80};
    static constexpr storage::Int16Field Zero132{132};
    static constexpr storage::TextField Reserved134{134, 2};
};

} // namespace parcels
