/*
 * Carries one change of manure quantity to the product's card, the campaign's forecast line and
 * the spreading register. applyStockMovement does it in that order, each write running only if the
 * one before succeeded. takingBack prepares the movement of a delete by turning the labels into a
 * species index and a record number. The name lists and files are read afresh at each call.
 */
#include "organic/ManureStock.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/CardStock.h"
#include "catalogues/ManureProductRecord.h"
#include "organic/ManureForecastRecord.h"
#include "organic/OrganicFigures.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CatalogueNameList.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace organic {

namespace {
using F = ManureForecastRecord;
using P = catalogues::ManureProductRecord;
} // namespace

std::optional<int> speciesIndex(const QString &label)
{
    const QString trimmed = basic::trimSpaces(label);
    for (std::size_t i = 0; i < catalogues::ManureSpeciesGroups.size(); ++i)
        if (catalogues::ManureSpeciesGroups[i].caption == trimmed)
            return int(i);
    return std::nullopt;
}

std::optional<int> productRecordNumber(int species, const QString &product)
{
    const QString name = basic::trimSpaces(product);
    // The loop runs to the end so that a later pair replaces an earlier one: the same name at
    // records 3 and 8 gives 8.
    std::optional<int> found;
    const storage::NameList list = storage::readNameList(
        catalogues::ManureSpeciesGroups[species].names, storage::ZeroNumber::Skipped);
    for (const storage::NameListItem &item : list.items)
        if (basic::trimSpaces(item.name) == name && item.number > 0)
            found = item.number;
    return found;
}

bool changeProductStock(int species, int record, double delta,
                        const std::optional<QString> &unitPrice)
{
    const storage::RecordFile file(catalogues::ManureSpeciesGroups[species].products,
                                   P::SlotLength);
    storage::Record card = file.read(record);
    // The livestock and movement screens write it as a plain number.
    catalogues::moveStock(card, P::Stock, {card.get(P::Stock), delta, catalogues::StockText::SignBlank});
    if (unitPrice)
        card.set(P::UnitPrice, *unitPrice);
    return file.writeHead(record, card, P::Length);
}

ForecastTarget findForecastLine(qint16 campaign, const QString &species, const QString &product)
{
    ForecastTarget target;
    int last = 0;
    for (storage::RecordReader reader(storage::subpath::ManureForecast, F::SlotLength); reader.next();) {
        const storage::Record &line = reader.record();
        last = reader.slot();
        const qint16 lineCampaign = line.get(F::Campaign);
        // A first slot at campaign 0 ends the search whatever lines follow it. This is why
        // changeForecast keeps the campaign in slot 1 even when a delete brings its quantity to 0.
        if (last == 1 && lineCampaign == 0)
            return {1, 0};
        // The stored texts are trimmed here but the arguments are not, so callers pass trimmed
        // labels, as changeForecast does.
        if (lineCampaign == campaign && line.trimmed(F::SpeciesLabel) == species
            && line.trimmed(F::ProductName) == product)
            return {last, basic::parseNumber(line.get(F::RunningQuantity))};
    }
    // No match appends after the last slot read; in an empty file that is slot 1.
    target.slot = last + 1;
    return target;
}

bool changeForecast(qint16 campaign, const QString &species, const QString &product,
                    double delta, bool freesLine)
{
    const QString key1 = basic::trimSpaces(species);
    const QString key2 = basic::trimSpaces(product);
    const ForecastTarget target = findForecastLine(campaign, key1, key2);
    const double quantity = target.previous + delta;
    storage::Record line(F::SlotLength);
    // With 12 in slot 3 and a delta of -12, a delete writes campaign 0 there. The same delete on
    // slot 1 keeps the campaign with a quantity of 0.
    line.set(F::Campaign, freesLine && target.slot != 1 && quantity <= 0 ? qint16(0) : campaign);
    line.set(F::SpeciesLabel, key1);
    line.set(F::ProductName, key2);
    line.set(F::RunningQuantity, fitted7(basic::numberText(quantity)));
    line.set(F::Spare, u"");
    return storage::RecordFile(storage::subpath::ManureForecast, F::SlotLength).write(target.slot, line);
}

StockMovement takingBack(qint16 campaign, const QString &species, const QString &product,
                         double quantity)
{
    StockMovement movement;
    movement.campaign = campaign;
    movement.speciesLabel = species;
    movement.product = product;
    movement.quantity = quantity;
    // An unknown label leaves species at -1 and the card empty; applyStockMovement then skips the
    // card and still writes the forecast and the register.
    if (const std::optional<int> group = speciesIndex(species)) {
        movement.species = *group;
        movement.card = productRecordNumber(*group, product);
    }
    movement.freesLine = true;
    return movement;
}

bool applyStockMovement(const StockMovement &m)
{
    records::SpreadingMovement line;
    line.campaign = m.campaign;
    line.sourceFile = u"K7OrgCheptel";
    line.sourceNo = m.sourceNo;
    line.date = m.date;
    line.act = m.act;
    line.species = m.speciesLabel;
    line.product = m.product;
    line.quantity = m.registerQuantity;
    line.units = m.nutrients;
    line.increases = m.increases;
    line.bareFigures = true;
    return (m.species < 0 || !m.card
            || changeProductStock(m.species, *m.card, m.quantity, m.unitPrice))
           && changeForecast(m.campaign, m.speciesLabel, m.product, m.quantity, m.freesLine)
           && records::appendSpreadingLine(line);
}

} // namespace organic
