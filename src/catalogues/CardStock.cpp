/*
 * Works out stock figures as text and puts them into card records. A preview through stockAfter
 * and a write through moveStock meet in the same formatting, so both show the same figure for the
 * same start, quantity and picture. savedStock only decides which move a saved card needs; the
 * record changes once that move is given to moveStock.
 */
#include "catalogues/CardStock.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "storage/SubPaths.h"

namespace catalogues {

QString stockText(double value, StockText form)
{
    switch (form) {
    case StockText::TwoDecimals:
        return basic::formatNumber(value, u"0.00");
    case StockText::ThreeDecimals:
        return basic::formatNumber(value, u"0.000");
    case StockText::SignBlank:
        return basic::numberText(value);
    case StockText::Plain:
    case StockText::AsItStands:
        break;
    }
    return basic::bareNumberText(value);
}

QString stockAfter(double stock, double quantity, StockText picture)
{
    return stockText(stock + quantity, picture);
}

StockCard seedStockCard()
{
    return {storage::subpath::Seeds, SeedRecord::SlotLength, SeedRecord::Stock, SeedStockText};
}

StockCard fertiliserStockCard()
{
    using F = FertiliserProductRecord;
    return {storage::subpath::FertiliserProducts, F::SlotLength, F::Stock, ProductStockText};
}

StockCard manureStockCard(const ManureSpecies &species)
{
    using M = ManureProductRecord;
    return {species.products, M::SlotLength, M::Stock, ProductStockText};
}

StockCard phytoStockCard(const PhytoFamily &family)
{
    using P = PhytoProductRecord;
    return {family.products, P::SlotLength, P::Stock, ProductStockText};
}

QString movedStock(const StockMove &move)
{
    // The text comes back unparsed, so a box holding "12.5" stays "12.5" where ThreeDecimals would
    // make it "12.500".
    if (move.picture == StockText::AsItStands) {
        Q_ASSERT(move.quantity == 0);
        return move.from;
    }
    return stockAfter(basic::parseNumber(move.from), move.quantity, move.picture);
}

QString moveStock(storage::Record &card, storage::TextField stock, const StockMove &move)
{
    const QString moved = movedStock(move);
    card.set(stock, moved);
    return moved;
}

QString moveStock(storage::Record &card, const StockCard &where, double quantity)
{
    return moveStock(card, where.stock, {card.get(where.stock), quantity, where.picture});
}

StockMove savedStock(const QString &box, const QString &loaded, const QString &inFile, StockText picture)
{
    if (inFile == loaded)
        return {box};
    if (box == loaded)
        return {inFile};
    // Both sides moved, so both changes are kept: loaded "10.000", box "12.000" and file "8.000"
    // give 8 + (12 - 10), written "10.000" in ThreeDecimals. The tests above compare texts, so
    // "10" and "10.000" count as different.
    return {inFile, basic::parseNumber(box) - basic::parseNumber(loaded), picture};
}

} // namespace catalogues
