#pragma once

#include "records/OperationGroups.h"

namespace records {

// One parcel of one saved plant-protection treatment in Enreg/K7Phytos.fic.
struct PhytoRecord {
    static constexpr int Length = 855;
    static constexpr int SlotLength = 855;

    static constexpr OperationHead Head = OperationHead::standard();
    static constexpr storage::TextField CropGroup{64, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::Int16Field ProductNo{66};
    // "Herbicides", "Insecticides", "Fongicides" or "Divers".
    static constexpr storage::TextField Family{68, 15};
    static constexpr storage::TextField ProductName{83, 40};
    static constexpr storage::TextField Crop{123, 40, storage::Cut::Text};
    static constexpr storage::TextField Equipment{163, 40, storage::Cut::Text};
    static constexpr storage::TextField Operator{203, 40};
    static constexpr storage::TextField Prescriber{243, 40};
    static constexpr WorkBlock Work = WorkBlock::withStage(283);
    static constexpr storage::TextField Target{600, 40};
    static constexpr storage::TextField SprayVolumePerHa{640, 11, storage::Cut::Decimals};
    static constexpr auto Limits = storage::int16FieldRun<6>(651);
    // The rank of this application of the product on the parcel.
    static constexpr storage::Int16Field ApplicationNo = Limits[1];
    static constexpr storage::TextField UnitPrice{663, 11, storage::Cut::Decimals};
    static constexpr storage::TextField QtyPerHa{674, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Qty{685, 11, storage::Cut::Decimals};
    static constexpr storage::TextField ProductCostPerHa{696, 11, storage::Cut::Decimals};
    static constexpr storage::TextField ProductCost{707, 11, storage::Cut::Decimals};
    static constexpr storage::TextField GlobalCostPerHa{718, 11, storage::Cut::Decimals};
    static constexpr storage::TextField GlobalCost{729, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StockAfter{740, 11, storage::Cut::Decimals};
    // Its first number is the tank-mix rank (0: no mix): from the second
    // product of a mix on, the working time was already counted.
    static constexpr ReservedBlock Reserved = ReservedBlock::at(751);
    static constexpr storage::Int16Field MixSequence = Reserved.Number1;
};

// What the input screens show of a PhytoRecord, on entry and in correction
// alike: the entry screen keeps a dose and its total in three decimals, and
// the entry save writes a parcel's totals "0.00" on its surface.
inline constexpr InputFields TreatmentFields = [] {
    using R = PhytoRecord;
    return InputFields{{R::Equipment, R::Operator, R::Prescriber},
                       {R::UnitPrice, R::QtyPerHa, R::Qty, {R::ProductCostPerHa, R::ProductCost},
                        {R::GlobalCostPerHa, R::GlobalCost}, R::StockAfter},
                       R::Work,
                       R::Reserved,
                       {u"0.000", catalogues::ProductStockText},
                       EntryTotals::OnTheSurface,
                       false};
}();

} // namespace records
