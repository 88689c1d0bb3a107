/*
 * Follows one sowing through its whole life: entry on two parcels, correction of its quantity,
 * then deletion. It drives the entry screen, the journal index and the correction screen in turn,
 * and after each step compares the seed stock on file with what was given out. The steps build on
 * one another, so their order matters: the correction starts from the stock the entry left, and
 * the deletion from the stock the correction left.
 */
#include "JournalIndexFixture.h"
#include "records/SowingFixture.h"

#include "app/ScreenRegistry.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "records/InputCorrectionScreen.h"
#include "records/K7_EnrSemis.h"
#include "records/Screens.h"
#include "records/SowingRecord.h"
#include "reports/K7_ConsJournal.h"

namespace {

using records::InputCorrectionScreen;
using reports::K7_ConsJournal;
using Sowing = records::SowingRecord;
using J = records::JournalEntry;

// A seed of stock 1000 and the parcels 001_001 and 001_002 of 2.00 and
// 3.00 ha.
class InputCorrectionEndToEndTest : public PanelTest {
protected:
    InputCorrectionEndToEndTest()
    {
        records::registerScreens();
        app::state().WorkingDate = u"17/12/2024"_qs;
        fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), fixture::planned(1, 2, u"3.00"_qs)});
        sowingfixture::writeSeed(1, {});
    }
    ~InputCorrectionEndToEndTest() override { app::screens().unload(K7_ConsJournal::Name); }

    // The row must be set before the double-click handler, which acts on the current row. The
    // result is null if the screen did not open or is not an InputCorrectionScreen.
    InputCorrectionScreen *openRow(K7_ConsJournal *index, int row)
    {
        index->GridJournal->setRow(row);
        index->GridJournal_DblClick();
        return qobject_cast<InputCorrectionScreen *>(app::screens().find(u"K7_ConsSemis"));
    }
    static storage::Record sowing(int slot)
    {
        return storage::RecordFile(storage::subpath::Sowings, Sowing::SlotLength).read(slot);
    }
};

} // namespace

// The Overview's typical request: a sowing recorded on two parcels, its
// quantity corrected from "Historique rapide", then deleted.
TEST_F(InputCorrectionEndToEndTest, ASowingOnTwoParcelsIsModifiedThenDeleted)
{
    auto *entry = app::screens().show<records::K7_EnrSemis>();
    emit entry->Panel->CommandParc[0]->Click(); // "Parcelles"
    // Rows 1 to 2 form the range holding both parcels; it has to be in place before the mouse
    // handler is called.
    entry->Panel->GridAssol->setRow(1);
    entry->Panel->GridAssol->setRowSel(2);
    entry->Panel->GridAssol_MouseDown(2, 0, 0, 0);
    entry->Panel->ImageParcNon_Click();
    entry->GridInter->setRow(1);
    entry->GridInter_DblClick();
    entry->MaskEdBoxDate->setText(u"15/10/2024"_qs);
    entry->TextNb[4]->setText(u"160"_qs);
    // The dose becomes quantities here: 160 x 2.00 = 320 and 160 x 3.00 = 480, which takes the
    // stock from 1000 to 200.
    entry->TextNb_LostFocus(4);
    emit entry->ImageSuiteOui->Click();
    ASSERT_EQ(sowingfixture::seedStock(1).trimmed(), u"200.00"); // 320 and 480 sown
    app::screens().unload(records::K7_EnrSemis::Name);

    auto *index = app::screens().show<K7_ConsJournal>();
    ASSERT_EQ(index->GridJournal->Rows(), 3);
    InputCorrectionScreen *screen = openRow(index, 1);
    ASSERT_NE(screen, nullptr);
    // Both sowings bear the same date, so the test does not assume which one row 1 holds. The
    // number is also kept because the screen is gone after the modify.
    const int recordNo = screen->values().recordNo;
    const bool first = recordNo == 1;
    EXPECT_EQ(screen->TextNb[5]->Text(), first ? u"320.00" : u"480.00");
    EXPECT_EQ(screen->TextStock->Text(), u"200.00");

    screen->TextNb[4]->setText(u"100"_qs);
    screen->TextNb_LostFocus(4);
    EXPECT_EQ(screen->TextNb[5]->Text(), first ? u"200.00" : u"300.00");
    // The old quantity goes back before the new one is taken: 200 + 320 - 200 = 320 for the first
    // parcel, 200 + 480 - 300 = 380 for the second.
    EXPECT_EQ(screen->TextStock->Text(), first ? u"320.00" : u"380.00");
    screen->ImageSuiteOui_Click(); // no question
    fixture::settle();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(sowingfixture::seedStock(1).trimmed(), first ? u"320.00" : u"380.00");
    EXPECT_EQ(sowing(recordNo).trimmed(Sowing::Quantity), first ? u"200.00" : u"300.00");
    EXPECT_EQ(sowing(recordNo).trimmed(Sowing::Stock), first ? u"320.00" : u"380.00");
    // The sowing holds the number of its journal entry, and the link must still lead to a Semis
    // entry after the modify.
    const int journalNo = sowing(recordNo).get(Sowing::Head.Link);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(journalNo).trimmed(J::Kind), u"Semis");

    // The index is looked up again instead of trusting the pointer held from before the return.
    index = app::screens().find<K7_ConsJournal>();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(app::screens().find(u"K7_ConsSemis"), nullptr);
    ASSERT_EQ(index->GridJournal->Rows(), 3);

    screen = openRow(index, 1);
    ASSERT_NE(screen, nullptr);
    // Both figures are read before the click, since the deletion closes the screen. With the first
    // parcel the stock should go from 320 to 320 + 200 = 520.
    const double given = screen->TextNb[5]->Text().toDouble();
    const double stock = sowingfixture::seedStock(1).toDouble();
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->ImageSuiteNon_Click();
    fixture::settle();
    EXPECT_DOUBLE_EQ(sowingfixture::seedStock(1).toDouble(), stock + given);
    index = app::screens().find<K7_ConsJournal>();
    ASSERT_NE(index, nullptr);
    // The heading and the other parcel's sowing remain.
    EXPECT_EQ(index->GridJournal->Rows(), 2);
    EXPECT_EQ(index->TextNb->Text(), u"1");
}
