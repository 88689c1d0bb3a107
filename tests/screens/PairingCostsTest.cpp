// A machine's pairing with its tractor prices the operations it does: its
// time and costs reach the sowing, the application and the treatment whose
// product card names it, however long the machines' names, never another
// pairing's that the card cannot tell from it, and its cost per hectare
// follows its time and hourly cost whatever order they were typed in, the
// cost typed last kept. The farm is written through the program's own
// screens, every click made with the mouse.
#include "FarmByScreens.h"
#include "ProgramScreens.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PhytoProductRecord.h"
#include "catalogues/ProductCatalogue.h"
#include "catalogues/SeedCatalogue.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"
#include "records/FertilisationRecord.h"
#include "records/K7_EnrEngrais.h"
#include "records/K7_EnrPhytos.h"
#include "records/K7_EnrSemis.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <tuple>

// Named, so that its helpers stand apart from those of the files it is
// compiled beside.
namespace pairingcosts {

using farmhand::pickItem;
using farmhand::pickWithTheMouse;

// Names as long as an equipment card takes them: a pairing's key, the
// machine, a blank and its tractor, is 81 characters, one more than a
// product card keeps.
constexpr QStringView Tractor = u"Massey Ferguson 7718 S Dyna-VT, relevage";
constexpr QStringView Drill = u"Semoir combiné Lemken Solitair 9, 4 m KA";
constexpr QStringView Spreader = u"Distributeur d'engrais Kuhn Axis 40.2 W.";
constexpr QStringView Sprayer = u"Pulvérisateur porté Kuhn Altis 1302 18 m";
static_assert(Tractor.size() == 40 && Drill.size() == 40 && Spreader.size() == 40 && Sprayer.size() == 40);

QString keyOf(QStringView machine, QStringView partner = Tractor)
{
    return machine.toString() + u' ' + partner.toString();
}

// What a product card keeps of a key.
QString keptOf(const QString &key)
{
    return storage::keptText(key, catalogues::PhytoProductRecord::Equipment);
}

// The farm's one parcel and its crop.
constexpr QStringView Cereals = u"Céréales";
constexpr QStringView Wheat = u"Blé tendre de printemps";

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}
void clickSave(QWidget *screen)
{
    click(farmhand::control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs));
}
QString shown(QWidget *screen, const char *box)
{
    const auto *found = farmhand::control<platform::TextBox>(screen, QString::fromLatin1(box));
    return found ? found->Text() : QString();
}
QString date(const char *dayAndMonth)
{
    return QString::fromLatin1(dayAndMonth) + u'/' + QString::number(app::state().CurrentCampaign);
}

// The product cards, each naming `equipment` as its list offers it, and the
// record screens, the parcel retained and the card's product taken.

void saveSeedCard(const QString &equipment)
{
    farmhand::addSeedCard({Cereals.toString(), Wheat.toString(), Cereals.toString()}, equipment);
}

QWidget *sowing()
{
    return farmhand::enterSowing(Cereals.toString(), date("15/10"));
}

QWidget *application()
{
    return farmhand::enterApplication(Cereals.toString(), date("15/03"));
}

QWidget *treatment()
{
    return farmhand::enterTreatment(Cereals.toString(), date("20/04"));
}

// An operation priced from its machine's pairing.
struct PricedOperation {
    const char *name;
    QStringView machineType;
    QStringView machine;
    // A machine of a shorter name, for pairings of longer chains.
    QStringView chainedMachine;
    void (*saveCard)(const QString &equipment);
    // The title of the card's messages.
    QStringView cardTitle;
    QWidget *(*enter)();
    QStringView file;
    int slotLength;
    records::InputFields fields;
    QStringView screen;
};

const PricedOperation Operations[] = {
    {"sowing", u"Semis", Drill, u"Semoir Lemken Saphir 7", saveSeedCard, catalogues::seed::SaveTitle, sowing,
     storage::subpath::Sowings, records::SowingRecord::SlotLength, records::SowingFields, records::K7_EnrSemis::Name},
    {"application", u"Epandeurs", Spreader, u"Distributeur Kuhn Axis 40.2", farmhand::addFertiliserCard,
     catalogues::product::SaveTitle, application, storage::subpath::Fertilisations,
     records::FertilisationRecord::SlotLength, records::FertilisationFields, records::K7_EnrEngrais::Name},
    {"treatment", u"Pulvés", Sprayer, u"Pulvé Kuhn Altis 1302", farmhand::addPhytoCard, catalogues::phyto::SaveTitle,
     treatment, storage::subpath::Treatments, records::PhytoRecord::SlotLength, records::TreatmentFields,
     records::K7_EnrPhytos::Name},
};

// What an operation on the parcel shows and stores of a pairing: its time
// per hectare and in total, its hourly cost, its cost per hectare and in
// total.
struct PricedWork {
    QString hours, minutes, totalHours, totalMinutes, hourlyCost, costPerHa, cost;
    friend bool operator==(const PricedWork &, const PricedWork &) = default;
};
void PrintTo(const PricedWork &work, std::ostream *out)
{
    *out << QStringList{work.hours, work.minutes, work.totalHours, work.totalMinutes, work.hourlyCost,
                        work.costPerHa, work.cost}
                .join(u" | ")
                .toStdString();
}

// What an operation showed of its equipment before its save, and what its
// record holds.
struct EnteredWork {
    PricedWork shown, stored;
    QString equipment;
};

// The operation's card saved naming `equipment`, the operation entered and
// saved.
EnteredWork enteredWith(const PricedOperation &operation, const QString &equipment)
{
    operation.saveCard(equipment);
    QWidget *screen = operation.enter();
    EnteredWork entered;
    entered.shown = {shown(screen, "TextNbEnrTps(0)"), shown(screen, "TextNbEnrTps(1)"),
                     shown(screen, "TextNbEnrTps(2)"), shown(screen, "TextNbEnrTps(3)"),
                     shown(screen, "TextNb(0)"),       shown(screen, "TextNb(1)"),
                     shown(screen, "TextNb(2)")};
    clickSave(screen);
    const storage::Record record = storage::RecordFile(operation.file, operation.slotLength).read(1);
    const records::WorkBlock &w = operation.fields.work;
    // The times in the pictures the screen shows them in.
    const auto hours = [&](storage::Int16Field field) { return basic::formatNumber(record.get(field), u"0"); };
    const auto minutes = [&](storage::Int16Field field) { return basic::formatNumber(record.get(field), u"00"); };
    entered.stored = {hours(w.HoursPerHa),         minutes(w.MinutesPerHa),       hours(w.TotalHours),
                      minutes(w.TotalMinutes),     record.trimmed(w.HourlyCost), record.trimmed(w.CostPerHa),
                      record.trimmed(w.Cost)};
    entered.equipment = record.trimmed(operation.fields.people.equipment);
    app::screens().unload(operation.screen);
    return entered;
}

// The operation's card saved naming `equipment` (its machine's pairing with
// the tractor unless said), the operation entered and saved: its screen
// showed before the save and its record holds `expected`.
void expectPriced(const PricedOperation &operation, const PricedWork &expected, const QString &equipment = {})
{
    SCOPED_TRACE(operation.name);
    const QString named = equipment.isEmpty() ? keyOf(operation.machine) : equipment;
    const EnteredWork entered = enteredWith(operation, named);
    EXPECT_EQ(entered.shown, expected);
    EXPECT_EQ(entered.stored, expected);
    EXPECT_EQ(entered.equipment, named.left(40));
}

// The general journal's recap of the sowings, the applications and the
// treatments: their costs per hectare and in total.
void expectJournalRecap(const std::array<std::pair<const char *, const char *>, 3> &costs)
{
    auto *journal = farmhand::show<reports::K7_ConsJournalGeneral>();
    const char *labels[] = {" Semis & Plantations", " Fertilisation", " Phytos"};
    for (int line = 0; line < 3; ++line) {
        const int row = line + 2;
        const auto &[perHa, total] = costs[static_cast<std::size_t>(line)];
        EXPECT_EQ(journal->GridRecap->TextMatrix(row, 0), QString::fromUtf8(labels[line]));
        EXPECT_EQ(journal->GridRecap->TextMatrix(row, 1), QString::fromLatin1(perHa)) << labels[line];
        EXPECT_EQ(journal->GridRecap->TextMatrix(row, 2), QString::fromLatin1(total)) << labels[line];
    }
}

// A pairing row typed on an equipment card as the farmer types it, paired
// with `tractor`: each box clicked and its text selected, `text` typed over
// it, then ✓ clicked.
void typePairingRow(catalogues::EquipmentScreen *card, QStringView tractor,
                    std::initializer_list<std::pair<int, QStringView>> typed)
{
    EXPECT_TRUE(pickItem(card->ComboTract[0], tractor.toString()));
    click(card->ImageOKTract[0]);
    for (const auto &[box, text] : typed) {
        platform::TextBox *typedIn = card->TextNbTract[box];
        click(typedIn);
        QTest::keyClick(typedIn, Qt::Key_Home);
        QTest::keyClick(typedIn, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(typedIn, text.toString());
    }
    click(card->ImageOKTractPlus);
}

// A farm of one wheat parcel of 20.50 ha and a tractor.
class PairingCostsTest : public ProgramFolderTest {
    // The farm's many saves are never read back after a power cut.
    const storage::SkipDiskFlushScope noFlush;

protected:
    PairingCostsTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
        farmhand::addParcel(u"Les Grands Champs"_qs, u"20.50"_qs);
        farmhand::planEveryParcel({Cereals.toString(), Wheat.toString(), Cereals.toString()});
        farmhand::addEquipment(u"Tracteurs", Tractor.toString());
    }
    ~PairingCostsTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A drill, a spreader and a sprayer of 40-character names, each paired with
// the 40-character tractor at 0 h 12 a hectare and 55.00 an hour (11.00 a
// hectare), named by their product cards: the sowing, the application and
// the treatment of the 20.50 ha parcel show and store the pairing's time
// and costs, and the general journal counts them.
TEST_F(PairingCostsTest, AKeyLongerThanTheCardKeepsPricesEveryOperationOfItsCard)
{
    for (const PricedOperation &operation : Operations)
        farmhand::addEquipment(operation.machineType, operation.machine.toString(), {Tractor.toString()},
                               {u"0"_qs, u"12"_qs, u"55"_qs});
    for (const PricedOperation &operation : Operations)
        expectPriced(operation, {u"0"_qs, u"12"_qs, u"4"_qs, u"06"_qs, u"55.00"_qs, u"11.00"_qs, u"225.50"_qs});

    // The treatment's 15.00 of product a hectare and the pairing's 11.00;
    // the seed and the fertiliser have no price.
    expectJournalRecap({{{"11.00", "225.50"}, {"11.00", "225.50"}, {"26.00", "533.00"}}});
}

// The sprayer's pairing typed twice on its card, the time then the hourly
// cost with ✓ clicked as the hourly cost box still has the focus, and the
// hourly cost then the time with the cost per hectare box clicked, where
// leaving the minutes shows the cost: both rows, the stored pairings and the
// treatment priced from them hold the same 10.20 a hectare.
TEST_F(PairingCostsTest, APairingsCostPerHectareFollowsItsTimeWhateverTheOrderItWasTypedIn)
{
    auto *card = static_cast<catalogues::EquipmentScreen *>(
        farmhand::show(catalogues::equipmentTypeOf(u"Pulvés")->screen));
    QApplication::setActiveWindow(card);
    card->MatosText[0]->setText(Sprayer.toString());
    typePairingRow(card, Tractor, {{1, u"0"}, {2, u"10"}, {0, u"60"}});
    typePairingRow(card, Tractor, {{0, u"60"}, {1, u"0"}, {2, u"10"}, {3, u""}});
    platform::FlexGrid *rows = card->GridTracteurs;
    ASSERT_EQ(rows->Rows(), 3);
    EXPECT_EQ(rows->TextMatrix(1, 4), u"10.20"_qs);
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(rows->TextMatrix(1, col), rows->TextMatrix(2, col)) << col;
    clickSave(card);

    using P = catalogues::TractorPairRecord;
    const storage::RecordFile pairs(storage::subpath::TractorPairs, P::SlotLength);
    for (int slot : {1, 2}) {
        EXPECT_EQ(pairs.read(slot).get(P::MatAssosMn), 10) << slot;
        EXPECT_EQ(pairs.read(slot).trimmed(P::MatAssosCoutH), u"60.00"_qs) << slot;
        EXPECT_EQ(pairs.read(slot).trimmed(P::MatAssosCoutHa), u"10.20"_qs) << slot;
    }
    app::screens().unload(card->type().screen);
    expectPriced(Operations[2], {u"0"_qs, u"10"_qs, u"3"_qs, u"25"_qs, u"60.00"_qs, u"10.20"_qs, u"209.10"_qs});
}

// Minutes above 59 typed last, ✓ then clicked as their box still has the
// focus: leaving them refuses them, so that the click adds no row, the
// minutes emptied with a beep and given the focus back.
TEST_F(PairingCostsTest, MinutesAboveFiftyNineTypedLastAddNoRowOnTheClick)
{
    auto *card = static_cast<catalogues::EquipmentScreen *>(
        farmhand::show(catalogues::equipmentTypeOf(u"Pulvés")->screen));
    QApplication::setActiveWindow(card);
    card->MatosText[0]->setText(Sprayer.toString());
    platform::FlexGrid *rows = card->GridTracteurs;
    const int shown = rows->Rows();
    const int beeps = dialogs->beeps;
    typePairingRow(card, Tractor, {{0, u"60"}, {1, u"0"}, {2, u"75"}});
    EXPECT_EQ(rows->Rows(), shown);
    EXPECT_EQ(rows->TextMatrix(rows->Rows() - 1, 0), QString());
    EXPECT_EQ(card->TextNbTract[2]->Text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), card->TextNbTract[2]);
    EXPECT_EQ(dialogs->beeps, beeps + 1);
}

// Tractors and implements that pairings chain: a front tractor with its
// tank and either boom, two tractors of one make whose 40-character names
// differ only in their last character, and a tractor of 39 characters,
// whose pairing with a 40-character machine is a key of 80.
constexpr QStringView FrontTractor = u"Massey Ferguson 7718 S";
constexpr QStringView Tank = u"Cuve frontale Kuhn 1000 l";
constexpr QStringView Boom24 = u"Rampe alu 24 m";
constexpr QStringView Boom28 = u"Rampe alu 28 m";
constexpr QStringView TwinTractor = u"Massey Ferguson 7718 S Dyna-VT, relevagé";
constexpr QStringView ShortTractor = u"Massey Ferguson 7718 S Dyna-VT relevage";
static_assert(TwinTractor.size() == 40 && ShortTractor.size() == 39);

// The rates of the pairing picked and of the other: 0 h 12 at 55.00 an
// hour (11.00 a hectare), 0 h 30 at 80.00 (40.00).
const farmhand::PairingRate Picked{u"0"_qs, u"12"_qs, u"55"_qs};
const farmhand::PairingRate Other{u"0"_qs, u"30"_qs, u"80"_qs};

QStringList names(std::initializer_list<QStringView> machines)
{
    QStringList all;
    for (QStringView machine : machines)
        all.append(machine.toString());
    return all;
}
// The machines as a pairing chains them.
QString chained(std::initializer_list<QStringView> machines)
{
    return names(machines).join(u" +"_qs);
}

// Two pairings of one machine whose keys a product card cuts alike.
struct AlikePairings {
    const char *name;
    QStringView PricedOperation::*machine;
    std::initializer_list<QStringView> picked, other;
};
const AlikePairings Alike[] = {
    {"two booms", &PricedOperation::chainedMachine, {FrontTractor, Tank, Boom24}, {FrontTractor, Tank, Boom28}},
    {"two tractors", &PricedOperation::machine, {Tractor}, {TwinTractor}},
};

class AlikePairingsTest : public PairingCostsTest,
                          public ::testing::WithParamInterface<std::tuple<PricedOperation, AlikePairings>> {
protected:
    AlikePairingsTest()
    {
        for (QStringView tractor : {FrontTractor, TwinTractor})
            farmhand::addEquipment(u"Tracteurs", tractor.toString());
        for (QStringView implement : {Tank, Boom24, Boom28})
            farmhand::addEquipment(u"Divers", implement.toString());
    }
};

// A machine with two pairings whose keys, longer than a product card keeps,
// are alike in what it keeps and whose times and costs differ: the card
// picking one of them with the mouse names both, and still saves; the
// operation on the 20.50 ha parcel shows and stores no time and no cost of
// either, the other's least of all.
TEST_P(AlikePairingsTest, APairingTheCardCannotTellFromAnotherPricesNothingAndTheCardSaysSo)
{
    const auto &[operation, alike] = GetParam();
    const QString machine = (operation.*alike.machine).toString();
    farmhand::addEquipment(operation.machineType, machine,
                           {{names(alike.picked), Picked}, {names(alike.other), Other}});
    const QString picked = keyOf(machine, chained(alike.picked));
    const QString other = keyOf(machine, chained(alike.other));
    ASSERT_GT(other.size(), 80);
    ASSERT_EQ(keptOf(picked), keptOf(other));

    const EnteredWork entered = enteredWith(operation, picked);
    const QString told = catalogues::AlikePairingsText.toString().arg(
        u"80"_qs, u"« "_qs + picked + u" »\r« "_qs + other + u" »"_qs);
    EXPECT_EQ(dialogs->messageTexts().count(told), 1) << dialogs->messageTexts().join(u'\n').toStdString();
    for (const platform::Message &message : dialogs->messages)
        if (message.text == told) {
            EXPECT_EQ(message.title, operation.cardTitle.toString());
            EXPECT_EQ(message.icon, platform::MsgIcon::Exclamation);
        }
    EXPECT_EQ(entered.equipment, keptOf(picked).left(40));
    EXPECT_EQ(entered.shown, PricedWork{});
    // The application writes its empty equipment cost in money form.
    const PricedWork &stored = entered.stored;
    EXPECT_EQ((PricedWork{stored.hours, stored.minutes, stored.totalHours, stored.totalMinutes, stored.hourlyCost,
                          stored.costPerHa, basic::parseNumber(stored.cost) == 0 ? QString() : stored.cost}),
              (PricedWork{u"0"_qs, u"00"_qs, u"0"_qs, u"00"_qs, {}, {}, {}}));
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, AlikePairingsTest,
                         ::testing::Combine(::testing::ValuesIn(Operations), ::testing::ValuesIn(Alike)),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(std::get<0>(info.param).name) + u'_'
                                            + QString::fromLatin1(std::get<1>(info.param).name);
                             return name.replace(u' ', u'_').toStdString();
                         });

// Each machine paired with the 39-character tractor, a key of exactly the 80
// characters a card keeps, then with that tractor and the tank, a longer key
// that begins with it, at 0 h 20 and 70.00 an hour: the card picking the
// first, the operation shows and stores the first's time and costs, and the
// general journal counts them; the card says nothing.
TEST_F(PairingCostsTest, AKeyTheCardKeepsWholeIsThePairingPickedWhateverKeyFollowsIt)
{
    farmhand::addEquipment(u"Tracteurs", ShortTractor.toString());
    farmhand::addEquipment(u"Divers", Tank.toString());
    for (const PricedOperation &operation : Operations) {
        farmhand::addEquipment(operation.machineType, operation.machine.toString(),
                               {{{ShortTractor.toString()}, Picked},
                                {{ShortTractor.toString(), Tank.toString()}, {u"0"_qs, u"20"_qs, u"70"_qs}}});
        ASSERT_EQ(keyOf(operation.machine, ShortTractor).size(), 80);
    }
    for (const PricedOperation &operation : Operations)
        expectPriced(operation, {u"0"_qs, u"12"_qs, u"4"_qs, u"06"_qs, u"55.00"_qs, u"11.00"_qs, u"225.50"_qs},
                     keyOf(operation.machine, ShortTractor));
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messageTexts().join(u'\n').toStdString();
    expectJournalRecap({{{"11.00", "225.50"}, {"11.00", "225.50"}, {"26.00", "533.00"}}});
}

// A cost per hectare typed over the one the minutes derived, ✓ then clicked
// as its box still has the focus.
struct TypedOver {
    const char *name;
    std::initializer_list<std::pair<int, QStringView>> typed;
    QString hourlyCost, costPerHa;
    PricedWork treatment;
};
const TypedOver TypedCosts[] = {
    // 60.00 an hour at 0 h 10 derives 10.20; 15 typed over it.
    {"fifteen_over_ten_twenty",
     {{0, u"60"}, {1, u"0"}, {2, u"10"}, {3, u"15"}},
     u"88.24"_qs,
     u"15.00"_qs,
     {u"0"_qs, u"10"_qs, u"3"_qs, u"25"_qs, u"88.24"_qs, u"15.00"_qs, u"307.50"_qs}},
    // 40.00 an hour at 1 h 59 derives 79.20; 1 typed over it gives 0.505 an
    // hour, which would give 1.01 a hectare back.
    {"one_over_seventy_nine_twenty",
     {{0, u"40"}, {1, u"1"}, {2, u"59"}, {3, u"1"}},
     u"0.51"_qs,
     u"1.00"_qs,
     {u"1"_qs, u"59"_qs, u"40"_qs, u"40"_qs, u"0.51"_qs, u"1.00"_qs, u"20.50"_qs}},
};

class TypedCostTest : public PairingCostsTest, public ::testing::WithParamInterface<TypedOver> {};

// The cost per hectare typed last is the one the row, the stored pairing
// and the treatment priced from it hold, the hourly cost following it.
TEST_P(TypedCostTest, ACostPerHectareTypedLastIsTheCostStored)
{
    const TypedOver &c = GetParam();
    auto *card = static_cast<catalogues::EquipmentScreen *>(
        farmhand::show(catalogues::equipmentTypeOf(u"Pulvés")->screen));
    QApplication::setActiveWindow(card);
    card->MatosText[0]->setText(Sprayer.toString());
    typePairingRow(card, Tractor, c.typed);
    EXPECT_EQ(card->GridTracteurs->TextMatrix(1, 3), c.hourlyCost);
    EXPECT_EQ(card->GridTracteurs->TextMatrix(1, 4), c.costPerHa);
    clickSave(card);

    using P = catalogues::TractorPairRecord;
    const storage::Record pair = storage::RecordFile(storage::subpath::TractorPairs, P::SlotLength).read(1);
    EXPECT_EQ(pair.trimmed(P::MatAssosCoutH), c.hourlyCost);
    EXPECT_EQ(pair.trimmed(P::MatAssosCoutHa), c.costPerHa);
    app::screens().unload(card->type().screen);
    expectPriced(Operations[2], c.treatment);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedCostTest, ::testing::ValuesIn(TypedCosts),
                         [](const auto &info) { return std::string(info.param.name); });

// A text typed in a card's equipment box, the first 80 characters of two
// pairings' keys: told as the box is left, once; a pairing picked that its
// key tells apart says nothing.
TEST_F(PairingCostsTest, ATextTypedThatTwoPairingsShareIsToldAsTheBoxIsLeft)
{
    farmhand::addEquipment(u"Tracteurs", TwinTractor.toString());
    farmhand::addEquipment(u"Epandeurs", Spreader.toString(),
                           {{{Tractor.toString()}, Picked}, {{TwinTractor.toString()}, Other}});
    farmhand::addEquipment(u"Epandeurs", Operations[1].chainedMachine.toString(), {Tractor.toString()}, Picked);
    auto *card = farmhand::show<catalogues::K7_ProposEngraisMineraux>();
    QApplication::setActiveWindow(card);
    platform::ComboBox *equipment = card->ComboEngr[13];
    EXPECT_TRUE(pickWithTheMouse(equipment, keyOf(Operations[1].chainedMachine)));
    click(card->TextEngr[0]);
    EXPECT_TRUE(dialogs->messages.empty());

    QLineEdit *typedIn = equipment->lineEdit();
    click(typedIn);
    QTest::keyClick(typedIn, Qt::Key_Home);
    QTest::keyClick(typedIn, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(typedIn, keptOf(keyOf(Spreader)));
    EXPECT_TRUE(dialogs->messages.empty());
    click(card->TextEngr[0]);
    click(typedIn);
    click(card->TextEngr[0]);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              catalogues::AlikePairingsText.toString().arg(
                  u"80"_qs, u"« "_qs + keyOf(Spreader) + u" »\r« "_qs + keyOf(Spreader, TwinTractor) + u" »"_qs));
}

} // namespace pairingcosts
