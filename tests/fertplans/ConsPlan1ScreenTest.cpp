/*
 * Tests the screen that consults a recorded forecast plan. The fixture writes plan 12 straight
 * into storage and gives that number to the crop plan's records 1 and 2, which is how the screen
 * finds it. Saving here adds a plan under the next number and moves the parcels to it, so the
 * tests read plan 13 after a save and compare it with plan 12. Tests that go through the entry
 * screen first consult its plan 13, and their own save makes plan 14.
 */
#include "fertplans/Plan1Balance.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"

#include "Plan1ScreenFixture.h"

#include <QApplication>
#include <QTest>

using namespace fertplans;
using R = ForecastPlanBalanceRecord;
using CropPlan = cropplan::CropPlanParcelRecord;

namespace {

// A plan as the entry screen records it for the two parcels.
Plan1Entry recordedPlan()
{
    Plan1Entry entry;
    entry.campaign = 2025;
    entry.planDate = QStringLiteral("01/03/2025");
    entry.boxes.previousCrop = PreviousCropType::Grassland;
    entry.boxes.soilType = 1;
    // Box 0 is the previous crop's yield and box 1 its exports. The 155 is deliberately not what
    // the screen would compute from 86 at 1.9 a unit, about 163, so a load that recomputed the box
    // would show up when the saved bytes are compared.
    for (const auto &[box, text] : std::initializer_list<std::pair<int, const char *>>{
             {0, "86"}, {1, "155"}, {4, "140"}, {7, "25"}, {8, "40"}, {12, "90"}, {15, "0"}, {16, "300"},
             {17, "34"}, {21, "100"}, {22, "134"}, {23, "-17"}, {PhBox, "6.5"}, {OrganicMatterBox, "2.5"},
             {StonesBox, "10"}, {DepthBox, "60"}, {29, "60"}})
        entry.boxes.text[box] = QString::fromLatin1(text);
    entry.crop = QStringLiteral("Blé tendre");
    entry.previousCrop = QStringLiteral("Colza");
    entry.residuesBuried = false;
    entry.grasslandType = QStringLiteral("Prairies > 6 ans");
    entry.grasslandPloughing = QStringLiteral("< 6 mois");
    entry.manure = QStringLiteral("Fumier");
    entry.autumnManure = false;
    entry.catchCrop = QStringLiteral("Crucifères Colza");
    entry.catchCropLevel = QStringLiteral("Enfoui - Végétation moyenne");
    entry.catchCropSowing = QStringLiteral("01/09/2024");
    // The empty form of the date mask, stored as text like a date that was filled in.
    entry.catchCropDestruction = QStringLiteral("__/__/____");
    entry.destructionMethod = 2;
    entry.destructionProduct = QStringLiteral("Glyphosate");
    entry.climate = QStringLiteral("normal");
    entry.observation = QStringLiteral("Reliquat mesuré en février");
    return entry;
}

} // namespace

class ConsPlan1Screen : public Plan1ScreenTest {
protected:
    // Both crop plan records must carry 12, or opening the screen would have no plan to find for
    // them.
    ConsPlan1Screen()
    {
        const storage::FixtureWriteScope fixtureWrites;
        EXPECT_TRUE(storage::RecordFile(storage::subpath::ForecastPlan1, R::SlotLength)
                        .write(12, forecastPlanBalanceRecord(recordedPlan())));
        for (int slot : {1, 2})
            EXPECT_TRUE(cropplan::writeBalancePlan({slot}, 12));
    }

    K7_ConsPlan1 *open() { return app::screens().show<K7_ConsPlan1>(); }
    // The plan the entry screen records for the two parcels, consulted.
    K7_ConsPlan1 *openOnEnteredPlan()
    {
        // Saving on the entry screen moves the parcels from plan 12 to plan 13; the check below
        // confirms this before the consultation opens on them.
        K7_EnrPlan1 *entry = app::screens().show<K7_EnrPlan1>();
        QTest::mouseClick(entry->findChild<QWidget *>(u"ImageSuiteOui(0)"_qs), Qt::LeftButton);
        EXPECT_EQ(cropplan::readCropPlanRecord(1).get(CropPlan::BalancePlanNo), 13);
        return open();
    }
    // Plans are numbered from 1, so plan 13 starts after 12 whole slots.
    QByteArray planBytes(int number) const
    {
        return readBytes(storage::subpath::ForecastPlan1).mid((number - 1) * R::SlotLength, R::SlotLength);
    }
};

TEST_F(ConsPlan1Screen, ARecordedPlanLoadsAndSavesBackToTheSameBytesAsANewPlan)
{
    K7_ConsPlan1 *screen = open();
    Plan1Form *form = screen->Plan;
    EXPECT_EQ(box(screen, 0), u"86");
    EXPECT_EQ(box(screen, 15), u"0");
    EXPECT_EQ(box(screen, PhBox), u"6.5");
    EXPECT_EQ(form->ComboSol->Text(), u"Limono-argileux (25 à 35%)");
    // The options mirror the recorded fields: grassland is option 3, while residues not buried and
    // manure not in autumn are each the second option of their pair. Destruction method 2 is used
    // as the index itself.
    EXPECT_TRUE(form->OptionCult[3]->Value());
    EXPECT_TRUE(form->OptionPrec[1]->Value());
    EXPECT_TRUE(form->OptionMo[1]->Value());
    EXPECT_TRUE(form->OptionCipan[2]->Value());
    EXPECT_EQ(form->ListClim->Text(), u"normal");
    EXPECT_EQ(form->chosenPreviousCrop(), 0);
    EXPECT_EQ(form->MaskEdBoxDate[0]->Text(), u"01/03/2025");

    emit form->ImageSuiteOui[0]->Click();
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), 13);
    // Comparing whole slots also covers the fields that have no check of their own above.
    EXPECT_EQ(planBytes(13), planBytes(12));
    for (int slot : {1, 2})
        EXPECT_EQ(cropplan::readCropPlanRecord(slot).get(CropPlan::BalancePlanNo), 13);
    EXPECT_FALSE(screen->isVisible());
}

// The grassland type and ploughing show the dialog's choice: clicked and
// typed on, they keep it, the Tab order passes them, and the save stores the
// choice loaded.
TEST_F(ConsPlan1Screen, TheGrasslandBoxesShowTheChoiceAndTakeNoTyping)
{
    K7_ConsPlan1 *screen = open();
    // Keyboard focus exists only in an active window, so the clicks and keys below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    platform::TextBox *const boxes[] = {screen->Plan->TextEnr[0], screen->Plan->TextEnr[1]};
    for (platform::TextBox *box : boxes) {
        const QString shown = box->Text();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), box);
        // A click may leave the focus on another widget or on none. The keys go wherever the focus
        // is, as a user's would, and the box must still show its text.
        if (QWidget *focused = QApplication::focusWidget())
            QTest::keyClicks(focused, u"Prairie temporaire"_qs);
        EXPECT_EQ(box->Text(), shown);
    }
    // The clicks may have brought up the grassland dialog. It is unloaded and the screen made
    // active again, so that the Tab walk starts from a widget of this screen.
    app::screens().unload(K7_EnregSolPrairies::Name);
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QWidget *const first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QWidget *focused = first;
    // The limit of 200 ends the walk if the focus gets caught in a loop that leaves out the
    // starting widget; the check after the loop then fails instead of the test hanging.
    for (int tab = 0; tab < 200; ++tab) {
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_NE(focused, boxes[0]);
        EXPECT_NE(focused, boxes[1]);
        if (focused == first)
            break;
    }
    EXPECT_EQ(focused, first) << "the Tab order came back to where it began";

    QTest::mouseClick(screen->Plan->ImageSuiteOui[0], Qt::LeftButton);
    const storage::Record saved = plan(13);
    EXPECT_EQ(saved.trimmed(R::GrasslandType), u"Prairies > 6 ans");
    EXPECT_EQ(saved.trimmed(R::GrasslandPloughing), u"< 6 mois");
}

TEST_F(ConsPlan1Screen, ASaveStoppedAtAnyWriteIsAsBeforeOrAsAfter)
{
    // A save changes the plan file, its counter and the parcels' plan numbers, so a stop between
    // two of these writes could leave them disagreeing.
    expectEveryStoppedSaveAsBeforeOrAfter(open());
}

TEST_F(ConsPlan1Screen, ANewYieldIsRecomputedAndSavedAsANewPlanKeepingTheOldOne)
{
    const QByteArray recorded = planBytes(12);
    K7_ConsPlan1 *screen = open();
    // Leaving the box is what triggers the computation: 50 x 1.9 = 95.
    leave(screen, 0, u"50"_qs); // Colza not buried: 1.9 a unit
    EXPECT_EQ(box(screen, 1), u"95");
    emit screen->Plan->ImageSuiteOui[0]->Click();
    const storage::Record saved = plan(13);
    EXPECT_EQ(saved.get(R::PreviousYield), 50);
    EXPECT_EQ(saved.get(R::PreviousCropExports[0]), 95);
    EXPECT_EQ(planBytes(12), recorded);
}

// The worked estimate: loam, stones 10, depth 60, rain 300, organic 40,
// mineral 180, exported 170: 13, written bare, as the consultation writes it.
TEST_F(ConsPlan1Screen, TheResidualEstimateIsWrittenAsBareDigits)
{
    K7_ConsPlan1 *screen = open();
    Plan1Form *form = screen->Plan;
    form->ComboSol->setListIndex(2); // "Limoneux (15 à 25%)"
    form->TextNb[1]->setText(u"170"_qs);
    // Box 4 held the grassland's 140; it is emptied so that the exports are the 170 of box 1
    // alone.
    form->TextNb[4]->setText(QString());
    form->TextNb[8]->setText(u"40"_qs);
    // Setting a text does not run the estimate, but leaving a box does. The other inputs are
    // therefore set first, and the estimate is complete once box 16 is left.
    leave(screen, 12, u"180"_qs);
    leave(screen, 16, u"300"_qs);
    EXPECT_EQ(box(screen, 17), u"13");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(ConsPlan1Screen, ThePanelShowsTheParcelsOfTheFirstPlanFoundByKey)
{
    // Written in the order 2, 3, 1, 4, so that record order and key order differ. Record 1 is
    // 001_002 without a plan, record 2 is 001_003 with plan 9, record 3 is 001_001 with plan 7 and
    // record 4 is 001_004 with plan 9. The search by record meets plan 9 first; a search by key
    // would meet plan 7 at 001_001.
    std::vector<fixture::CropPlanEntry> parcels;
    for (qint16 parcel : {2, 3, 1, 4}) {
        fixture::CropPlanEntry entry = fixture::planned(1, parcel, u"1.00"_qs);
        entry.campaign = 2025;
        parcels.push_back(entry);
    }
    fixture::writeCropPlan(parcels);
    const qint16 plans[] = {0, 9, 7, 9}; // by record: the first to carry one is record 2
    {
        const storage::FixtureWriteScope fixtureWrites;
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_TRUE(cropplan::writeBalancePlan({slot}, plans[slot - 1]));
    }
    fixture::writeSelection({u"001_004"_qs, u"001_001"_qs, u"001_002"_qs, u"001_003"_qs});

    K7_ConsPlan1 *screen = open();
    QStringList keys;
    for (const panel::PanelRow &row : screen->Panel->model().rows())
        keys << row.key();
    // The two parcels of plan 9 come out in key order, although the selection lists 001_004 first.
    EXPECT_EQ(keys, (QStringList{"001_003", "001_004"}));
    EXPECT_EQ(screen->Plan->LabelType->Caption(), u"Blé  Parcelle-Type : 001_003  Parcelle 1-3");
    screen->close();
    // Showing fewer parcels must not narrow or reorder the stored selection.
    EXPECT_EQ(fixture::selectionFile(), (QStringList{"001_004", "001_001", "001_002", "001_003"}));
}

TEST_F(ConsPlan1Screen, ItsRecapComputesIntoTheConsultationOnly)
{
    K7_ConsPlan1 *screen = open();
    screen->ImageCalc_Click();
    // The recap can be open under either of two names, one for each screen that uses it. The entry
    // screen's must be absent here.
    QWidget *recap = app::screens().find(K7_EnregSolRecap::ConsultationName);
    ASSERT_TRUE(recap);
    EXPECT_FALSE(app::screens().find(K7_EnregSolRecap::EntryName));
    // The plan loaded 100 into box 21 and -17 into box 23, so the figures checked below can only
    // come from this command.
    emit recap->findChild<platform::CommandButton *>(u"Command2"_qs)->Click();
    // Estimate on the loaded soil with grassland 140, organic 40, mineral 90,
    // previous crop 155; humus of a grassland on strong mineralisation.
    EXPECT_EQ(box(screen, 21), u"120");
    EXPECT_EQ(box(screen, 23), u"-60");
}

TEST_F(ConsPlan1Screen, ADoubleClickOnAnyRowReloadsThePlanWithRow1Column0Current)
{
    K7_ConsPlan1 *screen = openOnEnteredPlan();
    platform::FlexGrid *grid = screen->Panel->GridParcCamp;
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(box(screen, 0), u"8"); // 7.5 entered, stored whole
    // Typed but not saved, so the reload must replace it with the stored 8.
    screen->Plan->TextNb[0]->setText(u"50"_qs);
    // The click goes to the viewport, the widget that receives mouse events in a scrolling view.
    // It lands on row 2, column 4, so finding row 1, column 0 current shows that the reload sets
    // the position itself.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellGeometry(2, 4).center());
    EXPECT_EQ(box(screen, 0), u"8");
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
}

// "Non Enfouis" rebuilds the previous crops with their other exports: the
// box is emptied, the chosen crop stays for the computations and the save.
TEST_F(ConsPlan1Screen, TheResidueChoiceRefillsThePreviousCropsEmptyingTheBoxKeepingTheChoice)
{
    K7_ConsPlan1 *screen = openOnEnteredPlan();
    Plan1Form *form = screen->Plan;
    ASSERT_TRUE(form->OptionPrec[0]->Value()); // the straw of 2024 was buried
    EXPECT_EQ(form->ComboPrec->Text(), u"Colza");
    QTest::mouseClick(form->OptionPrec[1], Qt::LeftButton);
    ASSERT_TRUE(form->OptionPrec[1]->Value());
    EXPECT_EQ(form->ComboPrec->Text(), QString());
    EXPECT_EQ(form->ComboPrec->ListCount(), 1);
    // The chosen crop is kept apart from the text of the box, so it is still index 0 while the box
    // is empty.
    EXPECT_EQ(form->chosenPreviousCrop(), 0);
    EXPECT_EQ(box(screen, 1), u"14"); // kept until the yield is left
    leave(screen, 0, u"50"_qs);
    EXPECT_EQ(box(screen, 1), u"95"); // 1.9 a unit, residues not buried

    emit form->ImageSuiteOui[0]->Click();
    // Plan 14, because the entry screen had already taken 13.
    const storage::Record saved = plan(14);
    EXPECT_EQ(saved.trimmed(R::PreviousCrop), u"Colza");
    EXPECT_EQ(saved.get(R::ResiduesNotBuried), 1);
    EXPECT_EQ(saved.get(R::PreviousCropExports[0]), 95);
}
