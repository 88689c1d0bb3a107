#pragma once

#include "storage/Record.h"

namespace parcels {

// One islet per slot of Registre/K7Ilots.fic. The file is rewritten from the
// register's islet list at every parcel save, so an islet's slot can change.
struct IsletRecord {
    static constexpr int Length = 122;
    static constexpr int SlotLength = 122;

    static constexpr storage::Int16Field IsletNo{0}; // 0 marks a deleted islet or an empty slot
    static constexpr storage::TextField ReferenceArea{2, 11, storage::Cut::Decimals};
    static constexpr storage::TextField IneligibleArea{13, 11, storage::Cut::Decimals};
    static constexpr storage::TextField InseeCode{24, 8};
    static constexpr storage::TextField CommuneName{32, 40};
    static constexpr storage::TextField Reserved72{72, 40};
    static constexpr storage::TextField Reserved112{112, 10};
};

} // namespace parcels
