#pragma once

#include "storage/Record.h"

namespace catalogues {

// The third parties (Propos/K7PropTiers.fic), the storage places and the
// analysis laboratories share this record, each file with its own counter.
// A Label beginning "@@@" marks a deleted record.
struct AddressBookRecord {
    static constexpr int Length = 608;
    static constexpr int SlotLength = 608;

    static constexpr storage::Int16Field RecordNo{0};
    static constexpr storage::TextField CategoryKey{2, 40};
    static constexpr storage::TextField Label{42, 40};
    static constexpr storage::TextField Reference{82, 10};
    static constexpr storage::TextField Name{92, 40};
    static constexpr storage::TextField Address{132, 40};
    static constexpr storage::TextField Postcode{172, 6};
    static constexpr storage::TextField Town{178, 40, storage::Cut::Text};
    static constexpr storage::TextField Phone1{218, 15};
    static constexpr storage::TextField Phone2{233, 15};
    static constexpr storage::TextField Mobile{248, 15};
    static constexpr storage::TextField Fax{263, 15};
    static constexpr storage::TextField Email{278, 30};
    static constexpr storage::TextField Observation{308, 200, storage::Cut::Text};
    static constexpr storage::TextField Reserved1{508, 40};
    static constexpr storage::TextField Reserved2{548, 40};
    static constexpr storage::TextField Reserved3{588, 10};
    static constexpr storage::TextField Reserved4{598, 10};
};

} // namespace catalogues
