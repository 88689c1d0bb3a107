#pragma once

#include "records/OperationGroups.h"

#include <array>

namespace records {

// One parcel of one mineral fertiliser or organic manure application in
// Enreg/K7Engrais.fic (964 bytes in 1004-byte slots).
struct FertilisationRecord {
    static constexpr int Length = 964;
    static constexpr int SlotLength = 1004;

    static constexpr OperationHead Head = OperationHead::standard();
    static constexpr storage::TextField Crop{64, 40, storage::Cut::Text};
    static constexpr storage::TextField CropGroup{104, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::Int16Field ProductNo{106};
    static constexpr storage::TextField ProductName{108, 40};
    // "Engrais" for a mineral fertiliser, else the manure species code.
    static constexpr storage::TextField ProductFamily{148, 40};
    static constexpr storage::TextField ProductForm{188, 40};
    static constexpr storage::TextField ProductPeriodType{228, 40};
    static constexpr storage::TextField CoeffN{268, 5, storage::Cut::Decimals};
    // N, P, K, CaO, So, Mg, Bo, Mn, Zn, Cu, Mo, Fe per hectare.
    static constexpr auto UnitsPerHa = storage::textFieldRun<12>(273, 5, storage::Cut::Decimals);
    static constexpr storage::TextField Equipment{333, 40, storage::Cut::Text};
    static constexpr storage::TextField Operator{373, 40};
    static constexpr storage::TextField Prescriber{413, 40};
    static constexpr WorkBlock Work = WorkBlock::withStage(453);
    static constexpr storage::Int16Field Buried{770};
    static constexpr storage::TextField UnitPrice{772, 11, storage::Cut::Decimals};
    static constexpr storage::TextField QtyPerHa{783, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Qty{794, 11, storage::Cut::Decimals};
    static constexpr storage::TextField ProductCostPerHa{805, 11, storage::Cut::Decimals};
    static constexpr storage::TextField ProductCost{816, 11, storage::Cut::Decimals};
    static constexpr storage::TextField GlobalCostPerHa{827, 11, storage::Cut::Decimals};
    static constexpr storage::TextField GlobalCost{838, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StockAfter{849, 11, storage::Cut::Decimals};
    static constexpr ReservedBlock Reserved = ReservedBlock::at(860);
};

// The family word of a mineral fertiliser application.
inline constexpr QStringView MineralFertiliserFamily = u"Engrais";

// What the input screens show of a FertilisationRecord, on entry and in
// correction alike: the entry save writes a parcel's totals "0.00" on its
// surface, and a correction keeps the reserved block as it stands.
inline constexpr InputFields FertilisationFields = [] {
    using R = FertilisationRecord;
    return InputFields{{R::Equipment, R::Operator, R::Prescriber},
                       {R::UnitPrice, R::QtyPerHa, R::Qty, {R::ProductCostPerHa, R::ProductCost},
                        {R::GlobalCostPerHa, R::GlobalCost}, R::StockAfter},
                       R::Work,
                       R::Reserved,
                       {u"0.00", catalogues::ProductStockText},
                       EntryTotals::OnTheSurface,
                       true};
}();

} // namespace records
