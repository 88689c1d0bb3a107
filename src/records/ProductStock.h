#pragma once

#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace records {

// The pictures the entry screens write each kind of product's stock in; a
// correction writes it the same.
inline constexpr QStringView SeedStockPicture = u"0.00";
inline constexpr QStringView FertilisationStockPicture = u"0.000";
inline constexpr QStringView PhytoStockPicture = u"0.000";

// Where a product's stock is kept: its catalogue file, the card's Stock
// field and the picture the stock is written in.
struct StockCard {
    QStringView file;
    int slotLength;
    storage::TextField stock;
    QStringView picture;
};

StockCard seedStockCard();
// The card file of an application's family word: "Engrais" or a manure
// species code; of a treatment's: a plant-protection family. Any other word
// names no file.
std::optional<StockCard> fertilisationStockCard(QStringView familyWord);
std::optional<StockCard> phytoStockCard(QStringView familyWord);

// A product's card with its stock moved by `change` from what the file
// holds now, and that stock's text: with no change, the text as it stands.
struct StockUpdate {
    int productNo = 0;
    storage::Record card{0};
    QString stock;
};

// The trimmed stock of product `productNo`; nothing for a number 0 or past
// the file's end.
std::optional<QString> currentStock(const StockCard &card, int productNo);
std::optional<StockUpdate> stockUpdate(const StockCard &card, int productNo, double change);
// Writes the card's bytes up to its stock field, so nothing else changes.
bool writeStock(const StockCard &card, const StockUpdate &update);

} // namespace records
