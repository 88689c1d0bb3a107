/*
 * Fills a program folder with a farm of a given size for the benchmarks, its names, areas, stocks
 * and notes computed from running indexes rather than drawn at random. buildLargeFarm sets the
 * size, makes the data folders, sets the shared application state through useLargeFarm and then
 * calls the writers in turn, stopping at the first that fails. The parcels go in before the crop
 * plans, which refer to them by register number. useLargeFarm alone points the application at a
 * farm already built, without writing its files.
 */
#include "LargeFarm.h"
#include "LargeFarmParts.h"

#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "catalogues/EquipmentCatalogue.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/PickListWindow.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropGroups.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/ParcelEntry.h"
#include "home/FirstRun.h"
#include "records/JournalEntry.h"
#include "records/ObservationNoteRecord.h"
#include "register/ParcelSave.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

namespace largefarm {

constexpr int CropsInRotation = 8;

QString number3(int value)
{
    return basic::formatNumber(value, u"000");
}

// The islet and the parcel's number within it, both from 1: index 0 gives 001_001 and index
// ParcelsPerIslet starts islet 002. parcelCard splits the index the same way, so the notes' keys
// match the register; change both together.
QString parcelKey(int index)
{
    return number3(index / ParcelsPerIslet + 1) + u'_' + number3(index % ParcelsPerIslet + 1);
}

namespace {

// Place names that give the parcel grid and its sort some variety.
constexpr std::array<QStringView, 12> PlaceNames = {
    u"Les Grands Champs", u"La Noue",      u"Le Pré Haut",  u"Les Vignes",
    u"La Croix",          u"Le Moulin",    u"Les Sablons",  u"La Garenne",
    u"Le Bois Rond",      u"Les Ouches",   u"La Fontaine",  u"Le Clos Neuf"};

} // namespace

// The place names come round again every twelve parcels, and the number keeps the names apart:
// index 0 is Les Grands Champs 001 and index 12 Les Grands Champs 013.
QString parcelName(int index)
{
    return PlaceNames[std::size_t(index) % PlaceNames.size()].toString() + u' ' + number3(index + 1);
}

// Areas in hundredths of a hectare, from 1.00 to 12.99 ha.
int parcelAreaHundredths(int index)
{
    // 7919 shares no factor with 1200, so 1200 parcels in a row all differ in area. Index 1 gives
    // 7919 % 1200 = 719, so 819, or 8.19 ha. The product fits an int up to index 271,181.
    return 100 + (index * 7919) % 1200;
}

// The area less a twentieth, the twentieth rounded down: 819 gives 819 - 40 = 779, so it is never
// above the gross area.
int operatedHundredths(int index)
{
    const int area = parcelAreaHundredths(index);
    return area - area / 20;
}

QString areaText(int hundredths)
{
    return basic::formatNumber(hundredths / 100.0, u"0.00");
}

QString dateText(int day, int month, int year)
{
    return basic::formatNumber(day, u"00") + u'/' + basic::formatNumber(month, u"00") + u'/'
           + QString::number(year);
}

// Crops spread over the factory nomenclature, the same on every run.
std::vector<catalogues::NomenclatureCrop> rotationCrops()
{
    const std::vector<catalogues::NomenclatureCrop> all = catalogues::readNomenclature();
    std::vector<catalogues::NomenclatureCrop> crops;
    // Picks at even steps through the list: of 80 crops, those at 0, 10, 20 and on to 70.
    // Multiplying before dividing keeps the steps even; with fewer than eight crops some are
    // picked twice, and with none the result is empty.
    for (int i = 0; i < CropsInRotation && !all.empty(); ++i)
        crops.push_back(all[all.size() * std::size_t(i) / CropsInRotation]);
    return crops;
}

namespace {

std::vector<parcels::IsletRow> isletRows(int islets)
{
    std::vector<parcels::IsletRow> rows;
    for (int i = 1; i <= islets; ++i) {
        parcels::IsletRow row;
        row.slot = QString::number(i);
        row.isletNo = number3(i);
        // A parcel has at most 1299 hundredths, so 1300 for each keeps the islet's reference area
        // above the sum of its parcels.
        row.reference = areaText(ParcelsPerIslet * 1300);
        row.ineligible = u"0.00"_qs;
        row.commune = u"BOURG-EN-BRESSE"_qs;
        row.insee = u"01053"_qs;
        rows.push_back(row);
    }
    return rows;
}

parcels::ParcelCard parcelCard(int index)
{
    parcels::ParcelCard card;
    card.islet = number3(index / ParcelsPerIslet + 1);
    card.parcelNo = number3(index % ParcelsPerIslet + 1);
    card.text[parcels::cardtext::Commune] = u"BOURG-EN-BRESSE"_qs;
    card.text[parcels::cardtext::Insee] = u"01053"_qs;
    card.text[parcels::cardtext::Name] = parcelName(index);
    card.tenure = index % 3;
    card.owner = u"GFA du Chêne"_qs;
    // The boxes all come from one area so that they agree: 8.19 ha gross gives 7.38 outside and
    // 0.81 in the first ZNT, which add up to the gross again.
    const int area = parcelAreaHundredths(index);
    card.areas[parcels::areabox::Gross] = areaText(area);
    card.areas[parcels::areabox::Cultivable] = areaText(operatedHundredths(index));
    card.areas[parcels::areabox::OutsideZnt] = areaText(area - area / 10);
    card.areas[parcels::areabox::Spe] = areaText(area / 2);
    card.areas[parcels::areabox::FirstZnt] = areaText(area / 10);
    // The maxima run 170, 160, 150 and round again.
    for (int i = 0; i < parcels::ParcelCard::MaximumCount; ++i)
        card.maxima[i] = QString::number(170 - 10 * (i % 3));
    card.observation = u"Drainée en "_qs + QString::number(1990 + index % 30);
    card.crop[parcels::cropbox::Colour] = u"0"_qs;
    card.crop[parcels::cropbox::Campaign] = u"0"_qs;
    return card;
}

// Name, address, town, SIRET and postcode: what captions and printed headings show.
bool writeFarmIdentity()
{
    app::FarmIdentity identity;
    identity.items[0] = u"EARL du Grand Chêne"_qs;
    identity.items[2] = u"12 route de Lyon"_qs;
    identity.items[3] = u"BOURG-EN-BRESSE"_qs;
    identity.items[18] = u"12345678900012"_qs;
    identity.items[19] = u"01000"_qs;
    return storage::save([&] { return app::writeFarmIdentity(identity); });
}

bool writeRegister(int parcelCount)
{
    // Rounded up, so that a last islet only partly filled has its row too: with 10 parcels to an
    // islet, 21 parcels would need 3. Every save is given the whole list of islets.
    const std::vector<parcels::IsletRow> islets =
        isletRows((parcelCount + ParcelsPerIslet - 1) / ParcelsPerIslet);
    for (int index = 0; index < parcelCount; ++index) {
        if (!parcels::saveParcel(parcelCard(index), {}, islets, WorkingDate.toString()).saved)
            return false;
    }
    return true;
}

cropplan::EntryFields entryFields(const catalogues::NomenclatureCrop &crop, qint16 campaign)
{
    cropplan::EntryFields fields;
    fields.cropFamily = crop.family;
    fields.cropName = crop.name;
    fields.colourText = QString::number(crop.colour);
    fields.cropCode = crop.code;
    // A campaign starts on 1 September of the year before: 2024 gives 01/09/2023.
    fields.startDate = u"01/09/"_qs + QString::number(campaign - 1);
    // Must be the name writeCropPlans gave the group, the crop's family.
    fields.cropGroup = crop.family;
    fields.observation = u"Semis direct"_qs;
    fields.afgn = crop.code.left(2);
    fields.nutTreesText = u"0"_qs;
    return fields;
}

// Every parcel in every campaign, a crop rotation moving by one crop a year;
// the parcels of one crop are entered together, as the screen does, in the
// crop group named after the crop's family ("Céréales"), created beforehand
// as the groups screen does.
bool writeCropPlans(const LargeFarmSize &size)
{
    const std::vector<catalogues::NomenclatureCrop> crops = rotationCrops();
    // Without a crop the remainder by crops.size() below would divide by zero.
    if (crops.empty())
        return false;
    for (const catalogues::NomenclatureCrop &crop : crops)
        if (cropplan::createCropGroup(crop.family, crop.name) != cropplan::GroupCreation::Done)
            return false;
    for (int c = 0; c < size.campaigns; ++c) {
        const qint16 campaign = qint16(FirstCampaign + c);
        // Gathers the parcels by crop, so that each crop takes one entry a campaign. With 8 crops,
        // the parcel at index 3 has crop 3 in the first campaign and 4 in the second, and index 7
        // goes on to crop 0. The register numbers are index + 1, which counts on writeRegister
        // having saved the parcels in index order.
        std::map<std::size_t, std::vector<qint32>> parcelsByCrop;
        for (int index = 0; index < size.parcels; ++index)
            parcelsByCrop[std::size_t(index + c) % crops.size()].push_back(index + 1);
        for (const auto &[crop, registerNos] : parcelsByCrop)
            if (cropplan::enterParcels(campaign, entryFields(crops[crop], campaign), registerNos)
                != cropplan::EntryOutcome::Done)
                return false;
    }
    return true;
}

bool writeEquipment(int cards)
{
    using namespace catalogues;
    // One catalogue for each type, its list loaded once; the cards are then dealt out to the types
    // in turn.
    std::vector<EquipmentCatalogue> catalogues;
    for (const EquipmentType &type : equipmentTypes()) {
        catalogues.emplace_back(type, listSortsBefore);
        catalogues.back().loadList();
    }
    for (int i = 0; i < cards; ++i) {
        EquipmentCatalogue &catalogue = catalogues[std::size_t(i) % catalogues.size()];
        // The catalogue is used again for later cards, so its card is reset before the new one is
        // filled in.
        catalogue.resetCard();
        catalogue.card().MatosText[0] = u"Machine "_qs + number3(i + 1);
        catalogue.card().TextObs = u"Achetée d'occasion"_qs;
        catalogue.card().GridEntretien = {
            {u"E"_qs, u"12/01/2026"_qs, u"Vidange"_qs, {}, u"10"_qs, {}, {}},
            {u"C"_qs, u"03/06/2026"_qs, u"Contrôle"_qs, {}, {}, u"25"_qs, {}}};
        if (catalogue.save(WorkingDate) != EquipmentSave::Saved)
            return false;
    }
    return true;
}

// Products of one file: their records in slots 1, 2 ... and their names.
struct ProductFile {
    // A file to be written whole, with either a name list or a counter beside it. The paths are
    // views, so what they point to must outlive this object.
    QStringView products;
    QStringView names; // empty: counted by `counter`
    QStringView counter;
    int slotLength;
    std::vector<storage::Record> records;
    QList<storage::NameListItem> items;

    // The records go first; if they fail, neither the names nor the count is written.
    bool write() const
    {
        if (!storage::rewriteRecordFile(products, slotLength, records))
            return false;
        return names.isEmpty() ? storage::writeCount(counter, qint32(records.size()))
                               : storage::writeNameList(names, items);
    }
};

QString productName(QStringView kind, int index)
{
    return kind.toString() + u' ' + number3(index + 1);
}

QString stockText(int index)
{
    // Quarters from 0.00 to 224.75: index 1 gives 37 / 4 = 9.25, and index 30 gives 1110 % 900 =
    // 210, so 52.50.
    return basic::formatNumber((index * 37) % 900 / 4.0, u"0.00");
}

storage::Record seedRecord(int index)
{
    using S = catalogues::SeedRecord;
    storage::Record card(S::SlotLength);
    card.set(S::UpdateDate, WorkingDate);
    card.set(S::Family, index % 2 ? u"Céréales" : u"Oléagineux");
    card.set(S::Crop, productName(u"Culture", index));
    card.set(S::Variety, productName(u"Variété", index));
    card.set(S::Unit, u"kg");
    card.set(S::PurchaseDate, u"__/__/____");
    card.set(S::Stock, stockText(index));
    return card;
}

// The fields the manure, fertiliser and plant-protection cards share.
struct ProductLayout {
    // Where each kind of card keeps a shared field, and the words its names are made of, so that
    // productRecord can fill all three kinds.
    int slotLength;
    storage::TextField numberText;
    storage::TextField updateDate;
    storage::TextField name;
    storage::TextField maker;
    storage::TextField stock;
    QStringView word;
    QStringView makerName;
};

const ProductLayout ManureLayout = [] {
    using M = catalogues::ManureProductRecord;
    return ProductLayout{M::SlotLength, M::RecordNumberText, M::UpdateDate, M::ProductName,
                         M::Maker, M::Stock, u"Fumier", u"Ferme"};
}();
const ProductLayout FertiliserLayout = [] {
    using F = catalogues::FertiliserProductRecord;
    return ProductLayout{F::SlotLength, F::ProductNoText, F::UpdateDate, F::TradeName,
                         F::Maker, F::Stock, u"Ammonitrate", u"Coopérative"};
}();
const ProductLayout PhytoLayout = [] {
    using P = catalogues::PhytoProductRecord;
    return ProductLayout{P::SlotLength, P::RecordNoText, P::UpdateDate, P::ProductName,
                         P::Maker, P::Stock, u"Produit", u"Laboratoire"};
}();

storage::Record productRecord(const ProductLayout &layout, int index)
{
    storage::Record card(layout.slotLength);
    // The number counts within the kind, not the file. Plant-protection index 5 is numbered 006
    // but lies in slot 2 of the second of the four files.
    card.set(layout.numberText, number3(index + 1));
    card.set(layout.updateDate, WorkingDate);
    card.set(layout.name, productName(layout.word, index));
    card.set(layout.maker, layout.makerName);
    card.set(layout.stock, stockText(index));
    return card;
}

void addProduct(ProductFile &file, const ProductLayout &layout, int index)
{
    file.records.push_back(productRecord(layout, index));
    // Taken after the record is added, the size is that record's slot, counted from 1. The name
    // must be the one productRecord wrote.
    file.items.append({productName(layout.word, index), qint32(file.records.size())});
}

bool writeProducts(int products)
{
    const storage::FixtureWriteScope fixtureWrites;
    using namespace catalogues;
    // The order matters to the loop below: the seeds at 0, then one file for each manure species,
    // the fertilisers just before firstPhyto and the four plant-protection files from it on.
    std::vector<ProductFile> files;
    files.push_back({storage::subpath::Seeds, {}, storage::subpath::SeedCounter, SeedRecord::SlotLength, {}, {}});
    for (const ManureSpecies &species : ManureSpeciesGroups)
        files.push_back({species.products, species.names, {}, ManureProductRecord::SlotLength, {}, {}});
    files.push_back({storage::subpath::FertiliserProducts, storage::subpath::FertiliserNames, {},
                     FertiliserProductRecord::SlotLength, {}, {}});
    const std::size_t firstPhyto = files.size();
    for (const QStringView products : {storage::subpath::Herbicides, storage::subpath::Insecticides,
                                       storage::subpath::Fungicides, storage::subpath::MiscPhytos})
        files.push_back({products, {}, {}, PhytoProductRecord::SlotLength, {}, {}});
    const std::array<QStringView, 4> phytoNames = {storage::subpath::HerbicideNames, storage::subpath::InsecticideNames,
                                                   storage::subpath::FungicideNames, storage::subpath::MiscPhytoNames};
    // Pairs by position: the names must stand in the same order as the four product files above.
    for (std::size_t i = 0; i < phytoNames.size(); ++i)
        files[firstPhyto + i].names = phytoNames[i];

    // Seeds, manures and fertilisers take a quarter each, and plant protection the last with the
    // remainder: 10 products give 2, 2, 2 and 4. Below four the quarter is 0; the divisor is then
    // 1 and the index is i itself.
    const int quarter = products / 4;
    for (int i = 0; i < products; ++i) {
        const int kind = std::min(i / std::max(quarter, 1), 3);
        const int index = i - kind * quarter;
        switch (kind) {
        case 0:
            files[0].records.push_back(seedRecord(index));
            break;
        case 1:
            addProduct(files[1 + std::size_t(index) % ManureSpeciesGroups.size()], ManureLayout, index);
            break;
        case 2:
            addProduct(files[firstPhyto - 1], FertiliserLayout, index);
            break;
        default:
            addProduct(files[firstPhyto + std::size_t(index) % 4], PhytoLayout, index);
        }
    }
    // A file that got no product is still written, empty, with its names or count.
    return std::all_of(files.begin(), files.end(), [](const ProductFile &file) { return file.write(); });
}

bool writeNotes(const LargeFarmSize &size)
{
    const storage::FixtureWriteScope fixtureWrites;
    using Note = records::ObservationNoteRecord;
    std::vector<storage::Record> notes;
    notes.reserve(std::size_t(size.notes));
    for (int i = 0; i < size.notes; ++i) {
        // More notes than parcels start again from the first parcel; the maximum keeps a farm
        // without parcels from dividing by zero.
        const int parcel = i % std::max(size.parcels, 1);
        // Spreads the notes evenly, the oldest campaign first: with 100 notes over 5 campaigns,
        // notes 0 to 19 fall in the first and 20 to 39 in the next. As i stays below the count,
        // the last campaign is never passed.
        const qint16 campaign = qint16(FirstCampaign + i * size.campaigns / std::max(size.notes, 1));
        storage::Record note(Note::SlotLength);
        note.set(Note::NoteNo, qint16(1));
        note.set(Note::Campaign, campaign);
        // Days stop at 28 so that the date exists in every month: i = 27 is 28 January, i = 28 is
        // 1 February, and after 336 notes the days start again.
        note.set(Note::NoteDate, dateText(1 + i % 28, 1 + (i / 28) % 12, campaign));
        note.set(Note::PlannedDate, u"__/__/____");
        note.set(Note::ParcelKey, parcelKey(parcel));
        note.set(Note::ParcelName, parcelName(parcel));
        note.set(Note::Family, u"Maladie");
        note.set(Note::Title, u"Tour de plaine "_qs + QString::number(i + 1));
        note.set(Note::Author, u"Jean");
        note.set(Note::ThirdParty1, u"Coop");
        note.set(Note::ThirdParty2, u"");
        note.set(Note::ThirdParty3, u"");
        notes.push_back(std::move(note));
    }
    return storage::rewriteRecordFile(storage::subpath::ObservationNotes, Note::SlotLength, notes)
           && storage::writeCount(storage::subpath::ObservationNoteCounter, size.notes);
}

// Read through sizeUsed by both building and using a farm, so it must be set before either;
// nothing here sets it back.
bool smallFarmsOnly = false;

// Returns a reference, so the size asked for must live as long as the result is used.
const LargeFarmSize &sizeUsed(const LargeFarmSize &asked)
{
    return smallFarmsOnly ? SmallFarm : asked;
}

} // namespace

void useSmallFarms()
{
    smallFarmsOnly = true;
}

LargeFarmSize grownSize(const LargeFarmSize &size, int growth)
{
    // Never fewer than the farm had.
    const auto grown = [growth](int count, int limit = std::numeric_limits<int>::max()) {
        // Multiplied in 64 bits, since 2,000,000 times 2,000 would overflow an int, then brought
        // down to the limit. A limit below the present count leaves the count as it is.
        return std::max(count, int(std::min(qint64(count) * growth, qint64(limit))));
    };
    LargeFarmSize bigger = size;
    // Each parcel is entered in every campaign, so the slots are shared among the campaigns: 1,000
    // slots over 5 campaigns would allow 200 parcels. Campaigns, equipment, products and notes do
    // not grow.
    bigger.parcels = grown(size.parcels, cropplan::LastCropPlanSlot / std::max(size.campaigns, 1));
    bigger.journalEntries = grown(size.journalEntries, records::MaxLinkedRecordNo);
    bigger.harvests = grown(size.harvests);
    bigger.applications = grown(size.applications);
    bigger.registerLines = grown(size.registerLines);
    return bigger;
}

void useLargeFarm(const QString &programFolder, const LargeFarmSize &asked)
{
    const LargeFarmSize &size = sizeUsed(asked);
    storage::setProgramFolder(programFolder);
    // Clears what an earlier farm left in the state; the date and campaign must be set after it.
    app::state() = {};
    app::state().WorkingDate = WorkingDate.toString();
    app::state().CurrentCampaign = lastCampaign(size);
}

bool buildLargeFarm(const QString &programFolder, const LargeFarmSize &asked, int growth)
{
    // The small size is chosen before growth is applied, so a small farm grows too.
    const LargeFarmSize size = grownSize(sizeUsed(asked), growth);
    // The farm is rebuilt for every run: nothing of it needs to survive a crash.
    const storage::SkipDiskFlushScope noFlush;
    // The data folders as the first start makes them (it starts the
    // campaign of today), then the farm's date and campaign.
    storage::setProgramFolder(programFolder);
    if (!home::initialiseCatalogues() || !home::initialiseRecords())
        return false;
    // This applies sizeUsed again and so, on small farms, sees the size before growth, which has
    // the same number of campaigns.
    useLargeFarm(programFolder, size);
    // What the screens record goes through their own saves, the write gate
    // down; only the files laid down whole as no screen writes them are
    // written with it lifted, each in a scope of its own.
    return writeFarmIdentity()
           && writeRegister(size.parcels) && writeCropPlans(size) && writeEquipment(size.equipmentCards)
           && writeProducts(size.products) && writeNotes(size) && writeOperations(size);
}

// Writes `count` lines numbered from 1, and keyOf is given that number, not an index from 0. The
// number is stored in 16 bits, so the count must not pass 32,767.
bool writePurchaseLines(QStringView lineFile, QStringView counterFile, int count,
                        const std::function<QString(int)> &keyOf)
{
    const storage::FixtureWriteScope fixtureWrites;
    using L = catalogues::PurchaseLineRecord;
    std::vector<storage::Record> lines;
    for (int line = 1; line <= count; ++line) {
        storage::Record record(L::SlotLength);
        // The blanks go in before the fields, which they would otherwise wipe out; text fields not
        // set below stay blank.
        record.fill({4, L::Length - 4}, ' ');
        record.set(L::RecordNo, static_cast<qint16>(line));
        record.set(L::PurchaseDate, u"01/02/2024");
        record.set(L::ItemKey, keyOf(line));
        record.set(L::UnitContent, u"25");
        record.set(L::PackageCount, u"4");
        lines.push_back(record);
    }
    // The count is written only once the lines are, so a failed write leaves the counter alone.
    return storage::rewriteRecordFile(lineFile, L::SlotLength, lines)
           && storage::writeCount(counterFile, count);
}

} // namespace largefarm
