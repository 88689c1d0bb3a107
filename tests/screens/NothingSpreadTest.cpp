// A parcel that receives nothing gets nothing anywhere: a manure spread on
// three retained parcels whose areas of its category are 0.00, none and
// 19.80 is recorded on the third alone, the farmer told of the two others
// before anything is written, and no reader of the applications (the crop
// plan's units, the traceability sheet, the next campaign's plan 1) counts
// anything of it on them. The farm is written through the program's own
// screens, the application entered with the mouse.
#include "FarmByScreens.h"
#include "ProgramScreens.h"

#include "app/CampaignSelector.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "fertplans/ContributionBalance.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/Plan1Form.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/TabStrip.h"
#include "platform/TextBox.h"
#include "records/FertilisationRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_EnrEngrais.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "register/ParcelCard.h"
#include "reports/K7_ConsFiches.h"
#include "storage/CountFile.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/BoxMouse.h"
#include "support/GridMouse.h"
#include "support/ProgramFolderTest.h"
#include "support/ToldBeforeWriting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace nothingspread {

const QString Cereals = u"Céréales"_qs;
const QString Manure = u"Fumier pailleux"_qs;

// « F F NEnf », the category of a manure « Fumier et fientes » not buried.
constexpr int UnburiedManureBox = parcels::areabox::FirstSpreading + 1;
constexpr int UnburiedManureColumn = 13;

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// Three wheat parcels whose area of the unburied manure category is 0.00,
// none and 19.80, and a cattle manure of 5.5 N, 3 P2O5 and 8 K2O a tonne.
class NothingSpreadTest : public ProgramFolderTest {
    // The farm's many saves are never read back after a power cut.
    const storage::SkipDiskFlushScope noFlush;

protected:
    NothingSpreadTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
        farmhand::addParcel(u"Le Pré"_qs, u"5.00"_qs, u"150"_qs, {{UnburiedManureBox, u"0"_qs}});
        farmhand::addParcel(u"La Côte"_qs, u"4.00"_qs);
        farmhand::addParcel(u"Les Grands Champs"_qs, u"19.80"_qs, u"150"_qs, {{UnburiedManureBox, u"19.80"_qs}});
        farmhand::planEveryParcel({Cereals, u"Blé tendre de printemps"_qs, Cereals});
        farmhand::addManure(0, Manure, {u"5.5"_qs, u"3"_qs, u"8"_qs}, u"Fumier et fientes"_qs);
        emptyCategoryCell(u"La Côte"_qs);
    }

    ~NothingSpreadTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The register writes each area it keeps, "0.00" for none; the crop
    // plan the Windows program left may hold a category's cell empty, as
    // the one copied in for that parcel does.
    static void emptyCategoryCell(const QString &parcel)
    {
        using CP = cropplan::CropPlanParcelRecord;
        const storage::FixtureWriteScope fixtureWrites;
        for (int slot = 1; slot <= cropplan::readCropPlanCounter(); ++slot) {
            storage::Record plan = cropplan::readCropPlanRecord(slot);
            if (plan.trimmed(CP::ParcelName) != parcel)
                continue;
            plan.set(CP::ManureUnburiedArea, u"");
            ASSERT_TRUE(cropplan::writeCropPlanRecord(slot, plan));
        }
    }

    // The traceability sheet of each retained parcel in turn, its lines.
    static std::vector<QStringList> sheets()
    {
        auto *screen = farmhand::show<reports::K7_ConsFiches>();
        farmhand::retainGroup(screen->Panel, Cereals);
        click(screen->Command1);
        std::vector<QStringList> sheets;
        for (int row = 1; row < screen->Panel->GridParcCamp->Rows(); ++row) {
            QStringList lines;
            for (int line = 1; line < screen->GridAffichage->Rows(); ++line)
                lines << screen->GridAffichage->TextMatrix(line, 0);
            sheets.push_back(lines);
            click(screen->LabelParcPrecSuiv[1]); // ">>"
        }
        app::screens().unload(reports::K7_ConsFiches::Name);
        return sheets;
    }

    // Plan 1 of the parcel of that name alone, clicked then retained with a
    // right click among the parcels "Parcelles" lists, their frame then
    // closed: the organic N of the previous campaign and the manure it names.
    static QString previousOrganicN(const QString &parcel)
    {
        auto *screen = farmhand::show<fertplans::K7_EnrPlan1>();
        panel::ParcelSelectionPanel *panel = screen->Panel;
        click(panel->CommandParc[4]); // "Vider"
        click(panel->CommandParc[0]); // "Parcelles"
        platform::FlexGrid &available = *panel->GridAssol;
        for (int row = 1; row < available.Rows(); ++row)
            if (available.TextMatrix(row, 3).trimmed() == parcel) {
                clickAt(available, cellMiddle(available, row, 3));
                clickAt(available, cellMiddle(available, row, 3), Qt::RightButton);
            }
        click(panel->ImageParcNon);
        EXPECT_EQ(panel->GridParcCamp->Rows(), 2);
        EXPECT_EQ(panel->GridParcCamp->TextMatrix(1, 3).trimmed(), parcel);
        const fertplans::Plan1Form *form = screen->Plan;
        const QString shown = form->TextNb[fertplans::box::OrganicN]->Text() + u" / "_qs + form->ComboMo->Text();
        app::screens().unload(fertplans::K7_EnrPlan1::Name);
        return shown;
    }
};

TEST_F(NothingSpreadTest, AParcelWithoutAreaInTheCategoryIsToldOfAndGetsNothingAnywhere)
{
    using R = records::FertilisationRecord;
    auto *screen = farmhand::show<records::K7_EnrEngrais>();
    QApplication::setActiveWindow(screen);
    farmhand::retainGroup(screen->Panel, Cereals);
    platform::FlexGrid &retained = *screen->Panel->GridParcCamp;
    ASSERT_EQ(retained.Rows(), 4);
    const struct {
        const char *name, *area;
    } parcels[] = {{"Le Pré", "0.00"}, {"La Côte", ""}, {"Les Grands Champs", "19.80"}};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(retained.TextMatrix(row, 3).trimmed(), QString::fromUtf8(parcels[row - 1].name));
        EXPECT_EQ(retained.TextMatrix(row, UnburiedManureColumn).trimmed(), QString::fromLatin1(parcels[row - 1].area));
    }
    QTest::mouseClick(screen->Onglets, Qt::LeftButton, {}, screen->Onglets->tabRect(1).center()); // cattle
    doubleClickCell(*screen->GridEngrais, 1, 1);
    ASSERT_EQ(screen->TextEnr[0]->Text(), Manure);
    typeOver(screen->TextNb[4], u"10"_qs);
    EXPECT_EQ(screen->TextNb[3]->Text(), u"19.80");
    EXPECT_EQ(screen->TextNb[5]->Text(), u"198.00");
    EXPECT_EQ(screen->TextCompo[0]->Text(), u"55");
    const QString stockShown = screen->TextStock->Text();
    EXPECT_EQ(stockShown, u"-198.000");

    std::vector<QByteArray> plansBefore;
    for (int slot = 1; slot <= 3; ++slot)
        plansBefore.push_back(cropplan::readCropPlanRecord(slot).bytes());
    const int entriesBefore = storage::readCount(storage::subpath::JournalCounter);
    {
        const ToldBeforeWriting watch(*dialogs, m_folder.path());
        click(screen->ImageSuiteOui);
        EXPECT_EQ(watch.nothingWritten(), std::vector<bool>{true});
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Les parcelles 001_001 « Le Pré » et 001_002 « La Côte » ne reçoivent rien : leur surface en "
              u"« Fumiers et Fientes Non enfouis » est nulle. Aucun apport n'y est enregistré.");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Fertilisation");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Information);

    // One record and its journal entry, on the 19.80 ha.
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 1);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), entriesBefore + 1);
    const storage::Record record = storage::RecordFile(storage::subpath::Fertilisations, R::SlotLength).read(1);
    EXPECT_EQ(record.trimmed(R::Head.ParcelName), u"Les Grands Champs");
    EXPECT_EQ(record.trimmed(R::Work.Surface), u"19.80");
    EXPECT_EQ(record.trimmed(R::Qty), u"198.00");
    EXPECT_EQ(record.trimmed(R::UnitsPerHa[0]), u"55");
    EXPECT_EQ(record.trimmed(R::StockAfter), stockShown);
    using J = records::JournalEntry;
    const storage::Record entry =
        storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(entriesBefore + 1);
    EXPECT_EQ(entry.trimmed(J::Surface), u"19.80");

    // The stock, the register line and the campaign's spread totals count
    // the 19.80 ha shown, as before.
    using M = catalogues::ManureProductRecord;
    EXPECT_EQ(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).read(1).trimmed(M::Stock),
              stockShown);
    using L = records::SpreadingRegisterLine;
    const storage::Record line = storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength).read(1);
    EXPECT_EQ(line.trimmed(L::ProductName), Manure);
    EXPECT_EQ(line.trimmed(L::Quantity), u"198.00");
    EXPECT_EQ(line.trimmed(L::Units[0]), u"1089");
    EXPECT_EQ(line.get(L::SourceNo), 1);
    const QStringList totals = records::readSpreadTotals(app::state().CurrentCampaign).value_or(QStringList());
    EXPECT_EQ(totals.mid(4, 4), (QStringList{u"19.8"_qs, u"1089"_qs, u"594"_qs, u"1584"_qs}));

    // The crop plan of the two as it was; the third's gains the dose's units.
    EXPECT_EQ(cropplan::readCropPlanRecord(1).bytes(), plansBefore[0]);
    EXPECT_EQ(cropplan::readCropPlanRecord(2).bytes(), plansBefore[1]);
    using CP = cropplan::CropPlanParcelRecord;
    EXPECT_EQ(cropplan::readCropPlanRecord(3).trimmed(CP::OrganicN), u"55");
    EXPECT_EQ(cropplan::readCropPlanRecord(3).trimmed(CP::TotalK), u"80");
    app::screens().unload(records::K7_EnrEngrais::Name);

    // Their sheets name no application and total no N.
    const std::vector<QStringList> printed = sheets();
    ASSERT_EQ(printed.size(), 3u);
    for (std::size_t i = 0; i < printed.size(); ++i) {
        SCOPED_TRACE(parcels[i].name);
        const QStringList &sheet = printed[i];
        const qsizetype total = sheet.indexOf(u"             TOTAL DE LA FERTILISATION"_qs + QString(49, u'_'));
        ASSERT_GE(total, 0);
        const bool received = i == 2;
        EXPECT_EQ(sheet.filter(Manure).size(), received ? 1 : 0);
        EXPECT_TRUE(sheet.value(total + 1).startsWith(received ? u" N/tot :     55"_qs : u" N/tot :      0"_qs))
            << sheet.value(total + 1).toStdString();
    }

    // The next campaign's plan 1 starts from no organic N on them.
    app::stepCampaign(1);
    farmhand::planEveryParcel({Cereals, u"Blé tendre de printemps"_qs, Cereals});
    EXPECT_EQ(previousOrganicN(u"Le Pré"_qs), u"0 / ");
    EXPECT_EQ(previousOrganicN(u"La Côte"_qs), u"0 / ");
    EXPECT_EQ(previousOrganicN(u"Les Grands Champs"_qs), u"55 / "_qs + Manure);
}

} // namespace nothingspread
