#pragma once

#include "storage/Record.h"

namespace catalogues {

// One purchase of a catalogue item (seed, mineral fertiliser or
// plant-protection product), each catalogue with a line file and a counter of
// its own. Numbers are kept as the texts typed; a deleted line has both
// integers 0 and every text blank, and keeps its slot.
struct PurchaseLineRecord {
    static constexpr int Length = 569;
    static constexpr int SlotLength = 569;

    static constexpr storage::Int16Field RecordNo{0}; // the line's own slot
    static constexpr storage::Int16Field LineFlag{2}; // readers list a line only when 0
    static constexpr storage::TextField PurchaseDate{4, 10}; // "__/__/____" when none
    static constexpr storage::TextField ItemKey{14, 40, storage::Cut::Text};     // the crop or product name
    static constexpr auto Reserved40 = storage::textFieldRun<4>(54, 40);
    static constexpr storage::TextField UnitPrice{214, 11};
    static constexpr storage::TextField UnitContent{225, 11};
    static constexpr storage::TextField PackageCount{236, 11};
    static constexpr auto Reserved11 = storage::textFieldRun<2>(247, 11);
    static constexpr storage::TextField Supplier{269, 40};
    static constexpr storage::TextField Invoice{309, 40};
    static constexpr auto ReservedTail40 = storage::textFieldRun<5>(349, 40);
    static constexpr auto ReservedTail10 = storage::textFieldRun<2>(549, 10);
};

} // namespace catalogues
