// A machine's pairing with its tractor prices the operations it does: its
// time and costs reach the sowing, the application and the treatment whose
// product card names it, however long the machines' names, and its cost per
// hectare follows its time and hourly cost whatever order they were typed
// in. The farm is written through the program's own screens, every click
// made with the mouse.
#include "FarmByScreens.h"
#include "ProgramScreens.h"

#include "basic/FormatPicture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/EquipmentTypes.h"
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
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

// Named, so that its helpers stand apart from those of the files it is
// compiled beside.
namespace pairingcosts {

using farmhand::pickItem;

// Names as long as an equipment card takes them: a pairing's key, the
// machine, a blank and its tractor, is 81 characters, one more than a
// product card keeps.
constexpr QStringView Tractor = u"Massey Ferguson 7718 S Dyna-VT, relevage";
constexpr QStringView Drill = u"Semoir combiné Lemken Solitair 9, 4 m KA";
constexpr QStringView Spreader = u"Distributeur d'engrais Kuhn Axis 40.2 W.";
constexpr QStringView Sprayer = u"Pulvérisateur porté Kuhn Altis 1302 18 m";
static_assert(Tractor.size() == 40 && Drill.size() == 40 && Spreader.size() == 40 && Sprayer.size() == 40);

QString keyOf(QStringView machine)
{
    return machine.toString() + u' ' + Tractor.toString();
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
    void (*saveCard)(const QString &equipment);
    QWidget *(*enter)();
    QStringView file;
    int slotLength;
    records::InputFields fields;
    QStringView screen;
};

const PricedOperation Operations[] = {
    {"sowing", u"Semis", Drill, saveSeedCard, sowing, storage::subpath::Sowings, records::SowingRecord::SlotLength,
     records::SowingFields, records::K7_EnrSemis::Name},
    {"application", u"Epandeurs", Spreader, farmhand::addFertiliserCard, application, storage::subpath::Fertilisations,
     records::FertilisationRecord::SlotLength, records::FertilisationFields, records::K7_EnrEngrais::Name},
    {"treatment", u"Pulvés", Sprayer, farmhand::addPhytoCard, treatment, storage::subpath::Treatments,
     records::PhytoRecord::SlotLength, records::TreatmentFields, records::K7_EnrPhytos::Name},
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

// The operation's card saved naming the machine's pairing, the operation
// entered and saved; what its screen showed before the save and its record
// holds, each as the other.
void expectPriced(const PricedOperation &operation, const PricedWork &expected)
{
    SCOPED_TRACE(operation.name);
    operation.saveCard(keyOf(operation.machine));
    QWidget *screen = operation.enter();
    EXPECT_EQ((PricedWork{shown(screen, "TextNbEnrTps(0)"), shown(screen, "TextNbEnrTps(1)"),
                          shown(screen, "TextNbEnrTps(2)"), shown(screen, "TextNbEnrTps(3)"),
                          shown(screen, "TextNb(0)"), shown(screen, "TextNb(1)"), shown(screen, "TextNb(2)")}),
              expected);
    clickSave(screen);
    const storage::Record record = storage::RecordFile(operation.file, operation.slotLength).read(1);
    const records::WorkBlock &w = operation.fields.work;
    // The times in the pictures the screen shows them in.
    const auto hours = [&](storage::Int16Field field) { return basic::formatNumber(record.get(field), u"0"); };
    const auto minutes = [&](storage::Int16Field field) { return basic::formatNumber(record.get(field), u"00"); };
    EXPECT_EQ((PricedWork{hours(w.HoursPerHa), minutes(w.MinutesPerHa), hours(w.TotalHours),
                          minutes(w.TotalMinutes), record.trimmed(w.HourlyCost), record.trimmed(w.CostPerHa),
                          record.trimmed(w.Cost)}),
              expected);
    EXPECT_EQ(record.trimmed(operation.fields.people.equipment), keyOf(operation.machine).left(40));
    app::screens().unload(operation.screen);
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
    auto *journal = farmhand::show<reports::K7_ConsJournalGeneral>();
    const struct {
        int row;
        const char *label, *perHa, *total;
    } recap[] = {{2, " Semis & Plantations", "11.00", "225.50"},
                 {3, " Fertilisation", "11.00", "225.50"},
                 {4, " Phytos", "26.00", "533.00"}};
    for (const auto &line : recap) {
        EXPECT_EQ(journal->GridRecap->TextMatrix(line.row, 0), QString::fromUtf8(line.label));
        EXPECT_EQ(journal->GridRecap->TextMatrix(line.row, 1), QString::fromLatin1(line.perHa)) << line.label;
        EXPECT_EQ(journal->GridRecap->TextMatrix(line.row, 2), QString::fromLatin1(line.total)) << line.label;
    }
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
    const auto typeRow = [card](std::initializer_list<std::pair<int, QStringView>> typed) {
        EXPECT_TRUE(pickItem(card->ComboTract[0], Tractor.toString()));
        click(card->ImageOKTract[0]);
        for (const auto &[box, text] : typed) {
            click(card->TextNbTract[box]);
            QTest::keyClicks(card->TextNbTract[box], text.toString());
        }
        click(card->ImageOKTractPlus);
    };
    typeRow({{1, u"0"}, {2, u"10"}, {0, u"60"}});
    typeRow({{0, u"60"}, {1, u"0"}, {2, u"10"}, {3, u""}});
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

} // namespace pairingcosts
