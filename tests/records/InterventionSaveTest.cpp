/*
 * Checks the save of an entered intervention: each retained parcel gets one record and one journal
 * entry, linked both ways and numbered after two counter files. A single parcel takes the boxes as
 * typed, several have surface, time and cost worked out for each. Input is checked before anything
 * is written, so a refusal leaves no trace, and the four files change together or not at all. The
 * tests pin the stored bytes, the numbering, the limits of 16-bit fields, and the recovery from
 * failed or interrupted writes.
 */
#include "records/InterventionFixture.h"
#include "records/InterventionRecord.h"
#include "records/InterventionSave.h"
#include "records/JournalEntry.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

#include <functional>

using namespace records;
using slotbytes::putInt;
using slotbytes::putText;

namespace {

// Starts with an empty Enreg folder: no record, journal or counter file exists until a save or the
// test makes one, and a missing counter makes numbering start at 1.
class InterventionSaveTest : public ProgramFolderTest {
protected:
    InterventionSaveTest()
    {
        makeFolder(u"Enreg");
    }

    // The surface is passed as text, as the user's selection holds it, because the record keeps
    // its spelling.
    static RetainedParcel parcel(const char *islet, const char *number, const char *surface)
    {
        return {islet, number, QString("Parcelle ") + number, "Blé", "Céréales", surface};
    }

    storage::Record record(int slot) const
    {
        // The file name and slot length are written out instead of taken from the program's
        // constants, so a change of either is caught here.
        return storage::RecordFile(u"Enreg/K7Inter.fic", 707).read(slot);
    }
    storage::Record entry(int slot) const
    {
        return storage::RecordFile(u"Enreg/K7Journal.fic", 418).read(slot);
    }

    // Each test runs on its own fixture object, so it may alter these two freely.
    InterventionInput input = interventionfixture::harrowingInput();
    InterventionWork work = interventionfixture::harrowingWork();
};

} // namespace

// Fixes the layout of both slots byte for byte, at literal offsets, as other readers of these
// files depend on it.
TEST_F(InterventionSaveTest, OneParcelWritesTheDocumentedBytes)
{
    input.operatorName = "Jean";
    input.prescriber = "Coop";
    input.hour = "08:30";
    input.conditions = {"Levée", "Sec", "Beau", "12", "Humide", "Nul"};
    input.observation = "RAS";
    work.boxes.equipment = "JD 6120";
    // The parcel's own 9.99 must not appear anywhere: the surface box holds 3.5 and wins when
    // there is one parcel.
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "004", "9.99")}),
              InterventionSaveOutcome::Saved);

    // Bytes that no field covers are expected to be zero, so stray memory written into a gap would
    // fail the comparison.
    QByteArray r(707, '\0');
    putInt(r, 0, 1);
    putInt(r, 2, 2024);
    putText(r, 4, 10, "15/03/2024");
    putText(r, 14, 10, "001_004");
    putText(r, 24, 40, "Parcelle 004");
    putText(r, 64, 40, "Bl\xE9");
    // The field is two characters long, so the crop's group is cut to its first two letters.
    putText(r, 104, 2, "C\xE9");
    putText(r, 106, 20, "Sol");
    putText(r, 126, 40, "Herse rotative");
    putText(r, 166, 40, "JD 6120");
    putText(r, 206, 40, "Jean");
    putText(r, 246, 40, "Coop");
    putText(r, 286, 11, "3.5"); // as typed: one parcel takes the surface box
    // The four times are taken from the boxes without being recomputed, then stored as 16-bit
    // integers.
    putInt(r, 297, 1);
    putInt(r, 299, 20);
    putInt(r, 301, 4);
    putInt(r, 303, 40);
    putText(r, 305, 11, "40.00");
    putText(r, 316, 11, "20.00");
    putText(r, 327, 11, "70.00");
    putText(r, 338, 5, "08:30");
    putText(r, 343, 40, "Lev\xE9" "e");
    putText(r, 383, 20, "Sec");
    putText(r, 403, 20, "Beau");
    putText(r, 423, 10, "12");
    putText(r, 433, 10, "Humide");
    putText(r, 443, 10, "Nul");
    putText(r, 453, 150, "RAS");
    // Fields this save has no value for still hold blank text, not zero bytes: two of 10
    // characters and two of 40, the last ending exactly at 707.
    for (const int offset : {607, 617, 627, 667})
        putText(r, offset, offset < 627 ? 10 : 40, "");
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic"), r);

    QByteArray j(418, '\0');
    putInt(j, 0, 1);
    putInt(j, 2, 2024);
    putText(j, 4, 10, "15/03/2024");
    // The key field is 7 characters here and 10 in the record; the same key fills it without
    // padding.
    putText(j, 14, 7, "001_004");
    putText(j, 21, 40, "Parcelle 004");
    putText(j, 61, 40, "Bl\xE9");
    putText(j, 101, 2, "C\xE9");
    putText(j, 103, 20, "Inter");
    putText(j, 123, 20, "Sol");
    putText(j, 143, 40, "Herse rotative");
    putText(j, 183, 40, "JD 6120");
    putText(j, 223, 40, "Jean");
    putText(j, 263, 40, "Coop");
    // The journal gives the surface two decimals, while the record keeps 3.5 as typed.
    putText(j, 303, 11, "3.50");
    // The same four blank fields as in the record, at the end of the entry: 378 + 40 is 418. Bytes
    // 314 to 317 before them stay zero.
    for (const int offset : {318, 328, 338, 378})
        putText(j, offset, offset < 338 ? 10 : 40, "");
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic"), j);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourInter.fic"), 1);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 1);
}

// A counter holds the last number used, so with 10 and 40 the three parcels take records 11 to 13
// and entries 41 to 43, in the order of the selection.
TEST_F(InterventionSaveTest, RecordsAndEntriesFollowTheCountersLinkedBothWays)
{
    {
        // The scope ends before the save, so it covers the two counter writes only.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourInter.fic", 10);
        storage::writeCount(u"Enreg/K7CourJournal.fic", 40);
    }
    ASSERT_EQ(saveIntervention(input, work,
                               {parcel("001", "001", "1"), parcel("001", "002", "2"),
                                parcel("002", "001", "3")}),
              InterventionSaveOutcome::Saved);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record(11 + i).get(InterventionRecord::Head.Link), 41 + i);
        EXPECT_EQ(entry(41 + i).get(JournalEntry::Link), 11 + i);
    }
    EXPECT_EQ(record(13).get(InterventionRecord::Head.ParcelKey), "002_001   ");
    // The file reaches up to slot 13 although only three were written: a slot's place follows from
    // its number, whatever lies below it.
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic").size(), 13 * 707);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourInter.fic"), 13);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 43);
}

TEST_F(InterventionSaveTest, SeveralParcelsTakeTheirOwnAreaTimeAndCost)
{
    // The typed total of 5 h 00 is not stored for either parcel; it is replaced by 1 h 20 per ha
    // times the parcel's own surface.
    work.boxes.times = {"1", "20", "5", "00"};
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "001", "1.25"), parcel("001", "002", "2.5")}),
              InterventionSaveOutcome::Saved);
    const WorkBlock &w = InterventionRecord::Work;
    const struct {
        int slot;
        const char *surface;
        qint16 hours, minutes;
        const char *cost, *journalSurface;
    } expected[] = {{1, "1.25", 1, 40, "25.00", "1.25"}, {2, "2.5", 3, 20, "50.00", "2.50"}};
    // 80 minutes on 1.25 ha is 100, 1 h 40, and on 2.5 ha 200, 3 h 20. 20.00 per ha costs 25.00
    // and 50.00.
    for (const auto &e : expected) {
        const storage::Record r = record(e.slot);
        EXPECT_EQ(r.get(w.Surface).trimmed(), e.surface);
        EXPECT_EQ(r.get(w.HoursPerHa), 1);
        EXPECT_EQ(r.get(w.MinutesPerHa), 20);
        EXPECT_EQ(r.get(w.TotalHours), e.hours);
        EXPECT_EQ(r.get(w.TotalMinutes), e.minutes);
        EXPECT_EQ(r.get(w.CostPerHa).trimmed(), "20.00");
        EXPECT_EQ(r.get(w.Cost).trimmed(), e.cost);
        EXPECT_EQ(entry(e.slot).get(JournalEntry::Surface).trimmed(), e.journalSurface);
    }
    // The work is passed by reference and computed parcel by parcel, so it ends up holding the
    // total of the last one.
    EXPECT_EQ(work.remembered, (TotalTime{3, 20}));
}

// The time fields are reused for quantities: the hours hold whole units and the minutes stay 0. 30
// per ha on 1.25 ha is 37.5, stored as 38, and on 2.5 ha it is 75.
TEST_F(InterventionSaveTest, IrrigationStoresQuantitiesRoundedHalfToEven)
{
    input.family = "Irrigation";
    work.boxes.numbers[box::QuantityPerHa] = "30";
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "001", "1.25"), parcel("001", "002", "2.5")}),
              InterventionSaveOutcome::Saved);
    const WorkBlock &w = InterventionRecord::Work;
    for (const auto &[slot, quantity] : {std::pair{1, 38}, std::pair{2, 75}}) {
        const storage::Record r = record(slot);
        EXPECT_EQ(r.get(w.HoursPerHa), 30);
        EXPECT_EQ(r.get(w.MinutesPerHa), 0);
        EXPECT_EQ(r.get(w.TotalHours), quantity);
        EXPECT_EQ(r.get(w.TotalMinutes), 0);
    }

    // With one parcel the surface box counts, so the parcel's empty surface does no harm: 30 on
    // 2.5 ha is 75. The record is the third, after the two above.
    work.boxes.numbers[box::Surface] = "2.5";
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "001", "")}),
              InterventionSaveOutcome::Saved);
    const storage::Record one = record(3);
    EXPECT_EQ((std::array{one.get(w.HoursPerHa), one.get(w.MinutesPerHa), one.get(w.TotalHours),
                          one.get(w.TotalMinutes)}),
              (std::array<qint16, 4>{30, 0, 75, 0}));
}

TEST_F(InterventionSaveTest, RefusalsWriteNothing)
{
    const std::vector<RetainedParcel> one{parcel("001", "001", "3.5")};
    struct Case {
        const char *name;
        std::function<void(InterventionInput &, InterventionWork &)> change;
        std::vector<RetainedParcel> parcels;
        InterventionSaveOutcome outcome;
    };
    using O = InterventionSaveOutcome;
    // The last two rows pass the limit of 32767 in different ways: 40000 hours are typed as the
    // total, while 30000 hours per ha only overflow once multiplied by 2 ha for the second parcel.
    const Case cases[] = {
        {"empty date", [](auto &i, auto &) { i.date = "__/__/____"; }, one, O::MissingDate},
        {"incomplete date", [](auto &i, auto &) { i.date = "12/03/____"; }, one, O::MissingDate},
        {"impossible date", [](auto &i, auto &) { i.date = "31/04/2024"; }, one, O::MissingDate},
        {"blank title", [](auto &, auto &w) { w.boxes.title = "  "; }, one, O::IncompleteData},
        {"no surface", [](auto &, auto &w) { w.boxes.numbers[box::Surface] = "0.00"; }, one,
         O::IncompleteData},
        {"no parcel", [](auto &, auto &) {}, {}, O::NoParcel},
        {"total hours", [](auto &, auto &w) { w.boxes.times[box::TotalHours] = "40000"; }, one,
         O::OutOfRange},
        {"several parcels' totals", [](auto &, auto &w) { w.boxes.times[0] = "30000"; },
         {parcel("001", "001", "1"), parcel("001", "002", "2")}, O::OutOfRange},
    };
    for (const Case &c : cases) {
        // Works on copies, so one row's change does not reach the next.
        InterventionInput i = input;
        InterventionWork w = work;
        c.change(i, w);
        const InterventionBoxes before = w.boxes;
        EXPECT_EQ(saveIntervention(i, w, c.parcels), c.outcome) << c.name;
        // The save may recompute boxes as it goes, as with several parcels; when it refuses, the
        // user's boxes must be as they were typed.
        EXPECT_TRUE(w.boxes == before) << c.name;
    }
    // No file existed before, so their absence proves that not even an empty one was created.
    EXPECT_FALSE(exists(u"Enreg/K7Inter.fic"));
    EXPECT_FALSE(exists(u"Enreg/K7Journal.fic"));
    EXPECT_FALSE(exists(u"Enreg/K7CourInter.fic"));
}

// Links are 16-bit, so 32767 is the last number an entry may have. From 32766 one parcel still
// fits and two do not.
TEST_F(InterventionSaveTest, TheJournalNeverPassesTheLastLinkableNumber)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourJournal.fic", 32766);
    }
    const std::vector two{parcel("001", "001", "1"), parcel("001", "002", "2")};
    EXPECT_EQ(saveIntervention(input, work, two), InterventionSaveOutcome::OutOfRange);
    // The range is checked for the whole selection first; the parcel that would have fitted is not
    // saved alone.
    EXPECT_FALSE(exists(u"Enreg/K7Inter.fic"));
    // The last number itself is usable, so the limit is inclusive.
    EXPECT_EQ(saveIntervention(input, work, {two[0]}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 32767);
    EXPECT_EQ(entry(32767).get(JournalEntry::Link), 1);
}

TEST_F(InterventionSaveTest, AFailedWriteLeavesTheCountersAsTheyWere)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourInter.fic", 4);
    }
    makeFolder(u"Enreg/K7Journal.fic"); // a folder where the journal should be
    EXPECT_EQ(saveIntervention(input, work, {parcel("001", "001", "1")}),
              InterventionSaveOutcome::WriteFailed);
    // The counter stays at 4, so the number of the record that was not saved is used by the next
    // save.
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourInter.fic"), 4);
    EXPECT_FALSE(exists(u"Enreg/K7CourJournal.fic"));
}

// A title longer than its field keeps its first 40 characters in the record
// and in the journal, an observation its first 150; a character the files
// cannot hold refuses the save and writes nothing.
TEST_F(InterventionSaveTest, LongTextsKeepTheirFirstCharactersAndForeignOnesRefuseTheSave)
{
    work.boxes.title = QString(45, u'T');
    input.observation = QString(160, u'o');
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "001", "1")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(record(1).get(InterventionRecord::Title), QString(40, u'T'));
    EXPECT_EQ(record(1).get(InterventionRecord::Work.Observation), QString(150, u'o'));
    EXPECT_EQ(entry(1).get(JournalEntry::Title), QString(40, u'T'));

    // Taken after the first save, so the refused one is compared with real contents and not with a
    // missing file.
    const QByteArray records = readBytes(u"Enreg/K7Inter.fic");
    work.boxes.title = u"Herse 中"_qs;
    EXPECT_EQ(saveIntervention(input, work, {parcel("001", "001", "1")}), InterventionSaveOutcome::WriteFailed);
    // The message is asked for with the outcome alone, yet it quotes the text that could not be
    // stored, so the user knows which box to change.
    EXPECT_TRUE(saveMessage(InterventionSaveOutcome::WriteFailed).startsWith(u"La valeur Herse 中"_qs));
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic"), records);
}

// A first save gives the four files contents, so undoing means restoring old bytes as well as
// removing new ones.
TEST_F(InterventionSaveTest, EveryFailingWriteLeavesRecordsJournalAndCountersAsTheyWere)
{
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "001", "1")}),
              InterventionSaveOutcome::Saved);
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return saveIntervention(input, work, {parcel("001", "001", "1"), parcel("001", "002", "2")})
               == InterventionSaveOutcome::Saved;
    });
    // The number of writes for a two-parcel save. A change in how the save writes shows up here
    // and must be matched by the count in the next test.
    EXPECT_EQ(writes, 10);
    // One from the first save and two from the sweep's final, successful run: the failed attempts
    // used up no number.
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourInter.fic"), 3);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 3);
}

// Here the process stops dead, so nothing in the save itself can undo the writes; the next start
// must do it from what is on disk.
TEST_F(InterventionSaveTest, AKillOrAPowerCutAtAnyWriteIsPutBackAtTheNextStart)
{
    ASSERT_EQ(saveIntervention(input, work, {parcel("001", "001", "1")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(killOrCutPowerAtEveryWriteThenStart(m_folder.path(),
                                        [&] {
                                            saveIntervention(input, work,
                                                             {parcel("001", "001", "1"), parcel("001", "002", "2")});
                                        }),
              10 + 2)
        << "those of a failed write, the journal's flush told and its removal";
}
