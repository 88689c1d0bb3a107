/*
 * Checks how a recorded farm operation is corrected: a line's times and costs are recomputed as
 * its boxes are left, then the line is modified or deleted on disk. An operation lives in two
 * files, as a journal entry and a record whose link numbers point at each other, and the tests
 * hold that both change together or neither does. The CorrectionWork tests run in memory; the
 * others start from two linked files that the fixture writes, and compare slots or raw bytes
 * afterwards. The last two make writes fail or stop midway and expect the old contents back.
 */
#include "records/InterventionCorrection.h"

#include "LinkedSlotsFixture.h"
#include "records/OperationFiles.h"

#include "records/InterventionEntry.h"
#include "records/InterventionRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

// --- The recomputation of a line's times and costs.

struct WorkCase {
    const char *name;
    bool irrigation;
    std::array<const char16_t *, 4> numbers; // unit cost, cost/ha, cost, surface
    std::array<const char16_t *, 4> times;
    // Selects the event a row plays: true leaves the surface box, so totals follow the per-hectare
    // values; false leaves the total minutes box, so per-hectare values follow the total.
    bool surfaceLeft; // else the total minutes box
    std::array<const char16_t *, 4> expectedNumbers;
    std::array<const char16_t *, 4> expectedTimes;
};

// Worked rows: 1 h 30 per ha on 1.5 ha is 135 minutes, 2 h 15, and 60.00 becomes 90.00. 75 minutes
// on 2.50 ha is 187.5, rounded to 188, 3 h 08. A typed 3 h 30 on 2 ha is 105 minutes per ha, so at
// 40.00 an hour 70.00 per ha and 140.00 in all. In irrigation the hours boxes carry quantities: 30
// on 1.25 ha is 37.5, stored as 38, and a typed 100 on 2.5 ha gives 40 per ha. A zero surface
// still costs the total, 1.5 h at 40.00.
const WorkCase WorkCases[] = {
    {"surface rescales time and cost", false, {u"", u"60.00", u"", u"1.5"}, {u"1", u"30", u"", u""}, true,
     {u"", u"60.00", u"90.00", u"1.50"}, {u"1", u"30", u"2", u"15"}},
    {"minutes rounded half to even", false, {u"", u"", u"", u"2.50"}, {u"1", u"15", u"", u""}, true,
     {u"", u"", u"0.00", u"2.50"}, {u"1", u"15", u"3", u"08"}},
    {"typed total shared out", false, {u"40.00", u"", u"", u"2.00"}, {u"", u"", u"3", u"30"}, false,
     {u"40.00", u"70.00", u"140.00", u"2.00"}, {u"1", u"45", u"3", u"30"}},
    {"irrigation total whole", true, {u"", u"", u"", u"1.25"}, {u"30", u"00", u"", u""}, true,
     {u"", u"", u"0.00", u"1.25"}, {u"30", u"00", u"38", u"00"}},
    {"irrigation typed total", true, {u"0.50", u"", u"", u"2.5"}, {u"", u"00", u"100", u"0"}, false,
     {u"0.50", u"20.00", u"50.00", u"2.5"}, {u"40", u"00", u"100", u"00"}},
    {"zero surface keeps per-hectare texts", false, {u"40.00", u"9.99", u"", u"0"}, {u"7", u"07", u"1", u"30"},
     false, {u"40.00", u"9.99", u"60.00", u"0"}, {u"7", u"07", u"1", u"30"}},
    {"no total derives nothing", false, {u"40.00", u"9.99", u"5.00", u"2"}, {u"7", u"07", u"0", u""}, false,
     {u"40.00", u"9.99", u"5.00", u"2"}, {u"7", u"07", u"0", u"00"}},
};

TEST(CorrectionWork, LeavingABoxRecomputesTheLine)
{
    for (const WorkCase &c : WorkCases) {
        CorrectionWork work;
        work.irrigation = c.irrigation;
        // Boxes are filled by position, so the columns of the table must keep the order of the box
        // indexes.
        for (int i = 0; i < 4; ++i) {
            work.numbers[i] = QString::fromUtf16(c.numbers[i]);
            work.times[i] = QString::fromUtf16(c.times[i]);
        }
        if (c.surfaceLeft)
            work.numberBoxLeft(box::Surface);
        else
            EXPECT_TRUE(work.timeBoxLeft(box::TotalMinutes)) << c.name;
        // The boxes are compared as text, so formatting counts too: a surface that was left turns
        // from 1.5 into 1.50, while one that was not left stays 2.5 as typed.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(work.numbers[i], QString::fromUtf16(c.expectedNumbers[i])) << c.name << " number " << i;
            EXPECT_EQ(work.times[i], QString::fromUtf16(c.expectedTimes[i])) << c.name << " time " << i;
        }
    }
}

// Two rules of the total time: minutes above 59 are refused with a false return, and only leaving
// the minutes box shares a total out.
TEST(CorrectionWork, SeventyFiveTotalMinutesAreRefusedAndLeavingTheHoursWaits)
{
    CorrectionWork work;
    work.numbers = {u"40.00"_qs, u"1.00"_qs, u"2.00"_qs, u"2.00"_qs};
    work.times = {u"1"_qs, u"00"_qs, u"3"_qs, u"75"_qs};
    EXPECT_FALSE(work.timeBoxLeft(box::TotalMinutes));
    // Only the refused box is emptied; the typed hours and the per-hectare time survive, so the
    // user retypes the minutes alone.
    EXPECT_EQ(work.times, (TimeBoxes{u"1"_qs, u"00"_qs, u"3"_qs, QString()}));
    work.times[box::TotalMinutes] = u"5"_qs;
    // Leaving the hours pads the minutes to 05 but derives nothing. Shared over 2 ha, 3 h 05 would
    // have moved the per-hectare time away from 1 h 00 and the cost away from 2.00.
    EXPECT_TRUE(work.timeBoxLeft(box::TotalHours));
    EXPECT_EQ(work.times, (TimeBoxes{u"1"_qs, u"00"_qs, u"3"_qs, u"05"_qs}));
    EXPECT_EQ(work.numbers[box::Cost], u"2.00");
}

// --- Opening, modifying and deleting a recorded line.

using J = JournalEntry;
using R = InterventionRecord;

// Gives each test a journal of two slots and a record file of three. Entry 2 and record 3 are the
// linked pair; journal slot 1 was never written. The differing slot numbers expose code that mixes
// up the two files.
class InterventionCorrectionTest : public ProgramFolderTest {
protected:
    // The byte members are already initialised when this body runs, so they can be written out
    // here and still serve as the untouched reference in the tests.
    InterventionCorrectionTest()
    {
        makeFolder(u"Enreg");
        writeBytes(storage::subpath::Journal, journalBytes);
        writeBytes(storage::subpath::Interventions, recordBytes);
    }

    // A line that passes the checks and agrees with itself: 3 h 30 on 2.00 ha is 1 h 45 per ha,
    // and 40.00 an hour gives 70.00 and 140.00. Tests break one field at a time from here.
    InterventionLine line() const
    {
        InterventionLine l;
        l.campaign = u"2025"_qs;
        l.date = u"05/03/2025"_qs;
        l.title = u"Herse"_qs;
        l.equipment = u"Tracteur"_qs;
        l.operatorName = u"Paul"_qs;
        l.prescriber = u"Coop"_qs;
        l.work.numbers = {u"40.00"_qs, u"70.00"_qs, u"140.00"_qs, u"2.00"_qs};
        l.work.times = {u"1"_qs, u"45"_qs, u"3"_qs, u"30"_qs};
        l.hour = u"08:00"_qs;
        l.conditions = {u"Levée"_qs, u"Sec"_qs, u"Beau"_qs, u"12"_qs, u"60"_qs, u"Nul"_qs};
        l.observation = u"Vu"_qs;
        return l;
    }

    // Must stay declared above the two byte arrays, which are copied from it: members are
    // initialised in declaration order.
    const LinkedSlots linked{"Inter", OperationHead::standard(), R::SlotLength, 'r'};
    const QByteArray journalBytes = linked.journal;
    const QByteArray recordBytes = linked.records;
    const CorrectedFile interventions{*operationKind(u"Inter"), OperationHead::standard(), R::SlotLength, deleteInterventionRecord};
    // Same layout and deletion as the interventions but another kind, so the same record bytes can
    // serve both files.
    const CorrectedFile charges{*operationKind(u"Divers"), OperationHead::standard(), R::SlotLength, deleteInterventionRecord};
};

// The expected slots are built by patching the old bytes at literal offsets, so a field that moves
// or an extra byte that changes shows up even if reading and writing agree with each other.
TEST_F(InterventionCorrectionTest, TheModifyRewritesItsFieldsAndKeepsEveryOtherByte)
{
    ASSERT_EQ(modifyInterventionLine(interventions, 2, line()).outcome, CorrectionOutcome::Done);

    // Starts from slot 2 as it was. The entry takes fewer fields than the record: campaign, date,
    // equipment, operator, prescriber and surface.
    QByteArray entry = journalBytes.mid(J::SlotLength);
    slotbytes::putInt(entry, 2, 2025);
    slotbytes::putText(entry, 4, 10, "05/03/2025");
    slotbytes::putText(entry, 183, 40, "Tracteur");
    slotbytes::putText(entry, 223, 40, "Paul");
    slotbytes::putText(entry, 263, 40, "Coop");
    slotbytes::putText(entry, 303, 11, "2.00");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(J::SlotLength), entry);

    // Record 3 starts after two whole slots; comparing from there to the end of the file also
    // shows that nothing was appended.
    QByteArray record = recordBytes.mid(2 * R::SlotLength);
    slotbytes::putInt(record, 2, 2025);
    slotbytes::putText(record, 4, 10, "05/03/2025");
    slotbytes::putText(record, 126, 40, "Herse");
    slotbytes::putText(record, 166, 40, "Tracteur");
    slotbytes::putText(record, 206, 40, "Paul");
    slotbytes::putText(record, 246, 40, "Coop");
    slotbytes::putText(record, 286, 11, "2.00");
    // The four times are stored as 16-bit integers two bytes apart, unlike the costs and surface,
    // which are stored as text.
    for (const auto &[offset, value] : {std::pair{297, 1}, {299, 45}, {301, 3}, {303, 30}})
        slotbytes::putInt(record, offset, qint16(value));
    slotbytes::putText(record, 305, 11, "40.00");
    slotbytes::putText(record, 316, 11, "70.00");
    slotbytes::putText(record, 327, 11, "140.00");
    slotbytes::putText(record, 338, 5, "08:00");
    // The accented letter is one byte in the file. The literal is split because a hex escape would
    // otherwise swallow the following e as another digit.
    slotbytes::putText(record, 343, 40, "Lev\xe9" "e");
    slotbytes::putText(record, 383, 20, "Sec");
    slotbytes::putText(record, 403, 20, "Beau");
    slotbytes::putText(record, 423, 10, "12");
    slotbytes::putText(record, 433, 10, "60");
    slotbytes::putText(record, 443, 10, "Nul");
    slotbytes::putText(record, 453, 150, "Vu");
    EXPECT_EQ(readBytes(storage::subpath::Interventions).mid(2 * R::SlotLength), record);
}

TEST_F(InterventionCorrectionTest, RefusalsWriteNothing)
{
    // The changes are plain function pointers, which the lambdas convert to because they capture
    // nothing.
    struct Case {
        const char *name;
        void (*change)(InterventionLine &);
        CorrectionOutcome outcome;
        int timeBox;
    };
    // The time box is -1 unless one box is to blame. 40000 hours do not fit the 16-bit field,
    // whose top is 32767, so that row must name the total hours box.
    const Case cases[] = {
        {"mask only", [](InterventionLine &l) { l.date = u"__/__/____"_qs; }, CorrectionOutcome::MissingDate, -1},
        {"impossible date", [](InterventionLine &l) { l.date = u"31/02/2025"_qs; }, CorrectionOutcome::MissingDate, -1},
        {"blank title", [](InterventionLine &l) { l.title = u"  "_qs; }, CorrectionOutcome::IncompleteData, -1},
        {"zero surface", [](InterventionLine &l) { l.work.numbers[box::Surface] = u"0"_qs; },
         CorrectionOutcome::IncompleteData, -1},
        {"total too big", [](InterventionLine &l) { l.work.times[box::TotalHours] = u"40000"_qs; },
         CorrectionOutcome::TooBig, box::TotalHours},
    };
    for (const Case &c : cases) {
        // A fresh valid line per row, so that a refusal can only come from that row's change.
        InterventionLine l = line();
        c.change(l);
        const CorrectionResult result = modifyInterventionLine(interventions, 2, l);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.timeBox, c.timeBox) << c.name;
    }
    // One comparison after the loop covers all rows, since a write by any of them would still show
    // here.
    EXPECT_EQ(readBytes(storage::subpath::Journal), journalBytes);
    EXPECT_EQ(readBytes(storage::subpath::Interventions), recordBytes);
}

// An unusable campaign is no reason to refuse: the modification is done and the stored 2024 stays
// in the entry and in the record.
TEST_F(InterventionCorrectionTest, ACampaignOutOfRangeKeepsTheStoredOneInBoth)
{
    InterventionLine l = line();
    l.campaign = u"1999"_qs;
    ASSERT_EQ(modifyInterventionLine(interventions, 2, l).outcome, CorrectionOutcome::Done);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Journal, J::SlotLength).read(2).get(J::Campaign), 2024);
    EXPECT_EQ(storage::RecordFile(storage::subpath::Interventions, R::SlotLength).read(3).get(R::Head.Campaign), 2024);
}

// An entry opens only if its kind matches, its slot is live and inside the journal, and the record
// it links to exists and links back to it. Anything else counts as gone.
TEST_F(InterventionCorrectionTest, AHandOverThatNamesNoLiveLinkedLineIsGone)
{
    EXPECT_TRUE(openOperation(interventions, 2));
    EXPECT_FALSE(openOperation(charges, 2));       // another kind
    EXPECT_FALSE(openOperation(interventions, 1)); // a slot never written
    EXPECT_FALSE(openOperation(interventions, 0));
    EXPECT_FALSE(openOperation(interventions, 3)); // past the journal's end
    QByteArray notBack = recordBytes;
    // Record 3 now links to entry 7 instead of 2, so the link holds in one direction only.
    slotbytes::putInt(notBack, 2 * R::SlotLength, 7);
    writeBytes(storage::subpath::Interventions, notBack);
    EXPECT_FALSE(openOperation(interventions, 2));
    writeBytes(storage::subpath::Interventions, recordBytes.left(2 * R::SlotLength)); // link past the file
    // Modifying and deleting check the link again themselves, without relying on an earlier open,
    // and must leave the journal alone when the line is gone.
    EXPECT_EQ(modifyInterventionLine(interventions, 2, line()).outcome, CorrectionOutcome::Gone);
    EXPECT_EQ(deleteCorrectedLine(interventions, 2, EntryDeletion::Emptied), CorrectionOutcome::Gone);
    EXPECT_EQ(readBytes(storage::subpath::Journal), journalBytes);
}

// Deleting keeps the slots in place, so the numbers of other lines and their links stay valid. The
// two modes differ in the entry: Emptied clears all of it, Blanked only a few fields.
TEST_F(InterventionCorrectionTest, TheDeletionsEmptyTheirSlots)
{
    ASSERT_EQ(deleteCorrectedLine(interventions, 2, EntryDeletion::Emptied), CorrectionOutcome::Done);
    // An emptied slot is not all zero bytes: some of its text fields hold blank text, here the
    // kind, and in the record the date, family and title.
    QByteArray emptiedEntry(J::SlotLength, '\0');
    slotbytes::putText(emptiedEntry, 103, 20, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal), QByteArray(J::SlotLength, '\0') + emptiedEntry);
    QByteArray emptiedRecord(R::SlotLength, '\0');
    slotbytes::putText(emptiedRecord, 4, 10, "");
    slotbytes::putText(emptiedRecord, 106, 20, "");
    slotbytes::putText(emptiedRecord, 126, 40, "");
    EXPECT_EQ(readBytes(storage::subpath::Interventions).mid(2 * R::SlotLength), emptiedRecord);

    // A charge's entry keeps what it held but its link, campaign and kind.
    QByteArray charge = journalBytes;
    // The entry must be of the charges' kind, or the deletion would find no line and report it
    // gone.
    slotbytes::putText(charge, J::SlotLength + 103, 20, "Divers");
    writeBytes(storage::subpath::Journal, charge);
    writeBytes(storage::subpath::Charges, recordBytes);
    ASSERT_EQ(deleteCorrectedLine(charges, 2, EntryDeletion::Blanked), CorrectionOutcome::Done);
    // Built from the bytes before the kind was changed, which makes no difference because the kind
    // field is blanked below.
    QByteArray blanked = journalBytes.mid(J::SlotLength);
    slotbytes::putInt(blanked, 0, 0);
    slotbytes::putInt(blanked, 2, 0);
    slotbytes::putText(blanked, 103, 20, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(J::SlotLength), blanked);
    EXPECT_EQ(readBytes(storage::subpath::Charges).mid(2 * R::SlotLength), emptiedRecord);
}

// The lambda tells the sweep whether the operation succeeded; a failure must leave the folder as
// it was before the call.
TEST_F(InterventionCorrectionTest, AFailedWriteLeavesBothFilesAsTheyWere)
{
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return modifyInterventionLine(interventions, 2, line()).outcome == CorrectionOutcome::Done;
    });
    // The first sweep ends with the modification done, so both files are put back before the
    // deletion is swept from the same start.
    writeBytes(storage::subpath::Journal, journalBytes);
    writeBytes(storage::subpath::Interventions, recordBytes);
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return deleteCorrectedLine(interventions, 2, EntryDeletion::Emptied) == CorrectionOutcome::Done;
    });
}

// Each: the journal made and headed, the record's and the entry's old bytes,
// the flush told, then the record and the entry, and the journal's removal.
TEST_F(InterventionCorrectionTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    // The count is that of the undo journal with two saved ranges, then the two slots, then the
    // removal. An added or dropped write changes it, which makes a changed write sequence visible.
    EXPECT_EQ(killAtEveryWriteThenStart(m_folder.path(), [&] { modifyInterventionLine(interventions, 2, line()); }),
              journalOnTheDisk(2) + 2 + 1);
    EXPECT_EQ(killAtEveryWriteThenStart(
                  m_folder.path(), [&] { deleteCorrectedLine(interventions, 2, EntryDeletion::Emptied); }),
              journalOnTheDisk(2) + 2 + 1);
}

} // namespace
