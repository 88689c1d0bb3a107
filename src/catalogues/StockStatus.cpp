#include "catalogues/StockStatus.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"

#include <algorithm>

namespace catalogues {

namespace {

enum class StockForm { AsStored, TwoDecimals };

// What differs between the product catalogues on a product row.
struct ProductKind {
    int slotLength;
    storage::TextField updateDate;
    storage::TextField stock;
    StockForm stockForm;
    QStringView screen;
};

constexpr ProductKind SeedKind{SeedRecord::SlotLength, SeedRecord::UpdateDate, SeedRecord::Stock,
                               StockForm::AsStored, u"K7_ProposSem"};
constexpr ProductKind ManureKind{ManureProductRecord::SlotLength, ManureProductRecord::UpdateDate,
                                 ManureProductRecord::Stock, StockForm::TwoDecimals,
                                 u"K7_ProposAmendOrg"};
constexpr ProductKind FertiliserKind{FertiliserProductRecord::SlotLength,
                                     FertiliserProductRecord::UpdateDate,
                                     FertiliserProductRecord::Stock, StockForm::AsStored,
                                     u"K7_ProposEngraisMineraux"};
constexpr ProductKind PhytoKind{PhytoProductRecord::SlotLength, PhytoProductRecord::UpdateDate,
                                PhytoProductRecord::Stock, StockForm::TwoDecimals,
                                u"K7_ProposPhytos"};

// A catalogue list whose products all show one label in column 1.
struct LabelledList {
    QStringView label;
    QStringView names;
    QStringView products;
};

// The species labels of the stock grid are its own, not the catalogue's
// option captions.
const std::array<LabelledList, 7> ManureLists = [] {
    constexpr QStringView labels[] = {u"Bovins",    u"Ovinsn Caprins", u"Equins",
                                      u"Porcs",     u"Volailles",      u"Autres animaux",
                                      u"Autres amendements organiques"};
    std::array<LabelledList, 7> lists;
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] = {labels[i], ManureSpeciesGroups[i].names, ManureSpeciesGroups[i].products};
    return lists;
}();

const std::array<LabelledList, 4> PhytoLists = [] {
    std::array<LabelledList, 4> lists;
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i] = {PhytoFamilies[i].word, PhytoFamilies[i].names, PhytoFamilies[i].products};
    return lists;
}();

struct ListedProduct {
    QString key;
    qint32 number = 0;
    storage::Record record;
};

QString shown(const storage::Record &record, storage::TextField field)
{
    return basic::trimSpaces(record.get(field));
}

void sortProducts(QList<ListedProduct> &products, const SortsBefore &sortsBefore)
{
    std::stable_sort(products.begin(), products.end(),
                     [&](const ListedProduct &a, const ListedProduct &b) {
                         return sortsBefore(a.key, b.key);
                     });
}

// The products a name list names, in the list's sorted order.
QList<ListedProduct> listedProducts(const storage::NameList &list, QStringView products,
                                    int slotLength, const SortsBefore &sortsBefore)
{
    const storage::RecordFile file(products, slotLength);
    const int lastSlot = file.slotCount();
    QList<ListedProduct> listed;
    for (const storage::NameListItem &item : list.items)
        if (item.number >= 1 && item.number <= lastSlot)
            listed.append({item.name, item.number, file.read(item.number)});
    sortProducts(listed, sortsBefore);
    return listed;
}

// Every live seed card counted, ordered by family then crop.
QList<ListedProduct> listedSeeds(const SortsBefore &sortsBefore)
{
    const storage::RecordFile file(subpath::Seeds, SeedRecord::SlotLength);
    const int cards = std::min(storage::readCount(subpath::SeedCounter), file.slotCount());
    QList<ListedProduct> listed;
    for (int number = 1; number <= cards; ++number) {
        storage::Record card = file.read(number);
        if (storage::hasDeletionMark(card.get(SeedRecord::Family)))
            continue;
        QString key = shown(card, SeedRecord::Family) + u' ' + shown(card, SeedRecord::Crop);
        listed.append({std::move(key), number, std::move(card)});
    }
    sortProducts(listed, sortsBefore);
    return listed;
}

// Grid rows as the screen numbers them from 1: a title after the first one
// leaves a blank row before it. Titles are gold whatever their row, other
// even rows tinted.
class StockGridBuilder {
public:
    void title(QStringView text)
    {
        if (!m_rows.isEmpty())
            append(StockRow{});
        StockRow row;
        row.cells[StockFamilyColumn] = text.toString();
        row.background = QColor(StockTitleColour);
        m_rows.append(std::move(row));
    }

    using Identification = std::array<QString, 3>; // columns 1 to 3

    void product(const ProductKind &kind, QStringView products, const ListedProduct &listed,
                 Identification identification)
    {
        StockRow row;
        row.cells[StockRecordNoColumn] = QString::number(listed.number);
        std::move(identification.begin(), identification.end(),
                  row.cells.begin() + StockFamilyColumn);
        const QString stock = shown(listed.record, kind.stock);
        row.cells[StockQuantityColumn] =
            kind.stockForm == StockForm::AsStored
                ? stock
                : basic::formatNumber(basic::parseNumber(stock), u"0.00");
        row.cells[StockUpdateColumn] = listed.record.get(kind.updateDate);
        row.cells[StockFileColumn] = storage::dataPath(products);
        row.cells[StockScreenColumn] = kind.screen.toString();
        append(std::move(row));
    }

    const QList<StockRow> &rows() const { return m_rows; }

private:
    void append(StockRow row)
    {
        if ((m_rows.size() + 1) % 2 == 0)
            row.background = QColor(StockTintColour);
        m_rows.append(std::move(row));
    }

private:
    QList<StockRow> m_rows;
};

// The lists of one section, one after the other under one title.
template <std::size_t N, typename Identify>
void appendLabelledSection(StockGridBuilder &grid, QStringView title,
                           const std::array<LabelledList, N> &lists, const ProductKind &kind,
                           const SortsBefore &sortsBefore, Identify identify)
{
    bool titled = false;
    for (const LabelledList &list : lists) {
        const QList<ListedProduct> products = listedProducts(
            storage::readNameList(list.names, storage::ZeroNumber::EndsList), list.products,
            kind.slotLength, sortsBefore);
        if (products.isEmpty())
            continue;
        if (!titled)
            grid.title(title);
        titled = true;
        for (const ListedProduct &product : products)
            grid.product(kind, list.products, product, identify(list.label, product.record));
    }
}

} // namespace

QList<StockRow> stockStatusRows(const SortsBefore &sortsBefore)
{
    StockGridBuilder grid;

    const QList<ListedProduct> seeds = listedSeeds(sortsBefore);
    if (!seeds.isEmpty())
        grid.title(SeedStockTitle);
    for (const ListedProduct &seed : seeds)
        grid.product(SeedKind, subpath::Seeds, seed,
                     {shown(seed.record, SeedRecord::Family), shown(seed.record, SeedRecord::Crop),
                      shown(seed.record, SeedRecord::Variety)});

    using Manure = ManureProductRecord;
    appendLabelledSection(grid, ManureStockTitle, ManureLists, ManureKind, sortsBefore,
                          [](QStringView label, const storage::Record &card) {
                              return StockGridBuilder::Identification{
                                  label.toString(), shown(card, Manure::ProductName),
                                  shown(card, Manure::Maker)};
                          });

    // This name list passes over an entry numbered 0 where the others end.
    using Fertiliser = FertiliserProductRecord;
    const QList<ListedProduct> fertilisers = listedProducts(
        storage::readNameList(subpath::FertiliserNames, storage::ZeroNumber::Skipped),
        subpath::FertiliserProducts, FertiliserKind.slotLength, sortsBefore);
    if (!fertilisers.isEmpty())
        grid.title(FertiliserStockTitle);
    for (const ListedProduct &fertiliser : fertilisers)
        grid.product(FertiliserKind, subpath::FertiliserProducts, fertiliser,
                     {shown(fertiliser.record, Fertiliser::TradeName),
                      shown(fertiliser.record, Fertiliser::Maker),
                      shown(fertiliser.record, Fertiliser::Formulation)});

    using Phyto = PhytoProductRecord;
    appendLabelledSection(grid, PhytoStockTitle, PhytoLists, PhytoKind, sortsBefore,
                          [](QStringView family, const storage::Record &card) {
                              return StockGridBuilder::Identification{
                                  family.toString(), shown(card, Phyto::ProductName),
                                  shown(card, Phyto::Maker)};
                          });

    return grid.rows();
}

} // namespace catalogues
