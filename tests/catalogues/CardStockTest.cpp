// A card's stock moves through one function, in the card's picture or the
// one its mover gives, and nothing else of the card changes.
#include "catalogues/CardStock.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"

#include <gtest/gtest.h>


using catalogues::StockMove;
using catalogues::StockText;

namespace {

// A card of the kind's slot length, every byte 'x' but its stock.
storage::Record cardWithStock(const catalogues::StockCard &where, const QString &stock)
{
    storage::Record card(where.slotLength);
    card.fill({0, where.slotLength}, 'x');
    card.set(where.stock, stock);
    return card;
}

} // namespace

TEST(CardStockTest, AnOperationMovesTheStockInItsCardsPicture)
{
    const struct {
        const char *kind;
        catalogues::StockCard where;
        QString stock;
        double quantity;
        QString moved;
    } cases[] = {
        {"seed", catalogues::seedStockCard(), u"100.00"_qs, -12.5, u"87.50"_qs},
        {"fertiliser", catalogues::fertiliserStockCard(), u"5"_qs, -0.25, u"4.750"_qs},
        {"manure", catalogues::manureStockCard(catalogues::ManureSpeciesGroups[0]), u"12"_qs, 0.5, u"12.500"_qs},
        {"plant protection", catalogues::phytoStockCard(catalogues::PhytoFamilies[2]), u"10.126"_qs, -12, u"-1.874"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        storage::Record card = cardWithStock(c.where, c.stock);
        storage::Record expected = cardWithStock(c.where, c.moved);
        EXPECT_EQ(catalogues::moveStock(card, c.where, c.quantity), c.moved);
        EXPECT_EQ(card.bytes(), expected.bytes());
    }
}

TEST(CardStockTest, AMoverMayWriteItsOwnPictureAndAStockNothingMovedKeepsItsText)
{
    const struct {
        StockMove move;
        QString moved;
    } cases[] = {
        {{u"12"_qs, 0.5, StockText::SignBlank}, u" 12.5"_qs},
        {{u"2"_qs, -3, StockText::SignBlank}, u"-1"_qs},
        {{u"10.126"_qs, -2, StockText::TwoDecimals}, u"8.13"_qs},
        {{u"12.500"_qs, -12.5, StockText::Plain}, u"0"_qs},
        {{u" 15"_qs}, u" 15"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogues::movedStock(c.move), c.moved) << c.move.from.toStdString();
}

// A card saved from its screen keeps its box as typed, unless the file's
// stock moved meanwhile: then what the box gained moves the file's stock.
TEST(CardStockTest, ASavedCardKeepsWhatAnOperationMovedMeanwhile)
{
    const struct {
        QString box, loaded, inFile, saved;
    } cases[] = {
        {u"15"_qs, u"12.000"_qs, u"12.000"_qs, u"15"_qs},
        {u"12.000"_qs, u"12.000"_qs, u"9.500"_qs, u"9.500"_qs},
        {u"15"_qs, u"12.000"_qs, u"9.500"_qs, u"12.500"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogues::movedStock(catalogues::savedStock(c.box, c.loaded, c.inFile, StockText::ThreeDecimals)),
                  c.saved)
            << c.box.toStdString() << " " << c.inFile.toStdString();
}
