#pragma once

#include "storage/Record.h"

#include <array>

namespace exchange {

// One intervention of the previous version per 370-byte slot of
// Fichiers/Inter.fic, counted by Fichiers/CourInter.fic.
struct OldInterventionRecord {
    static constexpr int Length = 370;
    static constexpr int SlotLength = 370;

    static constexpr storage::TextField Date{0, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{10, 3};
    static constexpr storage::TextField ParcelName{13, 40};
    static constexpr storage::TextField Title{53, 40};
    static constexpr storage::TextField TotalHours{93, 2};
    static constexpr storage::TextField TotalMinutes{95, 2};
    static constexpr storage::TextField UnitCost{97, 11};
    static constexpr storage::TextField CostPerHa{108, 11};
    static constexpr storage::TextField Cost{119, 11};
    static constexpr storage::TextField Observation{130, 240};
};

// One sowing of the previous version per 569-byte slot of
// Fichiers/Semis.fic, counted by Fichiers/CourSemis.fic; the record ends at
// byte 567.
struct OldSowingRecord {
    static constexpr int Length = 567;
    static constexpr int SlotLength = 569;

    static constexpr storage::TextField SeedNo{0, 3};
    static constexpr storage::TextField Date{3, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{13, 3};
    static constexpr storage::TextField ParcelName{16, 40};
    static constexpr storage::TextField Family{56, 40};
    static constexpr storage::TextField Crop{96, 40};
    static constexpr storage::TextField Variety{136, 40};
    static constexpr storage::TextField UnitPrice{176, 11};
    static constexpr storage::TextField QuantityPerHa{187, 11};
    static constexpr storage::TextField DensityPerHa{198, 11};
    static constexpr storage::TextField DensityPerM2{209, 11};
    static constexpr storage::TextField DensityPerMetre{220, 11};
    static constexpr storage::TextField CostPerHa{231, 11};
    static constexpr storage::TextField Cost{242, 11};
    static constexpr storage::TextField Reserved253{253, 4};
    static constexpr storage::TextField Observation{257, 240};
    static constexpr storage::TextField Reserved497{497, 70};
};

// One fertiliser or manure application of the previous version per 619-byte
// slot of Fichiers/Engrais.fic, counted by Fichiers/CourEngrais.fic.
struct OldFertilisationRecord {
    static constexpr int Length = 619;
    static constexpr int SlotLength = 619;

    static constexpr storage::TextField Date{0, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{10, 3};
    static constexpr storage::TextField ParcelName{13, 40};
    static constexpr storage::TextField ProductName{53, 40};
    static constexpr storage::TextField UnitPrice{93, 7};
    static constexpr storage::TextField QuantityPerHa{100, 11};
    static constexpr storage::TextField Quantity{111, 11};
    static constexpr storage::TextField CostPerHa{122, 11};
    static constexpr storage::TextField Cost{133, 11};
    static constexpr auto UnitsPerHa = storage::textFieldRun<12>(144, 5);
    static constexpr storage::TextField Observation{204, 240};
    static constexpr storage::TextField Reserved444{444, 175};
};

// One entry of the previous version's journal per 157-byte slot of
// Fichiers/Journal.fic, counted by Fichiers/CourJournal.fic.
struct OldJournalRecord {
    static constexpr int Length = 157;
    static constexpr int SlotLength = 157;

    static constexpr storage::TextField Reserved0{0, 8};
    static constexpr storage::TextField Date{8, 10};
    static constexpr storage::TextField Number{18, 3};
    static constexpr storage::TextField ParcelName{21, 40};
    static constexpr storage::TextField Kind{61, 12}; // a family word, cut to 12
    static constexpr storage::TextField Designation{73, 80};
    static constexpr storage::Int32Field RecordNo{153}; // in the file of its kind
};

// One complement of an old harvest: a by-product or a premium.
struct OldHarvestComplement {
    storage::TextField Title;
    storage::TextField Origin;
    storage::TextField AmountPerUnit;
    storage::TextField AmountPerHa;

    static constexpr OldHarvestComplement at(int offset)
    {
        return {{offset, 40}, {offset + 40, 40}, {offset + 80, 11}, {offset + 91, 11}};
    }
};

// One harvest of the previous version per 800-byte slot of
// Fichiers/Recolte.fic, counted by Fichiers/CourRecolte.fic.
struct OldHarvestRecord {
    static constexpr int Length = 800;
    static constexpr int SlotLength = 800;

    static constexpr storage::TextField Reserved0{0, 6};
    static constexpr storage::TextField Date{6, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{16, 3};
    static constexpr storage::TextField ParcelName{19, 40};
    static constexpr storage::TextField Crop{59, 60};
    static constexpr storage::TextField YieldPerHa{119, 11};
    static constexpr storage::TextField UnitPrice{130, 11};
    static constexpr storage::TextField Area{141, 11};
    static constexpr std::array<OldHarvestComplement, 4> Complements = {
        OldHarvestComplement::at(152), OldHarvestComplement::at(254), OldHarvestComplement::at(356),
        OldHarvestComplement::at(458)};
    static constexpr storage::TextField Observation{560, 240};
};

// One charge of the previous version per 158-byte slot of
// Fichiers/Structure.fic, counted by Fichiers/CourStructure.fic.
struct OldChargeRecord {
    static constexpr int Length = 158;
    static constexpr int SlotLength = 158;

    static constexpr storage::TextField Reserved0{0, 3};
    static constexpr storage::TextField Date{3, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{13, 3};
    static constexpr storage::TextField ParcelName{16, 40};
    static constexpr storage::TextField Title{56, 40};
    static constexpr storage::TextField CostPerHa{96, 11};
    static constexpr storage::TextField Cost{107, 11};
    static constexpr storage::TextField Observation{118, 40};
};

// One plant-protection treatment of the previous version per 569-byte slot
// of Fichiers/<family>.fic, counted by Fichiers/Cour<family>.fic.
struct OldPhytoRecord {
    static constexpr int Length = 569;
    static constexpr int SlotLength = 569;

    static constexpr storage::TextField Date{0, 10}; // "**********" marks a deleted one
    static constexpr storage::TextField CropStateNo{10, 3};
    static constexpr storage::TextField ParcelName{13, 40};
    static constexpr storage::TextField ProductName{53, 40};
    static constexpr storage::TextField QuantityPerHa{93, 11};
    static constexpr storage::TextField Reserved104{104, 6};
    static constexpr storage::TextField Quantity{110, 11};
    static constexpr storage::TextField UnitPrice{121, 11};
    static constexpr storage::TextField CostPerHa{132, 11};
    static constexpr storage::TextField Cost{143, 11};
    static constexpr storage::TextField Observation{154, 240};
    static constexpr storage::TextField Reserved394{394, 175};
};

} // namespace exchange
