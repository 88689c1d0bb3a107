/*
 * Produces the files a new data folder starts with and puts them on disk. One ordered table names
 * each file and the kind of content it gets, and factoryBytes turns a row into bytes for all three
 * public functions. FactoryDefaults empties the catalogues and rewrites file by file,
 * createFactoryFiles builds everything in memory before writing, and completeFactoryFiles finishes
 * a set whose writing was interrupted. The last one infers how far the writing got from the
 * table's order, so that order is part of the logic. No state is kept between calls except the
 * files themselves.
 */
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

namespace home {

namespace {

// Selects the branch of factoryBytes that builds a file. A new value needs a case there, otherwise
// its files yield no bytes and all three public functions report failure.
enum class Content {
    ColumnVisibility,
    HumusTable,
    PickList,
    SpreadingGrids,
    WebFavourites,
    ZeroCounter,
    // Gives the same bytes as ZeroCounter. It is a separate value so that keptAsItIs can recognise
    // the parcel and islet counters, whose existing numbers may have to survive.
    RegisterCounter,
    EmptyNameList,
    MapScale,
    CropNomenclature,
    FarmIdentity,
};

// The sub-path does more than locate the file: it is the search key for the items of a pick list,
// and its leading folder decides whether the file belongs in Propos.
struct FactoryFile {
    QStringView subPath;
    Content content;
};

// The factory files in the order they are written.
constexpr FactoryFile FactoryFiles[] = {
    {storage::subpath::ColumnVisibilityFile, Content::ColumnVisibility},
    {storage::subpath::HumusMineralisationTable, Content::HumusTable},
    {storage::subpath::FertiliserMakerList, Content::PickList},
    {storage::subpath::FertiliserFormulationList, Content::PickList},
    {storage::subpath::FertiliserCompositionList, Content::PickList},
    {storage::subpath::SpreadingPeriodGrids, Content::SpreadingGrids},
    {storage::subpath::PhytoMakerList, Content::PickList},
    {storage::subpath::PhytoFormulationList, Content::PickList},
    {storage::subpath::ToxicityList, Content::PickList},
    {storage::subpath::RiskPhraseList, Content::PickList},
    {storage::subpath::BufferZoneList, Content::PickList},
    {storage::subpath::ActiveSubstanceList, Content::PickList},
    {storage::subpath::TargetList, Content::PickList},
    {storage::subpath::CropStageList, Content::PickList},
    {storage::subpath::ManureCompositionList, Content::PickList},
    {storage::subpath::HarvestTypeList, Content::PickList},
    {storage::subpath::QualityMark1List, Content::PickList},
    {storage::subpath::QualityMark2List, Content::PickList},
    {storage::subpath::WebFavouritesFile, Content::WebFavourites},
    {storage::subpath::ThirdPartyCounter, Content::ZeroCounter},
    {storage::subpath::StoragePlaceCounter, Content::ZeroCounter},
    {storage::subpath::PhytoPurchaseCounter, Content::ZeroCounter},
    {storage::subpath::FertiliserPurchaseCounter, Content::ZeroCounter},
    {storage::subpath::SeedPurchaseCounter, Content::ZeroCounter},
    {storage::subpath::LaboratoryCounter, Content::ZeroCounter},
    {storage::subpath::TractorNames, Content::EmptyNameList},
    {storage::subpath::SoilEquipmentNames, Content::EmptyNameList},
    {storage::subpath::SowingEquipmentNames, Content::EmptyNameList},
    {storage::subpath::SprayerNames, Content::EmptyNameList},
    {storage::subpath::SpreaderNames, Content::EmptyNameList},
    {storage::subpath::IrrigationEquipmentNames, Content::EmptyNameList},
    {storage::subpath::HarvestEquipmentNames, Content::EmptyNameList},
    {storage::subpath::MiscEquipmentNames, Content::EmptyNameList},
    {storage::subpath::HerbicideNames, Content::EmptyNameList},
    {storage::subpath::InsecticideNames, Content::EmptyNameList},
    {storage::subpath::FungicideNames, Content::EmptyNameList},
    {storage::subpath::MiscPhytoNames, Content::EmptyNameList},
    {storage::subpath::FertiliserNames, Content::EmptyNameList},
    {storage::subpath::CattleManureNames, Content::EmptyNameList},
    {storage::subpath::SheepManureNames, Content::EmptyNameList},
    {storage::subpath::HorseManureNames, Content::EmptyNameList},
    {storage::subpath::PigManureNames, Content::EmptyNameList},
    {storage::subpath::PoultryManureNames, Content::EmptyNameList},
    {storage::subpath::OtherAnimalManureNames, Content::EmptyNameList},
    {storage::subpath::OtherManureNames, Content::EmptyNameList},
    {storage::subpath::ComplementNames, Content::EmptyNameList},
    {storage::subpath::MapScaleFile, Content::MapScale},
    {storage::subpath::CropNomenclature, Content::CropNomenclature},
    {storage::subpath::HygrometryList, Content::PickList},
    {storage::subpath::SoilStateList, Content::PickList},
    {storage::subpath::TemperatureList, Content::PickList},
    {storage::subpath::WeatherList, Content::PickList},
    {storage::subpath::WindList, Content::PickList},
    {storage::subpath::MaximumInputList, Content::PickList},
    {storage::subpath::DeclarationGroupList, Content::PickList},
    {storage::subpath::DeclarationPhaeList, Content::PickList},
    {storage::subpath::DeclarationCadList, Content::PickList},
    {storage::subpath::DeclarationBioList, Content::PickList},
    {storage::subpath::ParcelCounter, Content::RegisterCounter},
    {storage::subpath::IsletCounter, Content::RegisterCounter},
    {storage::subpath::SeedCounter, Content::ZeroCounter},
    {storage::subpath::MiscChargeCounter, Content::ZeroCounter},
    {storage::subpath::FarmIdentityFile, Content::FarmIdentity},
};
// Catches a row lost or added by accident. It doesn't notice two rows exchanged, which would
// change what completeFactoryFiles takes for the files written first.
static_assert(std::size(FactoryFiles) == 63);

// Number of visibility flags written, each of them true, so every column starts out shown.
constexpr int ColumnVisibilityLines = 50;

// A record file of one record per item in slots 1, 2, 3 ...
template <typename Items, typename Encode>
std::optional<QByteArray> recordFileOf(int slotLength, const Items &items, Encode encode)
{
    // Order is kept from items to records, since the position in this vector is what gives a
    // record its slot.
    std::vector<storage::Record> records;
    for (const auto &item : items)
        records.push_back(encode(item));
    return storage::recordFileBytes(slotLength, records);
}

// The number is stored twice, as text padded to two digits and as a value: 7 gives the code 07 and
// the number 7.
storage::Record pickListRecord(const FactoryPickItem &item)
{
    using catalogues::PickListItem;
    storage::Record record(PickListItem::SlotLength);
    record.set(PickListItem::Label, item.label);
    record.set(PickListItem::Code, basic::formatNumber(item.number, u"00"));
    record.set(PickListItem::Number, item.number);
    // A factory item has no value for this field or for Reserved, so both are set explicitly and
    // don't depend on what a new record holds.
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
    // The factory rows carry no colour, so every crop starts with 0.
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
    // The field list and the grid's rows are walked with the same index, so grid.rows must hold at
    // least RowCount entries in the order of the fields.
    for (int row = 0; row < SpreadingPeriodGrid::RowCount; ++row)
        record.set(SpreadingPeriodGrid::Rows[row], grid.rows[row]);
    return record;
}

// Finds the list by exact comparison of the sub-path, so both tables must use the same constant.
std::span<const FactoryPickItem> pickListItems(QStringView subPath)
{
    const auto lists = factoryPickLists();
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [&](const FactoryPickList &l) { return l.subPath == subPath; });
    // An unknown sub-path gives an empty span, not an error: recordFileOf is then called with no
    // items, and a list forgotten in factoryPickLists goes unreported here.
    return list == lists.end() ? std::span<const FactoryPickItem>() : list->items;
}

// The bytes depend on the row alone, never on what is on disk. completeFactoryFiles relies on this
// when it compares a file on disk with what should have been written.
std::optional<QByteArray> factoryBytes(const FactoryFile &file)
{
    using storage::TextValueLine;
    using storage::textValueFileBytes;
    switch (file.content) {
    case Content::ColumnVisibility:
        return textValueFileBytes(app::ColumnVisibilityFile::lines(QList<bool>(ColumnVisibilityLines, true)));
    // All values go on a single line, in the order of the table.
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
        return textValueFileBytes(app::WebFavouritesFile::lines(addresses));
    }
    case Content::RegisterCounter:
    case Content::ZeroCounter: return textValueFileBytes({storage::countLine({0})});
    case Content::EmptyNameList: return textValueFileBytes(storage::nameListLines({}));
    case Content::MapScale: return textValueFileBytes({{0, 0}});
    case Content::CropNomenclature:
        return recordFileOf(catalogues::CropNomenclatureRecord::SlotLength, factoryCropNomenclature(), cropRecord);
    case Content::FarmIdentity: return textValueFileBytes({TextValueLine(app::FarmIdentity::ItemCount)});
    }
    // Reached only for a value without a case. The switch has no default, so compilers that check
    // enumerations can warn when one is missing.
    return std::nullopt;
}

// The file's name in Propos; empty for the files beside it.
QString catalogueName(const FactoryFile &file)
{
    // The slash belongs to the test: with the folder Propos, Propos/a.txt gives a.txt, but
    // Propos2/a.txt gives an empty name, not a wrong match.
    const QString folder = storage::subpath::CataloguesFolder.toString() + u'/';
    return file.subPath.startsWith(folder) ? file.subPath.sliced(folder.size()).toString() : QString();
}

// A register counter the register already has is kept (data copied in
// beside a missing Propos must not lose its parcels).
bool keptAsItIs(const FactoryFile &file, ExistingRegister existingRegister)
{
    // Only existence is checked, not content. A missing counter is written with 0 even when the
    // register is kept.
    return file.content == Content::RegisterCounter && existingRegister == ExistingRegister::Kept
           && storage::fileExists(file.subPath);
}

// The folders beside Propos that factory files go to, or stand beside.
bool createdFolders()
{
    // Each call stands before the && so that a failure doesn't prevent the next folder from being
    // tried. The catalogues folder is left out on purpose of this function, because its presence
    // has a meaning of its own for the callers.
    bool ok = storage::createFolder(storage::subpath::ImagesFolder);
    ok = storage::createFolder(storage::subpath::RtfFolder) && ok;
    return storage::createFolder(storage::subpath::RegisterFolder) && ok;
}

// A file that can't be opened gives the same result as an empty one. Its caller then sees zero
// bytes, which count as the beginning of any content, and writes the file again.
QByteArray heldBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Does as much as it can: a failure is remembered in ok but stops nothing, so false means that
// some step failed while the others may well have taken effect.
bool FactoryDefaults(ExistingRegister existingRegister)
{
    bool ok = createdFolders();
    ok = storage::createFolder(storage::subpath::CataloguesFolder) && ok;
    ok = storage::deleteFilesIn(storage::subpath::CataloguesFolder) && ok;
    // Deletion is finished before the loop starts, so nothing written below is removed again.
    if (existingRegister == ExistingRegister::Emptied)
        ok = storage::deleteFilesIn(storage::subpath::RegisterFolder) && ok;
    for (const FactoryFile &file : FactoryFiles) {
        if (keptAsItIs(file, existingRegister))
            continue;
        const std::optional<QByteArray> bytes = factoryBytes(file);
        // Testing bytes first protects the dereference, and ok comes last so that writing goes on
        // after an earlier failure. If the third file fails, the remaining 60 are still handled
        // and the result is false.
        ok = bytes && storage::replaceFile(storage::dataPath(file.subPath), *bytes) && ok;
    }
    return ok;
}

// Existing parcel and islet counters are kept here without the caller having a choice, unlike in
// FactoryDefaults.
bool createFactoryFiles()
{
    // Two batches with different naming: files outside Propos carry their full path, catalogue
    // files only their name, because the folder is passed separately when it is created whole.
    std::vector<storage::FileBytes> outside;
    std::vector<storage::FileBytes> catalogues;
    for (const FactoryFile &file : FactoryFiles) {
        // Every file's bytes are built before the first write, so a failure here returns with no
        // factory file written.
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
           && storage::createWholeFolder(storage::subpath::CataloguesFolder, catalogues);
}

// Returns true only when missing files were written. False covers both a folder that isn't an
// interrupted set and a failed write, so the caller can't tell the two apart.
bool completeFactoryFiles()
{
    const QString folder = storage::dataPath(storage::subpath::CataloguesFolder);
    if (!QFileInfo(folder).isDir())
        return false;
    // Names are case-folded here and again at the lookup, so a difference in case alone doesn't
    // make a file look foreign. Subfolders and hidden files aren't listed and don't count.
    QSet<QString> present;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::System))
        present.insert(name.toCaseFolded());
    // Written one by one in their order, and stopped: the files there are
    // the first ones of that order, and nothing else. Stopped before the
    // first, Propos is empty beside the folders made just before it.
    std::vector<const FactoryFile *> written;
    // Once one file is missing, the empty() test stops further lookups and all later files land
    // here. With A, B, C in the table and A, C on disk, A is written, B and C are not, and C stays
    // in present, which shows that this is no interrupted run. With A, B on disk, present ends up
    // empty and only C remains to be written.
    std::vector<const FactoryFile *> notWritten;
    for (const FactoryFile &file : FactoryFiles)
        if (const QString name = catalogueName(file); !name.isEmpty())
            (notWritten.empty() && present.remove(name.toCaseFolded()) ? written : notWritten).push_back(&file);
    // Tells an empty Propos left by an interrupted run from one made by other means. The register
    // folder isn't part of the test.
    const bool foldersBefore =
        storage::folderExists(storage::subpath::ImagesFolder) && storage::folderExists(storage::subpath::RtfFolder);
    // Three reasons to leave the folder alone: nothing is missing, a file is foreign or out of
    // order, or Propos is empty without the folders that would have been made before it.
    if (notWritten.empty() || !present.isEmpty() || (written.empty() && !foldersBefore))
        return false;
    // The file being written when it stopped may hold only the beginning of
    // its bytes.
    std::vector<const FactoryFile *> toWrite = notWritten;
    // Only the last file found can be cut short, since the ones before it were finished before it
    // was begun.
    if (!written.empty()) {
        const std::optional<QByteArray> whole = factoryBytes(*written.back());
        const QByteArray held = heldBytes(storage::dataPath(written.back()->subPath));
        // Rewritten only if shorter and identical as far as it goes. Where 200 bytes are expected,
        // the first 120 of them are replaced, but 120 different bytes or a full 200 are left, so
        // content changed since then isn't overwritten.
        if (whole && held.size() < whole->size() && whole->startsWith(held))
            toWrite.push_back(written.back());
    }
    // Files outside Propos don't take part in the order test and are added only where absent, so
    // existing counters keep their numbers.
    for (const FactoryFile &file : FactoryFiles)
        if (catalogueName(file).isEmpty() && !storage::fileExists(file.subPath))
            toWrite.push_back(&file);
    std::vector<storage::FileBytes> files;
    // As in createFactoryFiles, all bytes are ready before anything is written, and one failure
    // gives up the whole completion.
    for (const FactoryFile *file : toWrite) {
        const std::optional<QByteArray> bytes = factoryBytes(*file);
        if (!bytes)
            return false;
        files.push_back({storage::dataPath(file->subPath), *bytes});
    }
    // Folders come first because files outside Propos go into them, and if that fails no file is
    // replaced. Propos itself needs no creation, having been found to be a folder at the start.
    return storage::save([&files] { return createdFolders() && storage::replaceFiles(files); });
}

} // namespace home
