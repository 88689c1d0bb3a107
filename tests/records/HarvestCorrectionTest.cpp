/*
 * Checks how a typed correction of a harvest reaches the two files that hold it: entry 2 of the
 * journal and the harvest record in slot 3. The fixture writes both files from LinkedSlots; the
 * tests then pass a HarvestLine to checkHarvestLine, modifyHarvestLine or deleteCorrectedLine and
 * compare the raw bytes with the fixture's bytes patched at fixed offsets. A modification also
 * writes the recomputed figures back into the line it is given, so a test that needs the stale
 * boxes again builds a new line. storedHarvestLine goes the other way, from a record to a line.
 */
#include "records/HarvestCorrection.h"

#include "records/HarvestRecord.h"
#include "LinkedSlotsFixture.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"

#include <gtest/gtest.h>

using namespace records;

namespace {

using J = JournalEntry;
using H = HarvestRecord;

class HarvestCorrectionTest : public ProgramFolderTest {
protected:
    // The members at the end of the class are initialised before this body runs, so both byte
    // arrays are ready here. The folder is made first because the two files stand in it.
    HarvestCorrectionTest()
    {
        makeFolder(u"Enreg");
        writeBytes(storage::subpath::Journal, journalBytes);
        writeBytes(storage::subpath::Harvests, recordBytes);
    }

    // Boxes as the user left them: totals stale, to be recomputed for 2.50 ha.
    static HarvestLine line()
    {
        HarvestLine l;
        l.campaign = u"2025"_qs;
        HarvestInput &in = l.input;
        in.date = u"20/07/2025"_qs;
        in.crop = u"Blé"_qs;
        in.harvestType = u"Moisson"_qs;
        in.worker = u"Paul"_qs;
        in.hour = u"08:00"_qs;
        in.conditions = {u"Mûr"_qs, u"Sec"_qs, u"Beau"_qs, u"25"_qs, u"40"_qs, u"Nul"_qs};
        in.observation = u"Vu"_qs;
        in.qualityNotes = {u"Bonne"_qs, u"A"_qs};
        in.residueFate = 2;
        HarvestWork &w = l.work;
        w.equipment.boxes.title = u"Batteuse"_qs;
        // 9.99 and the 9 h 00 below are stale: 60.00 per hectare over 2.50 ha costs 150.00, and 1
        // h 15 over 2.50 ha makes 187.5 minutes, rounded to 188, or 3 h 08.
        w.equipment.boxes.numbers = {u"40.00"_qs, u"60.00"_qs, u"9.99"_qs, u"2.50"_qs};
        w.equipment.boxes.times = {u"1"_qs, u"15"_qs, u"9"_qs, u"00"_qs};
        w.unitPrices = {u"15.00"_qs, u""_qs};
        w.number(harvest::MainPerHa) = u"60"_qs;
        w.number(harvest::MainTotal) = u"1"_qs;
        w.number(harvest::FirstQuality) = u"86"_qs;
        // The last two cells of a complement are its totals, left empty here: 1.5 x 2.50 gives
        // 3.75 for the first line and 30 x 2.50 gives 75.00 for the second.
        w.complements = {ComplementLine{{u"4"_qs, u"Prime"_qs, u"Coop"_qs, u"1.5"_qs, u"0"_qs, u""_qs, u""_qs}},
                         ComplementLine{{u"7"_qs, u"Aide"_qs, u"PAC"_qs, u"0"_qs, u"30"_qs, u""_qs, u""_qs}}};
        return l;
    }

    // Must stay declared ahead of the two arrays: members are initialised in declaration order,
    // and both arrays are taken from this one.
    const LinkedSlots linked{"R\xe9" "colte", H::Head, H::SlotLength, 'h'};
    const QByteArray journalBytes = linked.journal;
    const QByteArray recordBytes = linked.records;
};

TEST_F(HarvestCorrectionTest, TheModifyRecomputesForTheSurfaceAndKeepsEveryOtherByte)
{
    HarvestLine typed = line();
    ASSERT_EQ(modifyHarvestLine(2, typed).outcome, CorrectionOutcome::Done);

    // The slice runs from slot 3 to the end of the file, so the comparison below also fails if the
    // modification makes the file longer or shorter.
    QByteArray record = recordBytes.mid(2 * H::SlotLength);
    slotbytes::putInt(record, 0, 2025);
    slotbytes::putText(record, 2, 10, "20/07/2025");
    slotbytes::putText(record, 64, 40, "Bl\xe9");
    slotbytes::putText(record, 106, 40, "Moisson");
    slotbytes::putText(record, 146, 40, "Batteuse");
    slotbytes::putText(record, 186, 40, "Paul");
    slotbytes::putText(record, 226, 11, "2.50");
    // Times are stored as 16-bit integers, hours then minutes, first per hectare (1 h 15) and then
    // in total (3 h 8).
    for (const auto &[offset, value] : {std::pair{237, 1}, {239, 15}, {241, 3}, {243, 8}})
        slotbytes::putInt(record, offset, qint16(value));
    slotbytes::putText(record, 245, 11, "40.00");
    slotbytes::putText(record, 256, 11, "60.00");
    slotbytes::putText(record, 267, 11, "150.00");
    slotbytes::putText(record, 278, 5, "08:00");
    slotbytes::putText(record, 283, 20, "M\xfbr");
    slotbytes::putText(record, 303, 20, "Sec");
    slotbytes::putText(record, 323, 20, "Beau");
    slotbytes::putText(record, 343, 10, "25");
    slotbytes::putText(record, 353, 10, "40");
    slotbytes::putText(record, 363, 10, "Nul");
    slotbytes::putText(record, 373, 150, "Vu");
    slotbytes::putText(record, 523, 11, "15.00");
    slotbytes::putText(record, 534, 11, "60");
    slotbytes::putText(record, 545, 11, "150.00");
    slotbytes::putText(record, 556, 11, "");
    slotbytes::putText(record, 567, 11, "");
    // The straw price and quantity per hectare are stored as blank as they were typed, but the
    // total is computed and becomes 0.00.
    slotbytes::putText(record, 578, 11, "0.00");
    slotbytes::putText(record, 589, 5, "86");
    for (const int offset : {594, 599, 604, 609})
        slotbytes::putText(record, offset, 5, "");
    slotbytes::putText(record, 614, 20, "Bonne");
    slotbytes::putText(record, 634, 10, "A");
    slotbytes::putInt(record, 644, 2);
    // Pairs per hectare and in total: 60 x 15.00 = 900.00 and 150.00 x 15.00 = 2250.00 for the
    // main product, zero for the straw, then their sums. The last two are the complement totals,
    // 3.75 and 75.00.
    const char *totals[] = {"900.00", "2250.00", "0.00", "0.00", "900.00", "2250.00", "3.75", "75.00"};
    for (int i = 0; i < 8; ++i)
        slotbytes::putText(record, 646 + 11 * i, 11, totals[i]);
    const std::array<const char *, 7> first{"4", "Prime", "Coop", "1.5", "0", "3.75", "0.00"};
    const std::array<const char *, 7> second{"7", "Aide", "PAC", "0", "30", "0.00", "75.00"};
    const std::array<int, 7> offsets{0, 10, 50, 90, 101, 112, 123};
    const std::array<int, 7> widths{10, 40, 40, 11, 11, 11, 11};
    // Six blocks of 134 bytes fill offsets 734 to 1537, and the four blocks without a complement
    // must be blanked too.
    for (int k = 0; k < 6; ++k)
        for (int f = 0; f < 7; ++f)
            slotbytes::putText(record, 734 + 134 * k + offsets[f], widths[f],
                               k == 0 ? first[f] : k == 1 ? second[f] : "");
    slotbytes::putInt(record, 1538, 0);
    slotbytes::putInt(record, 1540, 0);
    slotbytes::putText(record, 1542, 100, "");
    EXPECT_EQ(readBytes(storage::subpath::Harvests).mid(2 * H::SlotLength), record);

    // Bytes 14 to 182 of the entry are not patched, so a modification has to leave them as the
    // fixture wrote them.
    QByteArray entry = journalBytes.mid(J::SlotLength);
    slotbytes::putInt(entry, 2, 2025);
    slotbytes::putText(entry, 4, 10, "20/07/2025");
    slotbytes::putText(entry, 183, 40, "Batteuse");
    slotbytes::putText(entry, 223, 40, "Paul");
    slotbytes::putText(entry, 303, 11, "2.50");
    slotbytes::putInt(entry, 314, 0);
    slotbytes::putInt(entry, 316, 0);
    slotbytes::putText(entry, 318, 100, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(J::SlotLength), entry);

    // The boxes show what was stored.
    EXPECT_EQ(typed.work.equipment.boxes.times[box::TotalMinutes], u"08");
    // The sum 3.75 + 75.00 is shown in the boxes but has no field in the record, which holds the
    // first eight values.
    EXPECT_EQ(typed.work.values[harvest::ComplementsTotal], u"78.75");
}

TEST_F(HarvestCorrectionTest, AStoredLineShownAndSavedAgainWritesTheSameBytes)
{
    HarvestLine typed = line();
    ASSERT_EQ(modifyHarvestLine(2, typed).outcome, CorrectionOutcome::Done);
    const QByteArray journal = readBytes(storage::subpath::Journal);
    const QByteArray harvests = readBytes(storage::subpath::Harvests);

    // Reads H::Length bytes, not a whole slot: the two bytes at the end of the slot are no part of
    // the record.
    HarvestLine shown = storedHarvestLine(storage::Record::fromBytes(harvests.mid(2 * H::SlotLength, H::Length)));
    EXPECT_EQ(shown.campaign, u"2025");
    // Minutes come back from an integer as "8", where the modification had shown "08". Both must
    // be saved as the same bytes.
    EXPECT_EQ(shown.work.equipment.boxes.times, (TimeBoxes{u"1"_qs, u"15"_qs, u"3"_qs, u"8"_qs}));
    EXPECT_EQ(shown.work.complements, typed.work.complements);
    EXPECT_EQ(shown.work.values, typed.work.values);
    ASSERT_EQ(modifyHarvestLine(2, shown).outcome, CorrectionOutcome::Done);
    EXPECT_EQ(readBytes(storage::subpath::Journal), journal);
    EXPECT_EQ(readBytes(storage::subpath::Harvests), harvests);
}

TEST(StoredHarvestLine, ShowsTheComplementsUpToTheLastKeptAndSumsTheirTotals)
{
    storage::Record record(H::Length);
    record.set(H::UnitComplementsTotal, u"12.5");
    record.set(H::HaComplementsTotal, u"3");
    record.set(H::ResidueFate, qint16(2));
    // Numbers in the first and third places with none in the second give three lines, the middle
    // one empty, so a complement keeps its place when the line is saved again.
    record.set(H::Complements[0].ComplementNo, u"4");
    record.set(H::Complements[0].Name, u"  Prime ");
    record.set(H::Complements[2].ComplementNo, u"9");
    HarvestLine shown = storedHarvestLine(record);
    ASSERT_EQ(shown.work.complements.size(), 3u);
    EXPECT_EQ(shown.work.complements[0].cells[1], u"Prime");
    EXPECT_FALSE(shown.work.complements[1].holdsComplement());
    EXPECT_EQ(shown.work.complements[2].cells[0], u"9");
    // The record holds the two partial sums, so the overall total is added up on reading: 12.5 + 3
    // = 15.50.
    EXPECT_EQ(shown.work.values[harvest::ComplementsTotal], u"15.50");
    EXPECT_EQ(shown.input.residueFate, 2);

    // A blank record still shows one complement line, an empty one, and its zero campaign appears
    // as "0".
    shown = storedHarvestLine(storage::Record(H::Length));
    EXPECT_EQ(shown.work.complements.size(), 1u);
    EXPECT_EQ(shown.work.values[harvest::ComplementsTotal], u"0.00");
    EXPECT_EQ(shown.campaign, u"0");
}

TEST_F(HarvestCorrectionTest, RefusalsWriteNothing)
{
    // timeBox names the box that is too big and is -1 for the other refusals. In the last case
    // 20000 hours per hectare fit in 16 bits, but 20000 x 2.50 = 50000 do not, so the box reported
    // is the computed total, not the typed one.
    struct Case {
        const char *name;
        void (*change)(HarvestLine &);
        CorrectionOutcome outcome;
        int timeBox;
    };
    const Case cases[] = {
        {"mask only", [](HarvestLine &l) { l.input.date = u"__/__/____"_qs; }, CorrectionOutcome::MissingDate, -1},
        {"impossible date", [](HarvestLine &l) { l.input.date = u"31/02/2025"_qs; }, CorrectionOutcome::MissingDate, -1},
        {"blank crop", [](HarvestLine &l) { l.input.crop = u"  "_qs; }, CorrectionOutcome::IncompleteData, -1},
        {"zero surface", [](HarvestLine &l) { l.work.number(box::Surface) = u"0"_qs; }, CorrectionOutcome::IncompleteData, -1},
        {"total time too big", [](HarvestLine &l) { l.work.equipment.boxes.times[0] = u"20000"_qs; },
         CorrectionOutcome::TooBig, box::TotalHours},
    };
    for (const Case &c : cases) {
        HarvestLine typed = line();
        c.change(typed);
        const CorrectionResult checked = checkHarvestLine(2, typed);
        EXPECT_EQ(checked.outcome, c.outcome) << c.name;
        EXPECT_EQ(checked.timeBox, c.timeBox) << c.name;
        EXPECT_EQ(modifyHarvestLine(2, typed).outcome, c.outcome) << c.name;
    }
    EXPECT_EQ(readBytes(storage::subpath::Journal), journalBytes);
    EXPECT_EQ(readBytes(storage::subpath::Harvests), recordBytes);
}

TEST_F(HarvestCorrectionTest, ACampaignOutOfRangeKeepsTheStoredOneInBoth)
{
    HarvestLine typed = line();
    typed.campaign = u"1999"_qs;
    ASSERT_EQ(modifyHarvestLine(2, typed).outcome, CorrectionOutcome::Done);
    // 1999 does not cause a refusal: the two campaign bytes, at offset 0 of the record and offset
    // 2 of the entry, keep their old value while the rest is saved.
    EXPECT_EQ(readBytes(storage::subpath::Harvests).mid(2 * H::SlotLength, 2), recordBytes.mid(2 * H::SlotLength, 2));
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(J::SlotLength + 2, 2), journalBytes.mid(J::SlotLength + 2, 2));
}

TEST_F(HarvestCorrectionTest, AStaleHandOverIsGone)
{
    HarvestLine typed = line();
    // Entry 2 is the one linked to a harvest. Slots count from 1, so 0 names none.
    for (const int journalNo : {0, 1, 3}) {
        EXPECT_EQ(checkHarvestLine(journalNo, typed).outcome, CorrectionOutcome::Gone) << journalNo;
        EXPECT_EQ(modifyHarvestLine(journalNo, typed).outcome, CorrectionOutcome::Gone) << journalNo;
    }
    EXPECT_EQ(readBytes(storage::subpath::Harvests), recordBytes);
}

TEST_F(HarvestCorrectionTest, ADeletionEmptiesBothSlotsKeepingTheSlotTail)
{
    ASSERT_EQ(deleteCorrectedLine(harvestCorrectedFile(), 2, EntryDeletion::Emptied),
              CorrectionOutcome::Done);
    // An emptied record is zero bytes except for three blanked texts: the date, the crop and the
    // harvest type. The "hh" after H::Length must survive.
    QByteArray emptied(H::Length, '\0');
    slotbytes::putText(emptied, 2, 10, "");
    slotbytes::putText(emptied, 64, 40, "");
    slotbytes::putText(emptied, 106, 40, "");
    EXPECT_EQ(readBytes(storage::subpath::Harvests).mid(2 * H::SlotLength), emptied + "hh");
    QByteArray emptiedEntry(J::SlotLength, '\0');
    slotbytes::putText(emptiedEntry, 103, 20, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(J::SlotLength), emptiedEntry);
}

TEST_F(HarvestCorrectionTest, AFailedWriteLeavesBothFilesAsTheyWere)
{
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        HarvestLine typed = line();
        return modifyHarvestLine(2, typed).outcome == CorrectionOutcome::Done;
    });
    // The deletion has to start from the linked slots again, not from what the modification sweep
    // left behind.
    writeBytes(storage::subpath::Journal, journalBytes);
    writeBytes(storage::subpath::Harvests, recordBytes);
    expectEveryWriteFailureUndone(m_folder.path(), [&] {
        return deleteCorrectedLine(harvestCorrectedFile(), 2, EntryDeletion::Emptied)
               == CorrectionOutcome::Done;
    });
}

} // namespace
