/*
 * Checks reading and updating of crop-plan records in place, and the small colour file kept for
 * each parcel. Records are 826 bytes long and numbered from 1, and the counter bounds which of
 * them exist. Updates run inside storage::save and take a list of slots; the tests compare the
 * whole file with a copy patched by hand, so a stray byte shows. Applied units can also be added
 * to a record in memory, without any save.
 */
#include "cropplan/CropPlanFile.h"
#include "app/ParcelColourFile.h"

#include "CropPlanFixture.h"
#include "storage/FixtureWrites.h"
#include "storage/Save.h"

using R = cropplan::CropPlanParcelRecord;

class CropPlanFileTest : public CropPlanTest {};

TEST_F(CropPlanFileTest, LiveRecordsComeByIsletThenParcelWhateverTheSlotOrder)
{
    using fixture::planParcel;
    writePlan({planParcel(10, 1), planParcel(2, 7), planParcel(1, 1, 2023), planParcel(0, 0, 0),
               planParcel(2, 3)});
    {
        const storage::FixtureWriteScope fixtureWrites;
        // This row would sort first, as islet 1 parcel 1 of 2024; the counter stays at 5, so it
        // must not be listed.
        cropplan::writeCropPlanRecord(6, fixture::planRecord(planParcel(1, 1))); // beyond the counter
    }

    std::vector<int> listed;
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(2024))
        listed.push_back(live.slot);
    // Slot 5 is 2/3, slot 2 is 2/7 and slot 1 is 10/1. Islets compare as numbers: as plain text,
    // 10 would come before 2.
    EXPECT_EQ(listed, (std::vector<int>{5, 2, 1}));
}

TEST_F(CropPlanFileTest, AnUpdateRewritesOnlyTheFieldsItSets)
{
    writePlan({{}, {}});
    QByteArray before = readBytes(storage::subpath::CropPlan);
    // 900 - 826 = 74, so the odd byte lies inside slot 2, the very record the updates rewrite.
    before[900] = '\x7F'; // a byte beyond the listed stays as well
    writeBytes(storage::subpath::CropPlan, before);

    ASSERT_TRUE(storage::save([&] { return cropplan::writeForecastPlan({2}, 12, u"75"_qs); }));
    ASSERT_TRUE(storage::save([&] { return cropplan::writeBalancePlan({2}, 4); }));
    ASSERT_TRUE(storage::save([&] { return cropplan::writeHarvestClosing({2}, u"20/07/2024"_qs, u"68.5"_qs); }));
    ASSERT_TRUE(storage::save([&] { return cropplan::addAppliedUnits({2}, {30.5, 0, 0}, true); }));
    QByteArray expected = before;
    fixture::putInt16(expected, 826 + 434, 12);
    fixture::putText(expected, 826 + 436, 3, u"75"_qs);
    fixture::putInt16(expected, 826 + 432, 4);
    fixture::putText(expected, 826 + 439, 11, u"68.5"_qs);
    fixture::putText(expected, 826 + 422, 10, u"20/07/2024"_qs);
    // The organic flag is true, so the 30.5 goes to the organic field and to the total as well.
    for (const int offset : {704, 737}) // OrganicN, TotalN
        fixture::putText(expected, 826 + offset, 11, u"30.5"_qs);
    // The nutrients given as 0 end up as the text 0, not as blanks.
    for (const int offset : {715, 726, 748, 759})
        fixture::putText(expected, 826 + offset, 11, u"0"_qs);
    EXPECT_EQ(readBytes(storage::subpath::CropPlan), expected);
}

TEST_F(CropPlanFileTest, AnUpdateOfManySlotsTakesEveryChangeOrWritesNothing)
{
    writePlan({{}, {}, {}});
    const QByteArray before = readBytes(storage::subpath::CropPlan);

    // A slot outside 1 to the counter refuses the whole update.
    for (const std::vector<int> &planSlots : {std::vector<int>{1, 4}, {0, 2}})
        EXPECT_FALSE(storage::save([&] { return cropplan::addAppliedUnits(planSlots, {10, 0, 0}, false); }));
    EXPECT_EQ(readBytes(storage::subpath::CropPlan), before);

    // A slot listed twice adds twice; the slot not listed stays as it was.
    ASSERT_TRUE(storage::save([&] { return cropplan::addAppliedUnits({3, 1, 3}, {10, 0, 0}, false); }));
    const QByteArray after = readBytes(storage::subpath::CropPlan);
    EXPECT_EQ(after.mid(826, 826), before.mid(826, 826));
    EXPECT_EQ(after.mid(737, 11).trimmed(), "10");
    // Slot 3 starts at 2 x 826. Its second addition has to start from the result of the first, 10
    // + 10 = 20, not from the value on disk.
    EXPECT_EQ(after.mid(2 * 826 + 737, 11).trimmed(), "20");
}

TEST_F(CropPlanFileTest, AppliedUnitsRunAsPlainDecimalText)
{
    storage::Record record = cropplan::blankCropPlanRecord();
    cropplan::addAppliedUnits(record, {30.5, 0, 12}, false);
    // Organic units count in both sets: total N is 30.5 + 20 = 50.5 while organic N is 20. The
    // mineral K of 12 stays out of the organic field, which reads 0.
    cropplan::addAppliedUnits(record, {20, 7.25, 0}, true);
    EXPECT_EQ(record.get(R::TotalN).trimmed(), u"50.5");
    EXPECT_EQ(record.get(R::TotalP).trimmed(), u"7.25");
    EXPECT_EQ(record.get(R::TotalK).trimmed(), u"12");
    EXPECT_EQ(record.get(R::OrganicN).trimmed(), u"20");
    EXPECT_EQ(record.get(R::OrganicK).trimmed(), u"0");
}

TEST_F(CropPlanFileTest, ColourFileHoldsTwoDigitsAndTheTrimmedCode)
{
    ASSERT_TRUE(storage::save([&] { return app::writeParcelColourFile(3, 12, 7, u"BH        "_qs); }));
    EXPECT_EQ(readBytes(u"Registre/003_012.coulparc"), "\"07BH\"\r\n");
    // A shorter or longer code replaces the whole file, and the spaces around it are dropped.
    ASSERT_TRUE(storage::save([&] { return app::writeParcelColourFile(3, 12, 12, u" GE+GCE "_qs); }));
    EXPECT_EQ(readBytes(u"Registre/003_012.coulparc"), "\"12GE+GCE\"\r\n");
    EXPECT_TRUE(storage::save([&] { return app::deleteParcelColourFile(3, 12); }));
    EXPECT_FALSE(exists(u"Registre/003_012.coulparc"));
    // Deleting a file that is already gone counts as success, so callers need not check for it
    // first.
    EXPECT_TRUE(storage::save([&] { return app::deleteParcelColourFile(3, 12); }));
}
