/*
 * Runs saveSowing against real files in the test's own program folder and reads the results back
 * as bytes or fields. A save writes one sowing record and one journal entry per retained parcel,
 * each holding the other's slot number, raises both counters and lowers the stock on the seed
 * card. Slots count from 1, so with the counters at 41 and 120 the next pair goes to 42 and 121.
 * Refused saves must leave the files untouched, and a save broken off by a failed write or a kill
 * must be undone as a whole.
 */
#include "SowingFixture.h"
#include "records/JournalEntry.h"
#include "records/SowingRecord.h"
#include "records/SowingSeeds.h"

#include "storage/FixtureWrites.h"
#include "support/SlotBytes.h"
#include "support/WriteFaultSweep.h"


using namespace records;
using namespace sowingfixture;
using slotbytes::putInt;
using slotbytes::putText;

namespace {

class SowingSaveTest : public ProgramFolderTest {
protected:
    SowingSaveTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        work.boxes.date = QStringLiteral("15/10/2024");
        writeSeed(SeedNo, {});
    }

    // The seed of SeedNo picked on `surface` hectares, without a pairing.
    void pick(const QString &surface)
    {
        // Set before pickSeed, which derives the quantity and the costs from the surface.
        work.boxes.numbers[box::Surface] = surface;
        work.pickSeed(SeedNo, seedCard(SeedNo), {}, std::nullopt);
    }

    InterventionSaveOutcome save(const std::vector<RetainedParcel> &parcels)
    {
        return saveSowing(2024, work, parcels);
    }

    // Reads the file at each call, so a test sees what the save has written and not the state of
    // `work`.
    static storage::Record record(int slot)
    {
        return storage::RecordFile(storage::subpath::Sowings, SowingRecord::SlotLength).read(slot);
    }
    static storage::Record entry(int slot)
    {
        return storage::RecordFile(storage::subpath::Journal, JournalEntry::SlotLength).read(slot);
    }

    // In slot 3 the card does not start at byte 0, so a wrong offset would show when the bytes of
    // the seed file are compared.
    static constexpr int SeedNo = 3;
    SowingWork work;
};

} // namespace

TEST(SowingRecordLayout, FieldsTileTheSlot)
{
    using R = SowingRecord;
    // A change to a field's place or length has to keep the total at 826 with neither gap nor
    // overlap, since a slot is found by multiplying this length.
    EXPECT_EQ(R::Length, 826);
    EXPECT_TRUE(storage::FieldSpans(R::Head, R::CropGroup, R::SeedNo, R::GnisCode, R::Family,
                                    R::Crop, R::Variety, R::Equipment, R::Operator, R::Prescriber,
                                    R::Work, R::DensityPerMetre, R::DensityPerM2, R::DensityPerHa,
                                    R::CatchCrop, R::Irrigation, R::UnitPrice, R::QuantityPerHa,
                                    R::Quantity, R::SeedCostPerHa, R::SeedCost, R::GlobalCostPerHa,
                                    R::GlobalCost, R::Stock, R::Reserved)
                    .tile(R::Length));
}

// The whole road of one parcel: the pick from the card and its pairing, the
// save, and the bytes of the record, the journal entry and the seed.
TEST_F(SowingSaveTest, OneParcelWritesTheDocumentedBytes)
{
    using S = catalogues::SeedRecord;
    storage::Record card = seedCard(SeedNo);
    // 26 characters: more than the 20 the journal entry has for the crop, fewer than the sowing
    // record's 40.
    card.set(S::Crop, u"Blé tendre d'hiver précoce");
    card.set(S::Variety, u"Apache");
    card.set(S::GnisCode, u"GN123");
    card.set(S::DensityPerM2, u"250");
    card.set(S::DensityPerMetre, u"12");
    card.set(S::DensityPerHa, u"2500000");
    card.set(S::Observation, u"RAS");
    card.set(S::Prescriber, u"Coop");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::Seeds, S::SlotLength).write(SeedNo, card));
    }
    writePairing(1, u"Semis"_qs, u"Semoir"_qs, u"JD"_qs, 0, 30, u"40.00"_qs, u"20.00"_qs);
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::SowingCounter, 41);
        storage::writeCount(storage::subpath::JournalCounter, 120);
    }

    // The one parcel saved below says 9.99 ha, yet the expected bytes hold 2.50: with a single
    // parcel the Surface box counts.
    work.boxes.numbers[box::Surface] = u"2.50"_qs;
    work.pickSeed(SeedNo, seedCard(SeedNo), u"Semoir JD"_qs, sowingPairing(u"Semoir JD"_qs));
    work.boxes.operatorName = u"Jean"_qs;
    work.boxes.hour = u"08:30"_qs;
    // Six conditions go in. The first, "Levée", is in none of the expected bytes, which take them
    // from "Sec" on.
    work.boxes.conditions = {u"Levée"_qs, u"Sec"_qs, u"Beau"_qs, u"12"_qs, u"Humide"_qs, u"Nul"_qs};
    work.boxes.catchCrop = true;
    // Taken before the save, so that the comparison further down can show the stock as the one
    // change in the file.
    const QByteArray seedBefore = readBytes(storage::subpath::Seeds);
    ASSERT_EQ(save({parcel("001", "002", "9.99")}), InterventionSaveOutcome::Saved);

    // The expected slot starts as NUL bytes, and what no put call covers has to be NUL in the file
    // too, such as bytes 722 to 725 after the stock.
    QByteArray r(826, '\0');
    putInt(r, 0, 121);
    putInt(r, 2, 2024);
    putText(r, 4, 10, "15/10/2024");
    putText(r, 14, 10, "001_002");
    putText(r, 24, 40, "Parcelle 002");
    // An accented letter takes one byte: \xE9 is é in Latin-1, so "Cé" fills the field's two
    // bytes.
    putText(r, 64, 2, "C\xE9");
    putInt(r, 66, SeedNo);
    putText(r, 68, 12, "GN123");
    // The literal is split because a hex escape takes in as many hex digits as follow it, and the
    // a of "ales" is one. The same goes for the c of "coce" on the next line.
    putText(r, 80, 40, "C\xE9r\xE9" "ales");
    putText(r, 120, 40, "Bl\xE9 tendre d'hiver pr\xE9" "coce");
    putText(r, 160, 40, "Apache");
    putText(r, 200, 40, "Semoir JD");
    putText(r, 240, 40, "Jean");
    putText(r, 280, 40, "Coop");
    putText(r, 320, 11, "2.50");
    putInt(r, 331, 0);
    putInt(r, 333, 30);
    // 30 minutes per hectare on 2.50 ha are 75 minutes, stored as 1 and 15 after the 0 and 30 of
    // the rate.
    putInt(r, 335, 1);
    putInt(r, 337, 15);
    putText(r, 339, 11, "40.00");
    putText(r, 350, 11, "20.00");
    putText(r, 361, 11, "50.00");
    putText(r, 372, 5, "08:30");
    putText(r, 377, 20, "Sec");
    putText(r, 397, 20, "Beau");
    putText(r, 417, 10, "12");
    putText(r, 427, 10, "Humide");
    putText(r, 437, 10, "Nul");
    putText(r, 447, 150, "RAS");
    putText(r, 597, 11, "12");
    putText(r, 608, 11, "250");
    putText(r, 619, 11, "2500000");
    putInt(r, 630, 1);
    putInt(r, 632, 0);
    putText(r, 634, 11, "0.80");
    // The rate keeps the card's own text "150", while the computed amounts after it have two
    // decimals.
    putText(r, 645, 11, "150");
    putText(r, 656, 11, "375.00");
    putText(r, 667, 11, "120.00");
    putText(r, 678, 11, "300.00");
    // Seed plus equipment: 120.00 + 20.00 per hectare, then 300.00 + 50.00 on the surface.
    putText(r, 689, 11, "140.00");
    putText(r, 700, 11, "350.00");
    putText(r, 711, 11, "625.00");
    putText(r, 726, 100, "");
    // mid runs to the end of the file, so this also shows that nothing follows slot 42.
    EXPECT_EQ(readBytes(storage::subpath::Sowings).mid(41 * 826), r);

    QByteArray j(418, '\0');
    putInt(j, 0, 42);
    putInt(j, 2, 2024);
    putText(j, 4, 10, "15/10/2024");
    putText(j, 14, 7, "001_002");
    putText(j, 21, 40, "Parcelle 002");
    putText(j, 61, 40, "Bl\xE9");
    putText(j, 101, 2, "C\xE9");
    putText(j, 103, 20, "Semis");
    // Cut to the field's 20 characters, where the sowing record holds the full name.
    putText(j, 123, 20, "Bl\xE9 tendre d'hiver p");
    putText(j, 143, 40, "Apache");
    putText(j, 183, 40, "Semoir JD");
    putText(j, 223, 40, "Jean");
    putText(j, 263, 40, "Coop");
    putText(j, 303, 11, "2.50");
    putText(j, 318, 100, "");
    EXPECT_EQ(readBytes(storage::subpath::Journal).mid(120 * 418), j);

    QByteArray seed = seedBefore;
    // Slot 3 starts at 2 * 1883 = 3766 and its stock lies 742 bytes further, at 4508. The other
    // bytes must be as before the save.
    putText(seed, (SeedNo - 1) * 1883 + 742, 11, "625.00");
    EXPECT_EQ(readBytes(storage::subpath::Seeds), seed);
    EXPECT_EQ(storage::readCount(storage::subpath::SowingCounter), 42);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 121);
    EXPECT_EQ(work.boxes.stock, u"625.00"_qs);
}

TEST_F(SowingSaveTest, RecordsAndEntriesFollowTheCountersAndPointAtEachOther)
{
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::SowingCounter, 41);
        storage::writeCount(storage::subpath::JournalCounter, 120);
    }
    pick(u"5.00"_qs);
    ASSERT_EQ(save({parcel("001", "001", "2.00"), parcel("001", "002", "3.00")}),
              InterventionSaveOutcome::Saved);
    for (int i : {0, 1}) {
        // Record 42 points at entry 121 and record 43 at 122; the entries point back.
        EXPECT_EQ(record(42 + i).get(SowingRecord::Head.Link), 121 + i);
        EXPECT_EQ(entry(121 + i).get(JournalEntry::Link), 42 + i);
    }
    EXPECT_EQ(storage::readCount(storage::subpath::SowingCounter), 43);
    EXPECT_EQ(storage::readCount(storage::subpath::JournalCounter), 122);
}

TEST_F(SowingSaveTest, SeveralParcelsTakeTheirOwnAreaQuantitiesCostsAndTimes)
{
    pick(u"4.00"_qs);
    // No pairing was picked, so the rates per hectare are typed in, and the save works out the
    // share of each parcel from them.
    work.boxes.times[box::HoursPerHa] = u"1"_qs;
    work.boxes.times[box::MinutesPerHa] = u"30"_qs;
    work.boxes.numbers[box::CostPerHa] = u"20.00"_qs;
    ASSERT_EQ(save({parcel("001", "001", "1.20"), parcel("001", "002", "0.5"),
                    parcel("001", "003", "2.30")}),
              InterventionSaveOutcome::Saved);
    using R = SowingRecord;
    const storage::Record first = record(1);
    EXPECT_EQ(first.trimmed(R::Work.Surface), u"1.20"_qs);
    // On 1.20 ha, 150 per hectare is 180.00 of seed, which costs 144.00 at 0.80. Equipment at
    // 20.00 per hectare adds 24.00, giving 168.00.
    EXPECT_EQ(first.trimmed(R::Quantity), u"180.00"_qs);
    EXPECT_EQ(first.trimmed(R::SeedCost), u"144.00"_qs);
    EXPECT_EQ(first.trimmed(R::Work.Cost), u"24.00"_qs);
    EXPECT_EQ(first.trimmed(R::GlobalCost), u"168.00"_qs);
    const storage::Record half = record(2);
    // The record keeps the parcel's own text "0.5", while the journal entry below shows 0.50. 90
    // minutes per hectare make 45 here.
    EXPECT_EQ(half.trimmed(R::Work.Surface), u"0.5"_qs);
    EXPECT_EQ(half.get(R::Work.TotalHours), 0);
    EXPECT_EQ(half.get(R::Work.TotalMinutes), 45);
    EXPECT_EQ(entry(2).trimmed(JournalEntry::Surface), u"0.50"_qs);
}

// The stock written is the card's stock read at the save, less the
// quantities of the records written, whatever the stock box showed.
TEST_F(SowingSaveTest, SeedStockIsReadAfreshAndLoweredByTheRecordedQuantities)
{
    pick(u"4.00"_qs);
    ASSERT_EQ(save({parcel("001", "001", "1.20"), parcel("001", "002", "2.00"),
                    parcel("001", "003", "0.80")}),
              InterventionSaveOutcome::Saved);
    // 1000.00 less 180, 300 and 120, the quantities for 1.20, 2.00 and 0.80 ha. The last record
    // shows the same stock as the card.
    EXPECT_EQ(seedStock(SeedNo).trimmed(), u"400.00"_qs);
    EXPECT_EQ(record(3).trimmed(SowingRecord::Stock), u"400.00"_qs);

    writeSeed(4, {});
    work.clearEntry();
    work.boxes.date = QStringLiteral("15/10/2024");
    work.boxes.numbers[box::Surface] = u"4.00"_qs;
    work.pickSeed(4, seedCard(4), {}, std::nullopt);
    // The pick worked from 1000.00 and so left 400.00. The save has to start from 1500.00 instead
    // and leave 900.00.
    setSeedStock(4, u"1500.00"_qs); // a purchase made meanwhile
    ASSERT_EQ(save({parcel("001", "001", "4.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(seedStock(4).trimmed(), u"900.00"_qs);
}

TEST_F(SowingSaveTest, ACatchCropRepeatLowersTheStockEachTime)
{
    pick(u"2.00"_qs);
    work.boxes.catchCrop = true;
    ASSERT_EQ(save({parcel("001", "001", "2.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(seedStock(SeedNo).trimmed(), u"700.00"_qs);
    // No new pick: with catch crop set the entry outlives the save and can be recorded again, for
    // another 300 off the stock.
    ASSERT_EQ(save({parcel("001", "001", "2.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(seedStock(SeedNo).trimmed(), u"400.00"_qs);
    EXPECT_EQ(work.boxes.stock, u"400.00"_qs);
}

TEST_F(SowingSaveTest, TheStockFallsByTheRoundedQuantitiesOfEachParcel)
{
    setSeedStock(SeedNo, u"100"_qs);
    pick(u"2.50"_qs);
    work.boxes.numbers[box::QuantityPerHa] = u"12.5"_qs;
    ASSERT_EQ(save({parcel("001", "001", "1.25"), parcel("001", "002", "1.25")}),
              InterventionSaveOutcome::Saved);
    // 12.5 * 1.25 = 15.625 is rounded to 15.63 in both records. Twice that is 31.26, leaving
    // 68.74; taking off the unrounded 31.25 would leave 68.75 and disagree with the records.
    EXPECT_EQ(record(1).trimmed(SowingRecord::Quantity), u"15.63"_qs);
    EXPECT_EQ(record(2).trimmed(SowingRecord::Quantity), u"15.63"_qs);
    EXPECT_EQ(seedStock(SeedNo).trimmed(), u"68.74"_qs);
}

TEST_F(SowingSaveTest, WithoutALiveSeedNoSeedByteChanges)
{
    const QByteArray seeds = readBytes(storage::subpath::Seeds);
    // A family typed by hand is enough to save. With no seed picked the record holds seed number
    // 0, and the 55 in the stock box reaches no card.
    work.boxes.names[0] = u"Céréales"_qs;
    work.boxes.numbers[box::Surface] = u"2.00"_qs;
    work.boxes.stock = u"55"_qs;
    ASSERT_EQ(save({parcel("001", "001", "2.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(readBytes(storage::subpath::Seeds), seeds);
    EXPECT_EQ(record(1).get(SowingRecord::SeedNo), 0);

    // Deleted since the pick.
    pick(u"2.00"_qs);
    storage::Record card = seedCard(SeedNo);
    // "@@@@" in the family marks a deleted card. The pick was made before the deletion, so the
    // save has to look at the card again: it succeeds, but with seed number 0 and the card left
    // alone.
    card.set(catalogues::SeedRecord::Family, u"@@@@");
    {
        const storage::FixtureWriteScope fixtureWrites;
        ASSERT_TRUE(storage::RecordFile(storage::subpath::Seeds, 1883).write(SeedNo, card));
    }
    const QByteArray deleted = readBytes(storage::subpath::Seeds);
    ASSERT_EQ(save({parcel("001", "001", "2.00")}), InterventionSaveOutcome::Saved);
    EXPECT_EQ(readBytes(storage::subpath::Seeds), deleted);
    EXPECT_EQ(record(2).get(SowingRecord::SeedNo), 0);
}

TEST_F(SowingSaveTest, EachRefusalWritesNoByte)
{
    using Outcome = InterventionSaveOutcome;
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::SowingCounter, 41);
        storage::writeCount(storage::subpath::JournalCounter, 120);
    }
    const struct {
        const char *what;
        std::function<void(SowingWork &)> change;
        bool noParcel;
        Outcome outcome;
    } cases[] = {
        {"no parcel", [](SowingWork &) {}, true, Outcome::NoParcel},
        {"empty date", [](SowingWork &w) { w.boxes.date = u"__/__/____"_qs; }, false, Outcome::MissingDate},
        {"incomplete date", [](SowingWork &w) { w.boxes.date = u"15/10/20__"_qs; }, false, Outcome::MissingDate},
        {"impossible date", [](SowingWork &w) { w.boxes.date = u"31/02/2024"_qs; }, false, Outcome::MissingDate},
        {"no family", [](SowingWork &w) { w.boxes.names[0] = u"  "_qs; }, false, Outcome::IncompleteData},
        {"no surface", [](SowingWork &w) { w.boxes.numbers[box::Surface] = u"0.00"_qs; }, false,
         Outcome::IncompleteData},
        {"journal full",
         [](SowingWork &) {
             // 32767 is the largest number a signed two-byte link holds, so the next entry could
             // not be numbered.
             const storage::FixtureWriteScope fixtureWrites;
             storage::writeCount(storage::subpath::JournalCounter, 32767);
         },
         false,
         Outcome::OutOfRange},
        {"time too long", [](SowingWork &w) { w.boxes.times[box::TotalHours] = u"40000"_qs; },
         false, Outcome::OutOfRange},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts over with an entry that would save, so that the one change made by the case
        // accounts for the refusal.
        work = {};
        pick(u"2.00"_qs);
        work.boxes.date = u"15/10/2024"_qs;
        {
            const storage::FixtureWriteScope fixtureWrites;
            // Puts the count back for the cases after "journal full", which leaves 32767 behind.
            storage::writeCount(storage::subpath::JournalCounter, 120);
        }
        // Comes before the copies below: "journal full" writes the counter itself, and that must
        // not pass for a byte changed by the save.
        c.change(work);
        const QByteArray seeds = readBytes(storage::subpath::Seeds);
        const QByteArray journalCounter = readBytes(storage::subpath::JournalCounter);
        const std::vector<RetainedParcel> parcels =
            c.noParcel ? std::vector<RetainedParcel>{} : std::vector{parcel("001", "001", "2.00")};
        EXPECT_EQ(save(parcels), c.outcome);
        // The two files do not exist beforehand, and a refused save must not create them, even
        // empty.
        EXPECT_FALSE(exists(storage::subpath::Sowings));
        EXPECT_FALSE(exists(storage::subpath::Journal));
        EXPECT_EQ(readBytes(storage::subpath::Seeds), seeds);
        EXPECT_EQ(readBytes(storage::subpath::JournalCounter), journalCounter);
        EXPECT_EQ(storage::readCount(storage::subpath::SowingCounter), 41);
    }
}

TEST_F(SowingSaveTest, AFailedWritePutsBackEveryFile)
{
    pick(u"2.00"_qs);
    // A save changes the boxes, the stock among them, so each try starts again from this copy.
    const SowingWork picked = work;
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [&] {
        work = picked;
        return save({parcel("001", "001", "1.00"), parcel("001", "002", "1.00")})
               == InterventionSaveOutcome::Saved;
    });
    // Records, entries, two counters, the seed; the four files the folder did
    // not hold made first.
    EXPECT_EQ(writes, 12 + 4);
    // 1000 less 150 on 2.00 ha: the stock fell once, in spite of the failed tries before the save
    // that went through.
    EXPECT_EQ(seedStock(SeedNo).trimmed(), u"700.00"_qs);
    EXPECT_EQ(sowingSaveMessage(InterventionSaveOutcome::WriteFailed), sowing::WriteFailedText);
}

TEST_F(SowingSaveTest, AKillAtAnyWriteIsPutBackAtTheNextStart)
{
    // One parcel here and two in the test above, with the same 16 writes: between them the count
    // does not grow with the parcels.
    pick(u"2.00"_qs);
    // As a failed write counts them, the journal's flush told and its removal.
    EXPECT_EQ(killAtEveryWriteThenStart(m_folder.path(), [&] { save({parcel("001", "001", "2.00")}); }), 16 + 2);
}
