/*
 * Corrects and deletes one recorded sowing and compares the seed, sowing and journal files with
 * what they should then hold, often byte for byte. The fixture saves the sowing and loads it back
 * as a form, which the tests edit, and as values, which stay as they were at loading. Both go to
 * modifySowing with the record number, while deleteSowing takes the values alone. The loaded
 * operation is not refreshed after a modify, so later calls in a test still start from the first
 * loading.
 */
#include "SowingFixture.h"
#include "records/JournalEntry.h"
#include "records/SowingCorrection.h"
#include "records/SowingRecord.h"

#include "storage/FixtureWrites.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

using namespace records;
using namespace sowingfixture;

namespace {

using R = SowingRecord;
using J = JournalEntry;

// A sowing of 100 on 2 ha (50/ha) of the seed in slot 3, whose stock was
// 140 and is 40 after it; journal entry 1 links record 1.
class SowingCorrectionTest : public ProgramFolderTest {
protected:
    // Uses EXPECT, as the fatal ASSERT macros cannot be used in a constructor.
    SowingCorrectionTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        writeSeed(SeedNo, {.quantityPerHa = u"50"_qs, .stock = u"140.00"_qs});
        SowingWork work;
        work.boxes.date = u"15/10/2024"_qs;
        work.boxes.numbers[box::Surface] = u"2.00"_qs;
        // No quantity is typed: the 100 comes from the card's 50/ha over the 2.00 ha set above.
        work.pickSeed(SeedNo, seedCard(SeedNo), {}, std::nullopt);
        EXPECT_EQ(saveSowing(2024, work, {parcel("001", "002", "2.00")}), InterventionSaveOutcome::Saved);
        loaded = *loadSowing(1);
    }

    // Reads the file again at each call, so a check made after a modify sees what was written and
    // not an earlier copy.
    static storage::Record record() { return storage::RecordFile(storage::subpath::Sowings, R::SlotLength).read(1); }
    static storage::Record entry() { return storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(1); }

    // The loaded sowing with a new total quantity, as leaving its box gives it.
    InputForm withQuantity(const QString &quantity)
    {
        // A copy, so the changes of one case never reach the next through loaded.
        InputForm form = loaded.form;
        form.numbers[box::Quantity] = quantity;
        TotalTime last;
        // Refreshes what depends on the quantity: for "120" the form's stock becomes 140 - 120 =
        // 20.00.
        sowingBoxLeft(form, box::Quantity, loaded.values, last);
        return form;
    }

    // Differs from the record number, 1, so a mix-up of the two would show.
    static constexpr int SeedNo = 3;
    LoadedOperation loaded;
};

} // namespace

TEST_F(SowingCorrectionTest, LoadingShowsTheRecordAndTheSeedsStockNow)
{
    const InputForm &f = loaded.form;
    EXPECT_EQ(f.frameCaption, u"001_002  Parcelle 002");
    EXPECT_EQ(f.campaign, u"2024");
    EXPECT_EQ(f.date, u"15/10/2024");
    EXPECT_EQ(f.names[1], u"Blé tendre");
    EXPECT_EQ(f.numbers[box::Quantity], u"100.00");
    EXPECT_EQ(f.stock, u"40.00");
    EXPECT_EQ(loaded.values.productNo, SeedNo);
    // The stock now plus the recorded quantity: 40 + 100.
    EXPECT_DOUBLE_EQ(loaded.values.stockBefore, 140);

    // A seed number past the seed file: no stock, StockBefore the quantity.
    storage::Record r = record();
    r.set(R::SeedNo, qint16(9));
    {
        // The inner block ends the fixture's write scope before the sowing is loaded again.
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::Sowings, R::SlotLength).write(1, r));
    }
    const LoadedOperation noSeed = *loadSowing(1);
    EXPECT_EQ(noSeed.form.stock, u"");
    EXPECT_DOUBLE_EQ(noSeed.values.stockBefore, 100);
    EXPECT_FALSE(loadSowing(2));
}

// The seed takes the stock it holds at the save less the change of
// quantity: a stock changed elsewhere meanwhile is kept.
TEST_F(SowingCorrectionTest, TheModifyMovesTheSeedsStockByTheChangeOfQuantity)
{
    // The stock expected is the one held at the save less (new quantity - 100): 40 - 20 = 20, 40 +
    // 20 = 60, 50 - 20 = 30. The 100 is the loaded quantity: by the second case the record already
    // holds 120, and measuring from that would give 80 instead of 60.
    const struct {
        const char *total;
        const char *stockMeanwhile;
        const char16_t *stock;
    } cases[] = {{"120", nullptr, u"20.00"}, {"80", nullptr, u"60.00"}, {"120", "50", u"30.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.total);
        // Undoes the stock left by the previous case, so each one starts from 40.
        setSeedStock(SeedNo, u"40.00"_qs);
        const InputForm form = withQuantity(QString::fromLatin1(c.total));
        EXPECT_EQ(form.stock, c.total == std::string("80") ? u"60.00" : u"20.00"); // StockBefore 140 less it
        // Changed after the form was worked out: in the third case the form still shows 20.00
        // while the save must write 30.00.
        if (c.stockMeanwhile)
            setSeedStock(SeedNo, QString::fromLatin1(c.stockMeanwhile));
        const QByteArray before = readBytes(storage::subpath::Seeds);
        ASSERT_EQ(modifySowing(1, form, loaded.values).outcome, CorrectionOutcome::Done);
        QByteArray expected = before;
        // Seed 3 lies after two slots of 1883 bytes. Only its stock text is replaced in the
        // expected bytes, so a change anywhere else in the seed file fails the comparison.
        slotbytes::putText(expected, 2 * 1883 + 742, 11, QString::fromUtf16(c.stock).toLatin1());
        EXPECT_EQ(readBytes(storage::subpath::Seeds), expected);
        EXPECT_EQ(record().trimmed(R::Stock), QString::fromUtf16(c.stock));
        EXPECT_EQ(record().trimmed(R::Quantity), QString::fromLatin1(c.total) + u".00"_qs);
    }
}

TEST_F(SowingCorrectionTest, TheModifyRewritesTheRecordAndEntryFromTheBoxesKeepingTheRest)
{
    InputForm form = withQuantity(u"120"_qs);
    form.campaign = u"2025"_qs;
    form.date = u"16/10/2024"_qs;
    form.names[2] = u"Variété corrigée"_qs;
    form.equipment = u"Semoir"_qs;
    form.operatorName = u"Paul"_qs;
    // Hours and minutes per hectare, then total hours and minutes: 0 h 30 over 2 ha makes 1 h 00.
    form.times = {u"0"_qs, u"30"_qs, u"1"_qs, u"00"_qs};
    form.catchCrop = true;
    const QByteArray recordBefore = readBytes(storage::subpath::Sowings);
    const QByteArray entryBefore = readBytes(storage::subpath::Journal);
    ASSERT_EQ(modifySowing(1, form, loaded.values).outcome, CorrectionOutcome::Done);

    const storage::Record r = record();
    EXPECT_EQ(r.get(R::Head.Campaign), 2025);
    EXPECT_EQ(r.get(R::Head.Date), u"16/10/2024");
    EXPECT_EQ(r.trimmed(R::Variety), u"Variété corrigée");
    EXPECT_EQ(r.trimmed(R::Equipment), u"Semoir");
    EXPECT_EQ(r.get(R::Work.MinutesPerHa), 30);
    EXPECT_EQ(r.get(R::Work.TotalHours), 1);
    EXPECT_EQ(r.get(R::CatchCrop), 1);
    EXPECT_EQ(r.trimmed(R::Stock), u"20.00");
    // The parcel, the crop group and the seed number keep their bytes.
    const QByteArray after = readBytes(storage::subpath::Sowings);
    EXPECT_EQ(after.mid(0, 2), recordBefore.mid(0, 2)); // the link
    // Compares from the end of the date, which takes 10 bytes from byte 4, up to byte 67.
    EXPECT_EQ(after.mid(14, 68 - 14), recordBefore.mid(14, 68 - 14));

    const storage::Record e = entry();
    EXPECT_EQ(e.get(J::Link), 1);
    EXPECT_EQ(e.get(J::Campaign), 2025);
    EXPECT_EQ(e.trimmed(J::Kind), u"Semis");
    EXPECT_EQ(e.trimmed(J::Type), u"Blé tendre");
    EXPECT_EQ(e.trimmed(J::Title), u"Variété corrigée");
    EXPECT_EQ(e.trimmed(J::SecondTitle), u"Semoir");
    EXPECT_EQ(e.trimmed(J::Operator), u"Paul");
    EXPECT_EQ(e.trimmed(J::Surface), u"2.00");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(14, 103 - 14), entryBefore.mid(14, 103 - 14));

    // A campaign box emptied or out of range keeps the stored campaign.
    form.campaign = u"1999"_qs;
    // The campaign kept is the 2025 stored by the modify above, not the 2024 of the loaded form.
    ASSERT_EQ(modifySowing(1, form, loaded.values).outcome, CorrectionOutcome::Done);
    EXPECT_EQ(record().get(R::Head.Campaign), 2025);
    EXPECT_EQ(entry().get(J::Campaign), 2025);
}

TEST_F(SowingCorrectionTest, EachRefusalWritesNothing)
{
    // Each change spoils one otherwise valid form. A name of blanks counts as missing, and when
    // date and surface are both missing the date is the one reported.
    const struct {
        const char *what;
        void (*change)(InputForm &);
        CorrectionOutcome outcome;
    } cases[] = {
        {"empty date", [](InputForm &f) { f.date = u"__/__/____"_qs; }, CorrectionOutcome::MissingDate},
        {"no family", [](InputForm &f) { f.names[0] = u"  "_qs; }, CorrectionOutcome::IncompleteData},
        {"zero surface", [](InputForm &f) { f.numbers[box::Surface] = u"0.00"_qs; }, CorrectionOutcome::IncompleteData},
        {"both: the date first", [](InputForm &f) { f.date.clear(); f.numbers[box::Surface].clear(); },
         CorrectionOutcome::MissingDate},
        {"time too big", [](InputForm &f) { f.times[2] = u"40000"_qs; }, CorrectionOutcome::TooBig},
    };
    // Taken once for all the cases. The form also asks for 120 instead of 100, so a refusal that
    // came after a partial write would show as a difference.
    const auto files = folderContents(m_folder.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        InputForm form = withQuantity(u"120"_qs);
        c.change(form);
        EXPECT_EQ(modifySowing(1, form, loaded.values).outcome, c.outcome);
        EXPECT_EQ(folderContents(m_folder.path()), files);
    }
    // Only record 1 was ever saved, so slot 2 has nothing to modify.
    EXPECT_EQ(modifySowing(2, loaded.form, loaded.values).outcome, CorrectionOutcome::Gone);
}

TEST_F(SowingCorrectionTest, TheDeletionEmptiesBothSlotsAndGivesTheRecordedQuantityBack)
{
    // Neither 40 nor 140, so the result shows that the deletion adds to the stock held now: 12.5 +
    // 100 = 112.50.
    setSeedStock(SeedNo, u"12.5"_qs);
    ASSERT_EQ(deleteSowing(1, loaded.values), CorrectionOutcome::Done);
    EXPECT_EQ(seedStock(SeedNo).trimmed(), u"112.50");

    // The slot is blanked and not cut from the file: the length stays, numbers become zero and the
    // text fields listed below are written as empty text.
    QByteArray emptied(826, '\0');
    slotbytes::putText(emptied, 4, 10, "");
    slotbytes::putText(emptied, 80, 40, "");
    slotbytes::putText(emptied, 120, 40, "");
    EXPECT_EQ(readBytes(storage::subpath::Sowings), emptied);
    QByteArray emptiedEntry(418, '\0');
    slotbytes::putText(emptiedEntry, 103, 20, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal), emptiedEntry);
    // The slot still exists in the file, yet once emptied it counts as gone, so a second deletion
    // cannot give the quantity back twice.
    EXPECT_EQ(deleteSowing(1, loaded.values), CorrectionOutcome::Gone);
}

TEST_F(SowingCorrectionTest, AFailedWritePutsEveryFileBack)
{
    // Only the quantity changes, and with it the stock; the journal entry comes out identical.
    const InputForm form = withQuantity(u"120"_qs);
    EXPECT_EQ(expectEveryWriteFailureUndone(m_folder.path(),
                                            [&] {
                                                return modifySowing(1, form, loaded.values).outcome
                                                       == CorrectionOutcome::Done;
                                            }),
              6); // seed and record: the entry holds the same bytes
    // The deletion also empties the journal entry, which the modify above leaves as it was, and
    // the expected count is higher.
    EXPECT_EQ(expectEveryWriteFailureUndone(m_folder.path(),
                                            [&] { return deleteSowing(1, loaded.values) == CorrectionOutcome::Done; }),
              8);
}
