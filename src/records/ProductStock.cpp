#include "records/ProductStock.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "records/FertilisationRecord.h"
#include "storage/RecordFile.h"

namespace records {

namespace {

std::optional<storage::Record> card(const StockCard &card, int productNo)
{
    const storage::RecordFile file(card.file, card.slotLength);
    if (productNo < 1 || productNo > file.slotCount())
        return std::nullopt;
    return file.read(productNo);
}

} // namespace

StockCard seedStockCard()
{
    using S = catalogues::SeedRecord;
    return {subpath::Seeds, S::SlotLength, S::Stock, SeedStockPicture};
}

std::optional<StockCard> fertilisationStockCard(QStringView familyWord)
{
    if (familyWord == MineralFertiliserFamily) {
        using F = catalogues::FertiliserProductRecord;
        return StockCard{subpath::FertiliserProducts, F::SlotLength, F::Stock, FertilisationStockPicture};
    }
    for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups)
        if (species.word == familyWord) {
            using M = catalogues::ManureProductRecord;
            return StockCard{species.products, M::SlotLength, M::Stock, FertilisationStockPicture};
        }
    return std::nullopt;
}

std::optional<StockCard> phytoStockCard(QStringView familyWord)
{
    for (const catalogues::PhytoFamily &family : catalogues::PhytoFamilies)
        if (family.word == familyWord) {
            using P = catalogues::PhytoProductRecord;
            return StockCard{family.products, P::SlotLength, P::Stock, PhytoStockPicture};
        }
    return std::nullopt;
}

std::optional<QString> currentStock(const StockCard &stockCard, int productNo)
{
    if (const std::optional<storage::Record> read = card(stockCard, productNo))
        return basic::trimSpaces(read->get(stockCard.stock));
    return std::nullopt;
}

std::optional<StockUpdate> stockUpdate(const StockCard &stockCard, int productNo, double change)
{
    std::optional<storage::Record> read = card(stockCard, productNo);
    if (!read)
        return std::nullopt;
    // A correction that leaves the quantity leaves the stock's bytes.
    if (change == 0)
        return StockUpdate{productNo, *read, read->trimmed(stockCard.stock)};
    const QString stock =
        basic::formatNumber(basic::parseNumber(read->get(stockCard.stock)) + change, stockCard.picture);
    read->set(stockCard.stock, stock);
    return StockUpdate{productNo, *read, stock};
}

bool writeStock(const StockCard &stockCard, const StockUpdate &update)
{
    return storage::RecordFile(stockCard.file, stockCard.slotLength)
        .writeHead(update.productNo, update.card, stockCard.stock.offset + stockCard.stock.width);
}

} // namespace records
