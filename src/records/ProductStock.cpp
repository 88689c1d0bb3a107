/*
 * Finds a product's stock card and moves the stock on it. A family word gives the StockCard, which
 * tells the file, the slot length, the stock field and its picture; the product number then picks
 * the slot. stockUpdate reads the card and changes it in memory only, and the file changes when
 * the caller passes the result to writeStock.
 */
#include "records/ProductStock.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/FertilisationRecord.h"
#include "records/InterventionEntry.h"
#include "records/PhytoProducts.h"
#include "storage/RecordFile.h"

namespace records {

namespace {

std::optional<storage::Record> card(const catalogues::StockCard &card, int productNo)
{
    const storage::RecordFile file(card.file, card.slotLength);
    // Slots count from 1, so 0, a negative number or one past the last slot gives nothing rather
    // than a read.
    if (productNo < 1 || productNo > file.slotCount())
        return std::nullopt;
    return file.read(productNo);
}

} // namespace

std::optional<catalogues::StockCard> fertilisationStockCard(QStringView familyWord)
{
    if (familyWord == MineralFertiliserFamily)
        return catalogues::fertiliserStockCard();
    if (const catalogues::ManureSpecies *species = catalogues::manureSpecies(familyWord))
        return catalogues::manureStockCard(*species);
    return std::nullopt;
}

std::optional<catalogues::StockCard> treatmentStockCard(QStringView familyWord)
{
    if (const catalogues::PhytoFamily *family = phytoFamily(familyWord))
        return catalogues::phytoStockCard(*family);
    return std::nullopt;
}

double takenQuantity(const InputForm &boxes, const std::vector<QString> &surfaces)
{
    // No surface at all counts as one parcel and takes the total box.
    if (surfaces.size() < 2)
        return boxValue(boxes.numbers[box::Quantity]);
    double quantity = 0;
    // Each parcel's quantity goes through its text before it is added, so the sum has the
    // precision of the texts. With 100 per hectare on 1.5 and 2 hectares it is 150 + 200 = 350.
    for (const QString &surface : surfaces)
        quantity += boxValue(onSurface(boxValue(surface), boxes.numbers[box::QuantityPerHa]));
    return quantity;
}

QString stockAfterCorrection(const catalogues::StockCard &card, const QString &stock, double change)
{
    // An unchanged stock is not parsed and formatted again, which could alter its text.
    if (change == 0)
        return basic::trimSpaces(stock);
    return catalogues::stockAfter(basic::parseNumber(stock), change, card.picture);
}

std::optional<QString> currentStock(const catalogues::StockCard &stockCard, int productNo)
{
    if (const std::optional<storage::Record> read = card(stockCard, productNo))
        return basic::trimSpaces(read->get(stockCard.stock));
    return std::nullopt;
}

std::optional<StockUpdate> stockUpdate(const catalogues::StockCard &stockCard, int productNo, double change)
{
    std::optional<storage::Record> read = card(stockCard, productNo);
    if (!read)
        return std::nullopt;
    // Computed from the field before moveStock overwrites it on the same record.
    const QString stock = stockAfterCorrection(stockCard, read->get(stockCard.stock), change);
    // A correction that leaves the quantity leaves the stock's bytes.
    if (change != 0)
        catalogues::moveStock(*read, stockCard.stock, {stock});
    return StockUpdate{productNo, *read, stock};
}

bool writeStock(const catalogues::StockCard &stockCard, const StockUpdate &update)
{
    // The length runs from the start of the slot: a stock field of width 8 at offset 40 gives 48
    // bytes. The fields before the stock are written too, as stockUpdate read them.
    return storage::RecordFile(stockCard.file, stockCard.slotLength)
        .writeHead(update.productNo, update.card, stockCard.stock.offset + stockCard.stock.width);
}

} // namespace records
