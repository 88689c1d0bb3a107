#pragma once

#include "records/OperationGroups.h"

namespace records {

// One parcel of one saved sowing or planting in Enreg/K7Semis.fic. The
// numbers are the texts of the screen's boxes, most of them "0.00".
struct SowingRecord {
    static constexpr int Length = 826;
    static constexpr int SlotLength = 826;

    static constexpr OperationHead Head = OperationHead::standard();
    static constexpr storage::TextField CropGroup{64, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::Int16Field SeedNo{66};      // slot in Propos/K7Sem.fic, 0: none
    static constexpr storage::TextField GnisCode{68, 12};
    static constexpr storage::TextField Family{80, 40, storage::Cut::Text};
    static constexpr storage::TextField Crop{120, 40, storage::Cut::Text};
    static constexpr storage::TextField Variety{160, 40, storage::Cut::Text};
    static constexpr storage::TextField Equipment{200, 40, storage::Cut::Text};
    static constexpr storage::TextField Operator{240, 40};
    static constexpr storage::TextField Prescriber{280, 40};
    static constexpr WorkBlock Work = WorkBlock::withoutStage(320);
    static constexpr storage::TextField DensityPerMetre{597, 11, storage::Cut::Decimals};
    static constexpr storage::TextField DensityPerM2{608, 11, storage::Cut::Decimals};
    static constexpr storage::TextField DensityPerHa{619, 11, storage::Cut::Decimals};
    static constexpr storage::Int16Field CatchCrop{630};  // 1 ticked, 0 not
    static constexpr storage::Int16Field Irrigation{632}; // 1 ticked, 0 not
    static constexpr storage::TextField UnitPrice{634, 11, storage::Cut::Decimals};
    static constexpr storage::TextField QuantityPerHa{645, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Quantity{656, 11, storage::Cut::Decimals}; // on this parcel
    static constexpr storage::TextField SeedCostPerHa{667, 11, storage::Cut::Decimals};
    static constexpr storage::TextField SeedCost{678, 11, storage::Cut::Decimals};
    static constexpr storage::TextField GlobalCostPerHa{689, 11, storage::Cut::Decimals};
    static constexpr storage::TextField GlobalCost{700, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Stock{711, 11, storage::Cut::Decimals}; // the seed's stock left after the save
    static constexpr ReservedBlock Reserved = ReservedBlock::at(722);
};

// What the input screens show of a SowingRecord, on entry and in correction
// alike: the entry works its boxes out for each parcel.
inline constexpr InputFields SowingFields = [] {
    using R = SowingRecord;
    return InputFields{{R::Equipment, R::Operator, R::Prescriber},
                       {R::UnitPrice, R::QuantityPerHa, R::Quantity, {R::SeedCostPerHa, R::SeedCost},
                        {R::GlobalCostPerHa, R::GlobalCost}, R::Stock},
                       R::Work,
                       R::Reserved,
                       {u"0.00", catalogues::SeedStockText},
                       EntryTotals::AsTheBoxes,
                       false};
}();

} // namespace records
