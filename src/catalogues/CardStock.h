#pragma once

#include "storage/Record.h"

#include <QString>
#include <QStringView>

namespace catalogues {

struct ManureSpecies;
struct PhytoFamily;

// The pictures a stock is written in.
enum class StockText {
    TwoDecimals,   // "0.00"
    ThreeDecimals, // "0.000"
    Plain,         // the plain number: "12.5", "0"
    SignBlank,     // the plain number after a blank where a minus would stand: " 12.5"
    AsItStands,    // a stock nothing moved: its text as it stands
};

// A number written as a stock in one of the pictures that have one.
QString stockText(double value, StockText form);

// The stock text a card of stock `stock` keeps once an operation moves it by
// `quantity`, in `picture`: what an entry screen shows as the stock left
// before its save is what the save writes (moveStock), by this one rule.
QString stockAfter(double stock, double quantity, StockText picture);

// The pictures an operation on a product (recorded, corrected or returned by
// the handheld) writes its card's stock in: a seed's, and a fertiliser's,
// a manure's or a plant-protection product's.
inline constexpr StockText SeedStockText = StockText::TwoDecimals;
inline constexpr StockText ProductStockText = StockText::ThreeDecimals;

// Where a kind of product card keeps its stock, and the picture an operation
// writes it in.
struct StockCard {
    QStringView file;
    int slotLength;
    storage::TextField stock;
    StockText picture;
};
StockCard seedStockCard();
StockCard fertiliserStockCard();
StockCard manureStockCard(const ManureSpecies &species);
StockCard phytoStockCard(const PhytoFamily &family);

// A move of a card's stock: the stock it starts from, the quantity it adds,
// and the picture the sum is written in. A stock nothing moved keeps its
// text (AsItStands), as a card saved from its screen keeps its stock box.
struct StockMove {
    QString from;
    double quantity = 0;
    StockText picture = StockText::AsItStands;
};

// The stock text of a move: its start read as a number, plus its quantity,
// written in its picture.
QString movedStock(const StockMove &move);
// The one writer of a catalogue card's stock: the card's stock field takes
// the text of the move, which it returns.
QString moveStock(storage::Record &card, storage::TextField stock, const StockMove &move);
// An operation's move: the stock the card holds moved by `quantity`, in the
// card's picture.
QString moveStock(storage::Record &card, const StockCard &where, double quantity);

// The stock a product card saved from its screen is written with: its stock
// box as the farmer left it while the file's stock stands as the card loaded
// it; once the file's stock moved (an operation recorded meanwhile), the
// file's stock as it stands when the box did not move, else the file's stock
// moved by what the box gained, in `picture`.
StockMove savedStock(const QString &box, const QString &loaded, const QString &inFile, StockText picture);

} // namespace catalogues
