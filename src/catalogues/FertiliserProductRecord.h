/*
 * Maps the fertiliser record byte by byte: each field starts where the one before it ends, with no
 * gap from 0 to the record's end. A change to one length therefore shifts every later offset and
 * no longer matches files already written.
 */
#pragma once

#include "storage/Record.h"

namespace catalogues {

// One mineral fertiliser per 1929-byte slot of Propos/K7Engrais.fic, found
// through the name list Propos/K7ListeEngr.fic. The record is the first 1853
// bytes; the tail of the slot is never written.
struct FertiliserProductRecord {
    // The end of the last field: 1851 + 2.
    static constexpr int Length = 1853;
    // The step from one product to the next; 1929 - 1853 leaves a tail of 76 bytes.
    static constexpr int SlotLength = 1929;

    static constexpr storage::TextField ProductNoText{0, 3, storage::Cut::Text}; // " 7", " 10" from 100 to 109: never read back
    static constexpr storage::TextField UpdateDate{3, 10};
    static constexpr storage::TextField TradeName{13, 40};
    static constexpr storage::TextField Maker{53, 40};
    static constexpr storage::TextField Formulation{93, 40};
    static constexpr storage::TextField AuthorisationNo{133, 12};
    static constexpr storage::TextField AuthorisationType{145, 6};
    // Per 100 kg: N, P2O5, K2O, CaO, sulphur, magnesia, boron, manganese,
    // zinc, copper, molybdenum, iron.
    static constexpr auto Content = storage::textFieldRun<12>(151, 5);
    static constexpr storage::TextField PeriodType{211, 40, storage::Cut::Text};
    // Six rows at most, each paired by index with CompositionPercents: row index 2 has its element
    // at 251 + 2 * 40 = 331 and its percentage at 491 + 2 * 5 = 501.
    static constexpr auto CompositionElements = storage::textFieldRun<6>(251, 40);
    static constexpr auto CompositionPercents = storage::textFieldRun<6>(491, 5, storage::Cut::Decimals);
    static constexpr storage::TextField Acidification{521, 30};
    // One field per period row, one character per letter of its 24. With the two reserved rows
    // after them they fill 7 * 24 = 168 bytes, from 551 up to the notes at 719.
    static constexpr auto SpreadingPeriods = storage::textFieldRun<5>(551, 24);
    static constexpr auto ReservedPeriods = storage::textFieldRun<2>(671, 24);
    static constexpr auto Notes = storage::textFieldRun<4>(719, 40);
    static constexpr storage::TextField Observation{879, 150};
    static constexpr storage::TextField UnitPrice{1029, 11};
    static constexpr storage::TextField UnitContent{1040, 6};
    static constexpr storage::TextField PackageCount{1046, 6};
    static constexpr storage::TextField TotalQuantity{1052, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Unit{1063, 4};
    static constexpr storage::TextField PurchaseDate{1067, 10}; // "__/__/____" when none
    static constexpr storage::TextField Supplier{1077, 40};
    static constexpr storage::TextField Invoice{1117, 20};
    static constexpr storage::TextField Prescriber{1137, 40};
    // Read again from the file when a stored card is saved, to notice a stock that moved since the
    // load.
    static constexpr storage::TextField Stock{1177, 10, storage::Cut::Decimals};
    static constexpr storage::TextField StoragePlace{1187, 20, storage::Cut::Text};
    static constexpr storage::TextField StorageType{1207, 20, storage::Cut::Text};
    static constexpr storage::TextField StorageLocation{1227, 20, storage::Cut::Text};
    static constexpr storage::TextField PurchaseObservation{1247, 100, storage::Cut::Text};
    static constexpr storage::TextField Equipment{1347, 80, storage::Cut::Text};
    static constexpr auto ReservedEquipment = storage::textFieldRun<4>(1427, 80); // zero bytes
    // Two bytes, like the next one, so the pair fills 1747 to 1750.
    static constexpr storage::Int16Field ReservedNumber1{1747};
    static constexpr storage::Int16Field ReservedNumber2{1749};
    static constexpr storage::TextField ReservedText1{1751, 10};
    static constexpr storage::TextField ReservedText2{1761, 10};
    static constexpr storage::TextField ReservedText3{1771, 40};
    static constexpr storage::TextField ReservedText4{1811, 40};
    static constexpr storage::TextField FamilyLetter{1851, 2}; // "E "
};

} // namespace catalogues
