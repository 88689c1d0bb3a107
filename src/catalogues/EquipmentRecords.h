#pragma once

#include "storage/Record.h"

namespace catalogues {

// One equipment card per slot of its type's card file; the slot number is the
// card's number in the type's name list. The positions are the same for every
// type: each type's card gives them its own captions and meanings.
struct EquipmentRecord {
    static constexpr int Length = 843;
    static constexpr int SlotLength = 843;

    static constexpr storage::TextField MatosMaj{0, 10}; // update date
    // MatosText(0) to MatosText(8): the name first, then make, model, four
    // notes and the control box's make and model.
    static constexpr auto MatosText = storage::textFieldRun<9>(10, 40);
    static constexpr storage::TextField MatosObs{370, 150};
    static constexpr storage::TextField MatosDateAchat{520, 10};
    static constexpr storage::TextField MatosMiseEnService{530, 10};
    static constexpr auto MatosNb = storage::textFieldRun<13>(540, 11, storage::Cut::Decimals); // TextNb(0) to (12)
    // OptionA to OptionI: the chosen button's index as text, blank for none.
    static constexpr auto MatosOpt = storage::textFieldRun<9>(683, 2);
    static constexpr auto MatosCheck = storage::int16FieldRun<21>(701); // Check(0) to (20)
    static constexpr auto MatosRes40 = storage::textFieldRun<2>(743, 40);
    static constexpr auto MatosRes10 = storage::textFieldRun<2>(823, 10);
};

// One maintenance or inspection line of a machine, all types in one file.
struct EquipmentLogRecord {
    static constexpr int Length = 466;
    static constexpr int SlotLength = 466;

    static constexpr storage::Int16Field MatEntNo{0};         // the line's own slot
    static constexpr storage::TextField MatEntFamille{2, 20}; // type word, or "@@@@"
    static constexpr storage::TextField MatEntNom{22, 40};
    static constexpr storage::TextField MatEntNature{62, 2}; // "E" or "C"
    static constexpr storage::TextField MatEntDate{64, 10};
    static constexpr storage::TextField MatEntObjet{74, 80};
    static constexpr storage::TextField MatEntIntervenant{154, 40};
    static constexpr storage::TextField MatEntHeures{194, 11};
    static constexpr storage::TextField MatEntHa{205, 11};
    static constexpr storage::TextField MatEntObs{216, 150, storage::Cut::Text};
    static constexpr auto MatEntRes40 = storage::textFieldRun<2>(366, 40);
    static constexpr auto MatEntRes10 = storage::textFieldRun<2>(446, 10);
};

// One pairing of an implement with a tractor or other machines, all types in
// one file.
struct TractorPairRecord {
    static constexpr int Length = 268;
    static constexpr int SlotLength = 268;

    static constexpr storage::Int16Field MatAssosNo{0};         // the line's own slot
    static constexpr storage::TextField MatAssosFamille{2, 20}; // type word, or "@@@@"
    static constexpr storage::TextField MatAssosNom{22, 40};
    static constexpr storage::TextField MatAssosTract{62, 80, storage::Cut::Text};
    static constexpr storage::Int16Field MatAssosHeures{142};
    static constexpr storage::Int16Field MatAssosMn{144};
    static constexpr storage::TextField MatAssosCoutH{146, 11, storage::Cut::Decimals};
    static constexpr storage::TextField MatAssosCoutHa{157, 11, storage::Cut::Decimals};
    static constexpr auto MatAssosRes40 = storage::textFieldRun<2>(168, 40);
    static constexpr auto MatAssosRes10 = storage::textFieldRun<2>(248, 10);
};

} // namespace catalogues
