#include "FixtureFarm.h"

#include "app/FactoryDefaults.h"
#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "app/RecordsReset.h"
#include "basic/NumberText.h"
#include "catalogues/ComplementCatalogue.h"
#include "catalogues/EquipmentCatalogue.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PurchaseLines.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropPlanFile.h"
#include "dedod/Plan2Save.h"
#include "panel/SelectionFiles.h"
#include "platform/Collation.h"
#include "records/FertilisationRecord.h"
#include "records/ChargeEntry.h"
#include "records/HarvestSave.h"
#include "records/JournalEntry.h"
#include "records/ObservationNoteRecord.h"
#include "records/OperationKinds.h"
#include "records/PhytoSave.h"
#include "records/SowingSave.h"
#include "records/SpreadingRegisterLine.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <array>

namespace gallery {

namespace {

struct Parcel {
    qint16 islet;
    qint16 number;
    QStringView name;
    QStringView area;
    QStringView crop;
    QStringView family;
    QStringView code;
};

// The values are the widest their fields allow where a farmer reads them:
// a parcel of four-digit hectares, stocks of 1175.000, 20.000, 5000.00 and
// ten characters, a harvest worth seven digits, dates of ten characters.
constexpr std::array<Parcel, 4> Parcels{{
    {1, 1, u"Les Grands Champs", u"1250.75", u"Blé tendre d'hiver", u"Céréales", u"BTH"},
    {1, 2, u"La Noue", u"6.20", u"Orge d'hiver", u"Céréales", u"ORH"},
    {2, 1, u"Le Pré du Moulin", u"4.80", u"Maïs grain", u"Céréales", u"MIS"},
    {2, 2, u"Les Terres Rouges", u"9.35", u"Colza d'hiver", u"Oléagineux", u"CZH"},
}};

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
    identity.items[0] = QStringLiteral("EARL du Vieux Chêne");
    identity.items[1] = QStringLiteral("Jean Martin");
    identity.items[2] = QStringLiteral("Lieu-dit La Croix");
    identity.items[3] = QStringLiteral("Angers");
    identity.items[18] = QStringLiteral("12345678900011");
    identity.items[19] = QStringLiteral("49100");
    return app::writeFarmIdentity(identity);
}

bool writeRegister()
{
    using I = parcels::IsletRecord;
    const storage::RecordFile islets(subpath::Islets, I::SlotLength);
    bool written = true;
    for (qint16 islet : {1, 2}) {
        storage::Record record = blankRecord(I::SlotLength, {});
        record.set(I::IsletNo, islet);
        record.set(I::ReferenceArea, islet == 1 ? u" 1268.95" : u" 14.15");
        record.set(I::IneligibleArea, u" 0");
        record.set(I::InseeCode, u"49007");
        record.set(I::CommuneName, u"Angers");
        written = islets.write(islet, record) && written;
    }
    using P = parcels::ParcelRecord;
    const storage::RecordFile register_(subpath::Parcels, P::SlotLength);
    qint16 slot = 0;
    for (const Parcel &p : Parcels) {
        storage::Record record = blankRecord(P::SlotLength, {P::Tenure, P::CropColour, P::CropCampaign});
        record.set(P::RegisterNo, ++slot);
        record.set(P::IsletNo, p.islet);
        record.set(P::ParcelNo, p.number);
        record.set(P::InseeCode, u"49007");
        record.set(P::CommuneName, u"Angers");
        record.set(P::ParcelName, p.name);
        record.set(P::OwnerName, u"Martin");
        record.set(P::GrossArea, u' ' + p.area.toString());
        record.set(P::CultivableArea, u' ' + p.area.toString());
        record.set(P::MaxN, u"170_120_050");
        record.set(P::MaxP, u"090_060_030");
        record.set(P::MaxK, u"120_080_040");
        written = register_.write(slot, record) && written;
    }
    return storage::writeCount(subpath::IsletCounter, 2) && storage::writeCount(subpath::ParcelCounter, slot)
           && written;
}

bool writeCropPlan()
{
    using R = cropplan::CropPlanParcelRecord;
    bool written = true;
    int slot = 0;
    for (const Parcel &p : Parcels) {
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
        record.set(R::AfgnCode, u"A");
        written = cropplan::writeCropPlanRecord(++slot, record) && written;
    }
    return cropplan::writeCropPlanCounter(slot) && written;
}

// Two parcels retained in the selection the record screens share.
bool writeSelection()
{
    return panel::writeSelectionFile({QStringLiteral("001_001"), QStringLiteral("002_002")});
}

bool writeEquipment()
{
    const auto sortsBefore = [](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; };
    bool written = true;
    for (const auto &[word, name] :
         {std::pair{u"Tracteurs", u"John Deere 6130R"}, std::pair{u"Semis", u"Semoir Amazone D9"}}) {
        const catalogues::EquipmentType *type = catalogues::equipmentTypeOf(word);
        if (!type)
            return false;
        catalogues::EquipmentCatalogue catalogue(*type, sortsBefore);
        catalogue.loadList();
        catalogue.resetCard();
        catalogue.card().MatosText[0] = QString::fromUtf16(name);
        written = catalogue.save(app::state().WorkingDate) == catalogues::EquipmentSave::Saved && written;
    }
    return written;
}

const QString HarvestDate = QStringLiteral("20/07/2026");

// A purchase of the item, dated, written as its catalogue writes one.
bool writePurchase(const catalogues::PurchaseBook &book, const QString &itemKey, const QString &total)
{
    catalogues::PurchaseLines lines(book);
    lines.add({HarvestDate, QStringLiteral("1234.56"), QStringLiteral("1000"), total, total,
               QStringLiteral("Coopérative Agricole du Val de Loire"), QStringLiteral("FA-2026-000123")},
              u"0");
    return lines.writePending(itemKey);
}

bool writeFertiliser(int slot, QStringView name, QStringView stock)
{
    using F = catalogues::FertiliserProductRecord;
    storage::Record fertiliser = blankRecord(F::SlotLength, {F::ReservedNumber1, F::ReservedNumber2});
    fertiliser.set(F::UpdateDate, app::state().WorkingDate);
    fertiliser.set(F::TradeName, name);
    fertiliser.set(F::Maker, u"Yara");
    fertiliser.set(F::Stock, stock);
    return storage::RecordFile(subpath::FertiliserProducts, F::SlotLength).write(slot, fertiliser);
}

bool writePhyto()
{
    catalogues::PhytoCatalogue catalogue([](QStringView a, QStringView b) { return platform::windowsCollate(a, b) < 0; });
    catalogue.chooseFamily(0);
    catalogue.card().TextPhyto[0] = QStringLiteral("Glyphosate 360");
    catalogue.card().TextPhytoNb[catalogues::PhytoStockBox] = QStringLiteral("20.000");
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
    seed.set(S::Variety, u"Apache");
    seed.set(S::Stock, u"1234567.00");
    return storage::RecordFile(subpath::Seeds, S::SlotLength).write(1, seed)
           && storage::writeCount(subpath::SeedCounter, 1) && writeFertiliser(1, u"Ammonitrate 33.5", u"1175.000")
           && writeFertiliser(2, u"Super 45", u"5000.00")
           && storage::writeNameList(subpath::FertiliserNames,
                                     {{QStringLiteral("Ammonitrate 33.5"), 1}, {QStringLiteral("Super 45"), 2}})
           && writePhyto() && writeComplement()
           && writePurchase(catalogues::SeedPurchaseBook, QStringLiteral("Blé tendre d'hiver"), u"1234567"_qs)
           && writePurchase(catalogues::FertiliserPurchaseBook, QStringLiteral("Ammonitrate 33.5"), u"1175"_qs)
           && writePurchase(catalogues::PhytoPurchaseBook, QStringLiteral("Glyphosate 360"), u"20"_qs);
}

bool writeNotes()
{
    using N = records::ObservationNoteRecord;
    const storage::RecordFile notes(subpath::ObservationNotes, N::SlotLength);
    bool written = true;
    int slot = 0;
    for (const Parcel &p : {Parcels[0], Parcels[3]}) {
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
        note.set(N::Family, u"Maladie");
        note.set(N::Title, u"Rouille brune");
        note.set(N::Author, u"Jean Martin");
        written = notes.write(++slot, note) && written;
    }
    return storage::writeCount(subpath::ObservationNoteCounter, slot) && written;
}

records::RetainedParcel retained(const Parcel &p)
{
    return {QStringLiteral("%1").arg(p.islet, 3, 10, QChar(u'0')), QStringLiteral("%1").arg(p.number, 3, 10, QChar(u'0')),
            p.name.toString(), p.crop.toString(), p.family.toString(), p.area.toString()};
}

// A mineral fertiliser and a manure spread on the two retained parcels, each
// with its journal entry, the manure's movement in the spreading register.
bool writeApplications()
{
    using F = records::FertilisationRecord;
    const storage::RecordFile applications(subpath::Fertilisations, F::SlotLength);
    const storage::RecordFile journal(subpath::Journal, records::JournalEntry::SlotLength);
    bool written = true;
    int slot = 0;
    for (const Parcel &p : {Parcels[0], Parcels[3]}) {
        const bool mineral = slot == 0;
        const records::RetainedParcel parcel = retained(p);
        const records::OperationParcel operation{app::state().CurrentCampaign,
                                                 mineral ? u"15/03/2026"_qs : u"02/02/2026"_qs, parcel};
        storage::Record application = blankRecord(
            F::SlotLength, {F::ProductNo, F::Work.HoursPerHa, F::Work.MinutesPerHa, F::Work.TotalHours,
                            F::Work.TotalMinutes, F::Buried});
        application.set(F::Head.Link, qint16(slot + 1));
        application.set(F::Head.Campaign, operation.campaign);
        application.set(F::Head.Date, operation.date);
        application.set(F::Head.ParcelKey, operation.key());
        application.set(F::Head.ParcelName, p.name);
        application.set(F::Crop, p.crop);
        application.set(F::ProductName, mineral ? u"Ammonitrate 33.5"_qs : u"Fumier bovin"_qs);
        application.set(F::ProductFamily, mineral ? u"Engrais"_qs : u"Bov"_qs);
        application.set(F::CoeffN, mineral ? u"1.00"_qs : u"0.30"_qs);
        application.set(F::UnitsPerHa[0], mineral ? u"100"_qs : u"50"_qs);
        application.set(F::Work.Surface, p.area);
        application.set(F::QtyPerHa, mineral ? u"300"_qs : u"25"_qs);
        written = applications.write(++slot, application)
                  && journal.write(slot, records::journalEntry(slot, operation, basic::parseNumber(p.area.toString()),
                                                               {records::kind::Fertilisation, application.trimmed(F::ProductFamily),
                                                                application.trimmed(F::ProductName), {}, {}, {}}))
                  && written;
    }
    using L = records::SpreadingRegisterLine;
    storage::Record line = blankRecord(L::SlotLength, {L::SourceNo, L::Reserved1, L::Reserved2});
    line.set(L::Campaign, app::state().CurrentCampaign);
    line.set(L::SourceFile, u"K7Engrais"_qs);
    line.set(L::SourceNo, qint16(2));
    line.set(L::Date, u"02/02/2026"_qs);
    line.set(L::Act, u"Epandage"_qs);
    line.set(L::Species, u"Bov"_qs);
    line.set(L::ProductName, u"Fumier bovin"_qs);
    line.set(L::Quantity, u"-233.75"_qs);
    return storage::writeCount(subpath::FertilisationCounter, slot) && storage::writeCount(subpath::JournalCounter, slot)
           && storage::RecordFile(subpath::SpreadingRegister, L::SlotLength).write(1, line)
           && storage::writeCount(subpath::SpreadingRegisterCounter, 1) && written;
}

// The wheat harvest, its journal entry holding zero bytes where a harvest
// writes nothing, worth seven digits.
bool writeHarvest()
{
    records::HarvestInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = HarvestDate;
    input.crop = Parcels[0].crop.toString();
    input.harvestType = QStringLiteral("Moisson");
    input.worker = QStringLiteral("Jean Martin");
    records::HarvestWork work;
    work.number(records::box::Surface) = Parcels[0].area.toString();
    work.equipment.boxes.title = QStringLiteral("Moissonneuse");
    work.unitPrices = {QStringLiteral("185.50"), QStringLiteral("45")};
    work.number(records::harvest::MainPerHa) = QStringLiteral("95");
    return records::saveHarvest(input, work, {retained(Parcels[0])}) == records::InterventionSaveOutcome::Saved;
}

// The work boxes of an operation on the wheat parcel: its whole surface, an
// hour and a half a hectare, costs of four digits.
records::InterventionWork wheatWork(const QString &title)
{
    records::InterventionWork work;
    work.boxes.title = title;
    work.boxes.equipment = QStringLiteral("John Deere 6130R");
    work.boxes.times = {QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("1876"), QStringLiteral("08")};
    work.boxes.numbers = {QStringLiteral("1234.56"), QStringLiteral("1234.56"), QStringLiteral("1544126.42"),
                          Parcels[0].area.toString(), QStringLiteral("0"), QStringLiteral("0")};
    return work;
}

records::InterventionInput wheatInput()
{
    records::InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = QStringLiteral("12/10/2025");
    input.operatorName = QStringLiteral("Jean Martin");
    input.observation = QStringLiteral("Passage croisé avant semis, sol ressuyé");
    return input;
}

// An intervention, a charge, a sowing and a treatment of the wheat parcel,
// each saved as its screen saves it: what the correction screens open on,
// with the harvest and the fertiliser.
bool writeRecordedOperations()
{
    using records::InterventionSaveOutcome;
    const std::vector<records::RetainedParcel> wheat{retained(Parcels[0])};
    records::InterventionWork tillage = wheatWork(QStringLiteral("Déchaumeur Horsch Terrano 4.3 FM"));
    records::InterventionWork charge = wheatWork(QStringLiteral("Assurance grêle"));
    records::SowingWork sowing;
    sowing.boxes.date = QStringLiteral("15/10/2025");
    sowing.boxes.operatorName = QStringLiteral("Jean Martin");
    sowing.boxes.names = {Parcels[0].family.toString(), Parcels[0].crop.toString(), QStringLiteral("Apache")};
    sowing.boxes.numbers[records::box::Surface] = Parcels[0].area.toString();
    sowing.boxes.numbers[records::box::QuantityPerHa] = QStringLiteral("180");
    sowing.boxes.numbers[records::box::Quantity] = QStringLiteral("225135.00");
    sowing.boxes.unitPrice = QStringLiteral("1234.56");
    const records::PhytoInput phytoInput{app::state().CurrentCampaign, QStringLiteral("Herbicides")};
    records::PhytoWork treatment;
    treatment.productNo = 1;
    treatment.boxes.date = QStringLiteral("20/10/2025");
    treatment.boxes.operatorName = QStringLiteral("Jean Martin");
    treatment.boxes.names[0] = QStringLiteral("Glyphosate 360");
    treatment.boxes.names[1] = Parcels[0].crop.toString();
    treatment.boxes.numbers[records::box::Surface] = Parcels[0].area.toString();
    treatment.boxes.numbers[records::box::QuantityPerHa] = QStringLiteral(".002");
    treatment.boxes.numbers[records::box::Quantity] = QStringLiteral("2.500");
    treatment.boxes.unit = QStringLiteral("L");
    return records::saveIntervention(wheatInput(), tillage, wheat) == InterventionSaveOutcome::Saved
           && records::saveCharge(wheatInput(), charge, wheat) == InterventionSaveOutcome::Saved
           && records::saveSowing(app::state().CurrentCampaign, sowing, wheat) == InterventionSaveOutcome::Saved
           && records::saveTreatment(phytoInput, treatment, {{wheat[0], {}, Parcels[0].area.toString()}})
                  == InterventionSaveOutcome::Saved;
}

// Plan 2 number 1 on the wheat parcel, the one the plan 2 consultation
// shows: an ammonium nitrate dressing.
bool writeForecastPlan()
{
    const Parcel &wheat = Parcels[0];
    dedod::ChosenLine line;
    line[dedod::chosen::Type] = QStringLiteral("Engrais");
    line[dedod::chosen::Name] = QStringLiteral(" Ammonitrate 33.5");
    line[dedod::chosen::Period] = QStringLiteral("01/03/2026_15/03/2026");
    line[dedod::chosen::QtyPerHa] = QStringLiteral("300");
    line[dedod::chosen::TotalQty] = QStringLiteral("3750");
    line[dedod::chosen::CostPerHa] = QStringLiteral("135");
    line[dedod::chosen::TotalCost] = QStringLiteral("1688");
    for (int c = dedod::chosen::TotalN; c <= dedod::chosen::LastUnit; ++c)
        line[std::size_t(c)] = QStringLiteral("0");
    line[dedod::chosen::TotalN] = line[dedod::chosen::UsableN] = QStringLiteral("101");
    line[dedod::chosen::Buried] = QStringLiteral("0");
    line[dedod::chosen::Surface] = wheat.area.toString();
    const dedod::PlanHead head{wheat.crop.toString(), QString(), QStringLiteral("80.00"),
                               {QStringLiteral("240"), QStringLiteral("96"), QStringLiteral("200")}};
    app::state().SelectedPlanNo = 1;
    return dedod::saveNewPlan2({app::state().CurrentCampaign, head, {line}, {{1, QStringLiteral("001_001")}}},
                               QStringLiteral("01/12/2025"))
           == 1;
}

} // namespace

bool writeFixtureFarm()
{
    const storage::FixtureWriteScope fixtureWrites;
    // A farm to look at, never read back after a power cut: most screen tests
    // write it afresh, and its flushes to disk cost more than its writes.
    const storage::SkipDiskFlushScope noFlush;
    bool written = app::FactoryDefaults() && app::RecordsReset();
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
