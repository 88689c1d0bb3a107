#pragma once

#include "catalogues/CardStock.h"
#include "records/InputForm.h"
#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace records {

// The card file of an application's family word: "Engrais" or a manure
// species code; of a treatment's: a plant-protection family. Any other word
// names no file.
std::optional<catalogues::StockCard> fertilisationStockCard(QStringView familyWord);
std::optional<catalogues::StockCard> treatmentStockCard(QStringView familyWord);

// The quantity an entry's save takes from its product's stock: with one
// parcel the total box as it stands; with several, given by their surfaces
// as the save takes each, every parcel's quantity as its record holds it
// (onSurface), summed. The stock an entry screen shows is the product's
// less this quantity (catalogues::stockAfter), as its save writes it.
double takenQuantity(const InputForm &boxes, const std::vector<QString> &surfaces);

// The stock text a correction leaves on a card holding `stock` once it gives
// `change` back: moved in the card's picture, or as it stands, trimmed, when
// the quantity stays. The correction screens show it; stockUpdate writes it.
QString stockAfterCorrection(const catalogues::StockCard &card, const QString &stock, double change);

// A product's card with its stock moved by `change` from what the file
// holds now, and that stock's text: with no change, the text as it stands.
struct StockUpdate {
    int productNo = 0;
    storage::Record card{0};
    QString stock;
};

// The trimmed stock of product `productNo`; nothing for a number 0 or past
// the file's end.
std::optional<QString> currentStock(const catalogues::StockCard &card, int productNo);
std::optional<StockUpdate> stockUpdate(const catalogues::StockCard &card, int productNo, double change);
// Writes the card's bytes up to its stock field, so nothing else changes.
bool writeStock(const catalogues::StockCard &card, const StockUpdate &update);

} // namespace records
