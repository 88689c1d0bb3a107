/*
 * Reads the products a plan can use and their stock. The list functions give numbers and names
 * from the name lists, manures being kept only if the spreading register names them.
 * readPlanProduct then loads one card by number, and productGridRow lays it out as grid cells.
 * manureStock goes through the register again for one manure, comparing trimmed species and
 * product names.
 */
#include "fertplans/Plan2Products.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "platform/Collation.h"
#include "records/FertilisationProducts.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QSet>

#include <algorithm>

namespace fertplans {

namespace {

using catalogues::FertiliserProductRecord;
using catalogues::ManureProductRecord;
using records::SpreadingRegisterLine;

// The list box's order: by name without regard to case, equal names as read.
void sortByName(std::vector<ListedProduct> &products)
{
    // Each key is computed once here instead of at every comparison; the stable sort keeps equal
    // names in the order read.
    std::vector<std::pair<platform::CollationKey, ListedProduct>> keyed;
    // The key is complete before the product is moved, since the move takes place only when the
    // pair is built.
    for (ListedProduct &product : products)
        keyed.emplace_back(platform::collationKey(product.name), std::move(product));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return platform::windowsCollate(a.first, b.first) < 0;
    });
    // The elements left here were moved from, so they are dropped before the sorted ones come
    // back.
    products.clear();
    for (auto &[key, product] : keyed)
        products.push_back(std::move(product));
}

// The trimmed product names of the register lines a manure list accepts.
QSet<QString> registerManureNames(qint16 campaign)
{
    using R = SpreadingRegisterLine;
    QSet<QString> names;
    const int count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    storage::RecordReader reader(storage::subpath::SpreadingRegister, R::SlotLength);
    // Ends at the counted number of lines or when a read fails, whichever comes first.
    while (reader.slot() < count && reader.next()) {
        const storage::Record &line = reader.record();
        const qint16 lineCampaign = line.get(R::Campaign);
        // Lines of campaign 0 count for any campaign here, but not in manureStock. A manure named
        // only by such lines is therefore listed with no stock from the register.
        if ((lineCampaign == campaign || lineCampaign == 0) && line.trimmed(R::Species) != records::MineralFertiliserFamily)
            names.insert(line.trimmed(R::ProductName));
    }
    return names;
}

} // namespace

std::vector<ListedProduct> mineralProducts(bool sorted)
{
    std::vector<ListedProduct> products;
    // The test on the number also drops negative ones, which skipping zeros would let through.
    for (const storage::NameListItem &item :
         storage::readNameList(storage::subpath::FertiliserNames, storage::ZeroNumber::Skipped).items)
        if (item.number > 0)
            products.push_back({item.number, item.name});
    if (sorted)
        sortByName(products);
    return products;
}

std::vector<ListedProduct> manureProducts(const catalogues::ManureSpecies &species, qint16 campaign, bool sorted)
{
    // Built once before the walk, so the register is not read again for each name.
    const QSet<QString> named = registerManureNames(campaign);
    std::vector<ListedProduct> products;
    // Both sides of the comparison are trimmed, and the trimmed name is the one listed.
    for (const storage::NameListItem &item : storage::readNameList(species.names, storage::ZeroNumber::EndsList).items)
        if (const QString name = basic::trimSpaces(item.name); named.contains(name))
            products.push_back({item.number, name});
    if (sorted)
        sortByName(products);
    return products;
}

PlanProduct readPlanProduct(const catalogues::ManureSpecies *species, int number)
{
    // The card says which file to read and where the common fields lie, so one piece of code
    // serves both catalogues.
    const records::ProductCard card = *records::productCard(species ? species->word : records::MineralFertiliserFamily);
    const storage::Record record = storage::RecordFile(card.file, card.slotLength).read(number);
    PlanProduct product;
    product.name = record.trimmed(card.name);
    product.form = record.trimmed(card.form);
    // Given the untrimmed field, so leading blanks would count among the 8 characters.
    product.typeWord = productTypeWord(record.get(card.form));
    product.periodType = record.trimmed(card.periodType);
    product.unitPrice = record.trimmed(card.unitPrice);
    product.stock = record.trimmed(card.stock);
    for (int k = 0; k < NutrientCount; ++k)
        product.contents[k] = record.trimmed(card.contents[k]);
    // Minerals return from this branch, which leaves their nEquivalence texts empty.
    if (!species) {
        using F = FertiliserProductRecord;
        product.observation = record.trimmed(F::Observation);
        for (std::size_t i = 0; i < product.periods.size(); ++i)
            product.periods[i] = record.get(F::SpreadingPeriods[i]);
        return product;
    }
    using M = ManureProductRecord;
    product.observation = record.trimmed(M::Observation);
    // Not trimmed: a blank half-month has to keep its place among the letters.
    for (std::size_t i = 0; i < product.periods.size(); ++i)
        product.periods[i] = record.get(M::SpreadingPeriods[i]);
    for (std::size_t i = 0; i < M::NEquivalence.size(); ++i)
        product.nEquivalence[i] = record.trimmed(M::NEquivalence[i]);
    // Index 6 is the last of the seven slots, which the form shows as the caption of OptionN[6].
    product.nEquivalence[6] = record.trimmed(M::NEquivalenceOther);
    return product;
}

// The order of the cells must follow the headings set in prepareList, and the nutrients must start
// at column 2, where productContents looks for them.
QStringList productGridRow(const PlanProduct &product, int number, bool blankBeforeName)
{
    QStringList row{basic::bareNumberText(number), blankBeforeName ? u' ' + product.name : product.name};
    for (const QString &content : product.contents)
        row.push_back(content);
    // Columns 14 to 19; the last is a blank for the species column, which has no width.
    row << product.stock << product.unitPrice << product.form << product.periodType << product.observation
        << QString();
    return row;
}

QString productTypeWord(QStringView type)
{
    // Cuts and pads to a fixed width: "Fumier" gets two blanks, "Compostage" becomes "Composta".
    // leftJustified alone would not shorten a longer text.
    return type.left(8).toString().leftJustified(8, u' ');
}

ManureStock manureStock(qint16 campaign, const QString &familyWord, const QString &product,
                        const std::vector<ChosenLine> &lines)
{
    using R = SpreadingRegisterLine;
    ManureStock figures;
    const int count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    storage::RecordReader reader(storage::subpath::SpreadingRegister, R::SlotLength);
    while (reader.slot() < count && reader.next()) {
        const storage::Record &line = reader.record();
        // All three must match exactly, so the caller has to pass the family word and product name
        // trimmed.
        if (line.get(R::Campaign) != campaign || line.trimmed(R::Species) != familyWord
            || line.trimmed(R::ProductName) != product)
            continue;
        const QString act = line.trimmed(R::Act);
        const double quantity = basic::parseNumber(line.get(R::Quantity));
        // With Cheptel 100, Entrée 20, Sortie 30 and PrevEpand 40, stock is 90 and planned 40.
        // Planned spreading is not taken off the stock here, and lines with another act change
        // nothing.
        if (act == u"Cheptel" || act == u"Entrée")
            figures.stock += quantity;
        else if (act == u"Sortie")
            figures.stock -= quantity;
        else if (act == u"PrevEpand")
            figures.planned += quantity;
    }
    // The name of a chosen line starts with a blank, so it would not match the product without
    // trimming. These quantities come on top of the register's forecasts.
    for (const ChosenLine &line : lines)
        if (basic::trimSpaces(line[chosen::Type]) == familyWord && basic::trimSpaces(line[chosen::Name]) == product)
            figures.planned += basic::parseNumber(line[chosen::TotalQty]);
    return figures;
}

} // namespace fertplans
