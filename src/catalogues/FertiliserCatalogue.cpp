/*
 * Keeps one mineral fertiliser card in memory with its purchases and moves it between the screen
 * and the product file; it also builds the rows of the printed catalogue. Loading fills the card,
 * notes the stock it found and lists the purchases by trade name. A save turns the card into a
 * record, its stock settled by stockToStore against the file's present value. Deleting a purchase
 * line goes through the same write, then empties the card.
 */
#include "catalogues/FertiliserCatalogue.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/SpreadingPeriods.h"
#include "platform/GridModel.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"


namespace catalogues {

namespace {

using F = FertiliserProductRecord;

constexpr NameListFiles FertiliserNames{storage::subpath::FertiliserNames, storage::ZeroNumber::Skipped,
                                        storage::EmptyListForm::ZeroPair,
                                        storage::subpath::FertiliserProducts, F::SlotLength};

storage::RecordFile fertiliserFile()
{
    return storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength);
}

} // namespace

std::span<const GridColumn> fertiliserListingColumns()
{
    // Static, because the returned span only points at the array and must stay valid after the
    // return.
    static constexpr GridColumn Columns[] = {
        {u"Nom de l'engrais", 4000, Left},
        {u"N", 500, Left},
        {u"P2O5", 500, Left},
        {u"K2O", 500, Left},
        {u"CaO", 500, Left},
        {u"Superficie ou Formulation", 4000, Left},
        {u"Type ou Période", 4000, Left},
    };
    return Columns;
}

QList<QStringList> fertiliserListingRows(const SortsBefore &sortsBefore)
{
    ProductNameList names(FertiliserNames, sortsBefore);
    names.read();
    QList<QStringList> rows;
    const storage::RecordFile products = fertiliserFile();
    for (const ListedItem &item : names.items()) {
        const storage::Record product = products.read(item.slot);
        // Same order as the headings of fertiliserListingColumns: Content[0] to Content[3] are N,
        // P2O5, K2O and CaO.
        rows.append({u' ' + product.trimmed(F::TradeName), product.trimmed(F::Content[0]),
                     product.trimmed(F::Content[1]), product.trimmed(F::Content[2]),
                     product.trimmed(F::Content[3]), product.trimmed(F::Formulation),
                     product.trimmed(F::PeriodType)});
    }
    return rows;
}

FertiliserCatalogue::FertiliserCatalogue(SortsBefore sortsBefore)
    : ProductCatalogue(FertiliserNames, std::move(sortsBefore))
{
}

void FertiliserCatalogue::clearCard()
{
    m_card.emptyBoxes();
    // emptyBoxes keeps the periods, so they are put back to the defaults here.
    m_card.ListEpand = periodGridRows(MineralPeriodGrid);
    m_purchases.clear();
    forgetStoredCard();
    m_loadedStock.clear();
}

void FertiliserCatalogue::loadCard(int number)
{
    m_card = fertiliserCardFromRecord(fertiliserFile().read(number));
    // The stock as loaded is the base from which stockToStore measures what the box gained.
    m_loadedStock = m_card.TextEngrNb[FertiliserStockBox];
    m_purchases.list(m_card.TextEngr[0]);
}

bool FertiliserCatalogue::writeRecord(int number, QStringView workingDate) const
{
    return writeCard(number, workingDate,
                     stockToStore(m_card.TextEngrNb[FertiliserStockBox], StockText::Plain));
}

bool FertiliserCatalogue::writeAfterList() const
{
    return m_purchases.writePending(basic::trimSpaces(name()));
}

bool FertiliserCatalogue::writeCard(int number, QStringView workingDate, const StockMove &stock) const
{
    // Writes the first 1853 bytes of the slot and leaves its tail as it is.
    return fertiliserFile().writeHead(number, fertiliserRecordFromCard(m_card, number, workingDate, stock),
                                      F::Length);
}

StockMove FertiliserCatalogue::stockToStore(const QString &box, StockText form) const
{
    if (!isStoredCard())
        return {box};
    // The file is read again at each save. Loaded at 100, box now 80, file now 90: 90 + (80 - 100)
    // stores 70.
    return savedStock(box, m_loadedStock, fertiliserFile().read(productNo()).trimmed(F::Stock), form);
}

bool FertiliserCatalogue::deletePurchaseLine(int row, QStringView workingDate)
{
    // A refusal here returns before anything changes, so the card stays on screen.
    if (!m_purchases.isStoredLine(row) || !isStoredCard())
        return false;
    // Worked out before eraseLine empties the row. Box 150, line total 20, pending 30: 130, then
    // 100.
    const QString lowered = m_purchases.stockAfterDeletion(m_card.TextEngrNb[FertiliserStockBox], row);
    const QString withoutPending = movedStock({lowered, -m_purchases.pendingQuantity(), StockText::TwoDecimals});
    // The card is written only once the line is erased; a failed erase leaves the stored stock
    // alone.
    const bool written = storage::save([&] {
        return m_purchases.eraseLine(row)
               && writeCard(productNo(), workingDate, stockToStore(withoutPending, StockText::TwoDecimals));
    });
    clearCard();
    return written;
}

} // namespace catalogues
