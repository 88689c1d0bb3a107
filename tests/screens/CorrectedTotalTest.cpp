// A total working time corrected on a correction screen gives the time per
// hectare and the costs that follow from it, however its boxes are passed:
// an operation of each kind, recorded through its entry screen, opened from
// the journal index, its total hours typed and its minutes passed with Tab
// as they were, or the modify clicked while they hold the focus, then
// modified, stores the time per hectare and the costs of the new total (the
// harvest the new total itself). The same operation
// opened and modified with nothing changed writes nothing at all, where what
// its costs would be worked out again from its total differs from what its
// entry stored, and so does a charge's and an irrigation's. The farm is
// written through the program's own screens.
#include "FarmByScreens.h"
#include "ProgramScreens.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "platform/CheckBox.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_ConsRecolte.h"
#include "records/K7_EnrDivers.h"
#include "records/K7_EnrInter.h"
#include "records/K7_EnrRecolte.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "reports/K7_ConsJournal.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/WriteFault.h"
#include "support/GridMouse.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <functional>

// Named, so that its helpers stand apart from those of the files it is
// compiled beside.
namespace correctedtotal {

using farmhand::control;
using J = records::JournalEntry;

constexpr QStringView Cereals = u"Céréales";
constexpr QStringView Wheat = u"Blé tendre de printemps";
constexpr QStringView Tractor = u"Fendt 516 Vario";

// The machine of each kind, paired with the tractor at 0 h 30 a hectare and
// 1234.56 an hour: 617.28 a hectare, 2 h 00 and 2469.12 on 4 ha.
struct Machine {
    QStringView type;
    QStringView name;
};
constexpr Machine Machines[] = {{u"Semis", u"Semoir Amazone D9"},       {u"Epandeurs", u"Distributeur Kuhn Axis"},
                                {u"Pulvés", u"Pulvérisateur Berthoud"}, {u"Sol", u"Herse rotative Kuhn"},
                                {u"Récolte", u"Moissonneuse Claas"}};

QString pairingOf(QStringView machine)
{
    return machine.toString() + u' ' + Tractor.toString();
}

QString date(const char *dayAndMonth)
{
    return QString::fromLatin1(dayAndMonth) + u'/' + QString::number(app::state().CurrentCampaign);
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The intervention, the irrigation, the harvest and the charge: both
// parcels retained, the machine's pairing (or the charge) taken from the
// list with a double click, what `typed` types, the date, the save.
template <typename Screen>
void recordWork(Screen *screen, const char *dayAndMonth, const std::function<void()> &typed = {})
{
    farmhand::retainGroup(screen->Panel, Cereals.toString());
    doubleClickCell(*screen->GridInter, 1, firstValueCol(*screen->GridInter));
    if (typed)
        typed();
    screen->MaskEdBoxDate->setText(date(dayAndMonth));
    click(screen->ImageSuiteOui);
    app::screens().unload(Screen::Name);
}

// An operation of one kind as each correction screen shows it.
struct CorrectedKind {
    const char *name;
    QStringView screen;
    QStringView file;
    int slotLength;
    records::OperationHead head;
    records::WorkBlock work;
    // The global costs the record keeps, and what they are at 3 h 00 on 4 ha;
    // none for the kinds that keep none.
    std::optional<std::array<storage::TextField, 2>> globals;
    std::array<QStringView, 2> globalsAtThreeHours{};
};

const CorrectedKind Kinds[] = {
    {"sowing", u"K7_ConsSemis", storage::subpath::Sowings, records::SowingRecord::SlotLength,
     records::SowingRecord::Head, records::SowingFields.work, records::SowingFields.product.globals,
     {u"925.92", u"3703.68"}},
    {"application", u"K7_ConsEngrais", storage::subpath::Fertilisations, records::FertilisationRecord::SlotLength,
     records::FertilisationRecord::Head, records::FertilisationFields.work,
     records::FertilisationFields.product.globals, {u"925.92", u"3703.68"}},
    // The fungicide's 15.00 a hectare besides.
    {"treatment", u"K7_ConsPhytos", storage::subpath::Treatments, records::PhytoRecord::SlotLength,
     records::PhytoRecord::Head, records::TreatmentFields.work, records::TreatmentFields.product.globals,
     {u"940.92", u"3763.68"}},
    {"intervention", u"K7_ConsInter", storage::subpath::Interventions, records::InterventionRecord::SlotLength,
     records::InterventionRecord::Head, records::InterventionRecord::Work, std::nullopt},
    {"harvest", records::K7_ConsRecolte::Name, storage::subpath::Harvests, records::HarvestRecord::SlotLength,
     records::HarvestRecord::Head, records::HarvestRecord::Work, std::nullopt},
};

// The corrections without a total time, their operation on 4.05 ha: a
// charge of 123.45 a hectare (499.97), and an irrigation of 27 m3 a hectare
// at 0.12 a m3 (109 m3 of its 109.35, 13.12), recorded after the
// intervention.
struct UntimedKind {
    const char *name;
    QStringView screen;
    QStringView file; // of InterventionRecord slots
    int recordNo;
};
const UntimedKind Untimed[] = {
    {"charge", u"K7_ConsDivers", storage::subpath::Charges, 2},
    {"irrigation", u"K7_ConsInter", storage::subpath::Interventions, 4},
};

// The time per hectare and in total, the hourly cost, the cost per hectare
// and in total a record keeps, the times in the pictures the boxes show.
struct StoredWork {
    QString hours, minutes, totalHours, totalMinutes, hourlyCost, costPerHa, cost;
    friend bool operator==(const StoredWork &, const StoredWork &) = default;
};
void PrintTo(const StoredWork &work, std::ostream *out)
{
    *out << QStringList{work.hours, work.minutes, work.totalHours, work.totalMinutes, work.hourlyCost,
                        work.costPerHa, work.cost}
                .join(u" | ")
                .toStdString();
}
StoredWork storedWork(const storage::Record &record, const records::WorkBlock &w)
{
    const auto hours = [&](storage::Int16Field field) { return basic::formatNumber(record.get(field), u"0"); };
    const auto minutes = [&](storage::Int16Field field) { return basic::formatNumber(record.get(field), u"00"); };
    return {hours(w.HoursPerHa),        minutes(w.MinutesPerHa),   hours(w.TotalHours), minutes(w.TotalMinutes),
            record.trimmed(w.HourlyCost), record.trimmed(w.CostPerHa), record.trimmed(w.Cost)};
}

// A farm of two wheat parcels, of 4 ha and 4.05 ha, on which an operation
// of each kind is recorded through its entry screen, its machine's pairing
// priced at 0 h 30 and 1234.56 an hour. On 4.05 ha the total is a rounded
// 2 h 02 (121.5 minutes), which priced again would cost 2510.27 where the
// pairing's 617.28 a hectare stored 2499.98.
class CorrectedTotalTest : public ProgramFolderTest {
    // The farm's many saves are never read back after a power cut.
    const storage::SkipDiskFlushScope noFlush;

protected:
    CorrectedTotalTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
        farmhand::addParcel(u"La Combe"_qs, u"4"_qs);
        farmhand::addParcel(u"Le Pré du Moulin"_qs, u"4.05"_qs);
        const farmhand::PlannedCrop wheat{Cereals.toString(), Wheat.toString(), Cereals.toString()};
        farmhand::planEveryParcel(wheat);
        farmhand::addEquipment(u"Tracteurs", Tractor.toString());
        for (const Machine &machine : Machines)
            farmhand::addEquipment(machine.type, machine.name.toString(), {Tractor.toString()},
                                   {u"0"_qs, u"30"_qs, u"1234.56"_qs});
        farmhand::addSeedCard(wheat, pairingOf(Machines[0].name));
        farmhand::addFertiliserCard(pairingOf(Machines[1].name));
        farmhand::addPhytoCard(pairingOf(Machines[2].name));
        for (QWidget *entry : {farmhand::enterSowing(Cereals.toString(), date("15/10")),
                               farmhand::enterApplication(Cereals.toString(), date("15/03")),
                               farmhand::enterTreatment(Cereals.toString(), date("20/04"))}) {
            click(control<platform::ImageButton>(entry, u"ImageSuiteOui"_qs));
            app::screens().unload(entry->objectName());
        }
        auto *intervention = farmhand::show<records::K7_EnrInter>();
        click(intervention->OptionMatos[1]); // "Sol"
        recordWork(intervention, "12/03");
        recordIrrigation();
        recordCharge();
        dialogs->answerMessage(platform::MsgAnswer::No); // the campaign stays open
        recordWork(farmhand::show<records::K7_EnrRecolte>(), "20/07");
        settle();
        EXPECT_EQ(dialogs->messages.size(), 1u) << "the harvest's closing question alone";
        dialogs->messages.clear();
    }
    ~CorrectedTotalTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        settle();
    }

    static void recordIrrigation()
    {
        catalogues::EquipmentScreen *card = farmhand::fillEquipment(u"Irrigation", u"Enrouleur Irrifrance"_qs);
        for (const auto &[box, figure] : {std::pair{0, u"0.12"_qs}, std::pair{1, u"300"_qs}}) {
            card->TextNb[box]->setText(figure);
            card->TextNb_LostFocus(box);
        }
        card->ImageSuiteOui_Click();
        app::screens().unload(card->objectName());
        auto *irrigation = farmhand::show<records::K7_EnrInter>();
        click(irrigation->OptionMatos[5]); // "Irrigation"
        recordWork(irrigation, "10/05", [irrigation] {
            irrigation->TextNb[4]->setText(u"27"_qs);
            irrigation->TextNb_LostFocus(4);
        });
    }

    static void recordCharge()
    {
        auto *card = farmhand::show<catalogues::K7_ProposChargesDiv>();
        EXPECT_TRUE(farmhand::pickItem(card->ComboType, u"Fermages, Loyers, Métayages"_qs));
        card->ChargesDivText[0]->setText(u"Fermage des Grands Champs"_qs);
        card->TextNb[0]->setText(u"123.45"_qs);
        card->TextNb_LostFocus(0);
        card->ImageSuiteOui_Click();
        app::screens().unload(catalogues::K7_ProposChargesDiv::Name);
        auto *charge = farmhand::show<records::K7_EnrDivers>();
        click(charge->OptionMatos[2]);
        recordWork(charge, "01/04");
    }

    static storage::Record record(QStringView file, int slotLength, int recordNo)
    {
        return storage::RecordFile(file, slotLength).read(recordNo);
    }
    static storage::Record record(const CorrectedKind &kind, int recordNo)
    {
        return record(kind.file, kind.slotLength, recordNo);
    }

    // The correction screen `name` of the operation of journal entry
    // `journalNo`, opened with a double click on its line of the journal
    // index, active as the desktop makes a window shown.
    static QWidget *openCorrection(QStringView name, int journalNo)
    {
        auto *index = app::screens().find<reports::K7_ConsJournal>();
        if (!index)
            index = farmhand::show<reports::K7_ConsJournal>();
        platform::FlexGrid &lines = *index->GridJournal;
        for (int row = lines.FixedRows(); row < lines.Rows(); ++row)
            if (lines.TextMatrix(row, 8) == QString::number(journalNo))
                doubleClickCell(lines, row, firstValueCol(lines));
        QWidget *screen = app::screens().find(name);
        EXPECT_NE(screen, nullptr) << name.toString().toStdString();
        if (screen)
            QApplication::setActiveWindow(screen); // focus moves in the active window only
        return screen;
    }
    static QWidget *openCorrection(const CorrectedKind &kind, int recordNo)
    {
        return openCorrection(kind.screen, record(kind, recordNo).get(kind.head.Link));
    }

    // The modify clicked, "Oui" where the screen asks first.
    void modify(QWidget *screen, const char *kind)
    {
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        click(control<platform::ImageButton>(screen, u"ImageSuiteOui"_qs));
        settle();
        for (const platform::Message &message : dialogs->messages)
            if (message.buttons == platform::MsgButtons::Ok)
                ADD_FAILURE() << kind << ": " << message.text.toStdString();
        dialogs->messages.clear();
    }

    // Each operation's total of 2 h 00 on 4 ha corrected by typing 3 over
    // its hours, Tab then taking the focus into its minutes « 00 » (a click
    // where Tab from the hours reaches another box), and the modify clicked
    // once `leave` has run with the minutes holding the focus: 0 h 45 a
    // hectare, 3 h 00, 925.92 a hectare and 3703.68 stored, the global costs
    // with them.
    void expectCorrectedByItsHours(const std::function<void(platform::TextBox *minutes)> &leave)
    {
        for (const CorrectedKind &kind : Kinds) {
            SCOPED_TRACE(kind.name);
            ASSERT_EQ(storedWork(record(kind, 1), kind.work),
                      (StoredWork{u"0"_qs, u"30"_qs, u"2"_qs, u"00"_qs, u"1234.56"_qs, u"617.28"_qs, u"2469.12"_qs}));
            QWidget *screen = openCorrection(kind, 1);
            ASSERT_NE(screen, nullptr);
            auto *hours = control<platform::TextBox>(screen, u"TextNbEnrTps(2)"_qs);
            auto *minutes = control<platform::TextBox>(screen, u"TextNbEnrTps(3)"_qs);
            click(hours);
            QTest::keyClick(hours, Qt::Key_Backspace); // the time boxes empty on it
            QTest::keyClicks(hours, u"3"_qs);
            QTest::keyClick(hours, Qt::Key_Tab);
            if (QApplication::focusWidget() != minutes)
                click(minutes);
            ASSERT_EQ(QApplication::focusWidget(), minutes);
            ASSERT_EQ(minutes->Text(), u"00");
            leave(minutes);
            modify(screen, kind.name);

            const storage::Record corrected = record(kind, 1);
            EXPECT_EQ(storedWork(corrected, kind.work),
                      (StoredWork{u"0"_qs, u"45"_qs, u"3"_qs, u"00"_qs, u"1234.56"_qs, u"925.92"_qs, u"3703.68"_qs}));
            if (kind.globals) {
                EXPECT_EQ(corrected.trimmed((*kind.globals)[0]), kind.globalsAtThreeHours[0]);
                EXPECT_EQ(corrected.trimmed((*kind.globals)[1]), kind.globalsAtThreeHours[1]);
            }
        }
    }
};

// The minutes passed with Tab as they were.
TEST_F(CorrectedTotalTest, ATotalCorrectedByItsHoursAloneGivesTheTimePerHectareAndCostsOfTheNewTotal)
{
    expectCorrectedByItsHours([](platform::TextBox *minutes) {
        QTest::keyClick(minutes, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), minutes);
    });
}

// The modify clicked with the minutes still holding the focus, as leaving
// them would have them left.
TEST_F(CorrectedTotalTest, AModifyClickedFromTheMinutesOfATotalCorrectedByItsHoursGivesTheCostsOfTheNewTotal)
{
    expectCorrectedByItsHours([](platform::TextBox *) {});
}

// Each operation on 4.05 ha, those without a total time besides, opened
// and modified with nothing changed, every box passed with Tab: not one call
// to the disk, every data file as it was, and the screen gone back to the
// journal index as a modify made goes.
TEST_F(CorrectedTotalTest, ACorrectionThatChangesNothingWritesNoByteAnew)
{
    const auto modifyUnchanged = [this](const char *name, QStringView screenName, int journalNo) {
        SCOPED_TRACE(name);
        const std::map<QString, QByteArray> before = dataFileContents(m_folder.path());
        QWidget *screen = openCorrection(screenName, journalNo);
        ASSERT_NE(screen, nullptr);
        const QSet<QWidget *> passed = farmhand::passThroughWithTab(screen);
        auto *minutes = control<platform::TextBox>(screen, u"TextNbEnrTps(3)"_qs);
        EXPECT_EQ(passed.contains(minutes), minutes->isVisibleTo(screen));
        const storage::DiskCallTrace disk;
        modify(screen, name);
        EXPECT_EQ(disk.calls().size(), 0u);
        EXPECT_EQ(differingFiles(dataFileContents(m_folder.path()), before), "");
        EXPECT_EQ(app::screens().find(screenName), nullptr);
        EXPECT_NE(app::screens().find<reports::K7_ConsJournal>(), nullptr);
    };
    for (const CorrectedKind &kind : Kinds) {
        ASSERT_EQ(storedWork(record(kind, 2), kind.work),
                  (StoredWork{u"0"_qs, u"30"_qs, u"2"_qs, u"02"_qs, u"1234.56"_qs, u"617.28"_qs, u"2499.98"_qs}))
            << kind.name;
        modifyUnchanged(kind.name, kind.screen, record(kind, 2).get(kind.head.Link));
    }
    using R = records::InterventionRecord;
    for (const UntimedKind &kind : Untimed) {
        const storage::Record recorded = record(kind.file, R::SlotLength, kind.recordNo);
        ASSERT_EQ(recorded.trimmed(R::Work.Surface), u"4.05") << kind.name;
        modifyUnchanged(kind.name, kind.screen, recorded.get(R::Head.Link));
    }
}

// The application on 4.05 ha corrected by « Enfoui » ticked alone, its
// quantity as recorded: the modify writes what every modify that changes
// something writes, the record ticked, its entry marked 214 and 216, a
// register line of no quantity appended, the fertiliser's stock as it was.
TEST_F(CorrectedTotalTest, AnApplicationChangedByATickAloneIsWrittenAsEveryModify)
{
    using L = records::SpreadingRegisterLine;
    const CorrectedKind &application = Kinds[1];
    const storage::Record recorded = record(application, 2);
    const int lines = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    const QByteArray cards = readBytes(storage::subpath::FertiliserProducts);
    QWidget *screen = openCorrection(application, 2);
    ASSERT_NE(screen, nullptr);
    click(control<platform::CheckBox>(screen, u"CheckEnfoui"_qs));
    modify(screen, application.name);

    storage::Record ticked = recorded;
    ticked.set(records::FertilisationRecord::Buried, qint16(1));
    EXPECT_EQ(record(application, 2).bytes(), ticked.bytes());
    const storage::Record entry =
        storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(recorded.get(application.head.Link));
    EXPECT_EQ(entry.trimmed(J::Reserved.Text1), u"214");
    EXPECT_EQ(entry.trimmed(J::Reserved.Text3), u"216");
    ASSERT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), lines + 1);
    const storage::Record line = storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength).read(lines + 1);
    EXPECT_EQ(line.get(L::SourceNo), 2);
    EXPECT_EQ(line.trimmed(L::Quantity), u"0");
    EXPECT_EQ(readBytes(storage::subpath::FertiliserProducts), cards);
}

} // namespace correctedtotal
