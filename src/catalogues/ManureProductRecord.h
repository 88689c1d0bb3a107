#pragma once

#include "storage/Record.h"
#include "storage/SubPaths.h"

#include <array>

namespace catalogues {

// The organic manure catalogue is kept per species group, each group with its
// own product file and name list, named after the group's word.
struct ManureSpecies {
    QStringView caption; // of the group's option on the catalogue screen
    QStringView word;
    QStringView letter; // stored in each product; two groups share "A"
    QStringView names;
    QStringView products;
};

// In the order of the catalogue screen's options.
inline constexpr std::array<ManureSpecies, 7> ManureSpeciesGroups{{
    {u"Bovins", u"Bov", u"B", storage::subpath::CattleManureNames, storage::subpath::CattleManures},
    {u"Ovins, Caprins", u"Ov", u"O", storage::subpath::SheepManureNames, storage::subpath::SheepManures},
    {u"Equins", u"Equ", u"E", storage::subpath::HorseManureNames, storage::subpath::HorseManures},
    {u"Porcins", u"Por", u"P", storage::subpath::PigManureNames, storage::subpath::PigManures},
    {u"Volailles", u"Vol", u"V", storage::subpath::PoultryManureNames, storage::subpath::PoultryManures},
    {u"Autres animaux", u"AutAnim", u"A", storage::subpath::OtherAnimalManureNames,
     storage::subpath::OtherAnimalManures},
    {u"Autres amendements organiques", u"Aut", u"A", storage::subpath::OtherManureNames,
     storage::subpath::OtherManures},
}};

// The group of a family word as an operation stores it, letter case
// included; none for any other word.
inline const ManureSpecies *manureSpecies(QStringView word)
{
    for (const ManureSpecies &species : ManureSpeciesGroups)
        if (species.word == word)
            return &species;
    return nullptr;
}

// One product per 1947-byte slot of its group's product file; the record is
// the first 1927 bytes and the tail of the slot is never written. A field its
// writer leaves unassigned is zero bytes, which readers take as blanks.
struct ManureProductRecord {
    static constexpr int Length = 1927;
    static constexpr int SlotLength = 1947;

    static constexpr storage::TextField RecordNumberText{0, 3, storage::Cut::Text}; // " 7 ", " 10" from 100 to 109: never read back
    static constexpr storage::TextField UpdateDate{3, 10};
    static constexpr storage::TextField ProductName{13, 40};
    static constexpr storage::TextField Maker{53, 40};
    static constexpr storage::TextField SurfaceType{93, 40};
    static constexpr storage::TextField AuthorisationNumber{133, 12};
    static constexpr storage::TextField AuthorisationType{145, 6};
    // N, P2O5, K2O, CaO, sulphur, magnesia, boron, manganese, zinc, copper,
    // molybdenum, iron.
    static constexpr auto Content = storage::textFieldRun<12>(151, 5);
    static constexpr storage::TextField Ph{211, 5};
    static constexpr storage::TextField DryMatter{216, 5};
    static constexpr storage::TextField PeriodType{221, 40, storage::Cut::Text};
    static constexpr auto CompositionElement = storage::textFieldRun<6>(261, 40);
    static constexpr auto CompositionPercent = storage::textFieldRun<6>(501, 5, storage::Cut::Decimals);
    static constexpr storage::TextField Acidification{531, 30};
    // Rows 6 and 7 are always blank.
    static constexpr auto SpreadingPeriods = storage::textFieldRun<7>(561, 24);
    static constexpr auto Note = storage::textFieldRun<4>(729, 40);
    static constexpr storage::TextField Observation{889, 150};
    static constexpr storage::TextField Unit{1039, 8};
    // Autumn spreading on autumn crops, spring crops, grassland, then spring
    // spreading on the same three.
    static constexpr auto NEquivalence = storage::textFieldRun<6>(1047, 5);
    static constexpr auto SpareCoefficient = storage::textFieldRun<2>(1077, 5);
    static constexpr storage::TextField NEquivalenceOther{1087, 5};
    static constexpr storage::TextField QuantityPerAnimal{1092, 5};
    static constexpr storage::TextField LivestockUnitCoefficient{1097, 5};
    static constexpr storage::TextField Reserved1102{1102, 1}; // never written
    static constexpr storage::TextField UnitPrice{1103, 11};
    static constexpr storage::TextField UnitContent{1114, 6};
    static constexpr storage::TextField PackageCount{1120, 6};
    static constexpr storage::TextField TotalQuantity{1126, 11, storage::Cut::Decimals};
    static constexpr storage::TextField UnitShort{1137, 4, storage::Cut::Text}; // the unit's first four characters
    static constexpr storage::TextField AnalysisDate{1141, 10}; // "__/__/____" when none
    static constexpr storage::TextField Laboratory{1151, 40};
    static constexpr storage::TextField Invoice{1191, 20};
    static constexpr storage::TextField Prescriber{1211, 40};
    static constexpr storage::TextField Stock{1251, 10, storage::Cut::Decimals};
    static constexpr storage::TextField StoragePlace{1261, 20, storage::Cut::Text};
    static constexpr storage::TextField StorageType{1281, 20, storage::Cut::Text};
    static constexpr storage::TextField StorageLocation{1301, 20, storage::Cut::Text};
    static constexpr storage::TextField SupplierObservation{1321, 100};
    static constexpr storage::TextField Equipment{1421, 80, storage::Cut::Text};
    static constexpr auto ReservedEquipment = storage::textFieldRun<4>(1501, 80);
    static constexpr storage::Int16Field ReservedNumber1{1821};
    static constexpr storage::Int16Field ReservedNumber2{1823};
    static constexpr storage::TextField ReservedText1{1825, 10};
    static constexpr storage::TextField ReservedText2{1835, 10};
    static constexpr storage::TextField ReservedText3{1845, 40};
    static constexpr storage::TextField ReservedText4{1885, 40};
    static constexpr storage::TextField SpeciesLetter{1925, 2}; // letter and a blank
};

} // namespace catalogues
