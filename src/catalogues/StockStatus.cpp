/*
 * Builds the stock grid by reading the product files of the catalogues and turning each product
 * into one row of text cells. For each catalogue list, listedProducts or listedSeeds reads and
 * sorts the records, then StockGridBuilder appends them, adding a title and a blank row where the
 * section changes. What differs between catalogues is held in a constant ProductKind, so one
 * formatting routine serves them all. The order of the append calls is the order of the grid, and
 * a row's tint depends on how many rows came before it.
 */
#include "catalogues/StockStatus.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "platform/Palette.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"

#include <algorithm>

namespace catalogues {

namespace {

// AsStored shows the trimmed stock text unchanged; TwoDecimals parses it and formats it again, so
// a stored 12 appears with two decimals.
enum class StockForm { AsStored, TwoDecimals };

using Identification = std::array<QString, 3>; // columns 1 to 3

// What differs between the product catalogues on a product row. `label` is
// the species or family of the list the product was found in.
struct ProductKind {
    // The record file is opened with this length, so the slot count and each slot read from it
    // depend on its matching the file.
    int slotLength;
    storage::TextField updateDate;
    storage::TextField stock;
    StockForm stockForm;
    QStringView screen;
    // A plain function pointer, so the lambdas below cannot capture anything; the list's label has
    // to come in as a parameter.
    Identification (*identify)(QStringView label, const storage::Record &card);
};

// Seeds take all three identification columns from the card and ignore the label.
constexpr ProductKind SeedKind{
    SeedRecord::SlotLength, SeedRecord::UpdateDate, SeedRecord::Stock, StockForm::AsStored,
    u"K7_ProposSem", [](QStringView, const storage::Record &card) {
        return Identification{card.trimmed(SeedRecord::Family), card.trimmed(SeedRecord::Crop),
                              card.trimmed(SeedRecord::Variety)};
    }};

// The species in column 1 comes from the list the product was found in; only the name and the
// maker are read from the record.
constexpr ProductKind ManureKind{
    ManureProductRecord::SlotLength, ManureProductRecord::UpdateDate, ManureProductRecord::Stock,
    StockForm::TwoDecimals, u"K7_ProposAmendOrg",
    [](QStringView species, const storage::Record &card) {
        return Identification{species.toString(), card.trimmed(ManureProductRecord::ProductName),
                              card.trimmed(ManureProductRecord::Maker)};
    }};

constexpr ProductKind FertiliserKind{
    FertiliserProductRecord::SlotLength, FertiliserProductRecord::UpdateDate,
    FertiliserProductRecord::Stock, StockForm::AsStored, u"K7_ProposEngraisMineraux",
    [](QStringView, const storage::Record &card) {
        return Identification{card.trimmed(FertiliserProductRecord::TradeName),
                              card.trimmed(FertiliserProductRecord::Maker),
                              card.trimmed(FertiliserProductRecord::Formulation)};
    }};

constexpr ProductKind PhytoKind{
    PhytoProductRecord::SlotLength, PhytoProductRecord::UpdateDate, PhytoProductRecord::Stock,
    StockForm::TwoDecimals, u"K7_ProposPhytos",
    [](QStringView family, const storage::Record &card) {
        return Identification{family.toString(), card.trimmed(PhytoProductRecord::ProductName),
                              card.trimmed(PhytoProductRecord::Maker)};
    }};

// A catalogue list whose products all show one label in column 1.
struct LabelledList {
    // These are views, so the text behind them must outlive the arrays built below.
    QStringView label;
    QStringView names;
    QStringView products;
};

// The species labels of the stock grid are its own, not the catalogue's
// option captions.
const std::array<LabelledList, 7> ManureLists = [] {
    // Labels and species groups are paired by position: "Bovins" goes with group 0, "Porcs" with
    // group 3. Reordering one without the other would put products under the wrong species.
    constexpr QStringView labels[] = {u"Bovins",    u"Ovinsn Caprins", u"Equins",
                                      u"Porcs",     u"Volailles",      u"Autres animaux",
                                      u"Autres amendements organiques"};
    std::array<LabelledList, 7> lists;
    // The bound is the size of the result, so both the labels and ManureSpeciesGroups need at
    // least seven entries.
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] = {labels[i], ManureSpeciesGroups[i].names, ManureSpeciesGroups[i].products};
    return lists;
}();

// Here the label is the family's own word, so it cannot drift from the group it belongs to.
const std::array<LabelledList, 4> PhytoLists = [] {
    std::array<LabelledList, 4> lists;
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] = {PhytoFamilies[i].word, PhytoFamilies[i].names, PhytoFamilies[i].products};
    return lists;
}();

struct ListedProduct {
    // Used for sorting only; the cells shown are filled from the record.
    QString key;
    qint32 number = 0;
    storage::Record record;
};

// The stable sort keeps products with equal keys in the order they were read, so rows of the same
// name do not change places from one display to the next.
void sortProducts(QList<ListedProduct> &products, const SortsBefore &sortsBefore)
{
    std::stable_sort(products.begin(), products.end(),
                     [&](const ListedProduct &a, const ListedProduct &b) {
                         return sortsBefore(a.key, b.key);
                     });
}

// The products a name list names, in the list's sorted order.
QList<ListedProduct> listedProducts(const storage::NameList &list, QStringView products,
                                    const ProductKind &kind, const SortsBefore &sortsBefore)
{
    const storage::RecordFile file(products, kind.slotLength);
    const int lastSlot = file.slotCount();
    QList<ListedProduct> listed;
    // Slots count from 1. In a file of 10 slots, entries numbered 0 or 11 are dropped here, before
    // any read.
    for (const storage::NameListItem &item : list.items)
        if (item.number >= 1 && item.number <= lastSlot)
            listed.append({item.name, item.number, file.read(item.number)});
    sortProducts(listed, sortsBefore);
    return listed;
}

// Every live seed card counted, ordered by family then crop.
QList<ListedProduct> listedSeeds(const SortsBefore &sortsBefore)
{
    const storage::RecordFile file(storage::subpath::Seeds, SeedRecord::SlotLength);
    // The smaller of the counter and the file length wins: a counter of 12 over 10 slots reads
    // cards 1 to 10, while a counter of 8 leaves slots 9 and 10 unread.
    const int cards = std::min(storage::readCount(storage::subpath::SeedCounter), file.slotCount());
    QList<ListedProduct> listed;
    for (int number = 1; number <= cards; ++number) {
        storage::Record card = file.read(number);
        if (storage::hasDeletionMark(card.get(SeedRecord::Family)))
            continue;
        // The key must be built before the append, which moves the card away. Family and crop are
        // compared as one text joined by a space.
        QString key = card.trimmed(SeedRecord::Family) + u' ' + card.trimmed(SeedRecord::Crop);
        listed.append({std::move(key), number, std::move(card)});
    }
    sortProducts(listed, sortsBefore);
    return listed;
}

// Grid rows as the screen numbers them from 1. A section's title comes
// before its first product, after one blank row when a section came before;
// the lists of one section follow each other without a title between them.
// Titles are gold whatever their row, other even rows tinted.
class StockGridBuilder {
public:
    void append(QStringView title, const ProductKind &kind, QStringView label,
                QStringView products, const QList<ListedProduct> &listed)
    {
        // Leaving before the title is looked at means an empty list does not use it up: the
        // section's next list with products still brings the title.
        if (listed.isEmpty())
            return;
        // Only the last title written is remembered, so the lists of one section must be appended
        // one after another; a section resumed later would show its title again.
        if (title != m_title)
            appendTitle(title);
        for (const ListedProduct &product : listed)
            appendProduct(kind, label, products, product);
    }

    const QList<StockRow> &rows() const { return m_rows; }

private:
    void appendTitle(QStringView title)
    {
        // The blank row takes part in the tinting, whereas the title is added directly to m_rows
        // so that it stays gold.
        if (!m_rows.isEmpty())
            appendRow(StockRow{});
        // The view is kept, not the text, so a title must live as long as the builder; the
        // constants passed in do.
        m_title = title;
        StockRow row;
        row.cells[StockFamilyColumn] = title.toString();
        row.background = QColor(StockTitleColour);
        m_rows.append(std::move(row));
    }

    void appendProduct(const ProductKind &kind, QStringView label, QStringView products,
                       const ListedProduct &listed)
    {
        StockRow row;
        row.cells[StockRecordNoColumn] = QString::number(listed.number);
        const Identification identification = kind.identify(label, listed.record);
        // The three texts fill columns 1 to 3, starting at StockFamilyColumn.
        std::copy(identification.begin(), identification.end(),
                  row.cells.begin() + StockFamilyColumn);
        const QString stock = listed.record.trimmed(kind.stock);
        row.cells[StockQuantityColumn] =
            kind.stockForm == StockForm::AsStored
                ? stock
                : basic::formatNumber(basic::parseNumber(stock), u"0.00");
        row.cells[StockUpdateColumn] = listed.record.get(kind.updateDate);
        // With the slot number in column 0, this path leads from a grid row back to its record.
        // Columns 6 and 7 stay empty.
        row.cells[StockFileColumn] = storage::dataPath(products);
        row.cells[StockScreenColumn] = kind.screen.toString();
        appendRow(std::move(row));
    }

    void appendRow(StockRow row)
    {
        // size() + 1 is the number the new row will have. After a title and two products (rows 1
        // to 3), the blank row is 4 and tinted, the next title is 5 and its first product is 6,
        // tinted again.
        if ((m_rows.size() + 1) % 2 == 0)
            row.background = platform::palette::RowTint;
        m_rows.append(std::move(row));
    }

    QList<StockRow> m_rows;
    QStringView m_title;
};

} // namespace

// Sections whose kind ignores the label pass an empty one. The manure and plant-protection loops
// pass the same title each time, which is what gathers their lists under one heading.
QList<StockRow> stockStatusRows(const SortsBefore &sortsBefore)
{
    using storage::readNameList;
    using storage::ZeroNumber;
    StockGridBuilder grid;
    grid.append(SeedStockTitle, SeedKind, {}, storage::subpath::Seeds, listedSeeds(sortsBefore));
    for (const LabelledList &list : ManureLists)
        grid.append(ManureStockTitle, ManureKind, list.label, list.products,
                    listedProducts(readNameList(list.names, ZeroNumber::EndsList), list.products,
                                   ManureKind, sortsBefore));
    // This name list passes over an entry numbered 0 where the others end.
    grid.append(FertiliserStockTitle, FertiliserKind, {}, storage::subpath::FertiliserProducts,
                listedProducts(readNameList(storage::subpath::FertiliserNames, ZeroNumber::Skipped),
                               storage::subpath::FertiliserProducts, FertiliserKind, sortsBefore));
    for (const LabelledList &list : PhytoLists)
        grid.append(PhytoStockTitle, PhytoKind, list.label, list.products,
                    listedProducts(readNameList(list.names, ZeroNumber::EndsList), list.products,
                                   PhytoKind, sortsBefore));
    return grid.rows();
}

} // namespace catalogues
