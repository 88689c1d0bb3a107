#include "FertilisationPlanFixture.h"
#include "RecordScreenFixture.h"

#include "app/ScreenRegistry.h"
#include "catalogues/FertiliserProductRecord.h"
#include "catalogues/PeriodGridScreen.h"
#include "catalogues/Screens.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "home/StartUp.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/TabStrip.h"
#include "records/FertilisationRecord.h"
#include "records/JournalEntry.h"
#include "records/K7_EnrEngrais.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/FixtureWrites.h"
#include "storage/Notices.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"
#include "support/GridMouse.h"
#include "support/ToldBeforeWriting.h"

#include <QApplication>
#include <QTest>

using records::K7_EnrEngrais;

namespace {

class FertilisationScreenTest : public RecordScreenTest {
protected:
    FertilisationScreenTest() { m_name = K7_EnrEngrais::Name.toString(); }

    // A cattle manure with N 5.5, P 3, K 8 per tonne, 500 in stock at 2.00.
    static void writeManure(QStringView form = u"Fumier et fientes",
                            const std::function<void(storage::Record &)> &more = {})
    {
        const storage::FixtureWriteScope fixtureWrites;
        using M = catalogues::ManureProductRecord;
        storage::Record card(M::SlotLength);
        if (more)
            more(card);
        card.set(M::ProductName, u"Fumier pailleux");
        card.set(M::SurfaceType, form);
        card.set(M::Content[0], u"5.5");
        card.set(M::Content[1], u"3");
        card.set(M::Content[2], u"8");
        card.set(M::UnitPrice, u"2.00");
        card.set(M::Stock, u"500");
        ASSERT_TRUE(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength)
                        .writeHead(1, card, M::Length));
        ASSERT_TRUE(storage::writeNameList(storage::subpath::CattleManureNames, {{u"Fumier pailleux"_qs, 1}}));
    }

    // Two mineral fertilisers listed around a number 0, which the list passes
    // over, and out of their alphabetical order.
    static void writeFertilisers()
    {
        const storage::FixtureWriteScope fixtureWrites;
        using F = catalogues::FertiliserProductRecord;
        for (int slot : {1, 2}) {
            storage::Record card(F::SlotLength);
            card.set(F::TradeName, slot == 1 ? u"Ammonitrate" : u"Superphosphate");
            card.set(F::Content[0], slot == 1 ? u"33.5" : u"0");
            card.set(F::Stock, u"1000");
            ASSERT_TRUE(storage::RecordFile(storage::subpath::FertiliserProducts, F::SlotLength)
                            .writeHead(slot, card, F::Length));
        }
        ASSERT_TRUE(storage::writeNameList(
            storage::subpath::FertiliserNames,
            {{u"Superphosphate"_qs, 2}, {u"Ancien"_qs, 0}, {u"ammonitrate"_qs, 1}}));
    }

    // Units already applied on a crop-plan parcel of SPE 5.
    static void writeApplied(int slot, const QString &organicN, const QString &totalN)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using CP = cropplan::CropPlanParcelRecord;
        storage::Record plan = cropplan::readCropPlanRecord(slot);
        plan.set(CP::SpreadableArea, u"5");
        plan.set(CP::OrganicN, organicN);
        plan.set(CP::TotalN, totalN);
        ASSERT_TRUE(cropplan::writeCropPlanRecord(slot, plan));
    }

    // One area of a crop-plan parcel, such as a spreading category's.
    static void setArea(int slot, storage::TextField area, const QString &hectares)
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::Record plan = cropplan::readCropPlanRecord(slot);
        plan.set(area, hectares);
        ASSERT_TRUE(cropplan::writeCropPlanRecord(slot, plan));
    }

    static void pickProduct(K7_EnrEngrais *screen, int row)
    {
        screen->GridEngrais->setRow(row);
        screen->GridEngrais_DblClick();
    }

    void enterDose(K7_EnrEngrais *screen, const QString &perHa)
    {
        type(u"TextNb(4)"_qs, perHa);
        screen->TextNb_LostFocus(4);
    }
};

} // namespace

TEST_F(FertilisationScreenTest, FromTheHomeScreenAManureOnTwoParcelsIsRecordedOnEach)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Orge"_qs, u"1.50"_qs)});
    writeApplied(1, u"20"_qs, u"60"_qs);
    writeApplied(2, u"30"_qs, u"80"_qs);
    setArea(1, cropplan::CropPlanParcelRecord::ManureUnburiedArea, u"2.00"_qs);
    setArea(2, cropplan::CropPlanParcelRecord::ManureUnburiedArea, u"1.50"_qs);
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    writeManure();
    K7_EnrEngrais *screen = openFromHome<K7_EnrEngrais>(6);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"3.50");
    EXPECT_EQ(app::state().CurrentFamily, u"Engrais");

    screen->Onglets->setSelectedIndex(2);
    EXPECT_EQ(app::state().CurrentFamily, u"Bov");
    EXPECT_EQ(screen->FrameInter->Caption(), u"Liste des Produits - Bovins");
    ASSERT_EQ(screen->GridEngrais->TextMatrix(1, 1), u"Fumier pailleux");
    pickProduct(screen, 1);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Fumier pailleux");
    EXPECT_EQ(text(u"TextNbPxUnit"_qs), u"2.00");
    enterDose(screen, u"30"_qs);
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"105.00");
    EXPECT_EQ(text(u"TextCompo(0)"_qs), u"165");
    EXPECT_EQ(text(u"TextCompo(2)"_qs), u"240");
    // Already applied: organic N 20 + 30 over SPE 5 + 5, all N 60 + 80 over 3.50 ha.
    EXPECT_EQ(text(u"TextCompo(12)"_qs), u"170");
    EXPECT_EQ(text(u"TextCompo(15)"_qs), u"205");
    EXPECT_EQ(text(u"TextNbTot(1)"_qs), u"210.00");
    EXPECT_EQ(text(u"TextStock"_qs), u"395.000");

    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"15/03/2024"_qs);
    emit screen->ImageSuiteOui->Click();
    EXPECT_TRUE(dialogs->messages.empty());

    using R = records::FertilisationRecord;
    const storage::RecordFile applications(storage::subpath::Fertilisations, R::SlotLength);
    const struct {
        const char *key, *surface;
    } expected[] = {{"001_001", "2.00"}, {"001_002", "1.50"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const storage::Record record = applications.read(i + 1);
        EXPECT_EQ(record.trimmed(R::Head.ParcelKey), expected[i].key);
        EXPECT_EQ(record.trimmed(R::Work.Surface), expected[i].surface);
        EXPECT_EQ(record.trimmed(R::ProductFamily), u"Bov");
        EXPECT_EQ(record.trimmed(R::ProductName), u"Fumier pailleux");
        EXPECT_EQ(record.get(R::ProductNo), 1);
        EXPECT_EQ(record.trimmed(R::UnitsPerHa[0]), u"165");
        EXPECT_EQ(record.trimmed(R::QtyPerHa), u"30.00");
        EXPECT_EQ(record.trimmed(R::StockAfter), u"395.000");
    }
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 2);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 2);
    using M = catalogues::ManureProductRecord;
    EXPECT_EQ(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).read(1).trimmed(M::Stock),
              u"395.000");

    // The entry starts afresh on the family on show: a second save needs a new pick.
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(screen->GridEngrais->TextMatrix(1, 1), u"Fumier pailleux");
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous devez compléter les données");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Fertilisation");
}

// The application is on the disk but the flush of the folder after the
// journal's removal fails: the farmer reads that the save was made but not
// confirmed, and the screen goes on as after any save, its entry started
// afresh, so that the application is not entered, and its stock lowered, twice.
TEST_F(FertilisationScreenTest, ASaveNotConfirmedOnTheDiskIsSaidMadeAndStartsTheEntryAfresh)
{
    home::showStorageNotices();
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs)});
    setArea(1, cropplan::CropPlanParcelRecord::ManureUnburiedArea, u"2.00"_qs);
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeManure();
    K7_EnrEngrais *screen = openFromHome<K7_EnrEngrais>(6);
    ASSERT_NE(screen, nullptr);
    screen->Onglets->setSelectedIndex(2);
    pickProduct(screen, 1);
    enterDose(screen, u"30"_qs);
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"15/03/2024"_qs);
    {
        // Its journal's entry in the folder, then its removal.
        const storage::WriteFaultScope removalFlush(storage::DiskCall::FolderFlush, 2);
        emit screen->ImageSuiteOui->Click();
    }
    storage::setNotices({});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"L'enregistrement a été fait mais n'a pas pu être confirmé sur le disque : si l'ordinateur "
              u"s'arrête avant le prochain enregistrement, il pourrait être annulé au démarrage suivant.");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 1);
    using M = catalogues::ManureProductRecord;
    EXPECT_EQ(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).read(1).trimmed(M::Stock), u"440.000");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
}

TEST_F(FertilisationScreenTest, ATabListsItsFamilyAndForgetsThePick)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.50"_qs), planned(1, 2, u"Orge"_qs, u"1.50"_qs),
                            planned(1, 3, u"Maïs"_qs, u"1.00"_qs, {}, 2023)});
    setArea(1, cropplan::CropPlanParcelRecord::MineralArea, u"2.00"_qs);
    writeApplied(1, u"20"_qs, u"60"_qs);
    writeApplied(2, u"30"_qs, u"80"_qs);
    writeApplied(3, u"500"_qs, u"500"_qs);
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeFertilisers();
    writeManure();
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    // The campaign's figures, retained or not: 50 over SPE 10, 140 over 4 ha.
    EXPECT_EQ(text(u"TextCompo(12)"_qs), u"5");
    EXPECT_EQ(text(u"TextCompo(15)"_qs), u"35");

    ASSERT_EQ(screen->GridEngrais->Rows(), 3);
    EXPECT_EQ(screen->GridEngrais->TextMatrix(0, 1), u"Nom de l'engrais");
    EXPECT_EQ(screen->GridEngrais->TextMatrix(1, 1), u" Ammonitrate");
    EXPECT_EQ(screen->GridEngrais->TextMatrix(1, 2), u"33.5");
    EXPECT_EQ(screen->GridEngrais->TextMatrix(1, 14), u"1000");
    EXPECT_EQ(screen->GridEngrais->TextMatrix(2, 1), u" Superphosphate");
    pickProduct(screen, 1);
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.00"); // the mineral category's area
    enterDose(screen, u"300"_qs);
    EXPECT_EQ(text(u"TextCompo(0)"_qs), u"101"); // 33.5 per 100 kg
    EXPECT_EQ(text(u"TextStock"_qs), u"400.000");

    // Another tab forgets the pick: the save is refused and writes nothing.
    screen->Onglets->setSelectedIndex(2);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(screen->GridEngrais->Rows(), 2);
    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"15/03/2024"_qs);
    emit screen->ImageSuiteOui->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous devez compléter les données");
    EXPECT_FALSE(exists(u"Enreg/K7Engrais.fic"));

    // With no parcel retained the pick is refused.
    emit control<platform::CommandButton>(u"CommandParc(4)"_qs)->Click();
    pickProduct(screen, 1);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text, u"Pas de Parcelle en cours");
    EXPECT_EQ(dialogs->messages[1].title, u"Enregistrement Fertilisation");
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
}

// Beside a parcel with its area of the category, one whose area is 0 and one
// with none count 0 in the total shown and receive nothing: the farmer is
// told so before anything is written, and the one record adds up to what
// left the stock, what the register line and the spread totals count.
TEST_F(FertilisationScreenTest, EnfouiTakesEachParcelsAreaOfTheSpreadingCategory)
{
    fixture::CropPlanEntry first = planned(1, 1, u"Blé"_qs, u"2.00"_qs);
    first.sludge = u"1.20"_qs;
    fixture::CropPlanEntry zero = planned(1, 2, u"Orge"_qs, u"1.50"_qs);
    zero.sludge = u"0.00"_qs;
    fixture::writeCropPlan({first, zero, planned(1, 3, u"Orge"_qs, u"3.00"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs, u"001_003"_qs});
    writeManure(u"Boues   urbaines");
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    screen->Onglets->setSelectedIndex(2);
    pickProduct(screen, 1);
    enterDose(screen, u"10"_qs);
    screen->CheckEnfoui->setValue(platform::CheckBox::Checked);
    EXPECT_EQ(screen->Panel->model().surfaceColumn(), 15);
    EXPECT_EQ(control<platform::FlexGrid>(u"GridSup(0)"_qs)->TextMatrix(3, 1), u"1.20");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.20");
    EXPECT_EQ(text(u"TextNb(5)"_qs), u"12.00");

    control<platform::MaskEdBox>(u"MaskEdBoxDate"_qs)->setText(u"15/03/2024"_qs);
    const QByteArray untouchedPlan = cropplan::readCropPlanRecord(2).bytes() + cropplan::readCropPlanRecord(3).bytes();
    {
        const ToldBeforeWriting watch(*dialogs, m_folder.path());
        emit screen->ImageSuiteOui->Click();
        EXPECT_EQ(watch.nothingWritten(), std::vector<bool>{true});
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Les parcelles 001_002 « Parcelle 1-2 » et 001_003 « Parcelle 1-3 » ne reçoivent rien : leur "
              u"surface en « Boues » est nulle. Aucun apport n'y est enregistré.");
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Fertilisation");
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(dialogs->messages[0].buttons, platform::MsgButtons::Ok);

    using R = records::FertilisationRecord;
    EXPECT_EQ(storage::readCount(storage::subpath::FertilisationCounter), 1);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 1);
    const storage::Record record = storage::RecordFile(storage::subpath::Fertilisations, R::SlotLength).read(1);
    EXPECT_EQ(record.trimmed(R::Head.ParcelKey), u"001_001");
    EXPECT_EQ(record.trimmed(R::Work.Surface), u"1.20");
    EXPECT_EQ(record.trimmed(R::Qty), u"12.00");
    EXPECT_EQ(record.get(R::Buried), 1);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Journal, records::JournalEntry::SlotLength)
                  .read(1)
                  .trimmed(records::JournalEntry::Surface),
              u"1.20");
    using CP = cropplan::CropPlanParcelRecord;
    EXPECT_EQ(cropplan::readCropPlanRecord(1).trimmed(CP::OrganicN), u"55");
    EXPECT_EQ(cropplan::readCropPlanRecord(2).bytes() + cropplan::readCropPlanRecord(3).bytes(), untouchedPlan);
    using M = catalogues::ManureProductRecord;
    EXPECT_EQ(storage::RecordFile(storage::subpath::CattleManures, M::SlotLength).read(1).trimmed(M::Stock),
              u"488.000");
    using L = records::SpreadingRegisterLine;
    const storage::Record line = storage::RecordFile(storage::subpath::SpreadingRegister, L::SlotLength).read(1);
    EXPECT_EQ(line.trimmed(L::Quantity), u"12.00");
    EXPECT_EQ(line.get(L::SourceNo), 1);
    EXPECT_EQ(records::readSpreadTotals(2024).value_or(QStringList()).value(4), u"1.2");
}

// "Enfoui" takes the category of the form " Sup/Form" shows: none before a
// pick, none once the mineral tab has emptied it, so the mineral row, made
// the current cell and the top row of the categories.
TEST_F(FertilisationScreenTest, EnfouiWithNoFormShownTakesTheMineralRow)
{
    fixture::CropPlanEntry parcel = planned(1, 1, u"Blé"_qs, u"2.50"_qs);
    parcel.minerals = u"2.00"_qs;
    parcel.sludge = u"1.20"_qs;
    fixture::writeCropPlan({parcel});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeManure(u"Boues   urbaines");
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    QApplication::setActiveWindow(screen);
    auto *categories = control<platform::FlexGrid>(u"GridSup(0)"_qs);
    const auto clickTab = [&](int tab) {
        QTest::mouseClick(screen->Onglets, Qt::LeftButton, {}, screen->Onglets->tabRect(tab - 1).center());
    };
    const auto expectMineralRow = [&] {
        EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.00");
        EXPECT_EQ(categories->Row(), 0);
        EXPECT_EQ(categories->Col(), 1);
        EXPECT_EQ(categories->TopRow(), 0);
    };
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.50"); // the cultivated area, as the panel loads it

    QTest::mouseClick(screen->CheckEnfoui, Qt::LeftButton);
    ASSERT_EQ(screen->CheckEnfoui->Value(), platform::CheckBox::Checked);
    expectMineralRow();

    clickTab(2);
    doubleClickCell(*screen->GridEngrais, 1, 1);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Boues   urbaines");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.20");
    EXPECT_EQ(categories->Row(), 3);
    EXPECT_EQ(categories->TopRow(), 3);
    clickTab(1);
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.20"); // the tab keeps the surface
    QTest::mouseClick(screen->CheckEnfoui, Qt::LeftButton);
    expectMineralRow();
}

// The coefficient of the first retained parcel's plan shows at load, on the
// manure tabs and after a cancel, and gives way to "1.00" on the mineral tab.
TEST_F(FertilisationScreenTest, CoeffNComesFromTheFirstRetainedParcelsPlan)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Orge"_qs, u"1.50"_qs),
                            planned(1, 3, u"Maïs"_qs, u"1.00"_qs)});
    using planfixture::planLine;
    planfixture::givePlan(2, 7);
    planfixture::givePlan(3, 8);
    // Plan 7: 80 / 48 then 50 / 50 gives 1; plan 8, the other way round, 0.60.
    // A line without N tot is passed over.
    planfixture::writePlanLines({planLine(7, 2024, u"80"_qs, u"48"_qs),
                                 planLine(8, 2024, u"50"_qs, u"50"_qs),
                                 planLine(7, 2024, u"50"_qs, u"50"_qs),
                                 planLine(8, 2024, u"80"_qs, u"48"_qs),
                                 planLine(8, 2024, u""_qs, u"30"_qs)});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_003"_qs});
    writeManure();
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"0.60");

    screen->Onglets->setSelectedIndex(2);
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"0.60");
    emit screen->ImageSuiteNon->Click();
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"0.60");
    screen->Onglets->setSelectedIndex(1);
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"1.00");
    screen->Onglets->setSelectedIndex(2);
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"0.60");

    // The plan is taken afresh at each load: 001_002 now comes first, plan 7.
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_003"_qs, u"001_002"_qs});
    screen->Panel->LoadSelection();
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"1.00");
    screen->Onglets->setSelectedIndex(1);
    screen->Onglets->setSelectedIndex(2);
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"1.00");
}

// "Plan" shows the first retained parcel's plan and applications over the
// panel; the close image, a cancel or a save give the panel back.
TEST_F(FertilisationScreenTest, PlanShowsTheFirstRetainedParcelsPlanOverThePanel)
{
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"2.00"_qs), planned(1, 2, u"Orge"_qs, u"1.50"_qs)});
    planfixture::givePlan(1, 3);
    storage::Record line = planfixture::planLine(3, 2024, u"80"_qs, u"48"_qs);
    line.set(cropplan::ForecastPlanLine::Crop, u"Blé");
    line.set(cropplan::ForecastPlanLine::Needs[0], u"150");
    planfixture::writePlanLines({line});
    storage::Record applied = planfixture::application(2024, u"001_001"_qs, u"15/03/2024"_qs);
    applied.set(records::FertilisationRecord::ProductName, u"Ammonitrate");
    applied.set(records::FertilisationRecord::UnitsPerHa[0], u"54");
    planfixture::writeApplications({applied});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs, u"001_002"_qs});
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    EXPECT_FALSE(screen->FramePlan->isVisible());

    emit control<platform::CommandButton>(u"CommandParc(6)"_qs)->Click();
    ASSERT_TRUE(screen->FramePlan->isVisible());
    EXPECT_FALSE(screen->Panel->isVisible());
    EXPECT_EQ(text(u"TextPlan(0)"_qs), u"001_001");
    EXPECT_EQ(text(u"TextPlan(2)"_qs), u"Blé");
    EXPECT_EQ(screen->GridChoix1->TextMatrix(0, 1), u"Nom (Plan)");
    EXPECT_EQ(screen->GridChoix1->TextMatrix(1, 7), u"80");
    EXPECT_EQ(screen->GridApports->TextMatrix(0, 1), u"Nom (Apport)");
    EXPECT_EQ(screen->GridApports->TextMatrix(1, 1), u" Ammonitrate");
    EXPECT_EQ(screen->GridRecap->TextMatrix(4, 0), u"Reste Besoins");
    EXPECT_EQ(screen->GridRecap->TextMatrix(4, 1), u"96");
    EXPECT_EQ(screen->GridRecap->TextMatrix(5, 1), u"26");

    emit screen->ImagePlanFermer->Click();
    EXPECT_TRUE(screen->Panel->isVisible());
    emit control<platform::CommandButton>(u"CommandParc(6)"_qs)->Click();
    emit screen->ImageSuiteNon->Click();
    EXPECT_FALSE(screen->FramePlan->isVisible());
}

// A double click on a category of GridSup(0) makes its column the parcels'
// surfaces; an add keeps that column, and closing the available parcels
// lists the products again, the pick forgotten.
TEST_F(FertilisationScreenTest, TheChosenCategoryStaysTheSurfaceThroughAnAdd)
{
    fixture::CropPlanEntry first = planned(1, 1, u"Blé"_qs, u"2.00"_qs);
    first.sludge = u"1.20"_qs;
    fixture::CropPlanEntry second = planned(1, 2, u"Orge"_qs, u"1.50"_qs);
    second.sludge = u"0.30"_qs;
    fixture::writeCropPlan({first, second});
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeManure();
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    screen->Onglets->setSelectedIndex(2);
    pickProduct(screen, 1);
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"Fumier pailleux");

    auto *categories = control<platform::FlexGrid>(u"GridSup(0)"_qs);
    EXPECT_EQ(categories->TextMatrix(1, 0), u" Fumiers et Fientes Non enfouis"); // long after a load
    categories->setRow(3);
    emit categories->DblClick();
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.20");
    emit control<platform::CommandButton>(u"CommandParc(0)"_qs)->Click();
    auto *available = control<platform::FlexGrid>(u"GridAssol"_qs);
    available->setRow(1);
    emit available->MouseDown(2, 0, 0, 0); // right click
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.50");
    EXPECT_EQ(screen->Panel->model().surfaceColumn(), 15);
    EXPECT_EQ(categories->TextMatrix(1, 0), u" F F NEnf"); // short after a change
    emit control<platform::ImageButton>(u"ImageParcNon"_qs)->Click();
    EXPECT_EQ(text(u"TextEnr(0)"_qs), u"");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"1.50");
}

// The pick brings the card's observation, prescriber and spreader, with the
// spreader pairing's times and costs on the surface; "Périodes" shows the
// listed product's periods, every cell repainted; "+" beside the equipment
// opens the spreaders' catalogue.
TEST_F(FertilisationScreenTest, ThePickBringsTheSpreaderAndThePeriodsShowForReading)
{
    using M = catalogues::ManureProductRecord;
    fixture::writeCropPlan({planned(1, 1, u"Blé"_qs, u"3.00"_qs)});
    setArea(1, cropplan::CropPlanParcelRecord::SlurryUnburiedArea, u"2.50"_qs);
    storage::writeLineFile(storage::subpath::SelectionFile, {u"001_001"_qs});
    writeImplement(u"Epandeurs", storage::subpath::SpreaderCards, storage::subpath::SpreaderNames, u"Tonne"_qs);
    writeManure(u"Lisier et purin", [](storage::Record &card) {
        card.set(M::Observation, u"Bien brasser");
        card.set(M::Prescriber, u"Coop Sud");
        card.set(M::Equipment, u"Tonne JD 6120");
        card.set(M::PeriodType, u"Type 2");
        card.set(M::SpreadingPeriods[0], u"RRRRJJVVVVVVVVVVVVJJRRRR");
        card.set(M::SpreadingPeriods[1], u"RRRRJJVVVVVVVVVVVVJJRRXX");
    });
    catalogues::registerScreens();
    K7_EnrEngrais *screen = open<K7_EnrEngrais>();
    screen->Onglets->setSelectedIndex(2);
    pickProduct(screen, 1);
    EXPECT_EQ(text(u"TextMatos"_qs), u"Tonne JD 6120");
    EXPECT_EQ(text(u"TextObs"_qs), u"Bien brasser");
    EXPECT_EQ(screen->ComboEnr[1]->Text(), u"Coop Sud");
    EXPECT_EQ(text(u"TextEnr(1)"_qs), u"Lisier et purin");
    EXPECT_EQ(text(u"TextEnr(2)"_qs), u"Type 2");
    EXPECT_EQ(text(u"TextNb(3)"_qs), u"2.50"); // " L P NEnf"
    EXPECT_EQ(screen->Panel->model().surfaceColumn(), 16);
    // 0 h 30/ha on 2.50 ha: 1 h 15 in all, 50.00 at 20.00/ha.
    EXPECT_EQ(text(u"TextNbEnrTps(1)"_qs), u"30");
    EXPECT_EQ(text(u"TextNbEnrTps(2)"_qs), u"1");
    EXPECT_EQ(text(u"TextNbEnrTps(3)"_qs), u"15");
    EXPECT_EQ(text(u"TextNb(2)"_qs), u"50.00");
    EXPECT_EQ(text(u"TextNbGlob(1)"_qs), u"50.00");

    emit screen->ImageInterdit->Click();
    auto *periods = static_cast<catalogues::PeriodGridScreen *>(
        app::screens().find(u"K7_ProposAmendGridCons"));
    ASSERT_NE(periods, nullptr);
    EXPECT_TRUE(periods->Caption().endsWith(u"autorisées  Type 2"));
    EXPECT_EQ(periods->cell(0, 1), catalogues::PeriodCell::Red);
    EXPECT_EQ(periods->cell(0, 5), catalogues::PeriodCell::Yellow);
    EXPECT_EQ(periods->cell(0, 7), catalogues::PeriodCell::Green);
    periods->paint({u"JJJJJJJJJJJJJJJJJJJJJJJJ"_qs, u"JJJJJJJJJJJJJJJJJJJJJJJJ"_qs});
    emit screen->ImageInterdit->Click();
    EXPECT_EQ(periods->cell(1, 23), catalogues::PeriodCell::Unpainted); // "X": no colour kept
    EXPECT_EQ(periods->cell(1, 1), catalogues::PeriodCell::Red);
    app::screens().unload(u"K7_ProposAmendGridCons");

    // A row without a product shows nothing.
    screen->GridEngrais->setRow(0);
    emit screen->ImageInterdit->Click();
    EXPECT_EQ(app::screens().find(u"K7_ProposAmendGridCons"), nullptr);

    emit screen->ImagePlus[8]->Click();
    EXPECT_NE(app::screens().find(u"K7_ProposMatEpandeurs"), nullptr);
    app::screens().unload(u"K7_ProposMatEpandeurs");
}

// Without a crop plan the load finds no plan: "Coeff N" keeps its "1.00".
TEST_F(FertilisationScreenTest, WithoutACropPlanCoeffNShowsOne)
{
    open<K7_EnrEngrais>();
    EXPECT_EQ(text(u"TextNb(6)"_qs), u"1.00");
}
