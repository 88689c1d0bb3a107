#pragma once

#include "storage/Record.h"

namespace catalogues {

// The 90-byte record of every short reference list: item n in slot n, no
// counter file. A text field a writer leaves unassigned holds NUL bytes.
struct PickListItem {
    static constexpr int Length = 90;
    static constexpr int SlotLength = 90;

    static constexpr storage::TextField Label{0, 40};
    static constexpr storage::TextField Code{40, 4};
    static constexpr storage::Int16Field Number{44};
    static constexpr storage::TextField Detail{46, 40, storage::Cut::Text};
    static constexpr storage::Int16Field Reserved{86};
    static constexpr storage::TextField Tag{88, 2};
};

} // namespace catalogues
