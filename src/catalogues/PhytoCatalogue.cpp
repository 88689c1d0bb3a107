/*
 * Runs the plant-protection catalogue over four families, each with its own product file and name
 * list, and builds the printed listing of them all. chooseFamily points the base class at one
 * family's files and has to come before any product is loaded or written, since the private
 * methods use m_family without testing it. Loading keeps the stock text as m_loadedStock, so that
 * a later write can hand savedStock the box, the loaded text and the file's present stock
 * together.
 */
#include "catalogues/PhytoCatalogue.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/PhytoProductRecord.h"
#include "platform/GridModel.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"

namespace catalogues {

namespace {

using P = PhytoProductRecord;

// A reader stops at a number 0; the last deletion leaves one empty line.
constexpr NameListFiles familyNames(const PhytoFamily &family)
{
    return {family.names, storage::ZeroNumber::EndsList, storage::EmptyListForm::BlankLine,
            family.products, P::SlotLength};
}

// Kept in the order of PhytoFamilies, because one family number indexes both arrays; a family
// added there needs its line here.
constexpr std::array<NameListFiles, PhytoFamilies.size()> FamilyNames{
    familyNames(PhytoFamilies[0]), familyNames(PhytoFamilies[1]), familyNames(PhytoFamilies[2]),
    familyNames(PhytoFamilies[3])};

const PhytoFamily &familyAt(int family)
{
    return PhytoFamilies[static_cast<std::size_t>(family)];
}

storage::RecordFile phytoFile(int family)
{
    return storage::RecordFile(familyAt(family).products, P::SlotLength);
}

} // namespace

std::span<const GridColumn> phytoListingColumns()
{
    // Static, so the returned span stays valid after the call.
    static constexpr GridColumn Columns[] = {
        {u"Type", 4000, Left},
        {u"Nom", 4000, Left},
        {u"Fabricant", 4000, Left},
        {u"Formulation", 4000, Left},
    };
    return Columns;
}

QList<QStringList> phytoListingRows(const SortsBefore &sortsBefore)
{
    QList<QStringList> rows;
    // Nameless products are counted and added after the last family, so their empty rows end the
    // whole listing instead of each family's part.
    int unnamed = 0;
    for (const PhytoFamily &family : PhytoFamilies) {
        // The print reads every line of the list, past a number 0.
        const NameListFiles files{family.names, storage::ZeroNumber::Skipped,
                                  storage::EmptyListForm::BlankLine, family.products,
                                  P::SlotLength};
        ProductNameList names(files, sortsBefore);
        names.read();
        const storage::RecordFile products(family.products, P::SlotLength);
        for (const ListedItem &item : names.items()) {
            if (basic::trimSpaces(item.text).isEmpty())
                continue;
            // The list line only decides whether the slot is read; the printed name comes from the
            // product record itself.
            const storage::Record product = products.read(item.slot);
            const QString name = product.trimmed(P::ProductName);
            if (name.isEmpty())
                ++unnamed;
            else
                rows.append({family.word.toString(), name, product.trimmed(P::Maker),
                             product.trimmed(P::Formulation)});
        }
    }
    for (; unnamed > 0; --unnamed)
        rows.append(QStringList(4));
    return rows;
}

// The base starts on the first family's files while m_family stays empty, so saveCard refuses
// until a family is chosen. Bases are initialised before members, so sortsBefore is still intact
// when the base receives it.
PhytoCatalogue::PhytoCatalogue(SortsBefore sortsBefore)
    : ProductCatalogue(FamilyNames[0], sortsBefore), m_sortsBefore(std::move(sortsBefore))
{
}

void PhytoCatalogue::chooseFamily(int family)
{
    // The files must be switched before loadList reads them. The card is cleared because its
    // stored number belongs to the former family's file.
    m_family = family;
    useFiles(FamilyNames[static_cast<std::size_t>(family)]);
    clearCard();
    loadList();
}

void PhytoCatalogue::clearCard()
{
    m_card.emptyBoxes();
    m_purchases.clear();
    forgetStoredCard();
    m_loadedStock.clear();
}

ProductSave PhytoCatalogue::saveCard(QStringView workingDate)
{
    // Both refusals come before save, whose write steps need a family and integers that fit.
    if (!m_family)
        return ProductSave::NoFamily;
    if (firstOutOfRangeNumber(m_card))
        return ProductSave::NumberOutOfRange;
    return save(workingDate);
}

QString PhytoCatalogue::saveMessage(ProductSave outcome) const
{
    switch (outcome) {
    case ProductSave::NoName:
        return phyto::NoNameText.toString();
    case ProductSave::NoFamily:
        return phyto::NoFamilyText.toString();
    case ProductSave::DuplicateName:
        return phyto::DuplicateText.toString();
    // The value is looked up again in the card, so the message must be asked for before the card
    // changes.
    case ProductSave::NumberOutOfRange:
        return phyto::NumberOutOfRangeText.toString().arg(
            firstOutOfRangeNumber(m_card).value_or(QString()));
    default:
        return catalogues::saveMessage(outcome);
    }
}

void PhytoCatalogue::loadCard(int number)
{
    m_card = phytoCardFromRecord(phytoFile(*m_family).read(number));
    m_loadedStock = m_card.TextPhytoNb[PhytoStockBox];
    m_purchases.list(m_card.TextPhyto[0]);
}

bool PhytoCatalogue::namedInAnotherList(const QString &name) const
{
    // Reads the other families' lists from their files at each call and stops at the first match.
    for (int family = 0; family < static_cast<int>(PhytoFamilies.size()); ++family) {
        if (family == *m_family)
            continue;
        ProductNameList names(FamilyNames[static_cast<std::size_t>(family)], m_sortsBefore);
        names.read();
        if (names.namedByAnother(name, 0))
            return true;
    }
    return false;
}

bool PhytoCatalogue::writeRecord(int number, QStringView workingDate) const
{
    const QString &box = m_card.TextPhytoNb[PhytoStockBox];
    // A stored card has its stock read again from the file before the write; a new card has no
    // earlier stock, so the box alone sets it.
    return writeCard(number, workingDate,
                     isStoredCard() ? savedStock(box, m_loadedStock,
                                                 phytoFile(*m_family).read(number).trimmed(P::Stock),
                                                 StockText::ThreeDecimals)
                                    : StockMove{box});
}

bool PhytoCatalogue::writeAfterList() const
{
    return m_purchases.writePending(basic::trimSpaces(name()));
}

bool PhytoCatalogue::writeCard(int number, QStringView workingDate, const StockMove &stock) const
{
    // Writes the 3021 bytes of the record and leaves the other 20 bytes of the slot alone.
    return phytoFile(*m_family).writeHead(
        number, phytoRecordFromCard(m_card, number, familyAt(*m_family).letter, workingDate, stock),
        P::Length);
}

bool PhytoCatalogue::deletePurchaseLine(int row, QStringView workingDate)
{
    // Everything that can refuse is tested before the first write, so a refusal leaves the files
    // and the card as they were.
    if (!m_purchases.isStoredLine(row) || !isStoredCard() || firstOutOfRangeNumber(m_card))
        return false;
    // Worked out while the line still exists. With 50 in the box, a line of 10 and 5 pending,
    // lowered is 40 and withoutPending is 35.
    const QString lowered = m_purchases.stockAfterDeletion(m_card.TextPhytoNb[PhytoStockBox], row);
    const QString withoutPending = movedStock({lowered, -m_purchases.pendingQuantity(), StockText::TwoDecimals});
    const QString inFile = phytoFile(*m_family).read(productNo()).trimmed(P::Stock);
    // The card is written only if the line was erased, so a failed erasure does not lower the
    // stored stock.
    const bool written = storage::save([&] {
        return m_purchases.eraseLine(row)
               && writeCard(productNo(), workingDate,
                            savedStock(withoutPending, m_loadedStock, inFile, StockText::TwoDecimals));
    });
    // Cleared even when a write failed, so the screen does not keep a stock that may differ from
    // the file.
    clearCard();
    return written;
}

} // namespace catalogues
