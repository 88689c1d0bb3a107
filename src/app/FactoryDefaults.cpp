/*
 * Brings two data folders to their factory state from built-in tables. A constant table pairs each
 * sub-path with a content kind; FactoryDefaults walks it once and writeFactoryFile turns the kind
 * into a writer call. Kinds stored as records share one template, which numbers the slots and
 * takes an encoder for the item type, while the others go to text, count or name-list writers.
 * Folders are created, then emptied, then filled: emptying later would delete files just written.
 * Success is gathered in one flag that does not stop the run, so a failed file does not keep the
 * rest from being written.
 */
#include "app/FactoryDefaults.h"

#include "app/ColumnVisibilityFile.h"
#include "app/FactoryTables.h"
#include "app/FarmIdentityFile.h"
#include "app/WebFavouritesFile.h"
#include "basic/FormatPicture.h"
#include "catalogues/PickListItem.h"
#include "catalogues/SpreadingPeriodGrid.h"
#include "cropplan/CropNomenclatureRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

// Selects the writer in writeFactoryFile. Files may share a kind; for PickList the sub-path then
// selects the items as well. A kind added here needs its own case there, or its files are reported
// as failed.
enum class Content {
    ColumnVisibility,
    HumusTable,
    PickList,
    SpreadingGrids,
    WebFavourites,
    ZeroCounter,
    RegisterCounter,
    EmptyNameList,
    MapScale,
    CropNomenclature,
    FarmIdentity,
};

// The sub-path is a view, not a copy: the text it refers to must last as long as the table, as
// constants do.
struct FactoryFile {
    QStringView subPath;
    Content content;
};

// The factory files in the order they are written.
constexpr FactoryFile FactoryFiles[] = {
    {subpath::ColumnVisibilityFile, Content::ColumnVisibility},
    {subpath::HumusMineralisationTable, Content::HumusTable},
    {subpath::FertiliserMakerList, Content::PickList},
    {subpath::FertiliserFormulationList, Content::PickList},
    {subpath::FertiliserCompositionList, Content::PickList},
    {subpath::SpreadingPeriodGrids, Content::SpreadingGrids},
    {subpath::PhytoMakerList, Content::PickList},
    {subpath::PhytoFormulationList, Content::PickList},
    {subpath::ToxicityList, Content::PickList},
    {subpath::RiskPhraseList, Content::PickList},
    {subpath::BufferZoneList, Content::PickList},
    {subpath::ActiveSubstanceList, Content::PickList},
    {subpath::TargetList, Content::PickList},
    {subpath::CropStageList, Content::PickList},
    {subpath::ManureCompositionList, Content::PickList},
    {subpath::HarvestTypeList, Content::PickList},
    {subpath::QualityMark1List, Content::PickList},
    {subpath::QualityMark2List, Content::PickList},
    {subpath::WebFavouritesFile, Content::WebFavourites},
    {subpath::ThirdPartyCounter, Content::ZeroCounter},
    {subpath::StoragePlaceCounter, Content::ZeroCounter},
    {subpath::PhytoPurchaseCounter, Content::ZeroCounter},
    {subpath::FertiliserPurchaseCounter, Content::ZeroCounter},
    {subpath::SeedPurchaseCounter, Content::ZeroCounter},
    {subpath::LaboratoryCounter, Content::ZeroCounter},
    {subpath::TractorNames, Content::EmptyNameList},
    {subpath::SoilEquipmentNames, Content::EmptyNameList},
    {subpath::SowingEquipmentNames, Content::EmptyNameList},
    {subpath::SprayerNames, Content::EmptyNameList},
    {subpath::SpreaderNames, Content::EmptyNameList},
    {subpath::IrrigationEquipmentNames, Content::EmptyNameList},
    {subpath::HarvestEquipmentNames, Content::EmptyNameList},
    {subpath::MiscEquipmentNames, Content::EmptyNameList},
    {subpath::HerbicideNames, Content::EmptyNameList},
    {subpath::InsecticideNames, Content::EmptyNameList},
    {subpath::FungicideNames, Content::EmptyNameList},
    {subpath::MiscPhytoNames, Content::EmptyNameList},
    {subpath::FertiliserNames, Content::EmptyNameList},
    {subpath::CattleManureNames, Content::EmptyNameList},
    {subpath::SheepManureNames, Content::EmptyNameList},
    {subpath::HorseManureNames, Content::EmptyNameList},
    {subpath::PigManureNames, Content::EmptyNameList},
    {subpath::PoultryManureNames, Content::EmptyNameList},
    {subpath::OtherAnimalManureNames, Content::EmptyNameList},
    {subpath::OtherManureNames, Content::EmptyNameList},
    {subpath::ComplementNames, Content::EmptyNameList},
    {subpath::MapScaleFile, Content::MapScale},
    {subpath::CropNomenclature, Content::CropNomenclature},
    {subpath::HygrometryList, Content::PickList},
    {subpath::SoilStateList, Content::PickList},
    {subpath::TemperatureList, Content::PickList},
    {subpath::WeatherList, Content::PickList},
    {subpath::WindList, Content::PickList},
    {subpath::MaximumInputList, Content::PickList},
    {subpath::DeclarationGroupList, Content::PickList},
    {subpath::DeclarationPhaeList, Content::PickList},
    {subpath::DeclarationCadList, Content::PickList},
    {subpath::DeclarationBioList, Content::PickList},
    {subpath::ParcelCounter, Content::RegisterCounter},
    {subpath::IsletCounter, Content::RegisterCounter},
    {subpath::SeedCounter, Content::ZeroCounter},
    {subpath::MiscChargeCounter, Content::ZeroCounter},
    {subpath::FarmIdentityFile, Content::FarmIdentity},
};
// Adding or dropping a row stops the build until this number is changed too; the header also tells
// it.
static_assert(std::size(FactoryFiles) == 63);

// How many flags the column visibility file receives, all of them true.
constexpr int ColumnVisibilityLines = 50;

// A record file created anew with one record per item in slots 1, 2, 3 ...
template <typename Items, typename Encode>
bool writeRecordFile(QStringView subPath, int slotLength, const Items &items, Encode encode)
{
    // The old file goes first because the loop below writes only as many slots as there are items:
    // with 3 items over 5 old records, nothing here would clear slots 4 and 5. A failed deletion
    // is remembered but does not prevent the writing.
    const bool deleted = storage::deleteFile(subPath);
    const storage::RecordFile file(subPath, slotLength);
    int slot = 0;
    // The increment comes before the write, so the first item lands in slot 1, not 0. The first
    // failed write ends this file, as later records would leave a gap behind them. No items means
    // no write at all, and the result is then that of the deletion.
    for (const auto &item : items)
        if (!file.write(++slot, encode(item)))
            return false;
    return deleted;
}

// The number is stored twice, as a number and as a text of at least two digits: 7 gives 7 and
// "07", 12 gives 12 and "12". Detail and Reserved have no source in the item and are set to empty
// text and 0.
storage::Record pickListRecord(const FactoryPickItem &item)
{
    using catalogues::PickListItem;
    storage::Record record(PickListItem::SlotLength);
    record.set(PickListItem::Label, item.label);
    record.set(PickListItem::Code, basic::formatNumber(item.number, u"00"));
    record.set(PickListItem::Number, item.number);
    record.set(PickListItem::Detail, u"");
    record.set(PickListItem::Reserved, 0);
    record.set(PickListItem::Tag, item.flag);
    return record;
}

// Copies the crop's fields one by one; the colour alone is not in the factory table and starts at
// 0 for every crop.
storage::Record cropRecord(const FactoryCrop &crop)
{
    using cropplan::CropNomenclatureRecord;
    storage::Record record(CropNomenclatureRecord::SlotLength);
    record.set(CropNomenclatureRecord::CropFamily, crop.family);
    record.set(CropNomenclatureRecord::CropCode, crop.code);
    record.set(CropNomenclatureRecord::CropColour, 0);
    record.set(CropNomenclatureRecord::CropName, crop.name);
    record.set(CropNomenclatureRecord::EligibleFlag, crop.flag);
    record.set(CropNomenclatureRecord::AidLetter, crop.letter);
    return record;
}

// Fills the name and then RowCount row fields. The row index is used on both the field list and
// the grid without a check, so each factory grid must supply RowCount rows.
storage::Record gridRecord(const FactorySpreadingGrid &grid)
{
    using catalogues::SpreadingPeriodGrid;
    storage::Record record(SpreadingPeriodGrid::SlotLength);
    record.set(SpreadingPeriodGrid::Name, grid.name);
    for (int row = 0; row < SpreadingPeriodGrid::RowCount; ++row)
        record.set(SpreadingPeriodGrid::Rows[row], grid.rows[row]);
    return record;
}

// Finds the items by comparing the text of the sub-path. A path with no list gives an empty span,
// not an error: writeRecordFile then writes no record and can still report success, so a PickList
// row in FactoryFiles needs a matching entry in factoryPickLists.
std::span<const FactoryPickItem> pickListItems(QStringView subPath)
{
    const auto lists = factoryPickLists();
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [&](const FactoryPickList &l) { return l.subPath == subPath; });
    return list == lists.end() ? std::span<const FactoryPickItem>() : list->items;
}

// Writes one file of the table and tells whether it succeeded. The register choice matters to
// RegisterCounter alone; the other kinds are written whatever it is.
bool writeFactoryFile(const FactoryFile &file, ExistingRegister existingRegister)
{
    using storage::TextValueLine;
    switch (file.content) {
    case Content::ColumnVisibility:
        // This writer takes no path, and neither does the one for web favourites: for these two
        // kinds the sub-path in the table is not used.
        return ColumnVisibilityFile::write(QList<bool>(ColumnVisibilityLines, true));
    // The whole table goes on a single line, its values in table order.
    case Content::HumusTable: {
        TextValueLine line;
        for (const int value : factoryHumusTable())
            line.append(value);
        return storage::writeTextValueFile(file.subPath, {line});
    }
    case Content::PickList:
        return writeRecordFile(file.subPath, catalogues::PickListItem::SlotLength,
                               pickListItems(file.subPath), pickListRecord);
    case Content::SpreadingGrids:
        return writeRecordFile(file.subPath, catalogues::SpreadingPeriodGrid::SlotLength,
                               factorySpreadingGrids(), gridRecord);
    case Content::WebFavourites: {
        QStringList addresses;
        for (const QStringView address : factoryWebFavourites())
            addresses.append(address.toString());
        return WebFavouritesFile::write(addresses);
    }
    case Content::RegisterCounter:
        // A kept register must not have its counter put back to 0 while its files remain. Leaving
        // the counter alone counts as success; only a missing one goes on to be written as 0. When
        // the register is emptied, 0 is written in either case.
        if (existingRegister == ExistingRegister::Kept && storage::fileExists(file.subPath))
            return true;
        return storage::writeCount(file.subPath, 0);
    case Content::ZeroCounter:
        return storage::writeCount(file.subPath, 0);
    case Content::EmptyNameList:
        return storage::writeNameList(file.subPath, {});
    case Content::MapScale:
        return storage::writeTextValueFile(file.subPath, {{0, 0}});
    case Content::CropNomenclature:
        return writeRecordFile(file.subPath, cropplan::CropNomenclatureRecord::SlotLength,
                               factoryCropNomenclature(), cropRecord);
    case Content::FarmIdentity:
        // One line of 63 default values, one for each item readFarmIdentity reads.
        return storage::writeTextValueFile(file.subPath, {TextValueLine(FarmIdentity::ItemCount)});
    }
    // Reached only by a kind without a case above; false then makes the whole initialisation
    // report a failure.
    return false;
}

} // namespace

bool FactoryDefaults(ExistingRegister existingRegister)
{
    bool ok = storage::createFolder(subpath::ImagesFolder);
    // The call stands before "&& ok" here and below. The other way round, the first failure would
    // short-circuit the expression and the later steps would not run.
    ok = storage::createFolder(subpath::RtfFolder) && ok;
    ok = storage::createFolder(subpath::CataloguesFolder) && ok;
    // Must come after the folder's creation and before the loop that writes the factory files.
    ok = storage::deleteFilesIn(subpath::CataloguesFolder) && ok;
    ok = storage::createFolder(subpath::RegisterFolder) && ok;
    // When the register is kept, its folder is still created if need be, but its files are not
    // deleted; the RegisterCounter case then spares existing counters.
    if (existingRegister == ExistingRegister::Emptied)
        ok = storage::deleteFilesIn(subpath::RegisterFolder) && ok;
    for (const FactoryFile &file : FactoryFiles)
        ok = writeFactoryFile(file, existingRegister) && ok;
    return ok;
}

} // namespace app
