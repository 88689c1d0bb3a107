#include "records/FertilisationProducts.h"

#include "basic/NumberText.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "platform/Collation.h"
#include "records/FertilisationRecord.h"
#include "records/OperationFiles.h"
#include "storage/CatalogueNameList.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace records {

namespace {

template <std::size_t N>
std::array<storage::TextField, 5> firstPeriods(const std::array<storage::TextField, N> &rows)
{
    std::array<storage::TextField, 5> first{};
    std::copy_n(rows.begin(), first.size(), first.begin());
    return first;
}

std::optional<storage::Record> productSlot(const ProductCard &card, int number)
{
    const storage::RecordFile file(card.file, card.slotLength);
    if (number < 1 || number > file.slotCount())
        return std::nullopt;
    return file.read(number);
}

} // namespace

std::optional<ProductCard> productCard(QStringView family)
{
    if (family == MineralFertiliserFamily) {
        using F = catalogues::FertiliserProductRecord;
        return ProductCard{storage::subpath::FertiliserNames, storage::subpath::FertiliserProducts, F::SlotLength,
                           F::Length, true, F::TradeName, F::Formulation, F::PeriodType,
                           F::UnitPrice, F::Stock, F::Content, F::Observation, F::Prescriber,
                           F::Equipment, F::SpreadingPeriods};
    }
    using M = catalogues::ManureProductRecord;
    if (const catalogues::ManureSpecies *species = catalogues::manureSpecies(family))
        return ProductCard{species->names, species->products, M::SlotLength, M::Length, false,
                           M::ProductName, M::SurfaceType, M::PeriodType, M::UnitPrice,
                           M::Stock, M::Content, M::Observation, M::Prescriber,
                           M::Equipment, firstPeriods(M::SpreadingPeriods)};
    return std::nullopt;
}

std::vector<FertilisationFamily> fertilisationFamilies()
{
    std::vector<FertilisationFamily> families{{MineralFertiliserFamily, MineralFertiliserFamily}};
    for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups)
        families.push_back({species.word, species.caption});
    return families;
}

std::vector<ImplementRow> productRows(const ProductCard &card)
{
    const auto rule = card.mineral ? storage::ZeroNumber::Skipped : storage::ZeroNumber::EndsList;
    QList<storage::NameListItem> items = storage::readNameList(card.names, rule).items;
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return platform::windowsCollate(a.name, b.name) < 0;
    });
    std::vector<ImplementRow> rows;
    for (storage::RecordReader reader(card.file, card.slotLength);
         const storage::NameListItem &item : items) {
        const storage::Record &record = reader.read(item.number);
        QStringList cells{QString::number(item.number),
                          (card.mineral ? u" "_qs : QString()) + record.trimmed(card.name)};
        for (const storage::TextField content : card.contents)
            cells << record.trimmed(content);
        cells << record.trimmed(card.stock) << record.trimmed(card.unitPrice)
              << record.trimmed(card.form) << record.trimmed(card.periodType)
              << record.trimmed(card.observation) << QString();
        rows.push_back({cells, false});
    }
    return rows;
}

std::optional<PickedProduct> readProduct(const ProductCard &card, int number)
{
    const std::optional<storage::Record> record = productSlot(card, number);
    if (!record)
        return std::nullopt;
    PickedProduct product{number,
                          record->trimmed(card.name),
                          record->trimmed(card.form),
                          record->trimmed(card.periodType),
                          record->trimmed(card.unitPrice),
                          basic::parseNumber(record->trimmed(card.stock)),
                          {},
                          record->trimmed(card.observation),
                          record->trimmed(card.prescriber),
                          // A card never given equipment holds zero bytes there.
                          allZeroBytes(*record, card.equipment) ? QString() : record->trimmed(card.equipment)};
    for (std::size_t e = 0; e < product.contents.size(); ++e)
        product.contents[e] = basic::parseNumber(record->trimmed(card.contents[e]));
    return product;
}

std::optional<QStringList> productPeriods(const ProductCard &card, int number)
{
    const std::optional<storage::Record> record = productSlot(card, number);
    if (!record)
        return std::nullopt;
    QStringList rows;
    for (const storage::TextField row : card.periods)
        rows << record->get(row);
    return rows;
}

AppliedAverages campaignAppliedAverages(qint16 campaign)
{
    using CP = cropplan::CropPlanParcelRecord;
    const auto value = [](const storage::Record &record, storage::TextField field) {
        return basic::parseNumber(record.trimmed(field));
    };
    std::vector<cropplan::CropPlanSlot> live = cropplan::liveRecords(campaign);
    std::ranges::sort(live, {}, &cropplan::CropPlanSlot::slot);
    std::vector<AppliedParcel> parcels;
    for (const cropplan::CropPlanSlot &parcel : live) {
        const storage::Record &plan = parcel.record;
        parcels.push_back({{value(plan, CP::OrganicN), value(plan, CP::OrganicP),
                            value(plan, CP::OrganicK)},
                           {value(plan, CP::TotalN), value(plan, CP::TotalP), value(plan, CP::TotalK)},
                           value(plan, CP::CultivatedArea),
                           value(plan, CP::SpreadableArea)});
    }
    return appliedAverages(parcels);
}

} // namespace records
