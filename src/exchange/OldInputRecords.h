#pragma once

#include "storage/Record.h"

namespace exchange {

// One mineral fertiliser of the previous version per 270-byte slot of
// Apports/Engrais.fic.
struct OldFertiliserProductRecord {
    static constexpr int Length = 270;
    static constexpr int SlotLength = 270;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField TradeName{3, 40};
    static constexpr storage::TextField UnitPrice{43, 7};
    static constexpr auto Content = storage::textFieldRun<12>(50, 5); // per 100 kg, in nutrient order
    static constexpr storage::TextField PurchaseDate{110, 10};
    static constexpr storage::TextField Supplier{120, 40};
    static constexpr storage::TextField Invoice{160, 20};
    static constexpr storage::TextField Stock{180, 5};
    static constexpr storage::TextField StoragePlace{185, 20};
    static constexpr storage::TextField StorageType{205, 20};
    static constexpr storage::TextField StorageLocation{225, 5};
    static constexpr storage::TextField Observation{230, 40};
};

// One organic manure of the previous version per 164-byte slot of
// Apports/AmendOrg<species>.fic.
struct OldManureProductRecord {
    static constexpr int Length = 164;
    static constexpr int SlotLength = 164;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField ProductName{3, 40};
    static constexpr storage::Int16Field UnitCode{43}; // 1 tonnes, anything else cubic metres
    static constexpr auto Content = storage::textFieldRun<3>(45, 5); // N, P2O5, K2O
    static constexpr auto NEquivalence = storage::textFieldRun<7>(60, 5);
    static constexpr auto FurtherCoefficient = storage::textFieldRun<2>(95, 5);
    static constexpr storage::TextField QuantityPerAnimal{105, 5};
    static constexpr storage::TextField LivestockUnitCoefficient{110, 5};
    static constexpr storage::TextField Observation{115, 40};
    static constexpr storage::TextField Stock{155, 8};
    static constexpr storage::TextField Reserved163{163, 1};
};

// One seed of the previous version per 263-byte slot of Apports/Semis.fic.
struct OldSeedRecord {
    static constexpr int Length = 263;
    static constexpr int SlotLength = 263;

    static constexpr storage::TextField RecordNoText{0, 3};
    static constexpr storage::TextField Family{3, 40}; // "**********" marks a deleted seed
    static constexpr storage::TextField Crop{43, 40};
    static constexpr storage::TextField Variety{83, 40};
    static constexpr storage::TextField UnitPrice{123, 11};
    static constexpr storage::TextField QuantityPerHa{134, 11};
    static constexpr storage::TextField DensityPerHa{145, 11};
    static constexpr storage::TextField DensityPerM2{156, 11};
    static constexpr storage::TextField DensityPerMetre{167, 11};
    static constexpr storage::TextField Reserved178{178, 11};
    static constexpr storage::TextField Reserved189{189, 4};
    static constexpr storage::TextField PurchaseDate{193, 10};
    static constexpr storage::TextField Supplier{203, 40};
    static constexpr storage::TextField Invoice{243, 20};
};

// The crop needs of one family and crop of the previous version per 203-byte
// slot of Apports/BesoinsCultures.fic, counted by Apports/CourBesoinsCultures.fic.
struct OldCropNeedsRecord {
    static constexpr int Length = 203;
    static constexpr int SlotLength = 203;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField Family{3, 40};
    static constexpr storage::TextField Crop{43, 40};
    // N, P2O5, K2O, CaO, S, Mg, Bo, Mn, Zn, Cu, Mo, Fe: sulphur before magnesium.
    static constexpr auto Needs = storage::textFieldRun<12>(83, 5);
    static constexpr storage::TextField Observation{143, 40};
    static constexpr auto BuriedResidueExports = storage::textFieldRun<4>(183, 5);
};

// One charge type of the previous version at the start of each 262-byte
// slot of Apports/Structure.fic; the rest of the slot is not read.
struct OldChargeTypeRecord {
    static constexpr int Length = 94;
    static constexpr int SlotLength = 262;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField Title{3, 40}; // "**********" marks a deleted type
    static constexpr storage::TextField CostPerHectare{43, 11};
    static constexpr storage::TextField Observation{54, 40};
};

// One harvest complement of the previous version per 185-byte slot of
// Apports/Compl.fic.
struct OldComplementRecord {
    static constexpr int Length = 185;
    static constexpr int SlotLength = 185;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField Title{3, 40};
    static constexpr storage::TextField Origin{43, 40};
    static constexpr storage::TextField AmountPerUnit{83, 11};
    static constexpr storage::TextField AmountPerHectare{94, 11};
    static constexpr storage::TextField Observation{105, 80};
};

} // namespace exchange
