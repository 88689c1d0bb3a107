#include "home/FactoryDefaults.h"

#include "app/ColumnVisibilityFile.h"
#include "app/FarmIdentityFile.h"
#include "app/WebFavouritesFile.h"
#include "basic/FormatPicture.h"
#include "catalogues/CropNomenclatureRecord.h"
#include "catalogues/PickListItem.h"
#include "catalogues/SpreadingPeriodGrid.h"
#include "fertplans/SoilParameterTables.h"
#include "home/FactoryTables.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"
#include "storage/WholeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <optional>

namespace app {

namespace {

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
static_assert(std::size(FactoryFiles) == 63);

constexpr int ColumnVisibilityLines = 50;

// A record file of one record per item in slots 1, 2, 3 ...
template <typename Items, typename Encode>
std::optional<QByteArray> recordFileOf(int slotLength, const Items &items, Encode encode)
{
    std::vector<storage::Record> records;
    for (const auto &item : items)
        records.push_back(encode(item));
    return storage::recordFileBytes(slotLength, records);
}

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

storage::Record cropRecord(const FactoryCrop &crop)
{
    using catalogues::CropNomenclatureRecord;
    storage::Record record(CropNomenclatureRecord::SlotLength);
    record.set(CropNomenclatureRecord::CropFamily, crop.family);
    record.set(CropNomenclatureRecord::CropCode, crop.code);
    record.set(CropNomenclatureRecord::CropColour, 0);
    record.set(CropNomenclatureRecord::CropName, crop.name);
    record.set(CropNomenclatureRecord::EligibleFlag, crop.flag);
    record.set(CropNomenclatureRecord::AidLetter, crop.letter);
    return record;
}

storage::Record gridRecord(const FactorySpreadingGrid &grid)
{
    using catalogues::SpreadingPeriodGrid;
    storage::Record record(SpreadingPeriodGrid::SlotLength);
    record.set(SpreadingPeriodGrid::Name, grid.name);
    for (int row = 0; row < SpreadingPeriodGrid::RowCount; ++row)
        record.set(SpreadingPeriodGrid::Rows[row], grid.rows[row]);
    return record;
}

std::span<const FactoryPickItem> pickListItems(QStringView subPath)
{
    const auto lists = factoryPickLists();
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [&](const FactoryPickList &l) { return l.subPath == subPath; });
    return list == lists.end() ? std::span<const FactoryPickItem>() : list->items;
}

std::optional<QByteArray> factoryBytes(const FactoryFile &file)
{
    using storage::TextValueLine;
    using storage::textValueFileBytes;
    switch (file.content) {
    case Content::ColumnVisibility:
        return textValueFileBytes(ColumnVisibilityFile::lines(QList<bool>(ColumnVisibilityLines, true)));
    case Content::HumusTable: {
        TextValueLine line;
        for (const int value : fertplans::factoryHumusTable())
            line.append(value);
        return textValueFileBytes({line});
    }
    case Content::PickList:
        return recordFileOf(catalogues::PickListItem::SlotLength, pickListItems(file.subPath), pickListRecord);
    case Content::SpreadingGrids:
        return recordFileOf(catalogues::SpreadingPeriodGrid::SlotLength, factorySpreadingGrids(), gridRecord);
    case Content::WebFavourites: {
        QStringList addresses;
        for (const QStringView address : factoryWebFavourites())
            addresses.append(address.toString());
        return textValueFileBytes(WebFavouritesFile::lines(addresses));
    }
    case Content::RegisterCounter:
    case Content::ZeroCounter: return textValueFileBytes({storage::countLine({0})});
    case Content::EmptyNameList: return textValueFileBytes(storage::nameListLines({}));
    case Content::MapScale: return textValueFileBytes({{0, 0}});
    case Content::CropNomenclature:
        return recordFileOf(catalogues::CropNomenclatureRecord::SlotLength, factoryCropNomenclature(), cropRecord);
    case Content::FarmIdentity: return textValueFileBytes({TextValueLine(FarmIdentity::ItemCount)});
    }
    return std::nullopt;
}

// The file's name in Propos; empty for the files beside it.
QString catalogueName(const FactoryFile &file)
{
    const QString folder = subpath::CataloguesFolder.toString() + u'/';
    return file.subPath.startsWith(folder) ? file.subPath.sliced(folder.size()).toString() : QString();
}

// A register counter the register already has is kept (data copied in
// beside a missing Propos must not lose its parcels).
bool keptAsItIs(const FactoryFile &file, ExistingRegister existingRegister)
{
    return file.content == Content::RegisterCounter && existingRegister == ExistingRegister::Kept
           && storage::fileExists(file.subPath);
}

// The folders beside Propos that factory files go to, or stand beside.
bool createdFolders()
{
    bool ok = storage::createFolder(subpath::ImagesFolder);
    ok = storage::createFolder(subpath::RtfFolder) && ok;
    return storage::createFolder(subpath::RegisterFolder) && ok;
}

QByteArray heldBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool FactoryDefaults(ExistingRegister existingRegister)
{
    bool ok = createdFolders();
    ok = storage::createFolder(subpath::CataloguesFolder) && ok;
    ok = storage::deleteFilesIn(subpath::CataloguesFolder) && ok;
    if (existingRegister == ExistingRegister::Emptied)
        ok = storage::deleteFilesIn(subpath::RegisterFolder) && ok;
    for (const FactoryFile &file : FactoryFiles) {
        if (keptAsItIs(file, existingRegister))
            continue;
        const std::optional<QByteArray> bytes = factoryBytes(file);
        ok = bytes && storage::replaceFile(storage::dataPath(file.subPath), *bytes) && ok;
    }
    return ok;
}

bool createFactoryFiles()
{
    std::vector<storage::FileBytes> outside;
    std::vector<storage::FileBytes> catalogues;
    for (const FactoryFile &file : FactoryFiles) {
        const std::optional<QByteArray> bytes = factoryBytes(file);
        if (!bytes)
            return false;
        if (const QString name = catalogueName(file); !name.isEmpty())
            catalogues.push_back({name, *bytes});
        else if (!keptAsItIs(file, ExistingRegister::Kept))
            outside.push_back({storage::dataPath(file.subPath), *bytes});
    }
    // Propos whole stands for the files beside it: without them, it is not
    // made, and the next start asks again.
    return storage::save([&outside] { return createdFolders() && storage::replaceFiles(outside); })
           && storage::createWholeFolder(subpath::CataloguesFolder, catalogues);
}

bool completeFactoryFiles()
{
    const QString folder = storage::dataPath(subpath::CataloguesFolder);
    if (!QFileInfo(folder).isDir())
        return false;
    QSet<QString> present;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::System))
        present.insert(name.toCaseFolded());
    // Written one by one in their order, and stopped: the files there are
    // the first ones of that order, and nothing else. Stopped before the
    // first, Propos is empty beside the folders made just before it.
    std::vector<const FactoryFile *> written;
    std::vector<const FactoryFile *> notWritten;
    for (const FactoryFile &file : FactoryFiles)
        if (const QString name = catalogueName(file); !name.isEmpty())
            (notWritten.empty() && present.remove(name.toCaseFolded()) ? written : notWritten).push_back(&file);
    const bool foldersBefore =
        storage::folderExists(subpath::ImagesFolder) && storage::folderExists(subpath::RtfFolder);
    if (notWritten.empty() || !present.isEmpty() || (written.empty() && !foldersBefore))
        return false;
    // The file being written when it stopped may hold only the beginning of
    // its bytes.
    std::vector<const FactoryFile *> toWrite = notWritten;
    if (!written.empty()) {
        const std::optional<QByteArray> whole = factoryBytes(*written.back());
        const QByteArray held = heldBytes(storage::dataPath(written.back()->subPath));
        if (whole && held.size() < whole->size() && whole->startsWith(held))
            toWrite.push_back(written.back());
    }
    for (const FactoryFile &file : FactoryFiles)
        if (catalogueName(file).isEmpty() && !storage::fileExists(file.subPath))
            toWrite.push_back(&file);
    std::vector<storage::FileBytes> files;
    for (const FactoryFile *file : toWrite) {
        const std::optional<QByteArray> bytes = factoryBytes(*file);
        if (!bytes)
            return false;
        files.push_back({storage::dataPath(file->subPath), *bytes});
    }
    return storage::save([&files] { return createdFolders() && storage::replaceFiles(files); });
}

} // namespace app
