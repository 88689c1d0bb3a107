#pragma once

#include "storage/Record.h"

namespace exchange {

// One product of the previous version's plant-protection catalogues per
// 262-byte slot of Apports/<family>.fic, the same for the four families.
struct OldPhytoProductRecord {
    static constexpr int Length = 262;
    static constexpr int SlotLength = 262;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField ProductName{3, 40};
    static constexpr storage::TextField UnitPrice{43, 11};
    static constexpr storage::TextField DosePerHa{54, 11};
    static constexpr storage::TextField CostPerHa{65, 11};
    static constexpr storage::TextField DoseUnit{76, 6};
    static constexpr storage::TextField PurchaseDate{82, 10};
    static constexpr storage::TextField Supplier{92, 40};
    static constexpr storage::TextField InvoiceRef{132, 20};
    static constexpr storage::TextField Stock{152, 10};
    static constexpr storage::TextField StorageType{162, 20};
    static constexpr storage::TextField StorageName{182, 20};
    static constexpr storage::TextField StorageLocation{202, 20};
    static constexpr storage::TextField Observation{222, 40};
};

} // namespace exchange
