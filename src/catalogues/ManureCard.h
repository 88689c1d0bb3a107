#pragma once

#include "catalogues/FertiliserCard.h"

namespace catalogues {

// The boxes of an organic manure card, by the names of the screen's
// controls; indices without a control stay empty.
struct ManureCard {
    // Name, authorisation type, invoice (hidden), notes 1 to 4.
    std::array<QString, 7> TextEngr;
    // 0 maker, 1 surface type, 2 acidification, 3 period type, 5 element,
    // 8 unit, 10 laboratory, 11 prescriber, 12 storage place, 13 equipment.
    std::array<QString, 14> ComboEngr;
    // 0 authorisation number, 1 percentage, 8 to 12 the hidden purchase
    // boxes, 13 stock, 14 to 19 N equivalences, 20 and 21 spare
    // coefficients (hidden), 22 other N equivalence, 23 quantity per animal,
    // 24 livestock unit coefficient.
    std::array<QString, 25> TextEngrNb;
    std::array<QString, 14> TextCompo; // twelve contents, pH, dry matter
    std::array<QString, 2> TextStockage;
    std::array<QString, 2> TextObs; // product and supply observations
    QString MaskEdBoxDate;          // analysis date
    QString TextMAJ;
    CompositionRows GridMA{CompositionRow{}};
    QStringList ListEpand;

    // ClearManureCard's boxes: all empty but the other N equivalence,
    // "0.25", and the update date, kept.
    void clear();
};

enum ManureNumberBox {
    ManureStockBox = 13,
    OtherEquivalenceBox = 22,
};

ManureCard manureCardFromRecord(const storage::Record &record);

// The record a save writes at `number`, built from zero bytes: the boxes as
// typed, the percentages as plain numbers, period lines 6 and 7 blank, the
// reserved texts blank and the species letter.
storage::Record manureRecordFromCard(const ManureCard &card, int number, QStringView workingDate,
                                     QStringView speciesLetter);

} // namespace catalogues
