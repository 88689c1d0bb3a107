#include "catalogues/FertiliserCatalogue.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/SpreadingPeriods.h"
#include "platform/GridModel.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <limits>

namespace catalogues {

namespace {

using F = FertiliserProductRecord;

constexpr NameListFiles FertiliserNames{subpath::FertiliserNames, storage::ZeroNumber::Skipped,
                                        storage::EmptyListForm::ZeroPair,
                                        subpath::FertiliserProducts, F::SlotLength};

storage::RecordFile productFile()
{
    return storage::RecordFile(subpath::FertiliserProducts, F::SlotLength);
}

} // namespace

QStringView saveMessage(FertiliserSave outcome)
{
    switch (outcome) {
    case FertiliserSave::Saved:
    case FertiliserSave::AskModification:
    case FertiliserSave::Declined:
        return {};
    case FertiliserSave::NoName:
        return fertiliser::NoNameText;
    case FertiliserSave::QuoteInName:
        return fertiliser::QuoteInNameText;
    case FertiliserSave::DuplicateName:
        return fertiliser::DuplicateText;
    case FertiliserSave::CatalogueFull:
        return fertiliser::CatalogueFullText;
    case FertiliserSave::LineFileFull:
        return fertiliser::LineFileFullText;
    case FertiliserSave::WriteFailed:
        return fertiliser::WriteFailedText;
    }
    return {};
}

QStringView saveTitle(FertiliserSave outcome)
{
    return outcome == FertiliserSave::DuplicateName ? fertiliser::DuplicateTitle
                                                    : fertiliser::SaveTitle;
}

std::span<const GridColumn> fertiliserListingColumns()
{
    static constexpr int Left = platform::flexAlignLeftCenter;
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
    const storage::RecordFile products = productFile();
    for (const ListedItem &item : names.items()) {
        const storage::Record product = products.read(item.slot);
        rows.append({u' ' + product.trimmed(F::TradeName), product.trimmed(F::Content[0]),
                     product.trimmed(F::Content[1]), product.trimmed(F::Content[2]),
                     product.trimmed(F::Content[3]), product.trimmed(F::Formulation),
                     product.trimmed(F::PeriodType)});
    }
    return rows;
}

FertiliserCatalogue::FertiliserCatalogue(SortsBefore sortsBefore)
    : m_names(FertiliserNames, std::move(sortsBefore))
{
}

void FertiliserCatalogue::loadList()
{
    m_names.read();
}

void FertiliserCatalogue::clearCard()
{
    m_card.emptyBoxes();
    m_card.ListEpand = periodGridRows(MineralPeriodGrid);
    m_purchases.clear();
    m_productNo = 0;
    m_loadedStock.clear();
}

bool FertiliserCatalogue::loadRow(int row)
{
    const int number = m_names.numberAt(row);
    if (number < 1)
        return false;
    m_card = fertiliserCardFromRecord(productFile().read(number));
    m_productNo = number;
    m_loadedStock = m_card.TextEngrNb[FertiliserStockBox];
    m_purchases.list(m_card.TextEngr[0]);
    return true;
}

bool FertiliserCatalogue::deleteRow(int row)
{
    const int number = m_names.numberAt(row);
    if (!m_names.removeAt(row))
        return false;
    const bool written = m_names.write();
    // No later save may write into a slot no name points at.
    if (number == m_productNo)
        clearCard();
    return written;
}

QString FertiliserCatalogue::name() const
{
    return m_card.TextEngr[0];
}

FertiliserSave FertiliserCatalogue::save(QStringView workingDate)
{
    if (name().isEmpty() || name().startsWith(u' '))
        return FertiliserSave::NoName;
    if (name().contains(u'"'))
        return FertiliserSave::QuoteInName;
    if (isStoredCard())
        return FertiliserSave::AskModification;
    return write(workingDate);
}

FertiliserSave FertiliserCatalogue::answerModification(bool yes, QStringView workingDate)
{
    if (!yes) {
        clearCard();
        return FertiliserSave::Declined;
    }
    return write(workingDate);
}

FertiliserSave FertiliserCatalogue::write(QStringView workingDate)
{
    const int number = isStoredCard() ? m_productNo : m_names.nextNumber();
    if (m_names.namedByAnother(name(), number))
        return FertiliserSave::DuplicateName;
    if (number > std::numeric_limits<qint16>::max())
        return FertiliserSave::CatalogueFull;
    if (!m_purchases.pendingFit())
        return FertiliserSave::LineFileFull;
    const QString itemKey = basic::trimSpaces(name());
    // The record before the list entry that points at it, and before its lines.
    const bool written = writeCard(number, workingDate, stockToStore(m_card.TextEngrNb[FertiliserStockBox], StockText::Plain));
    if (written)
        m_names.put(name(), number);
    if (!written || !m_names.write() || !m_purchases.writePending(itemKey))
        return FertiliserSave::WriteFailed;
    clearCard();
    return FertiliserSave::Saved;
}

bool FertiliserCatalogue::writeCard(int number, QStringView workingDate, const QString &stock) const
{
    return productFile().writeHead(number, fertiliserRecordFromCard(m_card, number, workingDate, stock),
                                   F::Length);
}

QString FertiliserCatalogue::stockToStore(const QString &box, StockText form) const
{
    if (!isStoredCard())
        return box;
    const QString inFile = productFile().read(m_productNo).trimmed(F::Stock);
    if (inFile == m_loadedStock)
        return box;
    if (box == m_loadedStock)
        return inFile;
    const double gained = basic::parseNumber(box) - basic::parseNumber(m_loadedStock);
    return stockText(basic::parseNumber(inFile) + gained, form);
}

bool FertiliserCatalogue::deletePurchaseLine(int row, QStringView workingDate)
{
    if (!m_purchases.isStoredLine(row) || !isStoredCard())
        return false;
    const QString lowered = m_purchases.stockAfterDeletion(m_card.TextEngrNb[FertiliserStockBox], row);
    const QString withoutPending = stockText(
        basic::parseNumber(lowered) - m_purchases.pendingQuantity(), StockText::TwoDecimals);
    const bool written = m_purchases.eraseLine(row)
                         && writeCard(m_productNo, workingDate, stockToStore(withoutPending, StockText::TwoDecimals));
    clearCard();
    return written;
}

} // namespace catalogues
