#pragma once

#include "catalogues/CardStock.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace catalogues {

// A row of the composition grid GridMA: an element and its percentage as typed.
struct CompositionRow {
    QString element;
    QString percent;
    bool operator==(const CompositionRow &) const = default;
};

// The composition grid's rows from row 1; it always keeps row 1.
using CompositionRows = std::vector<CompositionRow>;

// ImageOKMA: the element goes to row 1 while its element is empty, else
// to a new last row. False, and nothing added, for an empty element.
bool addCompositionRow(CompositionRows &rows, const QString &element, const QString &percent);
// GridMA KeyDown on grid row `row` (1 for the first): row 1 is emptied,
// any later row removed, the header left alone.
void removeCompositionRow(CompositionRows &rows, int row);

// The boxes of a mineral fertiliser card, by the names of the screen's
// controls; indices without a control stay empty.
struct FertiliserCard {
    // Trade name, authorisation type, invoice, notes 1 to 4.
    std::array<QString, 7> TextEngr;
    // 0 maker, 1 formulation, 2 acidification, 3 period type, 5 element,
    // 8 unit, 10 supplier, 11 prescriber, 12 storage place, 13 equipment.
    std::array<QString, 14> ComboEngr;
    // 0 authorisation number, 1 percentage, then the purchase boxes.
    std::array<QString, 14> TextEngrNb;
    std::array<QString, 12> TextCompo; // content per 100 kg
    std::array<QString, 2> TextStockage; // storage type and location
    std::array<QString, 2> TextObs;      // product and purchase observations
    QString MaskEdBoxDate;
    QString TextMAJ; // update date, shown only
    CompositionRows GridMA{CompositionRow{}};
    QStringList ListEpand; // the period rows, 24 letters each

    // Every box, combo text and grid emptied; the update date and the
    // periods kept.
    void emptyBoxes();
};

// Indices of TextEngrNb.
enum FertiliserNumberBox {
    AuthorisationNoBox = 0,
    PercentBox = 1,
    FertiliserUnitPriceBox = 8,
    FertiliserContentBox = 10,
    FertiliserCountBox = 11,
    FertiliserTotalBox = 12,
    FertiliserStockBox = 13,
};

// The card of a stored fertiliser: the boxes trimmed, the update date, the
// composition and the five period rows as stored.
FertiliserCard fertiliserCardFromRecord(const storage::Record &record);

// The record a save writes at `number`: every box as typed cut to its field,
// the percentages as plain numbers, "E" as family letter, the reserved
// equipment zero bytes and the other reserved fields blank or 0. The stock
// as `stock` moves it.
storage::Record fertiliserRecordFromCard(const FertiliserCard &card, int number,
                                         QStringView workingDate, const StockMove &stock);

} // namespace catalogues
