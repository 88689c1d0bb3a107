/*
 * Checks the correction of a recorded harvest, from the journal index down to the bytes stored.
 * The fixture saves one harvest through the program's own save path, and open() reaches the
 * correction screen by a double-click in the index, so the hand-over through the application state
 * is exercised too. Tests edit the controls, click the modify or delete image and call settle()
 * before they look at the registry, because the return to the index is deferred. Once a modify or
 * deletion has gone through, the screen is deleted and its pointer must not be used again.
 */
#include "JournalIndexFixture.h"

#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "records/HarvestRecord.h"
#include "records/HarvestSave.h"
#include "records/K7_ConsRecolte.h"
#include "records/Screens.h"
#include "reports/K7_ConsJournal.h"

#include <QTest>


namespace {

using records::K7_ConsRecolte;
using reports::K7_ConsJournal;
using H = records::HarvestRecord;

class HarvestCorrectionScreenTest : public PanelTest {
protected:
    // The checks here are EXPECT because googletest's ASSERT macros return from a void function
    // and do not compile in a constructor. A failed save therefore does not stop the test body
    // from running.
    HarvestCorrectionScreenTest()
    {
        records::registerScreens();
        app::state().WorkingDate = u"17/12/2024"_qs;
        fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs)});
        fixture::writeSelection({u"001_001"_qs});
        records::HarvestInput input;
        input.campaign = 2024;
        input.date = u"20/07/2024"_qs;
        input.crop = u"Blé"_qs;
        input.residueFate = 2;
        records::HarvestWork work;
        // The worked surface is 2.50 although the parcel holds 2.00, so the 60 x 2.50 = 150.00
        // expected on the screen can only come from the harvest's own surface.
        work.number(records::box::Surface) = u"2.50"_qs;
        work.equipment.boxes.title = u"Moissonneuse"_qs;
        work.unitPrices = {u"15.00"_qs, QString()};
        work.number(records::harvest::MainPerHa) = u"60"_qs;
        // The 1.5 is an amount per hectare: over 2.50 ha it gives the complement total of 3.75
        // that the tests look for.
        EXPECT_TRUE(work.takeComplement({u"4"_qs, u"Prime"_qs, u"Coop"_qs, u"1.5"_qs, u"0"_qs}));
        const std::vector<records::RetainedParcel> parcels = {
            {u"001"_qs, u"001"_qs, u"Parcelle 1-1"_qs, u"Blé"_qs, QString(), u"2.00"_qs}};
        EXPECT_EQ(records::saveHarvest(input, work, parcels), records::InterventionSaveOutcome::Saved);
    }
    ~HarvestCorrectionScreenTest() override { app::screens().unload(K7_ConsJournal::Name); }

    // Gives null when no correction screen is open or when the screen found is of another class,
    // so callers assert on the result first. Two rows mean the heading and the one harvest, hence
    // row 1.
    K7_ConsRecolte *open()
    {
        auto *index = app::screens().show<K7_ConsJournal>();
        EXPECT_EQ(index->GridJournal->Rows(), 2);
        index->GridJournal->setRow(1);
        index->GridJournal_DblClick();
        return qobject_cast<K7_ConsRecolte *>(app::screens().find(K7_ConsRecolte::Name));
    }

    // Reads the file again at each call, so a test sees what the screen last wrote. Slot 1 is the
    // harvest saved by the constructor.
    static storage::Record stored() { return storage::RecordFile(storage::subpath::Harvests, H::SlotLength).read(1); }
};

TEST_F(HarvestCorrectionScreenTest, ShowsTheHarvestAndStoresAModifyRecomputedForItsSurface)
{
    K7_ConsRecolte *screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->findChild<platform::TextBox *>(u"TextCampagne"_qs)->Text(), u"2024");
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"20/07/2024");
    EXPECT_EQ(screen->TextEnr[0]->Text(), u"Blé");
    EXPECT_EQ(screen->TextNb[3]->Text(), u"2.50");
    EXPECT_EQ(screen->TextNb[5]->Text(), u"150.00");
    EXPECT_EQ(screen->TextNbTot[1]->Text(), u"2250.00");
    EXPECT_EQ(screen->TextNbTot[8]->Text(), u"3.75");
    EXPECT_TRUE(screen->OptionEnf[1]->Value());
    const auto *complements = screen->findChild<platform::FlexGrid *>(u"GridCompl2"_qs);
    ASSERT_EQ(complements->Rows(), 2);
    EXPECT_EQ(complements->TextMatrix(1, 1), u"Prime");

    // No LostFocus handler runs after these two edits, so the modify itself has to work out 70 x
    // 2.50 = 175.00 and then 175.00 x 10.00 = 1750.00.
    screen->TextNb[4]->setText(u"70"_qs);
    screen->TextNbPxUnit[0]->setText(u"10.00"_qs);
    screen->ImageSuiteOui_Click();
    fixture::settle();
    const storage::Record record = stored();
    EXPECT_EQ(record.trimmed(H::MainQtyTotal), u"175.00");
    EXPECT_EQ(record.trimmed(H::MainValueTotal), u"1750.00");
    EXPECT_EQ(record.trimmed(H::Complements[0].UnitAmountTotal), u"3.75");
    EXPECT_EQ(record.get(H::ResidueFate), 2);
    EXPECT_EQ(app::screens().find(K7_ConsRecolte::Name), nullptr);
    EXPECT_NE(app::screens().find(K7_ConsJournal::Name), nullptr);
}

// A new surface empties the quantities, their values and the complement
// lines, but the complement totals stay until the modify sums them again.
TEST_F(HarvestCorrectionScreenTest, ANewSurfaceKeepsTheComplementTotals)
{
    K7_ConsRecolte *screen = open();
    ASSERT_NE(screen, nullptr);
    // Taken before the surface changes, so the later comparison is with what the screen showed on
    // opening.
    const QStringList totals = {screen->TextNbTot[6]->Text(), screen->TextNbTot[7]->Text(),
                                screen->TextNbTot[8]->Text()};
    EXPECT_EQ(totals[2], u"3.75");
    screen->TextNb[3]->setText(u"3"_qs);
    // Setting the text moves no focus, so the handler is called by hand; it also turns the typed 3
    // into 3.00.
    screen->TextNb_LostFocus(3);
    EXPECT_EQ(screen->TextNb[3]->Text(), u"3.00");
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(screen->TextNbTot[k]->Text(), u"0.00") << k; // recomputed on no quantity
    EXPECT_EQ(screen->TextNb[4]->Text(), u"");
    EXPECT_EQ(screen->TextNb[5]->Text(), u"0.00");
    EXPECT_EQ((QStringList{screen->TextNbTot[6]->Text(), screen->TextNbTot[7]->Text(),
                           screen->TextNbTot[8]->Text()}),
              totals);
    const auto *complements = screen->findChild<platform::FlexGrid *>(u"GridCompl2"_qs);
    // The complement line keeps its row and loses its content: still two rows, but an empty name.
    ASSERT_EQ(complements->Rows(), 2);
    EXPECT_EQ(complements->TextMatrix(1, 1), u"");
}

TEST_F(HarvestCorrectionScreenTest, AKeyInTheEquipmentBoxDropsTheEquipmentAndIsDiscarded)
{
    K7_ConsRecolte *screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TextMatos->Text(), u"Moissonneuse");
    // A real key event is sent, so the X would appear in the box if the screen let it through.
    QTest::keyClick(screen->TextMatos, Qt::Key_X, Qt::NoModifier);
    EXPECT_EQ(screen->TextMatos->Text(), u"");
}

TEST_F(HarvestCorrectionScreenTest, NoToTheDeletionPutsTheStoredHarvestBackAndYesEmptiesIt)
{
    K7_ConsRecolte *screen = open();
    ASSERT_NE(screen, nullptr);
    // This edit is never saved; getting Blé back after the No shows that the boxes are filled
    // again from the stored record.
    screen->TextEnr[0]->setText(u"Orge"_qs);
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->ImageSuiteNon_Click();
    EXPECT_EQ(screen->TextEnr[0]->Text(), u"Blé");

    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->ImageSuiteNon_Click();
    fixture::settle();
    // A deleted harvest reads as campaign 0 in the slot it had.
    EXPECT_EQ(stored().get(H::Head.Campaign), 0);
    EXPECT_EQ(app::screens().find(K7_ConsRecolte::Name), nullptr);
}

TEST_F(HarvestCorrectionScreenTest, AHandOverNamingNoHarvestShowsNothingAndTheImagesSaySo)
{
    app::state().JournalRecordNo = 2; // past the journal
    auto *screen = app::screens().show<K7_ConsRecolte>();
    EXPECT_EQ(screen->TextNb[3]->Text(), u"");
    EXPECT_EQ(screen->TextEnr[0]->Text(), u"");
    // The whole file is compared, not just one slot, so a write to any other slot would show as
    // well.
    const QByteArray harvests = readBytes(storage::subpath::Harvests);
    screen->ImageSuiteNon_Click();
    screen->ImageSuiteOui_Click();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, u"Cet enregistrement n'existe plus");
    EXPECT_EQ(dialogs->messages[1].text, u"Cet enregistrement n'existe plus");
    EXPECT_EQ(readBytes(storage::subpath::Harvests), harvests);
    EXPECT_NE(screen->findChild<platform::ImageButton *>(u"ImageImprEcran"_qs), nullptr);
    // The fixture's destructor unloads the index, which this test never opened, so the correction
    // screen has to be closed here.
    app::screens().unload(K7_ConsRecolte::Name);
}

TEST_F(HarvestCorrectionScreenTest, ARefusedModifyWritesNothingAndKeepsTheScreen)
{
    K7_ConsRecolte *screen = open();
    ASSERT_NE(screen, nullptr);
    const QByteArray before = stored().bytes();
    // Blanks alone count as a missing crop.
    screen->TextEnr[0]->setText(u"  "_qs);
    screen->ImageSuiteOui_Click();
    fixture::settle();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, u"Vous devez compléter les données");
    EXPECT_EQ(stored().bytes(), before);
    // Comparing with the pointer shows that the very same screen stayed open, not that a new one
    // was shown.
    EXPECT_EQ(app::screens().find(K7_ConsRecolte::Name), screen);
}

} // namespace
