/*
 * Checks how a harvest typed once is saved for several parcels. saveHarvest works out the figures
 * for each retained parcel, writes one harvest record and one journal entry that point to each
 * other, and moves two counters on; closeCampaign then marks crop plan records as ended. The tests
 * read the files back, either as raw bytes at fixed offsets or through RecordFile. A refused or
 * failed save must leave the files and counters as they were, and an interrupted one is put right
 * at the next start.
 */
#include "cropplan/CropPlanFile.h"
#include "records/HarvestSave.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

using namespace records;

namespace {

// Gives exactly width bytes: a longer text is cut and a shorter one is filled with spaces. Callers
// pass Latin-1 bytes such as \xe9, so that one accented letter counts as one byte of the field.
QByteArray padded(const QByteArray &text, int width)
{
    return text.left(width) + QByteArray(width - qMin(width, int(text.size())), ' ');
}

// Integers are stored in 16 bits with the low byte first, whatever the byte order of the machine
// running the test.
QByteArray int16Bytes(qint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

class HarvestSaveTest : public ProgramFolderTest {
protected:
    HarvestSaveTest()
    {
        makeFolder(u"Enreg");
        input.campaign = 2024;
        input.date = "20/07/2024";
        input.crop = "Blé tendre";
        input.harvestType = "Moisson";
        input.worker = "Jean";
        input.qualityNotes = {"Bonne", "Très bonne"}; // as the boxes take them
        input.residueFate = 1;
        // The totals are left unset on purpose for the tests: 0.75 ha at 1 h 20 per hectare makes
        // 60 minutes, and 80 per hectare makes 60.00. saveHarvest has to compute them, as no box
        // is left here.
        work.number(box::Surface) = "0.75";
        work.equipment.boxes.title = "Moissonneuse";
        work.equipment.boxes.times = {"1", "20", "", ""};
        work.number(box::UnitCost) = "90";
        work.number(box::CostPerHa) = "120.00";
        work.unitPrices = {"15", "3"};
        work.number(harvest::MainPerHa) = "80";
        work.number(harvest::StrawPerHa) = "4";
    }

    static RetainedParcel parcel(const char *islet, const char *number, const char *surface)
    {
        return {islet, number, QString("Parcelle ") + number, "", "Céréales", surface};
    }
    // Slots are counted from 1, and a new RecordFile is opened for each call, so the test sees
    // what is on disk at that moment.
    storage::Record record(int slot) const
    {
        return storage::RecordFile(u"Enreg/K7Recoltes.fic", 1644).read(slot);
    }
    storage::Record entry(int slot) const
    {
        return storage::RecordFile(u"Enreg/K7Journal.fic", 418).read(slot);
    }

    HarvestInput input;
    HarvestWork work;
};

} // namespace

TEST_F(HarvestSaveTest, RecordAndEntryBytesStandAtTheirOffsets)
{
    ASSERT_TRUE(work.takeComplement({"1", "Aide", "PAC", "", "50"}));
    ASSERT_TRUE(work.takeComplement({"2", "Prime qualité", "Coop", "2.00", ""}));
    // The emptied first line keeps its place, so the second complement is expected in the second
    // block, after 134 spaces.
    work.removeComplement(1);
    // With a single parcel the surface in the box counts, not the parcel's own: 0.75 is stored at
    // offset 226 and 9.99 appears nowhere.
    ASSERT_EQ(saveHarvest(input, work, {parcel("001", "002", "9.99")}), InterventionSaveOutcome::Saved);

    const QByteArray slot = readBytes(u"Enreg/K7Recoltes.fic");
    ASSERT_EQ(slot.size(), 1644);
    struct Bytes {
        int offset;
        QByteArray bytes;
    };
    const QByteArray complement2 = padded("2", 10) + padded("Prime qualit\xe9", 40)
                                   + padded("Coop", 40) + padded("2.00", 11) + padded("", 11)
                                   + padded("1.50", 11) + padded("0.00", 11);
    // Worked on 0.75 ha: 80 x 15 = 1200.00 and 60.00 x 15 = 900.00, straw 4 x 3 = 12.00 and 3.00 x
    // 3 = 9.00, with sums 1212.00 and 909.00. The complement gives 2.00 x 0.75 = 1.50. "Très
    // bonne" fills its ten bytes exactly, right up to the integer that follows.
    const Bytes expected[] = {
        {0, int16Bytes(2024) + "20/07/2024" + int16Bytes(1)},
        {14, "001_002   "},
        {104, "C\xe9"},
        {226, padded("0.75", 11) + int16Bytes(1) + int16Bytes(20) + int16Bytes(1) + int16Bytes(0)
                  + padded("90", 11) + padded("120.00", 11) + padded("90.00", 11)},
        {534, padded("80", 11) + padded("60.00", 11)},
        {634, "Tr\xe8s bonne" + int16Bytes(1)},
        {646, padded("1200.00", 11) + padded("900.00", 11) + padded("12.00", 11)
                  + padded("9.00", 11) + padded("1212.00", 11) + padded("909.00", 11)
                  + padded("1.50", 11) + padded("0.00", 11)},
        {734, QByteArray(134, ' ') + complement2},
        {1002, QByteArray(134 * 4, ' ')},
        {1538, QByteArray(4, '\0') + QByteArray(100, ' ') + QByteArray(2, '\0')},
    };
    for (const Bytes &b : expected)
        EXPECT_EQ(slot.mid(b.offset, b.bytes.size()).toHex(' '), b.bytes.toHex(' ')) << b.offset;

    QByteArray journal(418, '\0');
    // Replaces as many bytes as it writes, so the entry stays 418 bytes long and what is not put
    // stays zero, such as offsets 123 to 182.
    const auto put = [&](int offset, const QByteArray &bytes) { journal.replace(offset, bytes.size(), bytes); };
    put(0, int16Bytes(1) + int16Bytes(2024) + "20/07/2024" + "001_002"
               + padded("Parcelle 002", 40) + padded("Bl\xe9 tendre", 40) + "C\xe9"
               + padded("R\xe9" "colte", 20));
    put(183, padded("Moissonneuse", 40) + padded("Jean", 40));
    put(303, padded("0.75", 11) + QByteArray(4, '\0') + QByteArray(100, ' '));
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic").toHex(' '), journal.toHex(' '));
}

TEST_F(HarvestSaveTest, ParcelsAreNumberedAfterTheCountersAndLinked)
{
    {
        // The scope ends with this block, before saveHarvest runs, so it covers the preparation
        // alone.
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourRecoltes.fic", 10);
        storage::writeCount(u"Enreg/K7CourJournal.fic", 25);
    }
    ASSERT_EQ(saveHarvest(input, work, {parcel("001", "001", "1.5"), parcel("001", "002", "0.5")}),
              InterventionSaveOutcome::Saved);
    // Each counter holds the last number used. Records go on from 10 to 11 and 12, entries from 25
    // to 26 and 27, and each side stores the other's number.
    EXPECT_EQ(record(11).get(HarvestRecord::Head.Link), 26);
    EXPECT_EQ(record(12).get(HarvestRecord::Head.Link), 27);
    EXPECT_EQ(entry(26).get(JournalEntry::Link), 11);
    EXPECT_EQ(entry(27).get(JournalEntry::Link), 12);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourRecoltes.fic"), 12);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 27);
    // Slots are written whole.
    EXPECT_EQ(readBytes(u"Enreg/K7Recoltes.fic").size(), 12 * 1644);
}

TEST_F(HarvestSaveTest, MissingCountersStartAtOne)
{
    ASSERT_EQ(saveHarvest(input, work, {parcel("001", "001", "")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(record(1).get(HarvestRecord::Head.Link), 1);
    EXPECT_EQ(entry(1).get(JournalEntry::Link), 1);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourRecoltes.fic"), 1);
}

TEST_F(HarvestSaveTest, EachParcelHoldsItsOwnFigures)
{
    work.number(box::Surface) = "2.00";
    work.number(harvest::MainPerHa) = "50";
    work.unitPrices = {"10", ""};
    work.equipment.boxes.times = {"1", "30", "", ""};
    using R = HarvestRecord;
    ASSERT_EQ(saveHarvest(input, work, {parcel("001", "001", "1.5"), parcel("001", "002", "0.5")}),
              InterventionSaveOutcome::Saved);
    // The quantity of 50 per hectare is shared out by surface: 75.00 on 1.5 ha and 25.00 on 0.5
    // ha. The value per hectare is the same for both, 50 x 10, and the totals follow the surface.
    EXPECT_EQ(record(1).trimmed(R::MainQtyTotal), "75.00");
    EXPECT_EQ(record(2).trimmed(R::MainQtyTotal), "25.00");
    EXPECT_EQ(record(1).trimmed(R::MainValuePerHa), "500.00");
    EXPECT_EQ(record(2).trimmed(R::MainValuePerHa), "500.00");
    EXPECT_EQ(record(1).trimmed(R::MainValueTotal), "750.00");
    EXPECT_EQ(record(2).trimmed(R::MainValueTotal), "250.00");
    EXPECT_EQ(record(2).trimmed(R::Work.Surface), "0.5");
    // The screen is left with the last parcel's figures.
    EXPECT_EQ(work.number(harvest::MainTotal), "25.00");
    EXPECT_EQ(work.values[1], "250.00");
    EXPECT_EQ(work.number(box::Surface), "2.00");

    {
        const storage::FixtureWriteScope fixtureWrites;
        // Putting the record counter back to 0 makes the next save write over slots 1 and 2, which
        // are then read again.
        storage::writeCount(u"Enreg/K7CourRecoltes.fic", 0);
    }
    ASSERT_EQ(saveHarvest(input, work, {parcel("001", "001", "0.75"), parcel("001", "002", "0.25")}),
              InterventionSaveOutcome::Saved);
    // 67.5 minutes round to 68, 22.5 to 22 (halves to even).
    EXPECT_EQ(record(1).get(R::Work.TotalHours), 1);
    EXPECT_EQ(record(1).get(R::Work.TotalMinutes), 8);
    EXPECT_EQ(record(2).get(R::Work.TotalHours), 0);
    EXPECT_EQ(record(2).get(R::Work.TotalMinutes), 22);
    EXPECT_EQ(work.equipment.boxes.times[3], "22");
}

TEST_F(HarvestSaveTest, RefusalsWriteNothing)
{
    struct Case {
        const char *name;
        // The changes work on copies made afresh for each case, so one case cannot spoil the next.
        std::function<void(HarvestInput &, HarvestWork &, std::vector<RetainedParcel> &)> change;
        InterventionSaveOutcome outcome;
    };
    const Case cases[] = {
        {"empty date", [](auto &i, auto &, auto &) { i.date = "__/__/____"; },
         InterventionSaveOutcome::MissingDate},
        {"day only", [](auto &i, auto &, auto &) { i.date = "05/__/____"; },
         InterventionSaveOutcome::MissingDate},
        {"no crop", [](auto &i, auto &, auto &) { i.crop = "  "; },
         InterventionSaveOutcome::IncompleteData},
        {"no surface", [](auto &, auto &w, auto &) { w.number(box::Surface) = "0.00"; },
         InterventionSaveOutcome::IncompleteData},
        {"no parcel", [](auto &, auto &, auto &p) { p.clear(); }, InterventionSaveOutcome::NoParcel},
        {"time past 16 bits", [](auto &, auto &w, auto &) { w.equipment.boxes.times[0] = "900000"; },
         InterventionSaveOutcome::OutOfRange},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HarvestInput i = input;
        HarvestWork w = work;
        std::vector<RetainedParcel> parcels{parcel("001", "001", "")};
        c.change(i, w, parcels);
        EXPECT_EQ(saveHarvest(i, w, parcels), c.outcome);
        EXPECT_FALSE(exists(u"Enreg/K7Recoltes.fic"));
        EXPECT_FALSE(exists(u"Enreg/K7Journal.fic"));
        EXPECT_FALSE(exists(u"Enreg/K7CourRecoltes.fic"));
    }
    {
        const storage::FixtureWriteScope fixtureWrites;
        // 32767 is the highest number a signed 16-bit link can hold, so the next entry has none.
        // The refusal has to come before the record file is created.
        storage::writeCount(u"Enreg/K7CourJournal.fic", 32767);
    }
    EXPECT_EQ(saveHarvest(input, work, {parcel("001", "001", "")}), InterventionSaveOutcome::OutOfRange);
    EXPECT_FALSE(exists(u"Enreg/K7Recoltes.fic"));
}

TEST_F(HarvestSaveTest, ClosingWritesOnlyTheEndDateAndYield)
{
    storage::Record plan = cropplan::blankCropPlanRecord();
    QByteArray bytes = plan.bytes();
    // Filling the record with a run of letters makes a stray write visible, and having two
    // identical slots shows whether slot 1 was touched by mistake.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('A' + i % 26);
    const storage::Record filled = storage::Record::fromBytes(bytes);
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(cropplan::writeCropPlanRecord(1, filled));
        ASSERT_TRUE(cropplan::writeCropPlanRecord(2, filled));
        ASSERT_TRUE(cropplan::writeCropPlanCounter(2));
    }
    const QByteArray before = readBytes(u"Enreg/K7Assol.fic");

    ASSERT_TRUE(closeCampaign({2}, "20/07/2024", "80.00"));
    QByteArray expected = before;
    // Slot 2 starts at byte 826. The date takes bytes 422 to 431 of it and the yield bytes 439 to
    // 449; the seven bytes between them must stay.
    expected.replace(826 + 422, 10, "20/07/2024");
    expected.replace(826 + 439, 11, padded("80.00", 11));
    EXPECT_EQ(readBytes(u"Enreg/K7Assol.fic"), expected);
}

TEST_F(HarvestSaveTest, AFailedWriteLeavesRecordsAndCountersAsTheyWere)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(u"Enreg/K7CourRecoltes.fic", 4);
    }
    makeFolder(u"Enreg/K7Journal.fic"); // a folder where the journal should be
    EXPECT_EQ(saveHarvest(input, work, {parcel("001", "001", "")}), InterventionSaveOutcome::WriteFailed);
    // The message function receives just the outcome and still names the path, so the cause of the
    // failed write is kept elsewhere until it is asked for.
    EXPECT_EQ(harvestSaveMessage(InterventionSaveOutcome::WriteFailed),
              u"Les fichiers des Récoltes n'ont pas pu être écrits entièrement (Un dossier porte le nom de ce fichier : "_qs
                  + path(u"Enreg/K7Journal.fic") + u')');
    EXPECT_EQ(readBytes(u"Enreg/K7Recoltes.fic").size(), 0);
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourRecoltes.fic"), 4);
    EXPECT_FALSE(exists(u"Enreg/K7CourJournal.fic"));
}

TEST_F(HarvestSaveTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    // A save changes four files, the records, the journal and a counter for each, so the sweep
    // must find at least four writes to interrupt.
    EXPECT_GE(killAtEveryWriteThenStart(
                  m_folder.path(), [&] { saveHarvest(input, work, {parcel("001", "001", "1.5"), parcel("001", "002", "0.5")}); }),
              4);
}
