#pragma once

#include "storage/Record.h"

namespace catalogues {

// One harvest complement of Propos/K7Compl.fic, in the slot of its number;
// the name list Propos/K7ListeCompl.fic names the complements in use. A
// deleted complement keeps its slot with the title "@@@@" and every other
// text blank.
struct ComplementRecord {
    static constexpr int Length = 514;
    static constexpr int SlotLength = 514;

    static constexpr storage::Int16Field RecordNo{0};
    static constexpr storage::TextField Title{2, 40};
    static constexpr storage::TextField Origin{42, 40};
    static constexpr storage::TextField AmountPerUnit{82, 11, storage::Cut::Decimals};
    static constexpr storage::TextField AmountPerHectare{93, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Observation{104, 150};
    static constexpr auto Notes = storage::textFieldRun<4>(254, 40);
    static constexpr auto ReservedTexts = storage::textFieldRun<2>(414, 40);
    static constexpr auto ReservedCodes = storage::textFieldRun<2>(494, 10);
};

} // namespace catalogues
