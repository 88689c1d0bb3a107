/*
 * Drives the second plan screen, where fertilisers and manures are chosen against a crop's needs,
 * and the consultation screen that reopens a saved plan with the same form. Picking a product in
 * the list opens its entry frame with a proposed dose; accepting it adds a line to the chosen grid
 * and lowers the remaining needs. Saving writes the lines, stamps the parcels and adds the manure
 * to the campaign's spreading register. EnrPlan2Screen tests begin without a saved plan, with the
 * plan counter at 11; ConsPlan2Screen tests begin with plan 12 already stored in line records 41
 * and 42.
 */
#include "cropplan/ForecastPlanLine.h"
#include "catalogues/PickListItem.h"
#include "catalogues/Screens.h"
#include "fertplans/K7_ConsPlan2.h"
#include "home/Accueil.h"
#include "reports/K7_ConsAmendPrev.h"
#include "reports/Screens.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"

#include <QTest>

#include "Plan2ScreenFixture.h"
#include "storage/FixtureWrites.h"
#include "support/CpuStopwatch.h"

using namespace fertplans;
using P = cropplan::CropPlanParcelRecord;

// Follows one plan from the first screen to the files, so each step relies on the figures left by
// the one before.
TEST_F(EnrPlan2Screen, Plan1HandsOverAndTheSavedPlanStampsRegistersAndCloses)
{
    auto *plan1 = app::screens().show<K7_EnrPlan1>();
    // The totals are typed in directly, which keeps this test independent of the first screen's
    // computation. They arrive as the three contributions 95/30/40.
    for (auto [box, total] : {std::pair{22, u"95"_qs}, std::pair{23, u"30"_qs}, std::pair{24, u"40"_qs}})
        plan1->Plan->TextNb[box]->setText(total);
    emit plan1->Plan->ImageSuiteOui[1]->Click();

    K7_EnrPlan2 *screen = app::screens().find<K7_EnrPlan2>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->isVisible());
    Plan2Form *form = screen->Plan;
    EXPECT_EQ(form->TextCulture[0]->Text(), u"Blé tendre");
    EXPECT_EQ(form->ComboVar->Text(), u"Apache");
    EXPECT_EQ(texts(form->TextContrib, {0, 1, 2}), u"95/30/40");
    EXPECT_EQ(panelOf(screen).totals()[0], u"5.00");
    EXPECT_EQ(form->TextNb[3]->Text(), QString()) << "the list's loading empties the planned application";
    EXPECT_TRUE(dialogs->messages.empty()) << "one crop: no warning";

    leave(form, 0, u"70"_qs);
    EXPECT_EQ(form->TextNb[0]->Text(), u"70.00");
    EXPECT_EQ(texts(form->TextHa, {0, 1, 2}), u"161/84/175");
    // Needs less contributions: 161 - 95 = 66, 84 - 30 = 54 and 175 - 40 = 135.
    EXPECT_EQ(texts(form->TextReste, {0, 1, 2}), u"66/54/135");

    ASSERT_EQ(form->GridEngrais->TextMatrix(1, 1), u" Ammonitrate 33");
    choose(form, 1);
    EXPECT_TRUE(form->FrameEnr->isVisibleTo(screen));
    EXPECT_FALSE(form->FrameChoix->isVisibleTo(screen));
    EXPECT_FALSE(form->TextNb[3]->isEnabled()) << "two parcels: the surface is the category's";
    // The proposed dose covers the 66 of nitrogen left: at 33 % that takes 200 kg/ha, or 1000 kg
    // on 5 ha.
    EXPECT_EQ(texts(form->TextNb, {3, 4, 5}), u"5.00/200/1000");
    EXPECT_EQ(texts(form->TextNbTot, {0, 1}), u"60.00/300.00");
    EXPECT_EQ(texts(form->TextCompo, {0, 1, 18}), u"66/0/66");
    emit form->ImageSuiteOui[0]->Click();
    EXPECT_EQ(form->GridChoix1->TextMatrix(1, 1), u" Ammonitrate 33");
    EXPECT_EQ(texts(form->TextReste, {0, 1, 2}), u"0/54/135");
    EXPECT_TRUE(form->FrameChoix->isVisibleTo(screen));

    form->OptionChoix[1]->setValue(true);
    ASSERT_EQ(form->GridEngrais->TextMatrix(1, 1), u"Fumier bovin");
    choose(form, 1);
    // The mineral line already brought the nitrogen left to 0, so any nitrogen from the manure is
    // an excess. It is a warning, and the entry goes on.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"ATTENTION, Ces apports entraînent un excès d'Azote");
    EXPECT_EQ(texts(form->TextNb, {3, 4, 5}), u"3.50/17/60") << "manures unburied; 59.5 half to even";
    EXPECT_EQ(texts(form->TextStock, {0, 1, 2}), u"500/0/500");
    EXPECT_TRUE(form->CommandN->isVisibleTo(screen));
    // A typed dose recomputes the rest: 20 x 3.50 ha = 70, and the stock falls from 500 to 430.
    leave(form, 4, u"20"_qs);
    EXPECT_EQ(texts(form->TextNb, {4, 5}), u"20.00/70.00");
    EXPECT_EQ(form->TextStock[0]->Text(), u"430.00");
    EXPECT_EQ(texts(form->TextCompo, {0, 1, 2, 18}), u"100/40/160/100");
    emit form->ImageSuiteOui[0]->Click();
    // One header row and two chosen lines.
    EXPECT_EQ(form->GridChoix1->Rows(), 3);
    // Nitrogen of both lines: 66 + 100 = 166.
    EXPECT_EQ(form->GridChoix2->TextMatrix(0, 7), u"166");
    // The manure adds 3.5 ha x 100 = 350 to the 1500 already in the register, giving 1850. The
    // room left is 9000 - 1850 = 7150, and 7150 / 40 = 178.75 shows as 179.
    EXPECT_EQ(texts(form->TextSPEN, {0, 1, 2, 3}), u"9000/1850/7150/179") << "7150 over 40 ha left";

    emit form->ImageSuiteOui[1]->Click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 12);
    // The two lines were appended as records 41 and 42.
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan2Counter), 42);
    const std::vector<cropplan::PlanLineSlot> lines = cropplan::planLines(12, 2025);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].record.trimmed(cropplan::ForecastPlanLine::Product), u"Fumier bovin");
    EXPECT_EQ(lines[1].record.trimmed(cropplan::ForecastPlanLine::Variety), u"Apache");
    for (int slot : {1, 2}) {
        EXPECT_EQ(cropplan::readCropPlanRecord(slot).get(P::ForecastPlanNo), 12);
        // The parcel record keeps the yield 70.00 as "70.".
        EXPECT_EQ(cropplan::readCropPlanRecord(slot).get(P::YieldTarget), u"70.");
    }
    EXPECT_EQ(storage::readCount(storage::subpath::SpreadingRegisterCounter), 2);
    // The line started at 20,1500,600,1800. The manure adds 3.5 ha and 3.5 times its 100/40/160
    // per hectare, that is 350, 140 and 560.
    EXPECT_EQ(readBytes(u"Enreg/2025-PrevEpand.fic"), "60,9000,3000,8000,23.5,1850,740,2360,1\r\n");
}

TEST_F(EnrPlan2Screen, RefusalsRemovalAndAbandon)
{
    {
        // The scope marks this as the test's own writing. It ends with the block, before the
        // screen opens and does its own work.
        const storage::FixtureWriteScope fixtureWrites;
        cropplan::updateCropPlanRecords({2}, [](storage::Record &record) { record.set(P::CropName, u"Orge"); });
    }
    K7_EnrPlan2 *screen = open();
    Plan2Form *form = screen->Plan;
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Attention ! Des parcelles portent des cultures différentes");

    // Without a yield there are no needs to set a dose against, so the choice is refused and the
    // entry frame stays hidden.
    choose(form, 1);
    EXPECT_EQ(dialogs->messages.back().text, u"Vous devez donner un Objectif de Rendement Hectare");
    EXPECT_FALSE(form->FrameEnr->isVisibleTo(screen));

    emit form->ImageSuiteOui[1]->Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Vous devez compléter les données");
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 11) << "a refused save writes nothing";

    leave(form, 0, u"70"_qs);
    choose(form, 1);
    emit form->ImageSuiteOui[0]->Click();
    EXPECT_EQ(form->TextReste[0]->Text(), u"0");
    form->OptionChoix[1]->setValue(true);
    form->GridChoix1->setRow(1);
    // Key code 46 on the selected row removes the chosen line.
    emit form->GridChoix1->KeyDown(46, 0);
    // The grid keeps a blank row under its header, so one line and no line both give 2 rows. The
    // text of the row tells them apart.
    EXPECT_EQ(form->GridChoix1->Rows(), 2);
    EXPECT_EQ(form->GridChoix1->TextMatrix(1, 1), QString());
    EXPECT_EQ(form->TextReste[0]->Text(), u"161") << "the removal gives its needs back";
    EXPECT_TRUE(form->OptionChoix[0]->Value()) << "back to the mineral list";

    choose(form, 1);
    emit form->ImageSuiteOui[0]->Click();
    ASSERT_FALSE(form->chosenLines().empty());
    emit form->ImageSuiteNon[1]->Click();
    // The abandoned screen is replaced through the event loop, so pending events must run before
    // the lookup. From here on use afresh; the earlier screen and form pointers belong to the
    // abandoned one.
    QCoreApplication::processEvents();
    K7_EnrPlan2 *afresh = app::screens().find<K7_EnrPlan2>();
    ASSERT_TRUE(afresh);
    EXPECT_TRUE(afresh->Plan->chosenLines().empty());
    EXPECT_EQ(afresh->Plan->GridChoix1->TextMatrix(1, 1), QString());
}

// 50 kg/ha on 1266 ha make 63300 kg, past the plan line's 16-bit total: the
// line is refused with the value and the most the plan keeps, and stays out.
TEST_F(EnrPlan2Screen, AQuantityPastItsFieldIsRefusedNamingItAndTheMost)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        const std::array<QString, 2> areas{u"700.25"_qs, u"565.75"_qs};
        // One update per slot, since each parcel gets its own area: 700.25 + 565.75 = 1266.00.
        for (int slot : {1, 2})
            cropplan::updateCropPlanRecords({slot}, [&](storage::Record &record) {
                record.set(P::MineralArea, areas[std::size_t(slot - 1)]);
            });
    }
    K7_EnrPlan2 *screen = open();
    Plan2Form *form = screen->Plan;
    leave(form, 0, u"70"_qs);
    choose(form, 1);
    EXPECT_EQ(form->TextNb[3]->Text(), u"1266.00");
    // The box itself accepts the dose and shows the full total. The limit is applied when the line
    // is accepted, before it can enter the chosen lines.
    leave(form, 4, u"50"_qs);
    EXPECT_EQ(form->TextNb[5]->Text(), u"63300.00");
    emit form->ImageSuiteOui[0]->Click();
    ASSERT_FALSE(dialogs->messages.empty());
    EXPECT_EQ(dialogs->messages.back().text, u"Valeur trop grande : Ammonitrate 33, Qté tot 63300 (32767 au plus)");
    EXPECT_TRUE(form->chosenLines().empty());
}

// Plan 12 of 2025 on both parcels: a mineral line and a cattle manure line.
class ConsPlan2Screen : public EnrPlan2Screen {
protected:
    ConsPlan2Screen()
    {
        const PlanHead head{u"Blé tendre"_qs, u"Apache"_qs, u"70.00"_qs, {u"161"_qs, u"84"_qs, u"175"_qs}};
        const Plan2 plan{2025, head,
                         {plan2::line(u"Engrais"_qs, u"Ammonitrate 33"_qs, u"5.00"_qs, u"200"_qs, u"1000"_qs,
                                      {u"66"_qs, u"0"_qs, u"0"_qs}),
                          plan2::line(u"Bovins"_qs, u"Fumier bovin"_qs, u"3.50"_qs, u"20"_qs, u"70"_qs,
                                      {u"100"_qs, u"40"_qs, u"160"_qs})},
                         {{1, u"001_002"_qs}, {2, u"001_003"_qs}}};
        // The plan goes through the real save, so counters, parcel stamps and register all agree
        // with it. EXPECT is used because ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_EQ(saveNewPlan2(plan, u"01/12/2025"_qs), 12);
        // The consultation screen reads this number when it opens, so it must be set before
        // show().
        app::state().SelectedPlanNo = 12;
    }
    // Runs before the base fixture is torn down, so the screen goes while the state it uses still
    // exists.
    ~ConsPlan2Screen() override { app::screens().unload(K7_ConsPlan2::Name); }
};

TEST_F(ConsPlan2Screen, LoadsChangesAndSavesThePlanUnderItsNumber)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    Plan2Form *form = screen->Plan;
    EXPECT_EQ(form->GridChoix1->Rows(), 3);
    // Column 24 holds the record number of a stored line; a line not yet saved has an empty text
    // there.
    EXPECT_EQ(form->GridChoix1->TextMatrix(1, 24), u"41");
    EXPECT_EQ(form->GridChoix1->TextMatrix(2, 24), u"42");
    EXPECT_EQ(form->GridChoix1->TextMatrix(2, 21), u"N");
    EXPECT_EQ(form->GridChoix2->TextMatrix(0, 5), u"0.00");
    EXPECT_EQ(form->TextNb[0]->Text(), u"70.00");
    EXPECT_EQ(form->ComboVar->Text(), u"Apache");
    EXPECT_EQ(panelOf(screen).rows().size(), 2u);
    EXPECT_EQ(screen->recordedPlan().contribution.surface, 3.5);
    // Nitrogen 161 - 66 - 100 = -5, phosphorus 84 - 40 = 44, potash 175 - 160 = 15. An excess
    // keeps its minus sign.
    EXPECT_EQ(texts(form->TextReste, {0, 1, 2}), u"-5/44/15") << "the needs less the loaded lines";
    EXPECT_EQ(form->GridEngrais->TextMatrix(1, 1), u"Ammonitrate 33") << "the name alone, no blank before it";

    form->GridChoix1->setRow(1);
    emit form->GridChoix1->KeyDown(46, 0);
    EXPECT_EQ(form->GridChoix1->TextMatrix(1, 1), u" Fumier bovin");
    form->OptionChoix[1]->setValue(true);
    // The register's 1850 already includes this plan's 350; adding it again would show 2200.
    EXPECT_EQ(texts(form->TextSPEN, {0, 1}), u"9000/1850") << "the recorded share is not counted twice";
    choose(form, 1);
    // The 70 is this plan's own recorded manure, 20 x 3.50, although its line is still in the
    // grid.
    EXPECT_EQ(texts(form->TextStock, {0, 1, 2}), u"500/70/430") << "the register's forecasts only";
    leave(form, 4, u"10"_qs);
    emit form->ImageSuiteOui[0]->Click();
    EXPECT_EQ(form->GridChoix1->Rows(), 3);

    // The save asks for confirmation, and No must leave both the files and the screen as they are.
    dialogs->answerMessage(platform::MsgAnswer::No);
    emit form->ImageSuiteOui[1]->Click();
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan2Counter), 42) << "No changes nothing";
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit form->ImageSuiteOui[1]->Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Confirmation des Modifications");
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 12);
    const std::vector<cropplan::PlanLineSlot> lines = cropplan::planLines(12, 2025);
    ASSERT_EQ(lines.size(), 2u);
    // A changed plan keeps number 12, but its lines are written as new records: 43 and 44 replace
    // 41 and 42. The record numbers shown in column 24 are therefore out of date after a save
    // until the plan is loaded again.
    EXPECT_EQ(lines[0].slot, 43);
    EXPECT_EQ(lines[1].record.get(cropplan::ForecastPlanLine::QuantityPerHa), 10);

    app::screens().unload(K7_ConsPlan2::Name);
    auto *reopened = app::screens().show<K7_ConsPlan2>();
    EXPECT_EQ(reopened->Plan->GridChoix1->TextMatrix(2, 24), u"44");
}

TEST_F(ConsPlan2Screen, TheForecastPlansListOpensItOnTheDoubleClickedPlan)
{
    reports::registerScreens();
    // Cleared so that the number can come from the double-clicked row alone, where it is shown
    // padded as 00012.
    app::state().SelectedPlanNo = 0;
    auto *list = app::screens().show<reports::K7_ConsAmendPrev>();
    ASSERT_EQ(list->GridPlan->TextMatrix(1, 0), u"00012");
    list->GridPlan->setRow(1);
    list->GridPlan_DblClick();
    auto *screen = app::screens().find<K7_ConsPlan2>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->recordedPlan().planNo, 12);
    EXPECT_EQ(screen->Plan->GridChoix1->TextMatrix(2, 1), u" Fumier bovin");
    app::screens().unload(reports::K7_ConsAmendPrev::Name);
}

TEST_F(ConsPlan2Screen, ParcellesNeverOffersAParcelOfTheGrid)
{
    // With no selection stored, the two rows can come from the plan's stamps alone.
    fixture::writeSelection({});
    auto *screen = app::screens().show<K7_ConsPlan2>();
    ASSERT_EQ(panelOf(screen).rows().size(), 2u) << "the plan's parcels, whatever the selection";
    screen->Panel->CommandParc_Click(0);
    // The list may still hold rows that are not parcels; what matters is that a parcel already in
    // the grid is not offered a second time.
    for (const panel::PanelRow &row : panelOf(screen).availableRows())
        EXPECT_FALSE(row.isParcel()) << row.key().toStdString();
}

// Two cases: removing a row from the panel leaves the selection entries intact, and a parcel taken
// back from the available list puts its own area in the surface box.
TEST_F(ConsPlan2Screen, RemovalKeepsTheSelectionAndARightClickTakesItsRowsArea)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    panel::PanelModel &model = screen->Panel->model();
    model.removeRow(1);
    EXPECT_EQ(model.entries().size(), 2u) << "the selection keeps 001_002";
    app::screens().unload(K7_ConsPlan2::Name);
    fixture::writeSelection({});
    screen = app::screens().show<K7_ConsPlan2>();
    // A new reference is needed, since the first model went with the unloaded screen.
    panel::PanelModel &fresh = screen->Panel->model();
    // Row 2 goes first, because removing row 1 would move it up.
    fresh.removeRow(2);
    fresh.removeRow(1);
    ASSERT_TRUE(fresh.listAvailable());
    ASSERT_EQ(fresh.availableRows().size(), 2u);
    fresh.retainAvailable(1, 1);
    fresh.retainAvailable(2, 2);
    EXPECT_EQ(screen->Plan->TextNb[3]->Text(), u"3.00") << "the second parcel's area";
}

// Cancelling resets the whole entry: the surface is emptied rather than set to 0.00, the buried
// check is cleared and the mineral list comes back.
TEST_F(ConsPlan2Screen, CancellingALineLeavesTheSurfaceEmpty)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    Plan2Form *form = screen->Plan;
    form->OptionChoix[1]->setValue(true);
    choose(form, 1);
    form->CheckEnfoui->setValue(1);
    EXPECT_EQ(form->TextNb[3]->Text(), u"0.00") << "the buried manures' area";
    emit form->ImageSuiteNon[0]->Click();
    EXPECT_EQ(form->TextNb[3]->Text(), QString());
    EXPECT_EQ(form->CheckEnfoui->Value(), 0);
    EXPECT_TRUE(form->OptionChoix[0]->Value());
}

TEST_F(ConsPlan2Screen, ArrowsReloadThePanelOfTheLoadedPlan)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    // Another plan number is set on purpose: the arrow reloads the panel for the plan on screen
    // and must not pick up plan 3.
    app::state().SelectedPlanNo = 3;
    screen->LabelPrecSuiv_Click(1);
    EXPECT_EQ(app::state().CurrentCampaign, 2026);
    EXPECT_EQ(panelOf(screen).rows().size(), 2u) << "plan 12's parcels, whatever their campaign";
    EXPECT_EQ(screen->Plan->chosenLines().size(), 2u);
    EXPECT_EQ(screen->recordedPlan().campaign, 2025);

    // A register for the campaign now displayed, to show which file the deletion changes. The plan
    // belongs to 2025, so its 3.5 ha and 350/140/560 leave that file and the 2026 one stays byte
    // for byte the same.
    writeBytes(u"Enreg/2026-PrevEpand.fic", "1,2,3,4,5,6,7,8,9\r\n");
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit screen->Plan->ImageSuiteNon[1]->Click();
    EXPECT_EQ(readBytes(u"Enreg/2025-PrevEpand.fic"), "60,9000,3000,8000,20,1500,600,1800,1\r\n")
        << "the plan's own campaign";
    EXPECT_EQ(readBytes(u"Enreg/2026-PrevEpand.fic"), "1,2,3,4,5,6,7,8,9\r\n");
}

TEST_F(ConsPlan2Screen, ARefusedSaveDeletesNothing)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    Plan2Form *form = screen->Plan;
    for (int i = 0; i < 2; ++i) {
        // Row 1 both times: after the first removal the second line has moved up into it.
        form->GridChoix1->setRow(1);
        emit form->GridChoix1->KeyDown(46, 0);
    }
    const QByteArray lines = readBytes(storage::subpath::ForecastPlan2);
    emit form->ImageSuiteOui[1]->Click();
    EXPECT_EQ(dialogs->messages.back().text, u"Vous devez compléter les données");
    // A save replaces the old lines, so the completeness check has to come before anything is
    // deleted. Comparing the raw bytes also catches a rewrite that would leave the same number of
    // lines.
    EXPECT_EQ(readBytes(storage::subpath::ForecastPlan2), lines);
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(P::ForecastPlanNo), 12);
    EXPECT_TRUE(screen->isVisible());
}

// Deletion removes the lines, clears the parcel stamps and takes the manure out of the register,
// but the form keeps its contents. Saving again can therefore rebuild everything from the screen
// under the same number 12, and the register returns to 23.5 ha and 1850.
TEST_F(ConsPlan2Screen, DeleteKeepsTheScreenOnThePlan)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit screen->Plan->ImageSuiteNon[1]->Click();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(cropplan::planLines(12).empty());
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(P::ForecastPlanNo), 0);
    EXPECT_EQ(readBytes(u"Enreg/2025-PrevEpand.fic"), "60,9000,3000,8000,20,1500,600,1800,1\r\n");
    EXPECT_EQ(screen->Plan->GridChoix1->Rows(), 3) << "the lines stay shown";

    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit screen->Plan->ImageSuiteOui[1]->Click();
    EXPECT_EQ(cropplan::planLines(12, 2025).size(), 2u) << "a save brings the plan back";
    EXPECT_EQ(readBytes(u"Enreg/2025-PrevEpand.fic"), "60,9000,3000,8000,23.5,1850,740,2360,1\r\n");
}

// Filling replaces the entries instead of adding to them: three calls still give two stages.
// Labels are trimmed, and a typed text that is not in the list survives.
TEST_F(EnrPlan2Screen, StagesRefillAtEachActivationKeepingTheText)
{
    using I = catalogues::PickListItem;
    {
        const storage::FixtureWriteScope fixtureWrites;
        for (auto [slot, label] : {std::pair{1, u" Tallage "_qs}, std::pair{2, u"Epiaison"_qs}}) {
            storage::Record item(I::SlotLength);
            item.set(I::Label, label);
            ASSERT_TRUE(storage::RecordFile(storage::subpath::CropStageList, I::SlotLength).write(slot, item));
        }
    }
    K7_EnrPlan2 *screen = open();
    Plan2Form *form = screen->Plan;
    form->LoadStages();
    form->ComboStade->setText(u"Montaison"_qs);
    form->LoadStages();
    form->LoadStages();
    ASSERT_EQ(form->ComboStade->ListCount(), 2);
    EXPECT_EQ(form->ComboStade->List(0), u"Tallage");
    EXPECT_EQ(form->ComboStade->List(1), u"Epiaison");
    EXPECT_EQ(form->ComboStade->Text(), u"Montaison");
}

// The panel is shared with other screens and reaches this form through hooks. Each step triggers
// one panel action and checks its effect on the form.
TEST_F(EnrPlan2Screen, PanelActionsRunTheirHooks)
{
    K7_EnrPlan2 *screen = open();
    Plan2Form *form = screen->Plan;
    form->TextContrib[0]->setText(u"12"_qs);
    screen->Panel->CommandParc_Click(4);
    EXPECT_EQ(form->TextContrib[0]->Text(), QString()) << "Vider empties the contributions";
    // Emptied first, so that the crop name can come back only through the hook.
    form->TextCulture[0]->setText(QString());
    screen->Panel->model().addCrop(u"Blé tendre"_qs);
    EXPECT_EQ(form->TextCulture[0]->Text(), u"Blé tendre") << "the crop add lists the varieties again";
    EXPECT_TRUE(dialogs->messages.empty());

    form->OptionChoix[1]->setValue(true);
    screen->Panel->ImageParcNon_Click();
    EXPECT_TRUE(form->OptionChoix[0]->Value()) << "closing the parcels lists the mineral fertilisers";
    screen->Panel->GridSup[0]->setRow(1);
    screen->GridSup_DblClick(0);
    EXPECT_EQ(form->TextNb[3]->Text(), u"3.50") << "the unburied manures' area";
}

TEST_F(EnrPlan2Screen, KeysArrowsAndThePlannedPeriod)
{
    catalogues::registerScreens();
    K7_EnrPlan2 *screen = open();
    Plan2Form *form = screen->Plan;
    // Opening may already have beeped, so the count is compared with this starting value.
    const int beeps = dialogs->beeps;
    QTest::keyClicks(form->TextContrib[0], "12");
    EXPECT_EQ(form->TextContrib[0]->Text(), u"12");
    QTest::keyClicks(form->TextContrib[0], ".");
    EXPECT_EQ(form->TextContrib[0]->Text(), QString()) << "a point empties the box";
    EXPECT_EQ(dialogs->beeps, beeps) << "without a beep";
    // A comma is taken as the decimal point in these boxes, while the contributions above accept
    // none. A letter empties the box.
    QTest::keyClicks(form->TextNb[0], "7,5");
    EXPECT_EQ(form->TextNb[0]->Text(), u"7.5");
    QTest::keyClicks(form->TextNb[0], "a");
    EXPECT_EQ(form->TextNb[0]->Text(), QString());

    leave(form, 0, u"70"_qs);
    choose(form, 1);
    emit form->ImageSuiteOui[0]->Click();
    // Forward and back again, which ends on 2025 with the chosen line and the needs untouched.
    screen->LabelPrecSuiv_Click(1);
    screen->LabelPrecSuiv_Click(0);
    EXPECT_EQ(app::state().CurrentCampaign, 2025);
    EXPECT_EQ(form->chosenLines().size(), 1u) << "the arrows keep the chosen lines";
    EXPECT_EQ(form->TextHa[0]->Text(), u"161");

    choose(form, 1);
    form->CommandDate_Click();
    // The screen is found by name as a general widget, so the cast checks that it really is the
    // period grid before its members are used.
    auto *grid = dynamic_cast<catalogues::PeriodGridScreen *>(app::screens().find(u"K7_ProposAmendGridCons"));
    ASSERT_TRUE(grid);
    grid->GridFertil->setCol(5); // the first half of March
    grid->GridFertil_Click();
    EXPECT_EQ(form->TextDate[0]->Text(), u"01/03/2025");
    EXPECT_EQ(form->TextDate[1]->Text(), u"14/03/2025");
    leave(form, 4, u"10"_qs); // no N left: no dose was proposed
    emit form->ImageSuiteOui[0]->Click();
    // The two dates are stored as one text, joined by an underscore.
    EXPECT_EQ(form->chosenLines().back()[chosen::Period], u"01/03/2025_14/03/2025");
    app::screens().unload(u"K7_ProposAmendGridCons");
}

// Showing an open screen returns the same instance without loading again, so unsaved work is not
// replaced by the newly selected plan. To open another plan, the screen must be unloaded first.
TEST_F(ConsPlan2Screen, ShownAgainWhileOpenItKeepsThePlanItLoaded)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    app::state().SelectedPlanNo = 3; // the forecast report asks for another plan
    EXPECT_EQ(app::screens().show<K7_ConsPlan2>(), screen);
    EXPECT_EQ(screen->recordedPlan().planNo, 12);
    EXPECT_EQ(screen->Plan->chosenLines().size(), 2u);
}

// The whole route a user takes, from the home screen to the report, the plan and back. Row 2, the
// manure, is removed and entered again at 30, then the plan is saved and reopened from the report.
TEST_F(ConsPlan2Screen, FromTheForecastReportALineReplacedAndSaved)
{
    reports::registerScreens();
    home::Accueil home;
    home.TextCons_Click(4);
    auto *report = app::screens().find<reports::K7_ConsAmendPrev>();
    ASSERT_TRUE(report);
    ASSERT_EQ(report->GridPlan->TextMatrix(1, 0), u"00012");
    // Reset so that the double click has to supply the plan number.
    app::state().SelectedPlanNo = 0;
    report->GridPlan->setRow(1);
    emit report->GridPlan->DblClick();

    auto *screen = app::screens().find<K7_ConsPlan2>();
    ASSERT_TRUE(screen && screen->isVisible());
    Plan2Form *form = screen->Plan;
    EXPECT_EQ(panelOf(screen).rows().size(), 2u);
    form->GridChoix1->setRow(2);
    emit form->GridChoix1->KeyDown(46, 0);
    ASSERT_EQ(form->GridChoix1->Rows(), 2);
    form->OptionChoix[1]->setValue(true);
    ASSERT_EQ(form->GridEngrais->TextMatrix(1, 1), u"Fumier bovin");
    choose(form, 1);
    leave(form, 4, u"30"_qs);
    emit form->ImageSuiteOui[0]->Click();
    ASSERT_EQ(form->GridChoix1->Rows(), 3);
    EXPECT_EQ(form->GridChoix1->TextMatrix(2, 24), QString()) << "a new line has no record yet";

    dialogs->answerMessage(platform::MsgAnswer::Yes);
    emit form->ImageSuiteOui[1]->Click();
    EXPECT_FALSE(screen->isVisible());
    const std::vector<cropplan::PlanLineSlot> lines = cropplan::planLines(12, 2025);
    ASSERT_EQ(lines.size(), 2u);
    // The mineral line was not touched, yet it too moves to a new record, 43 instead of 41: a save
    // rewrites all the lines of the plan.
    EXPECT_EQ(lines[0].slot, 43);
    EXPECT_EQ(lines[1].record.get(cropplan::ForecastPlanLine::QuantityPerHa), 30);
    EXPECT_EQ(storage::readCount(storage::subpath::PlanNumberCounter), 12);

    // Without this the next double click would show the instance already loaded instead of reading
    // the saved lines.
    app::screens().unload(K7_ConsPlan2::Name);
    report->GridPlan->setRow(1);
    emit report->GridPlan->DblClick();
    auto *reopened = app::screens().find<K7_ConsPlan2>();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Plan->GridChoix1->TextMatrix(1, 24), u"43");
    EXPECT_EQ(reopened->Plan->GridChoix1->TextMatrix(2, 3), u"30");
    app::screens().unload(reports::K7_ConsAmendPrev::Name);
}

TEST_F(ConsPlan2Screen, ViderEmptiesThePlan1ContributionsAndKeepsTheLines)
{
    auto *screen = app::screens().show<K7_ConsPlan2>();
    screen->Plan->TextContrib[0]->setText(u"95"_qs);
    // Emitted from the button itself, so the connection is covered as well as the action. The
    // contributions and parcels go, but the lines are not theirs to clear.
    emit screen->Panel->CommandParc[4]->Click();
    EXPECT_EQ(screen->Plan->TextContrib[0]->Text(), QString());
    EXPECT_FALSE(panelOf(screen).hasParcels());
    EXPECT_EQ(screen->Plan->GridChoix1->Rows(), 3);
}

// A row with zero quantity is still a line. If accepting a product took a zero total as a sign of
// a blank first row, the loaded line and its record 43 would be overwritten; the new line must go
// to row 2.
TEST_F(ConsPlan2Screen, AnAcceptedLineKeepsALoadedFirstLineOfTotalZero)
{
    const PlanHead head{u"Blé tendre"_qs, u"Apache"_qs, u"70.00"_qs, {u"161"_qs, u"84"_qs, u"175"_qs}};
    const ChosenLine nothing = plan2::line(u"Engrais"_qs, u"Ammonitrate 33"_qs, u"3.00"_qs, u"0"_qs, u"0"_qs,
                                           {u"0"_qs, u"0"_qs, u"0"_qs});
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(cropplan::appendPlanLines({forecastPlanLine(head, nothing, 13, 2025)}));
        // Parcel 2 moves from plan 12 to plan 13, which gives the consultation a parcel to load.
        cropplan::writeForecastPlan({2}, 13, u"70."_qs);
    }
    app::state().SelectedPlanNo = 13;
    Plan2Form *form = app::screens().show<K7_ConsPlan2>()->Plan;
    ASSERT_EQ(form->GridChoix1->TextMatrix(1, 24), u"43");
    choose(form, 1);
    emit form->ImageSuiteOui[0]->Click();
    ASSERT_EQ(form->GridChoix1->Rows(), 3);
    EXPECT_EQ(form->GridChoix1->TextMatrix(1, 24), u"43");
    EXPECT_EQ(form->GridChoix1->TextMatrix(2, 1), u" Ammonitrate 33");
    EXPECT_EQ(form->GridChoix1->TextMatrix(2, 24), QString());
}

// A seed counter far past the cards the file holds (a damaged count) reads no
// slot beyond them: both screens open at once with the real varieties.
TEST_F(ConsPlan2Screen, ASeedCounterPastItsFileOpensBothScreensAtOnce)
{
    // Opened once before, so that the times are the screens' own, not the
    // first window's of the process.
    app::screens().show<K7_ConsPlan2>();
    open();
    // Both are unloaded so that the timed calls below build the screens and read the seeds again.
    app::screens().unload(K7_ConsPlan2::Name);
    app::screens().unload(K7_EnrPlan2::Name);
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::SeedCounter, 2000000000);
    }
    // The work done, not the time a loaded machine gives it: reading every
    // slot took minutes.
    CpuStopwatch timer;
    auto *consultation = app::screens().show<K7_ConsPlan2>();
    // Read before start() is called again, because the stopwatch is used for both openings in
    // turn.
    const double consultationOpening = timer.elapsedMs();
    timer.start();
    K7_EnrPlan2 *entry = open();
    const double entryOpening = timer.elapsedMs();
    // Speed alone would not do: the variety must still be found among the cards that exist.
    EXPECT_EQ(consultation->Plan->ComboVar->Text(), u"Apache");
    EXPECT_TRUE(entry->isVisible());
    EXPECT_LT(consultationOpening, 1000);
    EXPECT_LT(entryOpening, 1000);
    // Puts the measured times in the test report, where they can be followed even while they stay
    // under the limit.
    RecordProperty("consultation_ms", int(consultationOpening));
    RecordProperty("entry_ms", int(entryOpening));
}
