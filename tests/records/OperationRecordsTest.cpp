/*
 * Checks the byte layout of the operation records, the form a deleted record takes, and reading
 * and deleting through the files. The layout tests need no folder; the file tests write slots and
 * counters by hand under a fixture write scope, then read them back as slot numbers. A reader is
 * bound by both the counter and the real file size, and a deletion overwrites a slot without
 * moving the others. Deletions run inside a save, after the fixture scope has closed.
 */
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "support/ProgramFolderTest.h"

#include <gtest/gtest.h>

using namespace records;

TEST(OperationRecords, GroupsAndRecordsTileTheirBytes)
{
    using R = InterventionRecord;
    using J = JournalEntry;
    EXPECT_TRUE(storage::FieldSpans(OperationHead::standard()).tile(OperationHead::Length));
    EXPECT_TRUE(storage::FieldSpans(OperationHead::harvest()).tile(OperationHead::Length));
    // The two forms differ by 40 bytes, 317 against 277, so a record must use the one its file was
    // laid out with or the fields behind the block shift.
    EXPECT_TRUE(storage::FieldSpans(WorkBlock::withStage(0)).tile(317));
    EXPECT_TRUE(storage::FieldSpans(WorkBlock::withoutStage(0)).tile(277));
    // The length does not depend on where the block starts: 277 at offset 320 as at 0.
    EXPECT_EQ(WorkBlock::withoutStage(320).length(), 277);
    EXPECT_TRUE(storage::FieldSpans(ReservedBlock::at(0)).tile(ReservedBlock::Length));
    EXPECT_TRUE(storage::FieldSpans(R::Head, R::Crop, R::CropGroup, R::Family, R::Title,
                                    R::Equipment, R::Operator, R::Prescriber, R::Work, R::Reserved)
                    .tile(R::Length));
    EXPECT_TRUE(storage::FieldSpans(J::Link, J::Campaign, J::Date, J::ParcelKey, J::ParcelName,
                                    J::Crop, J::CropGroup, J::Kind, J::Type, J::Title,
                                    J::SecondTitle, J::Operator, J::Prescriber, J::Surface,
                                    J::Reserved)
                    .tile(J::Length));
}

TEST(OperationRecords, FertilisationAndHarvestRecordsTileTheirBytes)
{
    using F = FertilisationRecord;
    EXPECT_TRUE(storage::FieldSpans(F::Head, F::Crop, F::CropGroup, F::ProductNo, F::ProductName,
                                    F::ProductFamily, F::ProductForm, F::ProductPeriodType, F::CoeffN,
                                    F::UnitsPerHa, F::Equipment, F::Operator, F::Prescriber, F::Work,
                                    F::Buried, F::UnitPrice, F::QtyPerHa, F::Qty, F::ProductCostPerHa,
                                    F::ProductCost, F::GlobalCostPerHa, F::GlobalCost, F::StockAfter,
                                    F::Reserved)
                    .tile(F::Length));
    // Crop stage and soil state stand 40 bytes apart here. Fixed offsets catch a block placed
    // wrongly as a whole, which fitting fields alone would not point to.
    EXPECT_EQ(F::Work.CropStage.offset, 510);
    EXPECT_EQ(F::Work.SoilState.offset, 550);

    using H = HarvestRecord;
    EXPECT_TRUE(storage::FieldSpans(H::Head, H::Crop, H::CropGroup, H::HarvestType, H::Equipment, H::Worker,
                                    H::Work, H::MainUnitPrice, H::MainQtyPerHa, H::MainQtyTotal,
                                    H::StrawUnitPrice, H::StrawQtyPerHa, H::StrawQtyTotal, H::DryMatter,
                                    H::Moisture, H::SpecificWeight, H::Impurities, H::ProteinValue,
                                    H::QualityNote1, H::QualityNote2, H::ResidueFate, H::MainValuePerHa,
                                    H::MainValueTotal, H::StrawValuePerHa, H::StrawValueTotal,
                                    H::HarvestValuePerHa, H::HarvestValueTotal, H::UnitComplementsTotal,
                                    H::HaComplementsTotal, H::Complements, H::Reserved)
                    .tile(H::Length));
    // In the harvest record the same two fields stand only 20 bytes apart, so its block cannot be
    // swapped for the fertilisation one.
    EXPECT_EQ(H::Work.CropStage.offset, 283);
    EXPECT_EQ(H::Work.SoilState.offset, 303);
    EXPECT_EQ(H::Work.Observation.offset, 373);
}

TEST(OperationRecords, WorkBlockFieldsStandWhereEachRecordPutsThem)
{
    // The intervention record's block with a stage, the sowing record's without.
    const WorkBlock inter = InterventionRecord::Work;
    // Offsets count from the start of the record, not of the block. The hour at 338 takes 5 bytes,
    // which puts the crop stage at 343.
    EXPECT_EQ(inter.TotalHours.offset, 301);
    EXPECT_EQ(inter.Hour.offset, 338);
    EXPECT_EQ(inter.CropStage.offset, 343);
    EXPECT_EQ(inter.Wind.offset, 443);
    EXPECT_EQ(inter.Observation.offset, 453);
    const WorkBlock sowing = WorkBlock::withoutStage(320);
    EXPECT_FALSE(sowing.hasCropStage());
    EXPECT_EQ(sowing.SoilState.offset, 377);
    // The observation closes the block: 320 + 277 = 597.
    EXPECT_EQ(sowing.Observation.offset + sowing.Observation.width, 597);
    EXPECT_EQ(OperationHead::harvest().Link.offset, 12);
}

TEST(OperationRecords, DeletedFormsHoldOnlyTheirBlanks)
{
    // A deleted entry is not all zeros: the 20 bytes from 103 are blanks. Comparing the whole 418
    // bytes catches a stray value anywhere else.
    QByteArray entry(418, '\0');
    entry.replace(103, 20, QByteArray(20, ' '));
    EXPECT_EQ(deletedJournalEntry().bytes(), entry);

    QByteArray record(707, '\0');
    // The intervention form keeps two blank stretches, bytes 4 to 13 and 106 to 165, with zeros
    // around them.
    record.replace(4, 10, QByteArray(10, ' '));
    record.replace(106, 60, QByteArray(60, ' '));
    EXPECT_EQ(deletedInterventionRecord().bytes(), record);
}

namespace {

class JournalFiles : public ProgramFolderTest {
protected:
    JournalFiles() { makeFolder(u"Enreg"); }

    // Leaves the counter alone, so a test can place entries past it or leave a gap between slots.
    // Being void lets it use ASSERT_TRUE, which on failure leaves this helper but not the calling
    // test.
    void addEntry(int slot, qint16 link, qint16 campaign, QStringView kind, QStringView key)
    {
        using J = JournalEntry;
        storage::Record entry(J::SlotLength);
        entry.set(J::Link, link);
        entry.set(J::Campaign, campaign);
        entry.set(J::ParcelKey, key);
        entry.set(J::Kind, kind);
        ASSERT_TRUE(storage::RecordFile(u"Enreg/K7Journal.fic", J::SlotLength).write(slot, entry));
    }

    // Reduces the result to slot numbers in the order read, so a test checks both which entries
    // were kept and their sequence.
    static std::vector<int> slotNumbers(const std::vector<NumberedRecord> &kept)
    {
        std::vector<int> numbers;
        for (const NumberedRecord &r : kept)
            numbers.push_back(r.slot);
        return numbers;
    }
};

} // namespace

TEST_F(JournalFiles, ReaderKeepsLiveEntriesOfTheCampaignKindAndParcels)
{
    // The journal is read as it stands.
    const storage::FixtureWriteScope fixtureWrites;
    addEntry(1, 5, 2024, u"Inter", u"001_001");
    addEntry(2, 6, 2024, u"Semis", u"001_002");
    addEntry(3, 0, 2024, u"Inter", u"001_001");     // deleted
    addEntry(4, 7, 2023, u"Inter", u"001_001");     // other campaign
    addEntry(6, 8, 2024, u"Récolte", u"002_010");   // slot 5 never written
    addEntry(7, 9, 2024, u"Inter", u"002_010");     // past the counter
    // The counter stops at 6, which hides slot 7 although it is live and of the right campaign.
    storage::writeCount(u"Enreg/K7CourJournal.fic", 6);

    // Slot 3 drops out for its link of 0, slot 4 for its campaign, slot 5 for being unwritten and
    // slot 7 for the counter.
    EXPECT_EQ(slotNumbers(readJournal(2024)), (std::vector{1, 2, 6}));
    EXPECT_EQ(slotNumbers(readJournal(2024, {QString("Inter"), std::nullopt})), (std::vector{1}));
    // The kind must match with its accent: Recolte does not find Récolte.
    EXPECT_EQ(slotNumbers(readJournal(2024, {QString("Recolte"), std::nullopt})), (std::vector<int>{}));
    // A parcel may be given with text after its key: "002_010 3.5" still finds 002_010. The result
    // follows the slots, 2 then 6, not the order of the list asked for.
    EXPECT_EQ(slotNumbers(readJournal(2024, {std::nullopt, QStringList{"002_010 3.5", "001_002"}})),
              (std::vector{2, 6}));
}

TEST_F(JournalFiles, ACounterBeyondTheFileReadsNoPhantomSlots)
{
    const storage::FixtureWriteScope fixtureWrites;
    addEntry(1, 5, 2024, u"Inter", u"001_001");
    // The counter claims 30000 slots where the file has one; reading must stop at the end of the
    // file and not return empty records.
    storage::writeCount(u"Enreg/K7CourJournal.fic", 30000);
    EXPECT_EQ(slotNumbers(readJournal(2024)), (std::vector{1}));
}

TEST_F(JournalFiles, DeletionWritesBothSlotsInPlaceAndKeepsTheCounters)
{
    const storage::RecordFile inter(u"Enreg/K7Inter.fic", InterventionRecord::SlotLength);
    {
        // The journal and the operations as they stand; the deletions are
        // saves of their own.
        const storage::FixtureWriteScope fixtureWrites;
        addEntry(1, 1, 2024, u"Inter", u"001_001");
        addEntry(2, 2, 2024, u"Inter", u"001_002");
        storage::writeCount(u"Enreg/K7CourJournal.fic", 2);
        using R = InterventionRecord;
        storage::Record record(R::SlotLength);
        // With the campaign set, both records would be kept by the reader, so the later absence of
        // slot 1 comes from the deletion alone.
        record.set(R::Head.Campaign, 2024);
        record.set(R::Head.Date, u"01/03/2024");
        record.set(R::Title, u"Herse");
        ASSERT_TRUE(inter.write(1, record));
        ASSERT_TRUE(inter.write(2, record));
        storage::writeCount(u"Enreg/K7CourInter.fic", 2);
    }

    // The two files are deleted from in separate saves: removing the journal entry does not by
    // itself touch the operation record.
    ASSERT_TRUE(storage::save([&] { return deleteJournalEntry(1); }));
    ASSERT_TRUE(storage::save([&] { return deleteInterventionRecord(u"Enreg/K7Inter.fic", 1); }));

    EXPECT_EQ(slotNumbers(readJournal(2024)), (std::vector{2}));
    EXPECT_EQ(slotNumbers(readInterventions(u"Enreg/K7Inter.fic", u"Enreg/K7CourInter.fic", 2024)),
              (std::vector{2}));
    // Slot 1 can still be read after the deletion and holds exactly the deleted form.
    EXPECT_EQ(inter.read(1).bytes(), deletedInterventionRecord().bytes());
    EXPECT_EQ(storage::readCount(u"Enreg/K7CourJournal.fic"), 2);
    // The file keeps its 836 bytes, so slot 2 stays where it was and is not moved down.
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic").size(), 2 * 418);
}

TEST(OperationRecords, IrrigationIsReadFromTheTrimmedFamily)
{
    storage::Record record(InterventionRecord::SlotLength);
    record.set(InterventionRecord::Family, u"Irrigation");
    EXPECT_TRUE(isIrrigation(record));
    // A leading blank must not hide the family, as stored families can begin with one.
    record.set(InterventionRecord::Family, u" Irrigation");
    EXPECT_TRUE(isIrrigation(record));
    // The whole trimmed word is compared; a test on its beginning would wrongly accept this one.
    record.set(InterventionRecord::Family, u"Irrigations");
    EXPECT_FALSE(isIrrigation(record));
}
