#pragma once

#include "storage/Record.h"
#include "storage/SubPaths.h"

#include <array>

namespace catalogues {

// The plant-protection catalogue is kept per family, each with its own
// product file and name list, named after the family word.
struct PhytoFamily {
    QStringView word;
    QStringView letter;
    QStringView names;
    QStringView products;
};

// In the order of the catalogue screen's options.
inline constexpr std::array<PhytoFamily, 4> PhytoFamilies{{
    {u"Herbicides", u"H", storage::subpath::HerbicideNames, storage::subpath::Herbicides},
    {u"Insecticides", u"I", storage::subpath::InsecticideNames, storage::subpath::Insecticides},
    {u"Fongicides", u"F", storage::subpath::FungicideNames, storage::subpath::Fungicides},
    {u"Divers", u"D", storage::subpath::MiscPhytoNames, storage::subpath::MiscPhytos},
}};

// One authorised use of a product on one crop: a 102-byte entry of the
// product record. Znt and Stage stay zero bytes in an entry never written.
struct AuthorisedUse {
    static constexpr int Length = 102;

    storage::TextField Crop;
    storage::SingleField Dose;
    storage::TextField Unit;
    storage::TextField Znt;
    storage::Int16Field ReEntryHours;
    storage::Int16Field Dar;
    storage::Int16Field Drb;
    storage::Int16Field MaxApplications;
    storage::TextField Stage;

    static constexpr AuthorisedUse at(int offset)
    {
        // The crop is a nomenclature name (80 characters) and the untreated
        // zone a list item: the use keeps their first characters.
        return {{offset, 40, storage::Cut::Text}, {offset + 40}, {offset + 44, 5},
                {offset + 49, 5, storage::Cut::Text}, {offset + 54},
                {offset + 56}, {offset + 58}, {offset + 60},    {offset + 62, 40}};
    }

    template <typename Visit>
    constexpr void forEachField(Visit visit) const
    {
        visit(Crop);
        visit(Dose);
        visit(Unit);
        visit(Znt);
        visit(ReEntryHours);
        visit(Dar);
        visit(Drb);
        visit(MaxApplications);
        visit(Stage);
    }
};

// One product per 3041-byte slot of its family's product file; the record is
// the first 3021 bytes and the tail of the slot is never written.
struct PhytoProductRecord {
    static constexpr int Length = 3021;
    static constexpr int SlotLength = 3041;
    static constexpr int Entries = 10;

    // " 7" from the catalogue, "7" once a stock upkeep has rewritten it.
    static constexpr storage::TextField RecordNoText{0, 3, storage::Cut::Text}; // " 7", " 10" from 100 to 109
    static constexpr storage::TextField UpdateDate{3, 10};
    static constexpr storage::TextField ProductName{13, 40};
    static constexpr storage::TextField UnitPrice{53, 11, storage::Cut::Decimals};
    static constexpr storage::TextField DosePerHa{64, 11, storage::Cut::Decimals};
    static constexpr storage::TextField SprayVolume{75, 11, storage::Cut::Decimals};
    static constexpr storage::TextField CostPerHa{86, 11, storage::Cut::Decimals};
    static constexpr storage::TextField DoseUnit{97, 6};
    static constexpr storage::TextField PurchaseDate{103, 10}; // "__/__/____" when none
    static constexpr storage::TextField Supplier{113, 40};
    static constexpr storage::TextField InvoiceRef{153, 20};
    static constexpr storage::TextField Stock{173, 10, storage::Cut::Decimals};
    static constexpr storage::TextField StorageType{183, 20, storage::Cut::Text};
    static constexpr storage::TextField StorageName{203, 20, storage::Cut::Text};
    static constexpr storage::TextField StorageLocation{223, 20, storage::Cut::Text};
    static constexpr storage::TextField Observation{243, 100, storage::Cut::Text};
    static constexpr storage::TextField AuthorisationNo{343, 12};
    static constexpr storage::TextField Maker{355, 40};
    static constexpr storage::TextField Formulation{395, 40};
    static constexpr storage::TextField Toxicity{435, 10, storage::Cut::Text};
    static constexpr auto RiskPhrases = storage::textFieldRun<Entries>(445, 10, storage::Cut::Text);
    static constexpr storage::Int16Field BeeFlag{545};
    static constexpr storage::Int16Field SpareInt{547};
    static constexpr auto SubstanceNames = storage::textFieldRun<Entries>(549, 40);
    static constexpr auto SubstanceQuantities = storage::textFieldRun<Entries>(949, 8, storage::Cut::Decimals);
    static constexpr auto SubstanceUnits = storage::textFieldRun<Entries>(1029, 2, storage::Cut::Text); // "G/L" stands as "G/"
    static constexpr auto Targets = storage::textFieldRun<Entries>(1049, 40);
    static constexpr std::array<AuthorisedUse, Entries> Uses = [] {
        std::array<AuthorisedUse, Entries> uses{};
        for (int k = 0; k < Entries; ++k)
            uses[k] = AuthorisedUse::at(1449 + k * AuthorisedUse::Length);
        return uses;
    }();
    static constexpr storage::SingleField PackageContent{2469};
    static constexpr storage::Int16Field PackageCount{2473};
    static constexpr storage::TextField Prescriber{2475, 40};
    static constexpr storage::TextField Equipment{2515, 80, storage::Cut::Text};
    static constexpr auto SpareTexts = storage::textFieldRun<4>(2595, 80);
    static constexpr storage::Int16Field SpareNumber1{2915};
    static constexpr storage::Int16Field SpareNumber2{2917};
    static constexpr storage::TextField SpareText1{2919, 10};
    static constexpr storage::TextField SpareText2{2929, 10};
    static constexpr storage::TextField SpareText3{2939, 40};
    static constexpr storage::TextField SpareText4{2979, 40};
    static constexpr storage::TextField FamilyLetter{3019, 2};
};

} // namespace catalogues
