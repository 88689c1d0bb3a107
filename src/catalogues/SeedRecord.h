#pragma once

#include "storage/Record.h"

namespace catalogues {

// One seed, plant or land cover per 1883-byte slot of Propos/K7Sem.fic; the
// slot number identifies the card and Propos/K7ListeSem.fic counts the slots
// used. A deleted card keeps its slot: Family "@@@@" and every other byte zero.
struct SeedRecord {
    static constexpr int Length = 1883;
    static constexpr int SlotLength = 1883;

    static constexpr storage::Int16Field RecordNo{0}; // written 0, read by nobody
    static constexpr storage::TextField UpdateDate{2, 10};
    static constexpr storage::TextField Family{12, 40};
    static constexpr storage::TextField Crop{52, 40, storage::Cut::Text}; // the seed's key outside the catalogue
    static constexpr storage::TextField Variety{92, 40};
    static constexpr storage::TextField CropColour{132, 2}; // two digits, as text
    static constexpr storage::TextField CropCode{134, 2, storage::Cut::Text}; // the crop code's first two characters
    static constexpr storage::TextField GnisCode{136, 12};
    static constexpr storage::TextField Breeder{148, 40};
    static constexpr storage::TextField QuantityPerHa{188, 11};
    static constexpr storage::TextField DensityPerM2{199, 11};
    static constexpr storage::TextField DensityPerMetre{210, 11};
    static constexpr storage::TextField DensityPerHa{221, 11};
    static constexpr storage::TextField Selection{232, 40};
    static constexpr auto Notes = storage::textFieldRun<4>(272, 40);
    static constexpr storage::TextField Observation{432, 150};
    static constexpr storage::TextField UnitPrice{582, 11, storage::Cut::Decimals};
    static constexpr storage::TextField UnitContent{593, 11};
    static constexpr storage::TextField PackageCount{604, 11};
    static constexpr storage::TextField TotalQuantity{615, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Unit{626, 6};
    static constexpr storage::TextField PurchaseDate{632, 10}; // "__/__/____" when none
    static constexpr storage::TextField Supplier{642, 40};
    static constexpr storage::TextField Invoice{682, 20};
    static constexpr storage::TextField Prescriber{702, 40};
    static constexpr storage::TextField Stock{742, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StoragePlace{753, 40};
    static constexpr storage::TextField StorageType{793, 40};
    static constexpr storage::TextField StorageLocation{833, 40};
    static constexpr storage::TextField PurchaseObservation{873, 150};
    static constexpr storage::TextField Equipment{1023, 80, storage::Cut::Text};
    // Equipment2 to Equipment5: all zero bytes when unused.
    static constexpr auto FurtherEquipment = storage::textFieldRun<4>(1103, 80);
    static constexpr storage::Int16Field Reserved1{1423};
    static constexpr storage::Int16Field Reserved2{1425};
    static constexpr storage::TextField Spare1{1427, 10};
    static constexpr storage::TextField Spare2{1437, 10};
    static constexpr storage::TextField Spare3{1447, 40};
    static constexpr storage::TextField Spare4{1487, 40};
    static constexpr storage::TextField KindLetter{1527, 2}; // "S "
    // N, P2O5, K2O, CaO, magnesia, sulphur, boron, manganese, zinc, copper,
    // molybdenum, iron: magnesia comes before sulphur in the record.
    static constexpr auto CropNeeds = storage::textFieldRun<12>(1529, 6, storage::Cut::Decimals);
    // N, P2O5, K2O, CaO.
    static constexpr auto BuriedResidueExports = storage::textFieldRun<4>(1601, 6, storage::Cut::Decimals);
    static constexpr storage::TextField NeedsObservation{1625, 150};
    // Six vegetation levels of N, P2O5 and K2O: not buried low, medium, high,
    // then buried low, medium, high.
    static constexpr auto CatchCropExports = storage::textFieldRun<18>(1775, 6, storage::Cut::Decimals);
};

} // namespace catalogues
