#pragma once

#include "storage/Record.h"

#include <QStringView>

#include <array>

namespace catalogues {

// One miscellaneous charge of Propos/K7ChargesDiv.fic, counted by
// Propos/K7ListeChargesDiv.fic. A charge belongs to the type its Type field
// names; a deleted charge has the type DeletedChargeType and a blank cost, so
// that no reader lists or prints it.
struct ChargeRecord {
    static constexpr int Length = 637;
    static constexpr int SlotLength = 637;

    static constexpr storage::Int16Field SlotNo{0};
    static constexpr storage::TextField UpdateDate{2, 10};
    static constexpr storage::TextField Type{12, 40};
    static constexpr storage::TextField Name{52, 40};
    static constexpr storage::TextField Supplier{92, 40, storage::Cut::Text};
    static constexpr auto Notes = storage::textFieldRun<4>(132, 40);
    static constexpr storage::TextField Reserved1{292, 40};
    static constexpr storage::TextField Observation{332, 150};
    static constexpr storage::TextField CostPerHectare{482, 11, storage::Cut::Decimals};
    static constexpr auto ReservedNumbers = storage::textFieldRun<4>(493, 11);
    static constexpr auto ReservedTexts = storage::textFieldRun<2>(537, 40);
    static constexpr auto ReservedCodes = storage::textFieldRun<2>(617, 10);
};

// The charge types (ChargeFamily), in the order of the type box. No file
// holds them.
inline constexpr std::array<QStringView, 5> ChargeFamily{
    u"Assurances", u"Charges financières", u"Fermages, Loyers, Métayages", u"Impôts et taxes",
    u"Divers autres"};

inline constexpr QStringView DeletedChargeType = u"@@@@";

} // namespace catalogues
