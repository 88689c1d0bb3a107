/*
 * Takes saved interventions through the screens a user would use: the journal index opens a line
 * in a correction screen, which modifies or deletes it, and the index is read again. The fixture
 * saves one intervention over two parcels, giving two journal lines, before a test starts. Clicks
 * and focus changes are made by calling the handlers directly, and answers to message boxes are
 * queued before the click that asks. Results are checked both on the screens and in the stored
 * files.
 */
#include "JournalIndexFixture.h"

#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "records/CorrectionScreen.h"
#include "records/InterventionRecord.h"
#include "records/InterventionSave.h"
#include "records/Screens.h"
#include "reports/K7_ConsJournal.h"


namespace {

using records::CorrectionScreen;
using reports::K7_ConsJournal;
using R = records::InterventionRecord;

class CorrectionEndToEndTest : public PanelTest {
protected:
    // Screens are registered and the crop plan and selection written before the intervention is
    // saved. The save is checked with EXPECT because gtest's ASSERT macros return from the
    // function, which a constructor does not allow.
    CorrectionEndToEndTest()
    {
        records::registerScreens();
        app::state().WorkingDate = u"17/12/2024"_qs;
        fixture::writeCropPlan({fixture::planned(1, 1, u"2.00"_qs), fixture::planned(1, 2, u"1.00"_qs)});
        fixture::writeSelection({u"001_001"_qs, u"001_002"_qs});
        records::InterventionInput input;
        input.campaign = 2024;
        input.date = u"05/03/2024"_qs;
        input.family = u"Sol"_qs;
        records::InterventionWork work;
        work.boxes.title = u"Herse"_qs;
        // The work takes 1 h 30 per hectare. The first number below, 40.00, fits an hourly rate:
        // 1.5 hours at 40.00 give the 60.00 beside it.
        work.boxes.times = {u"1"_qs, u"30"_qs, QString(), QString()};
        work.boxes.numbers = {u"40.00"_qs, u"60.00"_qs, QString(), u"3.00"_qs, QString(), QString()};
        const std::vector<records::RetainedParcel> parcels = {
            {u"001"_qs, u"001"_qs, u"Parcelle 1-1"_qs, u"Blé"_qs, QString(), u"2.00"_qs},
            {u"001"_qs, u"002"_qs, u"Parcelle 1-2"_qs, u"Blé"_qs, QString(), u"1.00"_qs}};
        EXPECT_EQ(records::saveIntervention(input, work, parcels), records::InterventionSaveOutcome::Saved);
    }
    // Runs after tests that fail half-way too, so an index left open does not carry over into the
    // next test.
    ~CorrectionEndToEndTest() override { app::screens().unload(K7_ConsJournal::Name); }

    // Selects the row first, because the double-click handler takes no argument and works from the
    // grid's current row. The result is null when no correction screen of that name is open, so
    // callers assert on it before use.
    CorrectionScreen *openRow(K7_ConsJournal *index, int row)
    {
        index->GridJournal->setRow(row);
        index->GridJournal_DblClick();
        return qobject_cast<CorrectionScreen *>(app::screens().find(u"K7_ConsInter"));
    }
};

TEST_F(CorrectionEndToEndTest, AModifiedLineComesBackInTheIndexAndADeletedOneLeavesIt)
{
    auto *index = app::screens().show<K7_ConsJournal>();
    // One header row and a row per parcel. Row 1 is the parcel saved last, hence the surface of
    // 1.00 below.
    ASSERT_EQ(index->GridJournal->Rows(), 3);
    CorrectionScreen *screen = openRow(index, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TextNb[3]->Text(), u"1.00");
    EXPECT_EQ(screen->MaskEdBoxDate->Text(), u"05/03/2024");

    screen->TextNb[3]->setText(u"2.5"_qs);
    // Setting the text does not stand in for leaving the box, so the handler is called by hand. It
    // recomputes the total time: 2.5 ha at 1 h 30 is 3 h 45, read as "3" followed by "45".
    screen->TextNb_LostFocus(3);
    EXPECT_EQ(screen->TextNbEnrTps[2]->Text() + screen->TextNbEnrTps[3]->Text(), u"345"); // 3 h 45
    screen->TextNbEnrTps[2]->setText(u"5"_qs);
    screen->TextNbEnrTps[3]->setText(u"0"_qs);
    // Leaving the total boxes works the other way round: 5 h over 2.50 ha gives the 2 h 0 per
    // hectare checked in the record.
    screen->TextNbEnrTps_LostFocus(3);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->ImageSuiteOui_Click();
    fixture::settle();

    const int recordNo = app::state().ActivityRecordNo;
    const storage::Record record = storage::RecordFile(storage::subpath::Interventions, R::SlotLength).read(recordNo);
    EXPECT_EQ(record.trimmed(R::Work.Surface), u"2.50");
    EXPECT_EQ(record.get(R::Work.TotalHours), 5);
    EXPECT_EQ(record.get(R::Work.MinutesPerHa), 0);
    EXPECT_EQ(record.get(R::Work.HoursPerHa), 2);
    // Five hours at 40.00 make 200.00, so the cost follows the corrected total time and not the
    // earlier 3 h 45.
    EXPECT_EQ(record.trimmed(R::Work.Cost), u"200.00");

    // The index is looked up again after the click has settled; the pointer from before the
    // correction is not relied on.
    index = app::screens().find<K7_ConsJournal>();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(app::screens().find(u"K7_ConsInter"), nullptr);
    // A modification replaces its line, so the row count stays at 3. The deletion further down
    // brings it to 2, the header and one line.
    EXPECT_EQ(index->GridJournal->Rows(), 3);

    screen = openRow(index, 2);
    ASSERT_NE(screen, nullptr);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    screen->ImageSuiteNon_Click();
    fixture::settle();
    index = app::screens().find<K7_ConsJournal>();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->GridJournal->Rows(), 2);
    EXPECT_EQ(index->TextNb->Text(), u"1");
}

TEST_F(CorrectionEndToEndTest, AHandOverNamingNoLineShowsNothingAndTheImagesSaySo)
{
    app::state().JournalRecordNo = 1;
    // The family selects the screen for other entries while journal entry 1 belongs to an
    // intervention, so the screen finds no line to show.
    app::state().CurrentFamily = u"Divers"_qs; // the entry is an intervention
    auto *screen = static_cast<CorrectionScreen *>(app::screens().show(u"K7_ConsDivers"));
    EXPECT_EQ(screen->TextNb[3]->Text(), u"");
    // The journal is kept byte for byte, to prove that neither image wrote to it.
    const QByteArray journal = readBytes(storage::subpath::Journal);
    screen->ImageSuiteNon_Click();
    screen->ImageSuiteOui_Click();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, u"Cet enregistrement n'existe plus");
    EXPECT_EQ(readBytes(storage::subpath::Journal), journal);
    // The fixture's destructor unloads the index screen alone, so this one is closed here.
    app::screens().unload(u"K7_ConsDivers");
}

TEST_F(CorrectionEndToEndTest, AnIrrigationShowsQuantitiesAndNoToTheModifyPutsTheStoredLineBack)
{
    const storage::RecordFile file(storage::subpath::Interventions, R::SlotLength);
    storage::Record record = file.read(1);
    record.set(R::Family, u"Irrigation  "_qs);
    // For an irrigation the hour fields hold quantities. 350 over 2.00 ha would be 700, so the
    // 2100 expected on the screen has to come from the stored total and not from a recalculation.
    record.set(R::Work.HoursPerHa, qint16(350));
    record.set(R::Work.TotalHours, qint16(2100));
    record.set(R::Work.MinutesPerHa, qint16(0));
    record.set(R::Work.TotalMinutes, qint16(0));
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(file.write(1, record));
    }
    auto *index = app::screens().show<K7_ConsJournal>();
    CorrectionScreen *screen = openRow(index, 2); // the first parcel, record 1
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Label[15]->Caption(), u" Qté /ha");
    EXPECT_EQ(screen->Label[0]->Caption(), u" Qté totale");
    EXPECT_EQ(screen->Label[14]->Caption(), u" Coût unitaire");
    EXPECT_EQ(screen->TextNbEnrTps[0]->Text() + u'|' + screen->TextNbEnrTps[1]->Text() + u'|'
                  + screen->TextNbEnrTps[2]->Text() + u'|' + screen->TextNbEnrTps[3]->Text(),
              u"350|00|2100|00");

    screen->TextNb[3]->setText(u"9.00"_qs);
    dialogs->answerMessage(platform::MsgAnswer::No);
    // Answering No reloads the stored line: the typed 9.00 gives way to 2.00 and the file keeps
    // its total.
    screen->ImageSuiteOui_Click();
    EXPECT_EQ(screen->TextNb[3]->Text(), u"2.00");
    EXPECT_EQ(file.read(1).get(R::Work.TotalHours), 2100);

    // No to a deletion keeps the typed text on the intervention screen.
    screen->TextNb[3]->setText(u"9.00"_qs);
    dialogs->answerMessage(platform::MsgAnswer::No);
    screen->ImageSuiteNon_Click();
    EXPECT_EQ(screen->TextNb[3]->Text(), u"9.00");
}

} // namespace
