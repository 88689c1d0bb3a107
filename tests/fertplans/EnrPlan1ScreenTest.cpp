/*
 * Drives the first plan screen as a user would: it opens on the selected parcels, boxes are filled
 * and left, the recap dialog computes the totals, and a save writes a numbered plan. Opening reads
 * the stored selection and crop plan, so a test that needs other data writes it before calling
 * open(). Results are read from the form's boxes, from the recorded dialogs and from the stored
 * files. The fixture's plan counter stands at 12, so a successful save makes plan 13 and a refused
 * one leaves 12.
 */
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"

#include "Plan1ScreenFixture.h"

using namespace fertplans;
using R = ForecastPlanBalanceRecord;

class EnrPlan1Screen : public Plan1ScreenTest {
protected:
    // Shows the screen through the registry that the tests also use to find and unload it, so the
    // caller does not delete the pointer.
    K7_EnrPlan1 *open() { return app::screens().show<K7_EnrPlan1>(); }
};

TEST_F(EnrPlan1Screen, OpensOnTheTypeParcelAndEndsInAStampedPlanHandedToPlan2)
{
    K7_EnrPlan1 *screen = open();
    Plan1Form *form = screen->Plan;
    EXPECT_EQ(form->LabelType->Caption(), u"Blé tendre  Parcelle-Type : 001_002  Parcelle 1-2");
    EXPECT_EQ(form->ComboSol->Text(), u"Argileux (>=30%)");
    // These are pH, organic matter, stones and depth, in box order 25 to 28.
    EXPECT_EQ((QStringList{box(screen, 25), box(screen, 26), box(screen, 27), box(screen, 28)}),
              (QStringList{"6.5", "2.5", "10", "60"}));
    EXPECT_EQ(form->ComboPrec->Text(), u"Colza");
    EXPECT_EQ(box(screen, 0), u"7.5");
    EXPECT_EQ(box(screen, 1), u"14"); // 7.5 x 1.8, residues buried
    EXPECT_EQ(box(screen, 12), u"90");
    EXPECT_EQ(form->ComboMo->Text(), u"Fumier");
    EXPECT_EQ(box(screen, 7), u"25");
    EXPECT_EQ(box(screen, 8), u"40");

    // The worked estimate: clay, stones 10, depth 60, rain 300, organic 40,
    // mineral 150, previous crop 120.
    form->TextNb[1]->setText(u"120"_qs);
    leave(screen, 12, u"150"_qs);
    leave(screen, 16, u"300"_qs);
    EXPECT_EQ(box(screen, 17), u" 34");
    // Leaving boxes 18 and 19 computes box 20, the 11 that enters the nitrogen total below.
    leave(screen, 18, u"1000"_qs);
    leave(screen, 19, u"50"_qs);
    EXPECT_EQ(box(screen, 20), u"11");

    // This opens the recap, which warns of absent inputs. With all of them present it shows no
    // message and its Command2 stays enabled; that button runs the computation and writes into the
    // form behind it.
    screen->ImageCalc_Click();
    auto *recap = app::screens().find(K7_EnregSolRecap::EntryName);
    ASSERT_TRUE(recap);
    EXPECT_TRUE(dialogs->messages.empty());
    auto *calculate = recap->findChild<platform::CommandButton *>(u"Command2"_qs);
    EXPECT_TRUE(calculate->isEnabled());
    emit calculate->Click();
    // The nitrogen total is 34 residual + 50 humus + 11 from box 20 = 95.
    EXPECT_EQ((QStringList{box(screen, 17), box(screen, 21), box(screen, 22)}), (QStringList{" 34", "50", "95"}));

    emit form->ImageSuiteOui[1]->Click();
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), 13);
    const storage::Record saved = plan(13);
    EXPECT_EQ(saved.get(R::Campaign), 2025);
    EXPECT_EQ(saved.trimmed(R::Crop), u"Blé tendre");
    EXPECT_EQ(saved.trimmed(R::PreviousCrop), u"Colza");
    EXPECT_EQ(saved.trimmed(R::Manure), u"Fumier");
    EXPECT_EQ(saved.get(R::PlanDate), u"17/12/2026");
    EXPECT_EQ(saved.get(R::TotalN), 95);
    EXPECT_EQ(saved.get(R::PreviousYield), 8); // 7.5, half to even
    // Every selected parcel is stamped with the plan number, not just the type parcel that filled
    // the form.
    for (int slot : {1, 2})
        EXPECT_EQ(cropplan::readCropPlanRecord(slot).get(cropplan::CropPlanParcelRecord::BalancePlanNo), 13);
    // The selection outlives the save, so the next plan screen can open on the same two parcels.
    EXPECT_EQ(fixture::selectionFile(), (QStringList{"001_002", "001_003"}));
    EXPECT_FALSE(screen->isVisible());
}

// A save touches several files: the counter, the plan record and the parcel stamps. The fixture's
// helper stops it at the writes in turn and expects the stored data to be wholly old or wholly
// new.
TEST_F(EnrPlan1Screen, ASaveStoppedAtAnyWriteIsAsBeforeOrAsAfter)
{
    expectEveryStoppedSaveAsBeforeOrAfter(open());
}

// The boxes are emptied in another order than the warnings come in, so the expected list fixes the
// recap's own order. The first four announce that the calculation is impossible; absent mineral
// nitrogen is merely reported as 0, with a Question icon.
TEST_F(EnrPlan1Screen, RecapWarnsOfMissingInputsInOrderAndDisablesCalculer)
{
    K7_EnrPlan1 *screen = open();
    // The loop variable hides the fixture's box() helper inside this loop.
    for (int box : {0, 12, OrganicMatterBox, DepthBox, 16})
        screen->Plan->TextNb[box]->setText(QString());
    screen->ImageCalc_Click();
    const QString impossible = u"\rLes calculs seront impossibles"_qs;
    EXPECT_EQ(messageTexts(),
              (std::vector<QString>{u"ATTENTION, la teneur en Matière organique n'a pas été renseignée"_qs + impossible,
                                    u"ATTENTION, la profondeur exploitable du sol n'a pas été renseignée"_qs + impossible,
                                    u"ATTENTION, la quantité récoltée du précédent n'a pas été renseignée"_qs + impossible,
                                    u"ATTENTION, la pluviométrie d'octobre à mars n'a pas été renseignée"_qs + impossible,
                                    u"ATTENTION, azote minéral apporté sur le précédent = 0"_qs}));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs->messages[4].icon, platform::MsgIcon::Question);
    EXPECT_EQ(dialogs->messages[0].title, u"Bilan des contributions du sol");
    QWidget *recap = app::screens().find(K7_EnregSolRecap::EntryName);
    EXPECT_FALSE(recap->findChild<platform::CommandButton *>(u"Command2"_qs)->isEnabled());
    EXPECT_EQ(recap->findChild<platform::Label *>(u"Label9bis"_qs)->Caption(), u"Colza");
    EXPECT_EQ(recap->findChild<platform::Label *>(u"Label10bis"_qs)->Caption(), u"enfouis");
}

TEST_F(EnrPlan1Screen, LeavingTheRainfallBoxEstimatesOrSaysWhyNot)
{
    K7_EnrPlan1 *screen = open();
    leave(screen, 27, u"10"_qs);
    // With a depth of 15 and 300 of rain the estimate is zero, shown as a computed " 0" with its
    // leading blank.
    leave(screen, DepthBox, u"15"_qs); // nothing left to leach: 0
    leave(screen, 16, u"300"_qs);
    EXPECT_EQ(box(screen, 17), u" 0");

    screen->Plan->ComboSol->setListIndex(-1);
    leave(screen, 16, QString());
    // Box 15 is the measured residual. Leaving it rewrites 45 as 45.00, and that text is what
    // reaches box 17.
    leave(screen, 15, u"45"_qs);
    EXPECT_EQ(box(screen, 17), u"45.00");
    // Emptied here so that the one message expected below can come from the last leave alone. That
    // leave fails and must not overwrite the 45.00.
    dialogs->messages.clear();
    leave(screen, 16, QString());
    EXPECT_EQ(messageTexts(), (std::vector<QString>{u"ATTENTION, Calcul impossible"_qs}));
    EXPECT_EQ(box(screen, 17), u"45.00");
}

// The value is rounded to two decimals before its range is checked: 3.99 is refused and emptied
// with a beep, while 3.999 becomes 4.00 and is kept.
TEST_F(EnrPlan1Screen, BoxesAreRewrittenAndSoilValuesOutOfRangeEmptied)
{
    K7_EnrPlan1 *screen = open();
    leave(screen, 29, u"12.5"_qs);
    EXPECT_EQ(box(screen, 29), u"12.50");
    leave(screen, PhBox, u"3.99"_qs);
    EXPECT_EQ(box(screen, PhBox), QString());
    EXPECT_EQ(dialogs->beeps, 1);
    leave(screen, PhBox, u"3.999"_qs);
    EXPECT_EQ(box(screen, PhBox), u"4.00");
    // The product of 200 and 10 is too small to show, and box 20 is left empty instead of reading
    // 0.
    leave(screen, 18, u"200"_qs);
    leave(screen, 19, u"10"_qs);
    EXPECT_EQ(box(screen, 20), QString());

    // Quantity 0 gives 0 on every previous-crop type.
    leave(screen, 7, QString());
    screen->Plan->OptionCult[3]->setValue(true);
    EXPECT_EQ((QStringList{box(screen, 8), box(screen, 9), box(screen, 10)}), (QStringList{"0", "0", "0"}));
}

TEST_F(EnrPlan1Screen, SaveRefusesAnEmptySelectionAndABoxOutsideItsField)
{
    // Written before open(), because the panel takes its parcels from the selection when the
    // screen opens.
    fixture::writeSelection({});
    K7_EnrPlan1 *screen = open();
    emit screen->Plan->ImageSuiteOui[0]->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Aucune parcelle retenue");
    EXPECT_EQ(dialogs->messages[0].title, u"Bilan des contributions du sol");
    EXPECT_EQ(dialogs->beeps, 1);
    // Unloading forces the next open() to build a new screen that reads the new selection. The
    // recorded messages carry over, hence the count of 2 below.
    app::screens().unload(K7_EnrPlan1::Name);

    fixture::writeSelection({u"001_002"_qs});
    screen = open();
    screen->Plan->TextNb[0]->setText(u"40000"_qs);
    emit screen->Plan->ImageSuiteOui[0]->Click();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    // The refusal names the box by its label, so the user can find it. Nothing is written: the
    // counter stays at 12, the parcel has no plan number and the screen stays open.
    EXPECT_TRUE(dialogs->messages[1].text.contains(u"Rdt/ha")) << dialogs->messages[1].text.toStdString();
    EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), 12);
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(cropplan::CropPlanParcelRecord::BalancePlanNo), 0);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(EnrPlan1Screen, GrasslandChoiceFillsTheFormAndClosingTakesTheDialogsAlong)
{
    K7_EnrPlan1 *screen = open();
    screen->Plan->FramePrairie_Click();
    auto *table = app::screens().find<K7_EnregSolPrairies>();
    ASSERT_TRUE(table);
    // A double click on a cell of the table fills the quantity and both grassland texts at once.
    emit table->findChild<platform::Frame *>(u"FrameC101"_qs)->DblClick();
    EXPECT_EQ(box(screen, 4), u"140");
    EXPECT_EQ(screen->Plan->TextEnr[0]->Text(), u"Prairies > 6 ans");
    EXPECT_EQ(screen->Plan->TextEnr[1]->Text(), u"< 6 mois");

    // Both dialogs are brought up again so that closing the main screen has two to take along.
    screen->Plan->FramePrairie_Click();
    screen->ImageCalc_Click();
    screen->close();
    EXPECT_FALSE(app::screens().find<K7_EnregSolPrairies>());
    EXPECT_FALSE(app::screens().find(K7_EnregSolRecap::EntryName));
}

TEST_F(EnrPlan1Screen, VegetationLevelNeedsACatchCropFirst)
{
    K7_EnrPlan1 *screen = open();
    screen->Plan->ComboCipan[1]->setListIndex(4);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"ATTENTION, Vous devez choisir une CIPAN");
    EXPECT_EQ(dialogs->messages[0].title, u"CIPAN - Niveau de végétation");

    // Back to no choice, so that picking entry 4 again is a real change. With a catch crop chosen
    // first, the same pick fills boxes 31 to 33 and the message count stays at 1.
    screen->Plan->ComboCipan[1]->setListIndex(-1);
    screen->Plan->ComboCipan[0]->setListIndex(0);
    screen->Plan->ComboCipan[1]->setListIndex(4); // "Enfoui - Végétation moyenne"
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ((QStringList{box(screen, 31), box(screen, 32), box(screen, 33)}), (QStringList{"12", "13", "14"}));
}

// Arrow 0 goes back a campaign and arrow 1 forward. 2024 has no parcels, so the panel empties; on
// return the yield is filled again from the stored data, while the observation typed by the user
// is left alone.
TEST_F(EnrPlan1Screen, CampaignArrowsReloadThePanelAndKeepTheObservation)
{
    K7_EnrPlan1 *screen = open();
    screen->Plan->TextEnr[3]->setText(u"Sol humide"_qs);
    screen->LabelPrecSuiv_Click(0);
    EXPECT_EQ(screen->LabelCampagne->Caption(), u"2024");
    EXPECT_FALSE(screen->Panel->model().hasParcels());
    screen->LabelPrecSuiv_Click(1);
    EXPECT_EQ(screen->LabelCampagne->Caption(), u"2025");
    EXPECT_EQ(screen->Panel->model().rows().size(), 2u);
    EXPECT_EQ(box(screen, 0), u"7.5");
    EXPECT_EQ(screen->Plan->TextEnr[3]->Text(), u"Sol humide");
}

TEST_F(EnrPlan1Screen, TheTypeParcelIsTheFirstSelectedInCropPlanRecordOrder)
{
    fixture::CropPlanEntry later = fixture::planned(1, 3, u"3.00"_qs);
    later.campaign = 2025;
    fixture::CropPlanEntry earlier = fixture::planned(1, 2, u"2.00"_qs);
    earlier.crop = QStringLiteral("Blé tendre");
    earlier.campaign = 2025;
    // Parcel 1-3 is written first and so takes the first record. It becomes the type parcel
    // although 001_002 sorts before it by key.
    fixture::writeCropPlan({later, earlier});
    K7_EnrPlan1 *screen = open();
    EXPECT_EQ(screen->Panel->model().rows().front().key(), u"001_003");
    EXPECT_EQ(screen->Plan->LabelType->Caption(), u"Blé  Parcelle-Type : 001_003  Parcelle 1-3");
}
