#include "FixtureFarm.h"

#include "WidestTexts.h"

#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "catalogues/CatalogueReferences.h"
#include "catalogues/ComplementCatalogue.h"
#include "catalogues/EquipmentCatalogue.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/ManureCatalogue.h"
#include "catalogues/PhytoCatalogue.h"
#include "catalogues/EquipmentLines.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/PurchaseLines.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropGroups.h"
#include "cropplan/CropPlanFile.h"
#include "fertplans/Plan2Save.h"
#include "home/FirstRun.h"
#include "panel/SelectionFiles.h"
#include "platform/Collation.h"
#include "records/FertilisationProducts.h"
#include "records/FertilisationRecord.h"
#include "records/FertilisationSave.h"
#include "records/ChargeEntry.h"
#include "records/HarvestSave.h"
#include "records/InterventionRecord.h"
#include "records/ObservationNoteRecord.h"
#include "records/PhytoSave.h"
#include "records/SowingSave.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <array>

namespace gallery {

namespace {

struct Parcel {
    qint16 islet;
    qint16 number;
    QString name;
    QString area;
    QString crop;
    QString family;
    QString code;
};

// The farm being written.
FarmTexts farmTexts = FarmTexts::Gallery;

// A text as the farm stores it: as given on the gallery farm; on the widest,
// lengthened to what its box takes, `width` characters.
QString farmText(QStringView gallery, int width)
{
    return farmTexts == FarmTexts::Widest ? lengthened(gallery, width) : gallery.toString();
}
QString farmText(QStringView gallery, storage::TextField field)
{
    return farmText(gallery, field.width);
}
// A text the gallery farm leaves blank and the widest fills to its width.
QString widestOnly(QStringView start, storage::TextField field)
{
    return farmTexts == FarmTexts::Widest ? lengthened(start, field.width) : QString();
}
// A list item the gallery farm leaves out, as the widest farm's list holds it.
QString widestItemOf(QStringView list)
{
    return farmTexts == FarmTexts::Widest ? widestItem(list) : QString();
}

// The values are the widest their fields allow where a farmer reads them:
// a parcel of four-digit hectares, stocks left by the operations of
// 1177.370, 17.500, 5000.00 and ten characters, a harvest worth seven
// digits, dates of ten characters.
// On the widest farm, each parcel's name is as long as its box takes, and
// the last parcel grows the longest crop of the factory nomenclature, which
// its field keeps the beginning of.
std::array<Parcel, 4> parcels()
{
    using P = parcels::ParcelRecord;
    std::array<Parcel, 4> farm{{
        {1, 1, u"Les Grands Champs"_qs, u"1250.75"_qs, u"Blé tendre d'hiver"_qs, u"Céréales"_qs, u"BTH"_qs},
        {1, 2, u"La Noue"_qs, u"6.20"_qs, u"Orge d'hiver"_qs, u"Céréales"_qs, u"ORH"_qs},
        {2, 1, u"Le Pré du Moulin"_qs, u"4.80"_qs, u"Maïs grain"_qs, u"Céréales"_qs, u"MIS"_qs},
        {2, 2, u"Les Terres Rouges"_qs, u"9.35"_qs, u"Colza d'hiver"_qs, u"Oléagineux"_qs, u"CZH"_qs},
    }};
    for (Parcel &parcel : farm)
        parcel.name = farmText(parcel.name, P::ParcelName);
    if (farmTexts == FarmTexts::Widest)
        farm[3] = {2, 2, farm[3].name, farm[3].area,
                   u"Plantes à parfum, médicinales, ornementales et aromatiques non admissibles"_qs.left(
                       P::CropName.width),
                   u"Légumes, fleurs, fruits, divers..."_qs, u"PM"_qs};
    return farm;
}

// The names several records share.
QString workerName()
{
    return farmTexts == FarmTexts::Widest ? widestContact() : u"Jean Martin"_qs;
}
QString supplierName()
{
    return farmTexts == FarmTexts::Widest ? widestThirdParty() : u"Coopérative Agricole du Val de Loire"_qs;
}
QString fertiliserName()
{
    return farmText(u"Ammonitrate 33.5", catalogues::FertiliserProductRecord::TradeName);
}
QString phytoName()
{
    return farmText(u"Glyphosate 360", catalogues::PhytoProductRecord::ProductName);
}
QString tractorName()
{
    return farmText(u"John Deere 6130R", catalogues::EquipmentRecord::MatosText[0]);
}
QString manureName()
{
    return farmText(u"Fumier bovin", records::FertilisationRecord::ProductName);
}

// The conditions of a field operation: stage, soil, weather, temperature,
// hygrometry and wind, each the longest item of its list on the widest
// farm, none on the gallery's.
std::array<QString, 6> conditions()
{
    return {widestItemOf(storage::subpath::CropStageList),   widestItemOf(storage::subpath::SoilStateList),
            widestItemOf(storage::subpath::WeatherList),     widestItemOf(storage::subpath::TemperatureList),
            widestItemOf(storage::subpath::HygrometryList), widestItemOf(storage::subpath::WindList)};
}

// The conditions into their fields, each as far as its field goes.
void setConditions(storage::Record &record, const std::array<storage::TextField, 6> &fields)
{
    const std::array<QString, 6> weather = conditions();
    for (std::size_t condition = 0; condition < fields.size(); ++condition)
        record.set(fields[condition], weather[condition]);
}

// A card as the program writes one: blank text, the given numbers zero.
storage::Record blankRecord(int slotLength, std::initializer_list<storage::Int16Field> numbers)
{
    storage::Record record = storage::Record::fromBytes(QByteArray(slotLength, ' '));
    for (storage::Int16Field number : numbers)
        record.set(number, 0);
    return record;
}

bool writeIdentity()
{
    app::FarmIdentity identity;
    identity.items[0] = farmText(u"EARL du Vieux Chêne", 40);
    identity.items[1] = farmText(u"Jean Martin", 40);
    identity.items[2] = farmText(u"Lieu-dit La Croix", 40);
    identity.items[3] = farmText(u"Angers", 40);
    // The farm sheet's other text boxes, all 40 characters but the fifth's 30.
    for (int item = 4; item < 18; ++item)
        identity.items[item] = widestOnly(u"Renseignement", {0, item == 4 ? 30 : 40});
    identity.items[18] = QStringLiteral("12345678900011");
    identity.items[19] = QStringLiteral("49100");
    return storage::save([&] { return app::writeFarmIdentity(identity); });
}

bool writeRegister()
{
    const storage::FixtureWriteScope fixtureWrites;
    using I = parcels::IsletRecord;
    const storage::RecordFile islets(storage::subpath::Islets, I::SlotLength);
    bool written = true;
    for (qint16 islet : {1, 2}) {
        storage::Record record = blankRecord(I::SlotLength, {});
        record.set(I::IsletNo, islet);
        record.set(I::ReferenceArea, islet == 1 ? u" 1268.95" : u" 14.15");
        record.set(I::IneligibleArea, u" 0");
        record.set(I::InseeCode, u"49007");
        record.set(I::CommuneName, farmText(u"Angers", I::CommuneName));
        written = islets.write(islet, record) && written;
    }
    using P = parcels::ParcelRecord;
    const storage::RecordFile register_(storage::subpath::Parcels, P::SlotLength);
    qint16 slot = 0;
    for (const Parcel &p : parcels()) {
        storage::Record record = blankRecord(P::SlotLength, {P::Tenure, P::CropColour, P::CropCampaign});
        record.set(P::RegisterNo, ++slot);
        record.set(P::IsletNo, p.islet);
        record.set(P::ParcelNo, p.number);
        record.set(P::InseeCode, u"49007");
        record.set(P::CommuneName, farmText(u"Angers", P::CommuneName));
        record.set(P::ParcelName, p.name);
        record.set(P::OwnerName, farmText(u"Martin", P::OwnerName));
        record.set(P::WaterProximity, widestOnly(u"Ruisseau", P::WaterProximity));
        record.set(P::ZntObservation, widestOnly(u"Zone non traitée", P::ZntObservation));
        record.set(P::Observation, widestOnly(u"Observation", P::Observation));
        record.set(P::GrossArea, u' ' + p.area);
        record.set(P::CultivableArea, u' ' + p.area);
        record.set(P::MaxN, u"170_120_050");
        record.set(P::MaxP, u"090_060_030");
        record.set(P::MaxK, u"120_080_040");
        written = register_.write(slot, record) && written;
    }
    return storage::writeCount(storage::subpath::IsletCounter, 2) && storage::writeCount(storage::subpath::ParcelCounter, slot)
           && written;
}

// On the widest farm, each crop's group, created as the groups screen
// creates it.
QString widestGroupOf(const Parcel &p)
{
    return lengthened(u"Groupe "_qs + p.crop, cropplan::CropPlanParcelRecord::CropGroup.width);
}

bool writeCropGroups()
{
    bool written = true;
    for (const Parcel &p : parcels()) {
        const QString group = widestGroupOf(p);
        if (std::ranges::none_of(cropplan::readCropGroups(),
                                 [&](const cropplan::CropGroup &known) { return known.name == group; }))
            written = cropplan::createCropGroup(group, p.crop) == cropplan::GroupCreation::Done && written;
    }
    return written;
}

bool writeCropPlan()
{
    if (farmTexts == FarmTexts::Widest && !writeCropGroups())
        return false;
    const storage::FixtureWriteScope fixtureWrites;
    using R = cropplan::CropPlanParcelRecord;
    bool written = true;
    int slot = 0;
    for (const Parcel &p : parcels()) {
        storage::Record record = cropplan::blankCropPlanRecord();
        record.set(R::RegisterNo, qint16(slot + 1));
        record.set(R::Campaign, app::state().CurrentCampaign);
        record.set(R::IsletNo, p.islet);
        record.set(R::ParcelNo, p.number);
        record.set(R::ParcelName, p.name);
        record.set(R::CropName, p.crop);
        record.set(R::CropFamily, p.family);
        record.set(R::CropCode, p.code);
        record.set(R::CultivatedArea, p.area);
        record.set(R::SpreadableArea, p.area);
        record.set(R::MineralArea, p.area);
        record.set(R::ZntArea, p.area);
        record.set(R::AfgnCode, farmTexts == FarmTexts::Widest ? widestItem(storage::subpath::DeclarationGroupList) : u"A"_qs);
        record.set(R::PhaeCode, widestItemOf(storage::subpath::DeclarationPhaeList));
        record.set(R::CadCode, widestItemOf(storage::subpath::DeclarationCadList));
        record.set(R::BioCode, widestItemOf(storage::subpath::DeclarationBioList));
        record.set(R::Observation, widestOnly(u"Observation", R::Observation));
        if (farmTexts == FarmTexts::Widest)
            record.set(R::CropGroup, widestGroupOf(p));
        written = cropplan::writeCropPlanRecord(++slot, record) && written;
    }
    return cropplan::writeCropPlanCounter(slot) && written;
}

// Two parcels retained in the selection the record screens share.
bool writeSelection()
{
    return panel::writeSelectionFile({QStringLiteral("001_001"), QStringLiteral("002_002")});
}

// The farm's machines, each under its type's word: a tractor and a seed
// drill; on the widest farm also a sprayer, a spreader and a baler, the
// machines the treatment's, the application's and the harvest's lists
// offer.
std::vector<std::pair<QStringView, QString>> machines()
{
    const storage::TextField name = catalogues::EquipmentRecord::MatosText[0];
    std::vector<std::pair<QStringView, QString>> farm{{u"Tracteurs", tractorName()},
                                                      {u"Semis", farmText(u"Semoir Amazone D9", name)}};
    if (farmTexts == FarmTexts::Widest)
        for (const auto &[word, start] : {std::pair{u"Pulvés", u"Pulvérisateur Kuhn Oceanis"},
                                          std::pair{u"Epandeurs", u"Epandeur Bogballe M3"},
                                          std::pair{u"Récolte", u"Presse Krone Comprima"}})
            farm.emplace_back(word, lengthened(start, name.width));
    return farm;
}

// Each machine's card saved as its catalogue saves it.
bool writeEquipment()
{
    const auto sortsBefore = [](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; };
    bool written = true;
    for (const auto &[word, name] : machines()) {
        const catalogues::EquipmentType *type = catalogues::equipmentTypeOf(word);
        if (!type)
            return false;
        catalogues::EquipmentCatalogue catalogue(*type, sortsBefore);
        catalogue.loadList();
        catalogue.resetCard();
        catalogues::EquipmentCard &card = catalogue.card();
        card.MatosText[0] = name;
        if (farmTexts == FarmTexts::Widest) {
            // Make, model and the card's other texts full; each implement
            // paired with the tractor, and every machine with a maintenance
            // line.
            for (std::size_t text = 1; text < card.MatosText.size(); ++text)
                card.MatosText[text] = lengthened(u"Renseignement", catalogues::EquipmentRecord::MatosText[text].width);
            card.TextObs = lengthened(u"Observation", catalogues::EquipmentRecord::MatosObs.width);
            card.GridEntretien = {{u"E"_qs, u"15/01/2026"_qs, lengthened(u"Vidange et graissage", 80), supplierName(),
                                   u"1234.50"_qs, u"1234.50"_qs, lengthened(u"Observation", 150)}};
            if (type->hasPairings)
                card.GridTracteurs = {{tractorName(), u"0"_qs, u"30"_qs, u"1234.56"_qs, u"617.28"_qs}};
        }
        written = catalogue.save(app::state().WorkingDate) == catalogues::EquipmentSave::Saved && written;
    }
    return written;
}

// The equipment a product card names, as the card's list offers the
// machines of that type: the first one's name and the tractor it is paired
// with; none where nothing is paired.
QString offeredEquipment(QStringView word)
{
    const std::optional<QStringList> offered = catalogues::equipmentPairs(word);
    return offered && !offered->isEmpty() ? offered->front() : QString();
}

const QString HarvestDate = QStringLiteral("20/07/2026");

// A purchase of the item, dated, written as its catalogue writes one.
bool writePurchase(const catalogues::PurchaseBook &book, const QString &itemKey, const QString &total)
{
    catalogues::PurchaseLines lines(book);
    lines.add({HarvestDate, QStringLiteral("1234.56"), QStringLiteral("1000"), total, total, supplierName(),
               farmText(u"FA-2026-000123", catalogues::FertiliserProductRecord::Invoice)},
              u"0");
    return storage::save([&] { return lines.writePending(itemKey); });
}

// The storage place's texts a card copies: its name, type and location.
void setStoragePlace(storage::Record &card, storage::TextField name, storage::TextField type,
                     storage::TextField location)
{
    if (farmTexts != FarmTexts::Widest)
        return;
    const StoragePlace place = widestStoragePlace();
    card.set(name, place.name);
    card.set(type, place.type);
    card.set(location, place.location);
}

// The texts of a purchase a card keeps: supplier, prescriber, invoice, the
// purchase's observation and the equipment, the machine of that type its
// list offers.
template <typename Card>
void setPurchaseTexts(storage::Record &card, QStringView equipmentType)
{
    if (farmTexts != FarmTexts::Widest)
        return;
    card.set(Card::Supplier, supplierName());
    card.set(Card::Prescriber, supplierName());
    card.set(Card::Invoice, lengthened(u"FA-2026-000123", Card::Invoice.width));
    card.set(Card::PurchaseObservation, lengthened(u"Observation", Card::PurchaseObservation.width));
    card.set(Card::Equipment, offeredEquipment(equipmentType));
}

bool writeFertiliser(int slot, const QString &name, QStringView stock)
{
    const storage::FixtureWriteScope fixtureWrites;
    using F = catalogues::FertiliserProductRecord;
    storage::Record fertiliser = blankRecord(F::SlotLength, {F::ReservedNumber1, F::ReservedNumber2});
    fertiliser.set(F::UpdateDate, app::state().WorkingDate);
    fertiliser.set(F::TradeName, name);
    fertiliser.set(F::Maker, farmText(u"Yara", F::Maker));
    fertiliser.set(F::Formulation, widestOnly(u"Granulés", F::Formulation));
    fertiliser.set(F::Observation, widestOnly(u"Observation", F::Observation));
    setPurchaseTexts<F>(fertiliser, u"Epandeurs");
    setStoragePlace(fertiliser, F::StoragePlace, F::StorageType, F::StorageLocation);
    fertiliser.set(F::Content[0], u"33.5");
    fertiliser.set(F::UnitPrice, u"0.45");
    fertiliser.set(F::Stock, stock);
    return storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength).write(slot, fertiliser);
}

bool writePhyto()
{
    catalogues::PhytoCatalogue catalogue([](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; });
    catalogue.chooseFamily(0);
    catalogues::PhytoCard &card = catalogue.card();
    card.TextPhyto[0] = phytoName();
    card.TextPhytoNb[catalogues::PhytoStockBox] = QStringLiteral("20.000");
    if (farmTexts == FarmTexts::Widest) {
        using R = catalogues::PhytoProductRecord;
        card.TextPhyto[2] = lengthened(u"FA-2026-000123", R::InvoiceRef.width);
        card.ComboPhyto[0] = lengthened(u"Bayer", R::Maker.width);
        card.ComboPhyto[1] = lengthened(u"Concentré soluble", R::Formulation.width);
        card.ComboPhyto[10] = card.ComboPhyto[11] = supplierName();
        const StoragePlace place = widestStoragePlace();
        card.ComboPhyto[12] = place.name;
        card.ComboPhyto[13] = offeredEquipment(u"Pulvés");
        card.TextStockage = {place.type, place.location};
        card.RichTextPhyto = lengthened(u"Observation", R::Observation.width);
    }
    return catalogue.saveCard(app::state().WorkingDate) == catalogues::ProductSave::Saved;
}

bool writeComplement()
{
    catalogues::ComplementCatalogue catalogue([](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; });
    catalogue.open();
    catalogue.card().ComplText[0] = QStringLiteral("Prime de qualité protéines blés de force");
    catalogue.card().ComplText[1] = QStringLiteral("Coopérative agricole du Val de Loire Est");
    catalogue.card().TextNb[0] = QStringLiteral("12345678.50");
    return catalogue.save() == catalogues::ComplementSave::Saved;
}

bool writeStock()
{
    using S = catalogues::SeedRecord;
    storage::Record seed = blankRecord(S::SlotLength, {S::RecordNo, S::Reserved1, S::Reserved2});
    seed.set(S::UpdateDate, app::state().WorkingDate);
    seed.set(S::Family, u"Céréales");
    seed.set(S::Crop, u"Blé tendre d'hiver");
    seed.set(S::Variety, farmText(u"Apache", S::Variety));
    seed.set(S::Breeder, widestItemOf(storage::subpath::SeedBreederList));
    seed.set(S::Selection, widestOnly(u"Sélection", S::Selection));
    seed.set(S::Observation, widestOnly(u"Observation", S::Observation));
    setPurchaseTexts<S>(seed, u"Semis");
    setStoragePlace(seed, S::StoragePlace, S::StorageType, S::StorageLocation);
    seed.set(S::QuantityPerHa, u"180");
    seed.set(S::UnitPrice, u"0.62");
    seed.set(S::Stock, u"1234567.00");
    const QString second = farmText(u"Super 45", catalogues::FertiliserProductRecord::TradeName);
    const auto laidDown = [&] {
        const storage::FixtureWriteScope fixtureWrites;
        return storage::RecordFile(storage::subpath::Seeds, S::SlotLength).write(1, seed)
               && storage::writeCount(storage::subpath::SeedCounter, 1)
               && writeFertiliser(1, fertiliserName(), u"376402.370") && writeFertiliser(2, second, u"5000.00")
               && storage::writeNameList(storage::subpath::FertiliserNames, {{fertiliserName(), 1}, {second, 2}});
    };
    return laidDown() && writePhyto() && writeComplement()
           && writePurchase(catalogues::SeedPurchaseBook, QStringLiteral("Blé tendre d'hiver"), u"1234567"_qs)
           && writePurchase(catalogues::FertiliserPurchaseBook, fertiliserName(), u"1175"_qs)
           && writePurchase(catalogues::PhytoPurchaseBook, phytoName(), u"20"_qs);
}

bool writeNotes()
{
    const storage::FixtureWriteScope fixtureWrites;
    using N = records::ObservationNoteRecord;
    const storage::RecordFile notes(storage::subpath::ObservationNotes, N::SlotLength);
    bool written = true;
    int slot = 0;
    const std::array<Parcel, 4> farm = parcels();
    for (const Parcel &p : {farm[0], farm[3]}) {
        storage::Record note =
            blankRecord(N::SlotLength, {N::AgendaAlert, N::ReservedNumber1, N::ReservedNumber2});
        note.set(N::NoteNo, qint16(slot + 1));
        note.set(N::Campaign, app::state().CurrentCampaign);
        note.set(N::NoteDate, app::state().WorkingDate);
        note.set(N::PlannedDate, u"__/__/____");
        note.set(N::ParcelKey,
                 QStringLiteral("%1_%2").arg(p.islet, 3, 10, QChar(u'0')).arg(p.number, 3, 10, QChar(u'0')));
        note.set(N::ParcelName, p.name);
        note.set(N::Crop, p.crop);
        note.set(N::Family, farmText(u"Maladie", N::Family));
        note.set(N::Title, farmText(u"Rouille brune", N::Title));
        note.set(N::Author, workerName());
        for (storage::TextField party : {N::ThirdParty1, N::ThirdParty2, N::ThirdParty3})
            note.set(party, farmTexts == FarmTexts::Widest ? supplierName() : QString());
        setConditions(note, {N::CropStage, N::SoilState, N::Weather, N::Temperature, N::Hygrometry, N::Wind});
        written = notes.write(++slot, note) && written;
    }
    return storage::writeCount(storage::subpath::ObservationNoteCounter, slot) && written;
}

records::RetainedParcel retained(const Parcel &p)
{
    return {QStringLiteral("%1").arg(p.islet, 3, 10, QChar(u'0')), QStringLiteral("%1").arg(p.number, 3, 10, QChar(u'0')),
            p.name, p.crop, p.family, p.area};
}

// The texts of an entry the widest farm fills whole: equipment, operator,
// prescriber, hour, conditions and observation.
void fillWidestEntry(records::InputForm &boxes)
{
    if (farmTexts != FarmTexts::Widest)
        return;
    boxes.equipment = tractorName();
    boxes.operatorName = workerName();
    boxes.prescriber = supplierName();
    boxes.hour = u"08:30"_qs;
    boxes.conditions = conditions();
    boxes.observation = lengthened(u"Observation", records::InterventionRecord::Work.Observation.width);
}

// The cattle manure the Terres Rouges receive, its card as the manure
// catalogue saves it.
bool writeManure()
{
    catalogues::ManureCatalogue catalogue([](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; });
    catalogue.chooseSpecies(0);
    catalogues::ManureCard &card = catalogue.card();
    card.TextEngr[0] = manureName();
    card.ComboEngr[8] = QStringLiteral("T");
    card.TextCompo[0] = QStringLiteral("5.50");
    card.TextEngrNb[catalogues::ManureStockBox] = QStringLiteral("5000.00");
    if (farmTexts == FarmTexts::Widest) {
        const StoragePlace place = widestStoragePlace();
        card.ComboEngr[12] = place.name;
        card.TextStockage = {place.type, place.location};
    }
    return catalogue.save(app::state().WorkingDate) == catalogues::ProductSave::Saved;
}

// An application of product `productNo` of `family` on parcel `p`, its boxes
// filled as the application screen fills them on a pick and a dose.
bool saveApplication(const Parcel &p, int cropPlanSlot, const records::FertilisationFamily &family, int productNo,
                     const QString &date, const QString &quantityPerHa)
{
    const std::optional<records::ProductCard> card = records::productCard(family.word);
    const std::optional<records::PickedProduct> picked = card ? records::readProduct(*card, productNo) : std::nullopt;
    if (!picked)
        return false;
    records::FertilisationWork work;
    work.mineral = card->mineral;
    work.productStock = picked->stock;
    work.contents = picked->contents;
    records::InputForm &boxes = work.boxes;
    boxes.date = date;
    boxes.unitPrice = picked->unitPrice;
    boxes.prescriber = picked->prescriber;
    boxes.numbers[records::fert::CoeffN] = card->mineral ? u"1.00"_qs : u"0.30"_qs;
    boxes.numbers[records::box::Surface] = p.area;
    boxes.numbers[records::box::QuantityPerHa] = quantityPerHa;
    work.numberBoxLeft(records::box::QuantityPerHa);
    fillWidestEntry(boxes);
    const records::FertilisationInput input{app::state().CurrentCampaign, family.word.toString(),
                                            family.label.toString(), productNo, picked->name, picked->form,
                                            picked->periodType, boxes};
    return records::saveFertilisation(input, {{cropPlanSlot, retained(p)}}).outcome
           == records::InterventionSaveOutcome::Saved;
}

// A mineral fertiliser on the wheat and a manure on the Terres Rouges, each
// saved as the application screen saves it.
bool writeApplications()
{
    const std::vector<records::FertilisationFamily> families = records::fertilisationFamilies();
    const std::array<Parcel, 4> farm = parcels();
    return writeManure() && saveApplication(farm[0], 1, families[0], 1, u"15/03/2026"_qs, u"300"_qs)
           && saveApplication(farm[3], 4, families[1], 1, u"02/02/2026"_qs, u"25"_qs);
}

// The wheat harvest, its journal entry holding zero bytes where a harvest
// writes nothing, worth seven digits.
bool writeHarvest()
{
    const Parcel wheat = parcels()[0];
    records::HarvestInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = HarvestDate;
    input.crop = wheat.crop;
    input.harvestType = farmTexts == FarmTexts::Widest ? widestItem(storage::subpath::HarvestTypeList) : u"Moisson"_qs;
    input.worker = workerName();
    input.conditions = conditions();
    input.observation = widestOnly(u"Observation", records::InterventionRecord::Work.Observation);
    input.qualityNotes = {widestItemOf(storage::subpath::QualityMark1List), widestItemOf(storage::subpath::QualityMark2List)};
    records::HarvestWork work;
    work.number(records::box::Surface) = wheat.area;
    work.equipment.boxes.title = farmText(u"Moissonneuse", records::InterventionRecord::Title);
    work.unitPrices = {QStringLiteral("185.50"), QStringLiteral("45")};
    work.number(records::harvest::MainPerHa) = QStringLiteral("95");
    return records::saveHarvest(input, work, {retained(wheat)}) == records::InterventionSaveOutcome::Saved;
}

// The work boxes of an operation on the wheat parcel: its whole surface, an
// hour and a half a hectare, costs of four digits.
records::InterventionWork wheatWork(const QString &title)
{
    records::InterventionWork work;
    work.boxes.title = farmText(title, records::InterventionRecord::Title);
    work.boxes.equipment = tractorName();
    work.boxes.times = {QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("1876"), QStringLiteral("08")};
    work.boxes.numbers = {QStringLiteral("1234.56"), QStringLiteral("1234.56"), QStringLiteral("1544126.42"),
                          parcels()[0].area, QStringLiteral("0"), QStringLiteral("0")};
    return work;
}

records::InterventionInput wheatInput()
{
    records::InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = QStringLiteral("12/10/2025");
    input.operatorName = workerName();
    input.observation = farmText(u"Passage croisé avant semis, sol ressuyé", records::InterventionRecord::Work.Observation);
    if (farmTexts == FarmTexts::Widest) {
        input.prescriber = supplierName();
        input.hour = u"08:30"_qs;
        input.conditions = conditions();
    }
    return input;
}

// An intervention, a charge, a sowing and a treatment of the wheat parcel,
// each saved as its screen saves it: what the correction screens open on,
// with the harvest and the fertiliser.
bool writeRecordedOperations()
{
    using records::InterventionSaveOutcome;
    const Parcel field = parcels()[0];
    const std::vector<records::RetainedParcel> wheat{retained(field)};
    records::InterventionWork tillage = wheatWork(QStringLiteral("Déchaumeur Horsch Terrano 4.3 FM"));
    records::InterventionWork charge = wheatWork(QStringLiteral("Assurance grêle"));
    const std::array<QString, 6> weather = conditions();
    records::SowingWork sowing;
    sowing.boxes.date = QStringLiteral("15/10/2025");
    sowing.boxes.operatorName = workerName();
    sowing.boxes.conditions = weather;
    sowing.boxes.numbers[records::box::Surface] = field.area;
    using S = catalogues::SeedRecord;
    sowing.pickSeed(1, storage::RecordFile(storage::subpath::Seeds, S::SlotLength).read(1), {}, std::nullopt);
    fillWidestEntry(sowing.boxes);
    const records::PhytoInput phytoInput{app::state().CurrentCampaign, QStringLiteral("Herbicides")};
    records::PhytoWork treatment;
    treatment.productNo = 1;
    treatment.boxes.date = QStringLiteral("20/10/2025");
    treatment.boxes.operatorName = workerName();
    treatment.boxes.conditions = weather;
    treatment.boxes.names[0] = phytoName();
    treatment.boxes.names[1] = field.crop;
    treatment.boxes.numbers[records::box::Surface] = field.area;
    treatment.boxes.numbers[records::box::QuantityPerHa] = QStringLiteral(".002");
    treatment.boxes.numbers[records::box::Quantity] = QStringLiteral("2.500");
    treatment.boxes.unit = QStringLiteral("L");
    fillWidestEntry(treatment.boxes);
    return records::saveIntervention(wheatInput(), tillage, wheat) == InterventionSaveOutcome::Saved
           && records::saveCharge(wheatInput(), charge, wheat) == InterventionSaveOutcome::Saved
           && records::saveSowing(app::state().CurrentCampaign, sowing, wheat) == InterventionSaveOutcome::Saved
           && records::saveTreatment(phytoInput, treatment, {{wheat[0], {}, field.area}})
                  == InterventionSaveOutcome::Saved;
}

// Plan 2 number 1 on the wheat parcel, the one the plan 2 consultation
// shows: an ammonium nitrate dressing.
bool writeForecastPlan()
{
    const Parcel wheat = parcels()[0];
    fertplans::ChosenLine line;
    line[fertplans::chosen::Type] = QStringLiteral("Engrais");
    line[fertplans::chosen::Name] = u' ' + fertiliserName();
    line[fertplans::chosen::Period] = QStringLiteral("01/03/2026_15/03/2026");
    line[fertplans::chosen::QtyPerHa] = QStringLiteral("300");
    line[fertplans::chosen::TotalQty] = QStringLiteral("3750");
    line[fertplans::chosen::CostPerHa] = QStringLiteral("135");
    line[fertplans::chosen::TotalCost] = QStringLiteral("1688");
    for (int c = fertplans::chosen::TotalN; c <= fertplans::chosen::LastUnit; ++c)
        line[std::size_t(c)] = QStringLiteral("0");
    line[fertplans::chosen::TotalN] = line[fertplans::chosen::UsableN] = QStringLiteral("101");
    line[fertplans::chosen::Buried] = QStringLiteral("0");
    line[fertplans::chosen::Surface] = wheat.area;
    const fertplans::PlanHead head{wheat.crop, widestOnly(u"Apache", catalogues::SeedRecord::Variety),
                                   QStringLiteral("80.00"),
                                   {QStringLiteral("240"), QStringLiteral("96"), QStringLiteral("200")}};
    app::state().SelectedPlanNo = 1;
    return fertplans::saveNewPlan2({app::state().CurrentCampaign, head, {line}, {{1, QStringLiteral("001_001")}}},
                               QStringLiteral("01/12/2025"))
           == 1;
}

} // namespace

bool writeFixtureFarm(FarmTexts texts)
{
    farmTexts = texts;
    // What the screens record goes through their own saves, the write gate
    // down; only the files laid down as no screen writes them are written
    // with it lifted, each in a scope of its own.
    // A farm to look at, never read back after a power cut: most screen tests
    // write it afresh, and its flushes to disk cost more than its writes.
    const storage::SkipDiskFlushScope noFlush;
    // The data folders as the first start makes them.
    bool written = home::initialiseCatalogues() && home::initialiseRecords();
    if (texts == FarmTexts::Widest)
        written = writeWidestLists() && written;
    written = writeIdentity() && written;
    written = writeRegister() && written;
    written = writeCropPlan() && written;
    written = writeSelection() && written;
    written = writeEquipment() && written;
    written = writeStock() && written;
    written = writeApplications() && written;
    written = writeHarvest() && written;
    written = writeRecordedOperations() && written;
    written = writeForecastPlan() && written;
    return writeNotes() && written;
}

} // namespace gallery
