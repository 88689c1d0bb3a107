// Every save takes the widest value the program itself offers: the longest
// item a list's own editor accepts, a crop group as the crop plan screen
// stores it, a nomenclature crop, an equipment pairing chained on its screen,
// a typed number the screen reformats. Where the file keeps the beginning of
// a longer text, the record holds that beginning; a number loses only
// decimals; and the save goes through without a notice. Every farm here is
// written through the program's own screens.
#include "FarmByScreens.h"
#include "ProgramScreens.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/K7_ProposAmendOrg.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/K7_ProposPhytos.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/PickListItem.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/SeedRecord.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "cropplan/K7_EnrAssol.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/K7_EnrPlan2.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Plan2Form.h"
#include "organic/ManureMovementRecord.h"
#include "organic/MovementScreen.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/RichTextBox.h"
#include "platform/TabStrip.h"
#include "platform/TextBox.h"
#include "records/CorrectionScreen.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestEntry.h"
#include "records/HarvestRecord.h"
#include "records/InputCorrectionScreen.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_ConsRecolte.h"
#include "records/K7_EnrDivers.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrObs.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrRecolte.h"
#include "records/K7_EnrSemis.h"
#include "records/ObservationNoteRecord.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "register/ParcelRecord.h"
#include "storage/FileWrite.h"
#include "storage/SubPaths.h"
#include "storage/Windows1252.h"
#include "support/DataChangeWatch.h"
#include "support/ProgramFolderTest.h"

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <vector>

namespace {

using farmhand::pickItem;

// The longest items the list editors accept: 40 characters for the
// conditions of a field operation and the declaration codes, 30 for the
// other lists; the widest name of an equipment, a crop group and a storage
// place, 40.
constexpr QStringView Stage = u"Montaison, épi à 1 cm, 1er nœud visible.";
constexpr QStringView Soil = u"Ressuyé en surface, humide en profondeur";
constexpr QStringView Weather = u"Couvert, averses orageuses le soir venu.";
constexpr QStringView Temperature = u"Fraîche au matin puis 19,5 °C après-midi";
constexpr QStringView Hygrometry = u"Humidité relative élevée, rosée au matin";
constexpr QStringView Wind = u"Vent modéré de nord-ouest, rafales 40 km";
constexpr QStringView QualityNote1 = u"Blé meunier supérieur, lot BPS";
constexpr QStringView QualityNote2 = u"Protéines élevées, lot séparé.";
constexpr QStringView Toxicity = u"Xn Nocif par ingestion, R22 R3";
constexpr QStringView Risk = u"R50/53 Très toxique organismes";
constexpr QStringView BufferZone = u"20 m des points d'eau (arrêté)";
constexpr QStringView AfgnCode = u"A Agriculture, cultures de vente, mixtes";
constexpr QStringView PhaeCode = u"PHAE2 Prairies extensives, contrat 5 ans";
constexpr QStringView CadCode = u"CAD Contrat d'agriculture durable, 2024.";
constexpr QStringView BioCode = u"Conversion à l'agriculture biologique C2";
constexpr QStringView Tractor = u"John Deere 6155R AutoPowr, chargeur H360";
constexpr QStringView Roller = u"Rouleau packer Kuhn 6 m dents, repliable";
constexpr QStringView Drill = u"Semoir pneumatique Kuhn Espro 6000 RC 6m";
constexpr QStringView Sprayer = u"Pulvérisateur traîné Berthoud 24 m 3000l";
constexpr QStringView Spreader = u"Epandeur à engrais Amazone ZA-TS 4200 l.";
constexpr QStringView Baler = u"Presse à balles rondes Claas Rollant 455";
constexpr QStringView Place = u"Hangar principal de la ferme des Chênes.";
constexpr QStringView PlaceType = u"Local phytosanitaire fermé à clé, aérée.";
constexpr QStringView PlaceLocation = u"Bâtiment B, étagère du fond, côté ouest.";
constexpr QStringView WideGroup = u"Céréales à paille, hiver, rotation 5 ans";
constexpr QStringView Sludge = u"Boues de la station d'épuration du bourg";
static_assert(Stage.size() == 40 && Soil.size() == 40 && Weather.size() == 40 && Temperature.size() == 40
              && Hygrometry.size() == 40 && Wind.size() == 40);
static_assert(QualityNote1.size() == 30 && QualityNote2.size() == 30 && Toxicity.size() == 30
              && Risk.size() == 30 && BufferZone.size() == 30);
static_assert(AfgnCode.size() == 40 && PhaeCode.size() == 40 && CadCode.size() == 40 && BioCode.size() == 40);
static_assert(Tractor.size() == 40 && Roller.size() == 40 && Drill.size() == 40 && Sprayer.size() == 40
              && Spreader.size() == 40 && Baler.size() == 40);
static_assert(Place.size() == 40 && PlaceType.size() == 40 && PlaceLocation.size() == 40 && WideGroup.size() == 40
              && Sludge.size() == 40);

// The crop group as the crop plan screen stores it, whole, and the crop of
// the farm's parcels.
constexpr QStringView Cereals = u"Céréales";
constexpr QStringView SpringWheat = u"Blé tendre de printemps";
// The longest crop of the factory nomenclature, 74 characters, and its family.
constexpr QStringView Horticulture = u"Légumes, fleurs, fruits, divers...";
constexpr QStringView LongestCrop = u"Plantes à parfum, médicinales, ornementales et aromatiques non admissibles";
// The catch crop farmers sow most, under its nomenclature family.
constexpr QStringView Mustard = u"Moutarde";
// A town of 34 characters, wider than a movement's 30.
constexpr QStringView LongTown = u"La Chapelle-Saint-Martin-en-Plaine";

// The drill's pairing as its screen chains it, 82 characters; the pairing
// keys the catalogues offer: the equipment, a blank, its pairing.
const QString DrillPairing = Tractor.toString() + u" +"_qs + Roller.toString();
const QString DrillKey = Drill.toString() + u' ' + DrillPairing.left(80);
const QString SprayerKey = Sprayer.toString() + u' ' + Tractor.toString();
const QString SpreaderKey = Spreader.toString() + u' ' + Tractor.toString();

// Where a value went: a field of a slot of a record file, and the text it
// holds there, blank-padded.
struct Stored {
    QStringView file;
    int slotLength;
    int slot;
    storage::TextField field;
    QString text;
};

class WidestValueSaveTest;

// Writes the farm through the screens, opens the screen under test with its
// widest values and gives the click that saves.
using Fill = std::function<std::function<void()>(WidestValueSaveTest &)>;

// One save, and what it leaves in the files.
struct WidestSave {
    const char *name;
    Fill fill;
    std::vector<Stored> stored;
};

void PrintTo(const WidestSave &save, std::ostream *out)
{
    *out << save.name;
}

class WidestValueSaveTest : public ProgramFolderTest, public ::testing::WithParamInterface<WidestSave> {
    // The farm's many saves are never read back after a power cut: their
    // flushes to disk, each waiting for what every other program wrote,
    // would make the test's time the disk's.
    const storage::SkipDiskFlushScope noFlush;

public:
    WidestValueSaveTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
        app::state().ShowAllColumns = true;
        // The farm and the save change their data in saves only; the first
        // start wrote the factory files on its own.
        changes.emplace(m_folder.path());
    }
    ~WidestValueSaveTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A date of the campaign.
    static QString date(const char *dayAndMonth)
    {
        return QString::fromLatin1(dayAndMonth) + u'/' + QString::number(app::state().CurrentCampaign);
    }

    // The tractor, a roller, and a seed drill, a sprayer, a fertiliser
    // spreader and a baler each paired, as a farmer enters them.
    static void equipment()
    {
        farmhand::addEquipment(u"Tracteurs", Tractor.toString());
        farmhand::addEquipment(u"Sol", Roller.toString());
        farmhand::addEquipment(u"Semis", Drill.toString(), {Tractor.toString(), Roller.toString()});
        farmhand::addEquipment(u"Pulvés", Sprayer.toString(), {Tractor.toString()});
        farmhand::addEquipment(u"Epandeurs", Spreader.toString(), {Tractor.toString()});
        farmhand::addEquipment(u"Récolte", Baler.toString(), {Tractor.toString()});
    }

    // A storage place whose name, type and location take their 40 characters.
    static void storagePlace()
    {
        farmhand::addAddress(u"K7_PropExplBatPhytos", u"", {{0, Place.toString()}, {2, PlaceType.toString()},
                                                               {3, PlaceLocation.toString()}});
    }

    // Two parcels of spring wheat in the group "Céréales", the conditions'
    // and quality notes' lists each with its longest item, the equipment.
    static void fieldFarm()
    {
        const std::pair<QStringView, QStringView> items[] = {
            {u"K7_PropPhytoStade", Stage},    {u"K7_PropEnrSol", Soil},
            {u"K7_PropEnrTemps", Weather},    {u"K7_PropEnrTemp", Temperature},
            {u"K7_PropEnrHygro", Hygrometry}, {u"K7_PropEnrVent", Wind},
            {u"K7_PropRecoltesNote1", QualityNote1}, {u"K7_PropRecoltesNote2", QualityNote2}};
        for (const auto &[editor, item] : items)
            farmhand::addListItem(editor, item.toString());
        farmhand::addParcel(u"Les Grands Champs"_qs, u"12.50"_qs);
        farmhand::addParcel(u"La Noue"_qs, u"6.20"_qs);
        farmhand::planEveryParcel({u"Céréales"_qs, SpringWheat.toString(), Cereals.toString()});
        equipment();
    }

    // The seed card of a crop, a purchase of 1000 on it.
    static catalogues::K7_ProposSem *fillSeedCard(QStringView family, QStringView crop)
    {
        auto *screen = static_cast<catalogues::K7_ProposSem *>(farmhand::show(catalogues::K7_ProposSem::Name));
        screen->TextSem_GotFocus(0);
        farmhand::pickCrop(family.toString(), crop.toString());
        screen->TextSem[2]->setText(u"Trémie"_qs);
        screen->TextSemNb[1]->setText(u"180"_qs);
        screen->MaskEdBoxDate->setText(date("10/02"));
        screen->TextSemNb[10]->setText(u"500"_qs);
        screen->TextSemNb[11]->setText(u"2"_qs);
        screen->ImageOKAchat_Click();
        return screen;
    }
    static void addSeed(QStringView family, QStringView crop)
    {
        fillSeedCard(family, crop)->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposSem::Name);
    }
    // The card of a crop sown with the seed drill's pairing: the card offers
    // the drills once a seed is listed, so mustard is listed first.
    static catalogues::K7_ProposSem *fillDrilledSeedCard(QStringView family, QStringView crop)
    {
        addSeed(Horticulture, Mustard);
        catalogues::K7_ProposSem *screen = fillSeedCard(family, crop);
        EXPECT_TRUE(pickItem(screen->ComboSem[6], DrillKey));
        return screen;
    }

    // The fertiliser card with the only period type its list offers, the
    // storage place and the spreader's pairing.
    static catalogues::K7_ProposEngraisMineraux *fillFertiliserCard()
    {
        auto *screen = static_cast<catalogues::K7_ProposEngraisMineraux *>(
            farmhand::show(catalogues::K7_ProposEngraisMineraux::Name));
        screen->TextEngr[0]->setText(u"Ammonitrate 33.5"_qs);
        screen->TextCompo[0]->setText(u"33.5"_qs);
        screen->ComboEngr[3]->setListIndex(0);
        EXPECT_TRUE(pickItem(screen->ComboEngr[12], Place.toString()));
        screen->ComboEngr_Click(12);
        EXPECT_TRUE(pickItem(screen->ComboEngr[13], SpreaderKey));
        return screen;
    }

    // The sludge of the town's treatment plant, "Type 1B", with its nitrogen,
    // stored and spread as the fertiliser is.
    static catalogues::K7_ProposAmendOrg *fillManureCard()
    {
        auto *screen = static_cast<catalogues::K7_ProposAmendOrg *>(farmhand::show(u"K7_ProposAmendOrg"));
        screen->OptionAmend_Click(6); // "Autres amendements organiques"
        screen->TextEngr[0]->setText(Sludge.toString());
        screen->TextCompo[0]->setText(u"5.2"_qs);
        EXPECT_TRUE(pickItem(screen->ComboEngr[3], u"Type 1B Boues de stations d'épuration C/N > 8"_qs));
        EXPECT_TRUE(pickItem(screen->ComboEngr[12], Place.toString()));
        screen->ComboEngr_Click(12);
        EXPECT_TRUE(pickItem(screen->ComboEngr[13], SpreaderKey));
        return screen;
    }

    // The plant-protection card of a fungicide: its toxicity, risk and
    // buffer zone, the longest items of their lists; the longest crop, the
    // storage place, the sprayer's pairing, and an observation longer than
    // its field.
    static catalogues::K7_ProposPhytos *fillPhytoCard()
    {
        const std::pair<QStringView, QStringView> lists[] = {
            {u"K7_PropPhytoTox", Toxicity}, {u"K7_PropPhytoRisk", Risk}, {u"K7_PropPhytoZNT", BufferZone}};
        for (const auto &[editor, item] : lists)
            farmhand::addListItem(editor, item.toString());
        auto *screen =
            static_cast<catalogues::K7_ProposPhytos *>(farmhand::show(catalogues::K7_ProposPhytos::Name));
        screen->OptionPhyto[2]->setValue(true);
        screen->TextPhyto[0]->setText(u"Opus New"_qs);
        EXPECT_TRUE(pickItem(screen->ComboPhyto[2], Toxicity.toString()));
        EXPECT_TRUE(pickItem(screen->ComboPhyto[4], Risk.toString()));
        screen->ImageOKRisk_Click();
        EXPECT_TRUE(pickItem(screen->ComboPhyto[14], LongestCrop.toString()));
        EXPECT_TRUE(pickItem(screen->ComboPhyto[3], BufferZone.toString()));
        screen->ImageOKCultures_Click();
        EXPECT_TRUE(pickItem(screen->ComboPhyto[12], Place.toString()));
        screen->ComboPhyto_Click(12);
        EXPECT_TRUE(pickItem(screen->ComboPhyto[13], SprayerKey));
        screen->RichTextPhyto->setText(PhytoObservation);
        return screen;
    }
    static inline const QString PhytoObservation =
        u"Ne pas appliquer par vent fort ni avant une pluie annoncée ; respecter la zone non traitée "
        u"le long des cours d'eau et porter les équipements de protection individuelle."_qs;

    // The widest quality figures, "100" typed and left, and quality notes.
    template <typename Screen>
    static void fillQuality(Screen *screen)
    {
        for (int index = records::harvest::FirstQuality; index < records::harvest::FirstQuality + 5; ++index) {
            screen->TextNb[index]->setText(u"100"_qs);
            screen->TextNb_LostFocus(index);
        }
        EXPECT_TRUE(pickItem(screen->ComboEnr[8], QualityNote1.toString()));
        EXPECT_TRUE(pickItem(screen->ComboEnr[9], QualityNote2.toString()));
    }

    // Retains every parcel of the campaign on the record screen's panel.
    static void retainEveryParcel(QWidget *screen)
    {
        auto *panel = screen->findChild<panel::ParcelSelectionPanel *>();
        ASSERT_NE(panel, nullptr);
        panel->CommandParc_Click(0);
        panel->GridAssol->setRow(1);
        panel->GridAssol->setRowSel(panel->GridAssol->Rows() - 1);
        panel->GridAssol_MouseDown(2, 0, 0, 0);
        panel->ImageParcNon_Click();
    }

    // Picks the longest item of each condition list, ComboEnr(first) to (7).
    static void pickConditions(platform::ControlArray<platform::ComboBox> &combos, int first)
    {
        const QStringView items[] = {Stage, Soil, Weather, Temperature, Hygrometry, Wind};
        for (int index = first; index <= 7; ++index)
            EXPECT_TRUE(pickItem(combos[index], items[index - 2].toString())) << index;
    }

    // A correction screen opened from the journal on the first operation.
    template <typename Screen>
    static Screen *openCorrection(QStringView name)
    {
        app::state().JournalRecordNo = 1;
        app::state().ActivityRecordNo = 1;
        return static_cast<Screen *>(farmhand::show(name));
    }

    void answer(platform::MsgAnswer answer) { dialogs->answerMessage(answer); }

    // The field's bytes in the file.
    QByteArray storedBytes(const Stored &stored) const
    {
        return readBytes(stored.file).mid((stored.slot - 1) * stored.slotLength + stored.field.offset,
                                          stored.field.width);
    }

    std::optional<DataChangeWatch> changes;
};

using J = records::JournalEntry;

// What the first operation's conditions keep: the stage whole where its
// field is 40 wide, the others by their first 20 or 10 characters.
std::vector<Stored> conditionsKept(QStringView file, int slotLength, const records::WorkBlock &work)
{
    std::vector<Stored> kept;
    if (work.hasCropStage())
        kept.push_back({file, slotLength, 1, work.CropStage, Stage.left(work.CropStage.width).toString()});
    kept.push_back({file, slotLength, 1, work.SoilState, u"Ressuyé en surface, "_qs});
    kept.push_back({file, slotLength, 1, work.Weather, u"Couvert, averses ora"_qs});
    kept.push_back({file, slotLength, 1, work.Temperature, u"Fraîche au"_qs});
    kept.push_back({file, slotLength, 1, work.Hygrometry, u"Humidité r"_qs});
    kept.push_back({file, slotLength, 1, work.Wind, u"Vent modér"_qs});
    return kept;
}

// The first journal entry's crop group and second designation.
std::vector<Stored> journalKept(const QString &secondTitle)
{
    return {{storage::subpath::Journal, J::SlotLength, 1, J::CropGroup, u"Cé"_qs},
            {storage::subpath::Journal, J::SlotLength, 1, J::SecondTitle, secondTitle}};
}

std::vector<Stored> joined(std::vector<Stored> all, const std::vector<Stored> &more)
{
    all.insert(all.end(), more.begin(), more.end());
    return all;
}
template <typename... Lists>
std::vector<Stored> joined(std::vector<Stored> all, const std::vector<Stored> &more, const Lists &...rest)
{
    return joined(joined(std::move(all), more), rest...);
}

using Sowing = records::SowingRecord;
using Intervention = records::InterventionRecord;
using Fertilisation = records::FertilisationRecord;
using Treatment = records::PhytoRecord;
using Harvest = records::HarvestRecord;
using Note = records::ObservationNoteRecord;
using Seed = catalogues::SeedRecord;
using Fertiliser = catalogues::FertiliserProductRecord;
using Manure = catalogues::ManureProductRecord;
using Phyto = catalogues::PhytoProductRecord;
using Pair = catalogues::TractorPairRecord;
using Plan = cropplan::CropPlanParcelRecord;
using Group = catalogues::PickListItem;
using Plan1 = fertplans::ForecastPlanBalanceRecord;
using Plan2Line = cropplan::ForecastPlanLine;
using Movement = organic::ManureMovementRecord;

// The quality figures of "100" typed and left: "100.00", of which the
// 5-character fields keep "100.0".
std::vector<Stored> qualityKept(QStringView file)
{
    std::vector<Stored> kept;
    for (storage::TextField measure :
         {Harvest::DryMatter, Harvest::Moisture, Harvest::SpecificWeight, Harvest::Impurities, Harvest::ProteinValue})
        kept.push_back({file, Harvest::SlotLength, 1, measure, u"100.0"_qs});
    kept.push_back({file, Harvest::SlotLength, 1, Harvest::QualityNote1, u"Blé meunier supérieu"_qs});
    kept.push_back({file, Harvest::SlotLength, 1, Harvest::QualityNote2, u"Protéines "_qs});
    return kept;
}

// The storage place of a product card: its first 20 characters of each.
template <typename Card>
std::vector<Stored> placeKept(QStringView file)
{
    return {{file, Card::SlotLength, 1, Card::StoragePlace, u"Hangar principal de "_qs},
            {file, Card::SlotLength, 1, Card::StorageType, u"Local phytosanitaire"_qs},
            {file, Card::SlotLength, 1, Card::StorageLocation, u"Bâtiment B, étagère "_qs}};
}

// The record screen over every parcel, what it lists chosen by `choose`,
// its first row taken.
template <typename Screen>
Screen *firstRowTaken(WidestValueSaveTest &t, void (*choose)(Screen *) = nullptr)
{
    auto *screen = farmhand::show<Screen>();
    t.retainEveryParcel(screen);
    if (choose)
        choose(screen);
    screen->GridInter->setRow(1);
    screen->GridInter_DblClick();
    return screen;
}

// The operations, each entered on its record screen over every parcel and
// left open before its save.
records::K7_EnrSemis *sowingEntry(WidestValueSaveTest &t)
{
    t.fieldFarm();
    t.fillDrilledSeedCard(u"Céréales", SpringWheat)->ImageSuiteOui_Click();
    app::screens().unload(catalogues::K7_ProposSem::Name);
    auto *screen = firstRowTaken<records::K7_EnrSemis>(t);
    screen->MaskEdBoxDate->setText(t.date("15/03"));
    return screen;
}

// Work with the seed drill's pairing.
records::K7_EnrInter *interventionEntry(WidestValueSaveTest &t)
{
    t.fieldFarm();
    auto *screen = firstRowTaken<records::K7_EnrInter>(
        t, [](records::K7_EnrInter *entry) { entry->OptionMatos[2]->setValue(true); }); // the seed drills
    screen->MaskEdBoxDate->setText(t.date("10/03"));
    return screen;
}

// The fertiliser of the card, 300 a hectare with a coefficient of 100.
records::K7_EnrEngrais *fertilisationEntry(WidestValueSaveTest &t)
{
    t.fieldFarm();
    t.storagePlace();
    t.fillFertiliserCard()->ImageSuiteOui_Click();
    auto *screen = farmhand::show<records::K7_EnrEngrais>();
    t.retainEveryParcel(screen);
    screen->Onglets->setSelectedIndex(0);
    screen->GridEngrais->setRow(1);
    screen->GridEngrais_DblClick();
    screen->TextNb[4]->setText(u"300"_qs);
    screen->TextNb_LostFocus(4);
    screen->TextNb[6]->setText(u"100"_qs);
    screen->TextNb_LostFocus(6);
    screen->MaskEdBoxDate->setText(t.date("20/03"));
    return screen;
}

// The fungicide of the card, 1 a hectare.
records::K7_EnrPhytos *treatmentEntry(WidestValueSaveTest &t)
{
    t.fieldFarm();
    t.storagePlace();
    t.fillPhytoCard()->ImageSuiteOui_Click();
    app::screens().unload(catalogues::K7_ProposPhytos::Name);
    auto *screen = firstRowTaken<records::K7_EnrPhytos>(
        t, [](records::K7_EnrPhytos *entry) { entry->OptionPhyto[2]->setValue(true); }); // the fungicides
    screen->TextNb[4]->setText(u"1"_qs);
    screen->TextNb_LostFocus(4);
    screen->MaskEdBoxDate->setText(t.date("25/04"));
    return screen;
}

// The baler's harvest of 72 a hectare; the save's question leaves the
// campaign open.
records::K7_EnrRecolte *harvestEntry(WidestValueSaveTest &t)
{
    t.fieldFarm();
    auto *screen = firstRowTaken<records::K7_EnrRecolte>(t);
    screen->TextNb[records::harvest::MainPerHa]->setText(u"72"_qs);
    screen->TextNb_LostFocus(records::harvest::MainPerHa);
    screen->MaskEdBoxDate->setText(t.date("20/07"));
    t.answer(platform::MsgAnswer::No);
    return screen;
}

// The rent of the charge card whose family is "Fermages, Loyers, Métayages".
records::K7_EnrDivers *chargeEntry(WidestValueSaveTest &t)
{
    t.fieldFarm();
    auto *card = static_cast<catalogues::K7_ProposChargesDiv *>(farmhand::show(u"K7_ProposChargesDiv"));
    EXPECT_TRUE(pickItem(card->ComboType, u"Fermages, Loyers, Métayages"_qs));
    card->ComboType_Click();
    card->ChargesDivText[0]->setText(u"Fermage des Grands Champs"_qs);
    card->TextNb[0]->setText(u"180"_qs);
    card->ImageSuiteOui_Click();
    auto *screen = firstRowTaken<records::K7_EnrDivers>(
        t, [](records::K7_EnrDivers *entry) { entry->OptionMatos[2]->setValue(true); });
    screen->MaskEdBoxDate->setText(t.date("30/09"));
    return screen;
}

// The save of an entry with the longest item of each condition list from
// ComboEnr(first), and what `also` enters.
template <typename Screen>
Fill entered(Screen *(*entry)(WidestValueSaveTest &), int first, void (*also)(Screen *) = nullptr)
{
    return [=](WidestValueSaveTest &t) -> std::function<void()> {
        Screen *screen = entry(t);
        if (first >= 0)
            t.pickConditions(screen->ComboEnr, first);
        if (also)
            also(screen);
        return [screen] { screen->ImageSuiteOui_Click(); };
    };
}

// The correction of that entry, saved as entered and opened from the
// journal: the longest condition items picked there, what `also` changes,
// the change confirmed.
template <typename Correction, typename Screen>
Fill corrected(Screen *(*entry)(WidestValueSaveTest &), QStringView correction, int first,
               void (*also)(Correction *) = nullptr)
{
    return [=](WidestValueSaveTest &t) -> std::function<void()> {
        entry(t)->ImageSuiteOui_Click();
        auto *screen = t.openCorrection<Correction>(correction);
        t.pickConditions(screen->ComboEnr, first);
        if (also)
            also(screen);
        t.answer(platform::MsgAnswer::Yes);
        return [screen] { screen->ImageSuiteOui_Click(); };
    };
}

// The save of a catalogue card filled over the equipment and the storage
// place.
template <typename Card>
Fill cardSave(Card *(*fill)())
{
    return [fill](WidestValueSaveTest &t) -> std::function<void()> {
        t.equipment();
        t.storagePlace();
        Card *screen = fill();
        return [screen] { screen->ImageSuiteOui_Click(); };
    };
}

const WidestSave saves[] = {
    {"Sowing", entered(sowingEntry, 3),
     joined({{storage::subpath::Sowings, Sowing::SlotLength, 1, Sowing::CropGroup, u"Cé"_qs},
             {storage::subpath::Sowings, Sowing::SlotLength, 1, Sowing::Equipment, DrillKey.left(40)},
             {storage::subpath::Journal, J::SlotLength, 1, J::Type, u"Blé tendre de printe"_qs}},
            journalKept(DrillKey.left(40)), conditionsKept(storage::subpath::Sowings, Sowing::SlotLength, Sowing::Work))},
    {"SowingCorrection",
     corrected<records::InputCorrectionScreen>(sowingEntry, u"K7_ConsSemis", 3,
                                               [](records::InputCorrectionScreen *screen) {
                                                   screen->TextNb[4]->setText(u"200"_qs);
                                                   screen->TextNb_LostFocus(4);
                                               }),
     joined({{storage::subpath::Journal, J::SlotLength, 1, J::Type, u"Blé tendre de printe"_qs},
             {storage::subpath::Sowings, Sowing::SlotLength, 1, Sowing::QuantityPerHa, u"200.00"_qs}},
            conditionsKept(storage::subpath::Sowings, Sowing::SlotLength, Sowing::Work))},
    {"Intervention", entered(interventionEntry, 2),
     joined({{storage::subpath::Interventions, Intervention::SlotLength, 1, Intervention::CropGroup, u"Cé"_qs},
             {storage::subpath::Interventions, Intervention::SlotLength, 1, Intervention::Equipment, DrillPairing.left(40)}},
            journalKept(DrillPairing.left(40)),
            conditionsKept(storage::subpath::Interventions, Intervention::SlotLength, Intervention::Work))},
    {"InterventionCorrection", corrected<records::CorrectionScreen>(interventionEntry, u"K7_ConsInter", 2),
     conditionsKept(storage::subpath::Interventions, Intervention::SlotLength, Intervention::Work)},
    {"Fertilisation", entered(fertilisationEntry, 2),
     joined({{storage::subpath::Fertilisations, Fertilisation::SlotLength, 1, Fertilisation::CropGroup, u"Cé"_qs},
             {storage::subpath::Fertilisations, Fertilisation::SlotLength, 1, Fertilisation::Equipment, SpreaderKey.left(40)},
             {storage::subpath::Fertilisations, Fertilisation::SlotLength, 1, Fertilisation::CoeffN, u"100.0"_qs},
             {storage::subpath::Fertilisations, Fertilisation::SlotLength, 1, Fertilisation::ProductPeriodType,
              u"Type 3 Engrais azotés minéraux et uréiqu"_qs}},
            journalKept(SpreaderKey.left(40)),
            conditionsKept(storage::subpath::Fertilisations, Fertilisation::SlotLength, Fertilisation::Work))},
    {"FertilisationCorrection",
     corrected<records::InputCorrectionScreen>(fertilisationEntry, u"K7_ConsEngrais", 2),
     conditionsKept(storage::subpath::Fertilisations, Fertilisation::SlotLength, Fertilisation::Work)},
    {"Treatment", entered(treatmentEntry, 2),
     joined({{storage::subpath::Treatments, Treatment::SlotLength, 1, Treatment::CropGroup, u"Cé"_qs},
             {storage::subpath::Treatments, Treatment::SlotLength, 1, Treatment::Equipment, SprayerKey.left(40)}},
            journalKept(SprayerKey.left(40)), conditionsKept(storage::subpath::Treatments, Treatment::SlotLength, Treatment::Work))},
    {"TreatmentCorrection", corrected<records::InputCorrectionScreen>(treatmentEntry, u"K7_ConsPhytos", 2),
     conditionsKept(storage::subpath::Treatments, Treatment::SlotLength, Treatment::Work)},
    {"Harvest", entered(harvestEntry, 2, WidestValueSaveTest::fillQuality<records::K7_EnrRecolte>),
     joined({{storage::subpath::Harvests, Harvest::SlotLength, 1, Harvest::CropGroup, u"Cé"_qs}},
            journalKept(Baler.toString()), qualityKept(storage::subpath::Harvests),
            conditionsKept(storage::subpath::Harvests, Harvest::SlotLength, Harvest::Work))},
    {"HarvestCorrection",
     corrected<records::K7_ConsRecolte>(harvestEntry, records::K7_ConsRecolte::Name, 2,
                                        WidestValueSaveTest::fillQuality<records::K7_ConsRecolte>),
     joined(qualityKept(storage::subpath::Harvests), conditionsKept(storage::subpath::Harvests, Harvest::SlotLength, Harvest::Work))},
    {"Charge", entered(chargeEntry, -1),
     {{storage::subpath::Charges, Intervention::SlotLength, 1, Intervention::Family, u"Fermages, Loyers, Mé"_qs},
      {storage::subpath::Charges, Intervention::SlotLength, 1, Intervention::CropGroup, u"Cé"_qs},
      {storage::subpath::Journal, J::SlotLength, 1, J::Type, u"Fermages, Loyers, Mé"_qs},
      {storage::subpath::Journal, J::SlotLength, 1, J::CropGroup, u"Cé"_qs}}},
    {"ChargeCorrection", corrected<records::CorrectionScreen>(chargeEntry, u"K7_ConsDivers", 2),
     conditionsKept(storage::subpath::Charges, Intervention::SlotLength, Intervention::Work)},
    {"ObservationNote",
     [](WidestValueSaveTest &t) -> std::function<void()> {
         t.fieldFarm();
         auto *screen = farmhand::show<records::K7_EnrObs>();
         t.retainEveryParcel(screen);
         screen->Titre->setText(u"Pucerons en bordure"_qs);
         screen->Texto->setText(u"Quelques colonies sur les premiers rangs."_qs);
         t.pickConditions(screen->ComboEnr, 2);
         return [screen] { screen->ImageSuiteOui_Click(); };
     },
     {{storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::CropGroup, u"Cé"_qs},
      {storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::CropStage, Stage.left(20).toString()},
      {storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::SoilState, u"Ressuyé en surface, "_qs},
      {storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::Weather, u"Couvert, averses ora"_qs},
      {storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::Temperature, u"Fraîche au"_qs},
      {storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::Hygrometry, u"Humidité r"_qs},
      {storage::subpath::ObservationNotes, Note::SlotLength, 1, Note::Wind, u"Vent modér"_qs}}},

    {"SeedCard",
     cardSave<catalogues::K7_ProposSem>([] { return WidestValueSaveTest::fillDrilledSeedCard(Horticulture, LongestCrop); }),
     {{storage::subpath::Seeds, Seed::SlotLength, 2, Seed::Crop, LongestCrop.left(40).toString()},
      {storage::subpath::Seeds, Seed::SlotLength, 2, Seed::Equipment, DrillKey.left(80)},
      {storage::subpath::SeedPurchases, catalogues::PurchaseLineRecord::SlotLength, 2, catalogues::PurchaseLineRecord::ItemKey,
       LongestCrop.left(40).toString()}}},
    {"FertiliserCard", cardSave(WidestValueSaveTest::fillFertiliserCard),
     joined({{storage::subpath::FertiliserProducts, Fertiliser::SlotLength, 1, Fertiliser::PeriodType,
              u"Type 3 Engrais azotés minéraux et uréiqu"_qs},
             {storage::subpath::FertiliserProducts, Fertiliser::SlotLength, 1, Fertiliser::Equipment, SpreaderKey.left(80)}},
            placeKept<Fertiliser>(storage::subpath::FertiliserProducts))},
    {"ManureCard", cardSave(WidestValueSaveTest::fillManureCard),
     joined({{storage::subpath::OtherManures, Manure::SlotLength, 1, Manure::PeriodType,
              u"Type 1B Boues de stations d'épuration C/"_qs},
             {storage::subpath::OtherManures, Manure::SlotLength, 1, Manure::Equipment, SpreaderKey.left(80)}},
            placeKept<Manure>(storage::subpath::OtherManures))},
    {"PhytoCard", cardSave(WidestValueSaveTest::fillPhytoCard),
     {{storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::Toxicity, u"Xn Nocif p"_qs},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::RiskPhrases[0], u"R50/53 Trè"_qs},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::Uses[0].Crop, LongestCrop.left(40).toString()},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::Uses[0].Znt, u"20 m "_qs},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::Equipment, SprayerKey.left(80)},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::Observation, WidestValueSaveTest::PhytoObservation.left(100)},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::StorageName, u"Hangar principal de "_qs},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::StorageType, u"Local phytosanitaire"_qs},
      {storage::subpath::Fungicides, Phyto::SlotLength, 1, Phyto::StorageLocation, u"Bâtiment B, étagère "_qs}}},
    {"EquipmentPairing",
     [](WidestValueSaveTest &) -> std::function<void()> {
         farmhand::addEquipment(u"Tracteurs", Tractor.toString());
         farmhand::addEquipment(u"Sol", Roller.toString());
         catalogues::EquipmentScreen *screen =
             farmhand::fillEquipment(u"Semis", Drill.toString(), {Tractor.toString(), Roller.toString()});
         return [screen] { screen->ImageSuiteOui_Click(); };
     },
     {{storage::subpath::TractorPairs, Pair::SlotLength, 1, Pair::MatAssosTract, DrillPairing.left(80)}}},

    {"CropPlan",
     [](WidestValueSaveTest &) -> std::function<void()> {
         const std::pair<QStringView, QStringView> codes[] = {{u"K7_PropDeclarAFGN", AfgnCode},
                                                              {u"K7_PropDeclarPHAE", PhaeCode},
                                                              {u"K7_PropDeclarCAD", CadCode},
                                                              {u"K7_PropDeclarBIO", BioCode}};
         for (const auto &[editor, code] : codes)
             farmhand::addListItem(editor, code.toString());
         farmhand::addParcel(u"Les Grands Champs"_qs, u"12.50"_qs);
         cropplan::K7_EnrAssol *screen = farmhand::fillCropPlan(
             {Horticulture.toString(), LongestCrop.toString(), WideGroup.toString(),
              {AfgnCode.toString(), PhaeCode.toString(), CadCode.toString(), BioCode.toString()}});
         return [screen] { screen->ImageSuiteOui_Click(); };
     },
     {{storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::CropName, LongestCrop.left(40).toString()},
      {storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::CropGroup, WideGroup.toString()},
      {storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::AfgnCode, u"A Agricult"_qs},
      {storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::PhaeCode, u"PHAE2 Prai"_qs},
      {storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::CadCode, u"CAD Contra"_qs},
      {storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::BioCode, u"Conversion"_qs},
      {storage::subpath::CropGroups, Group::SlotLength, 1, Group::Label, WideGroup.toString()},
      {storage::subpath::CropGroups, Group::SlotLength, 1, Group::Detail, LongestCrop.left(40).toString()},
      {storage::subpath::Parcels, parcels::ParcelRecord::SlotLength, 1, parcels::ParcelRecord::CropName,
       LongestCrop.left(40).toString()}}},

    {"Plan1",
     [](WidestValueSaveTest &t) -> std::function<void()> {
         t.fieldFarm();
         t.storagePlace();
         t.addSeed(Horticulture, Mustard);
         t.fillManureCard()->ImageSuiteOui_Click();
         auto *screen = farmhand::show<fertplans::K7_EnrPlan1>();
         t.retainEveryParcel(screen);
         fertplans::Plan1Form *form = screen->Plan;
        EXPECT_TRUE(pickItem(form->ComboMo, Sludge.toString()));
         form->ComboMo_Click();
         EXPECT_TRUE(pickItem(form->ComboCipan[0], Horticulture.toString() + u' ' + Mustard.toString()));
         form->ComboCipan[1]->setListIndex(4); // "Enfoui - Végétation moyenne"
         return [form] { emit form->ImageSuiteOui[0]->Click(); };
     },
     {{storage::subpath::ForecastPlan1, Plan1::SlotLength, 1, Plan1::Manure, (u"Autres MO "_qs + Sludge.toString()).left(40)},
      {storage::subpath::ForecastPlan1, Plan1::SlotLength, 1, Plan1::CatchCrop, u"Légumes, fleurs, fruits, divers... Mouta"_qs}}},
    {"Plan2",
     [](WidestValueSaveTest &t) -> std::function<void()> {
         t.fieldFarm();
         t.storagePlace();
         t.fillFertiliserCard()->ImageSuiteOui_Click();
         auto *screen = farmhand::show<fertplans::K7_EnrPlan2>();
         t.retainEveryParcel(screen);
         fertplans::Plan2Form *form = screen->Plan;
         farmhand::typePlan2Line(form, u"100"_qs, u"200"_qs);
         emit form->ImageSuiteOui[0]->Click();
         return [form] { emit form->ImageSuiteOui[1]->Click(); };
     },
     {{storage::subpath::ForecastPlan2, Plan2Line::SlotLength, 1, Plan2Line::YieldObjective, u"100.0"_qs},
      {storage::subpath::CropPlan, Plan::SlotLength, 1, Plan::YieldTarget, u"100"_qs}}},

    {"ManureMovement",
     [](WidestValueSaveTest &t) -> std::function<void()> {
         t.fieldFarm();
         t.storagePlace();
         t.fillManureCard()->ImageSuiteOui_Click();
         farmhand::addAddress(u"K7_ProposTiers", u"FournDiv",
                              {{0, u"Station d'épuration"_qs}, {5, LongTown.toString()}});
         auto *screen = static_cast<organic::MovementScreen *>(farmhand::show(organic::K7_EnrAmendOrgPrev02::Name));
         screen->List1->setListIndex(6);
         screen->List1_Click();
         screen->List2->setListIndex(0);
         screen->List2_DblClick();
         screen->box(u"Text1")->setText(u"12"_qs);
         screen->Text1_LostFocus();
         EXPECT_TRUE(pickItem(screen->Party, u"Station d'épuration"_qs));
         screen->Party_Click();
         return [screen] { screen->ImageSuiteOui_Click(); };
     },
     {{storage::subpath::ManureMovements, Movement::SlotLength, 1, Movement::PartyCity, LongTown.left(30).toString()}}},
};

} // namespace

// The save goes through with no notice, only the questions it asks, and each
// field holds what its file's rule keeps of the value.
TEST_P(WidestValueSaveTest, GoesThroughAndKeepsWhatTheFileKeeps)
{
    const std::function<void()> save = GetParam().fill(*this);
    ASSERT_FALSE(HasFailure()) << "the farm or the screen was not filled";
    const std::size_t before = dialogs->messages.size();
    save();
    for (std::size_t i = before; i < dialogs->messages.size(); ++i)
        EXPECT_NE(dialogs->messages[i].buttons, platform::MsgButtons::Ok) << dialogs->messages[i].text.toStdString();
    for (const Stored &stored : GetParam().stored)
        EXPECT_EQ(storedBytes(stored), storage::toWindows1252(stored.text).leftJustified(stored.field.width, ' '))
            << stored.file.toString().toStdString() << " at " << stored.field.offset;
    EXPECT_EQ(changes->changesOutsideSaves(), QStringList()) << "changed outside a save";
}

INSTANTIATE_TEST_SUITE_P(Screens, WidestValueSaveTest, ::testing::ValuesIn(saves),
                         [](const ::testing::TestParamInfo<WidestSave> &info) { return std::string(info.param.name); });
