/*
 * Drives the removal of parcels from a campaign: marked rows gather in a sorted list, and
 * removeParcels blanks their plan records in place, then clears the matching crop from the
 * register and deletes the colour file. Slots and counter are kept, so a record number is not
 * given out again. The register is touched only when its crop is not of a newer campaign. Expected
 * files are built by editing a copy of the bytes taken before the removal, which also shows any
 * change outside the intended fields.
 */
#include "cropplan/ParcelRemoval.h"

#include "cropplan/CropPlanGrids.h"
#include "app/ParcelColourFile.h"
#include "cropplan/ParcelEntry.h"
#include "CropPlanFixture.h"
#include "storage/FixtureWrites.h"
#include "support/WriteFaultSweep.h"

using R = cropplan::CropPlanParcelRecord;
using P = parcels::ParcelRecord;

class ParcelRemovalTest : public CropPlanTest {};

TEST_F(ParcelRemovalTest, ListKeepsTheTextOrderOfTheMarkedRows)
{
    // Record numbers follow the position here: 010_001 is record 1, 002_007 record 2 and 002_003
    // record 3. The list must come out sorted across both add calls, as 3, 2, 1; the padded
    // numbers put islet 2 before islet 10.
    writePlan({fixture::planParcel(10, 1), fixture::planParcel(2, 7), fixture::planParcel(2, 3)});
    const std::vector<QStringList> rows = cropplan::campaignRows(2024);
    cropplan::RemovalList list;
    list.add({rows[2], rows[0]});
    list.add({rows[1]});
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_EQ(list.entries()[0].text, u"002_003  Parcelle  Blé tendre");
    EXPECT_EQ(list.entries()[0].recordNo, 3);
    EXPECT_EQ(list.entries()[2].recordNo, 1);
}

TEST_F(ParcelRemovalTest, RemovalBlanksItsFieldsKeepsTheSlotAndTheCounter)
{
    // The record points at register parcel 2, whose crop is of the same campaign, 2024, so the
    // removal has to clear the register as well.
    fixture::PlanParcel parcel = fixture::planParcel(3, 2);
    parcel.registerNo = 2;
    parcel.group = u"Blés"_qs;
    writeRegister({{.isletNo = 1, .parcelNo = 1},
                   {.isletNo = 3, .parcelNo = 2, .cropCampaign = 2024, .cropName = u"Blé"_qs}});
    writePlan({fixture::planParcel(1, 1), parcel});
    storage::Record withDate = cropplan::readCropPlanRecord(2);
    withDate.set(R::StartDate, u"01/03/2024");
    withDate.set(R::CropColour, 7);
    {
        // This scope closes before removeParcels is called, so it covers only the preparation, not
        // the writes under test.
        const storage::FixtureWriteScope fixtureWrites;
        cropplan::writeCropPlanRecord(2, withDate);
        app::writeParcelColourFile(3, 2, 7, u"BH"_qs);
    }
    // Taken after the date, colour and colour file are written, so the comparison starts from the
    // complete record.
    const QByteArray planBefore = readBytes(storage::subpath::CropPlan);
    const QByteArray registerBefore = readBytes(storage::subpath::Parcels);

    ASSERT_TRUE(cropplan::removeParcels({2}));

    QByteArray expected = planBefore;
    // Record 2 is the second slot, one slot length into the file. Four numbers and five texts are
    // cleared there; the rest of that slot and all of record 1 must keep their bytes.
    const int base = R::SlotLength;
    for (const int offset : {2, 4, 6, 360})
        fixture::putInt16(expected, base + offset, 0);
    for (const auto &[offset, width] :
         std::initializer_list<std::pair<int, int>>{{8, 40}, {280, 40}, {320, 40}, {362, 10}, {412, 10}})
        fixture::putText(expected, base + offset, width, QString());
    EXPECT_EQ(readBytes(storage::subpath::CropPlan), expected);
    // The counter still says 2: it counts slots used, not parcels present.
    EXPECT_EQ(cropplan::readCropPlanCounter(), 2);

    QByteArray expectedRegister = registerBefore;
    // The same five register fields that an entry fills are emptied, numbers to 0, in the slot of
    // parcel 2 only.
    const int parcelBase = P::SlotLength;
    fixture::putText(expectedRegister, parcelBase + 1047, 40, QString());
    fixture::putText(expectedRegister, parcelBase + 1087, 40, QString());
    fixture::putInt16(expectedRegister, parcelBase + 1127, 0);
    fixture::putText(expectedRegister, parcelBase + 1129, 10, QString());
    fixture::putInt16(expectedRegister, parcelBase + 1139, 0);
    EXPECT_EQ(readBytes(storage::subpath::Parcels), expectedRegister);
    EXPECT_FALSE(exists(u"Registre/003_002.coulparc"));

    // The parcel may enter the campaign again.
    EXPECT_EQ(cropplan::registerRows(2024, cropplan::campaignRows(2024)).size(), 1u);
}

TEST_F(ParcelRemovalTest, ANewerCampaignsCropStaysInTheRegister)
{
    // The register already shows a 2025 crop while the plan record removed is of 2024. Clearing it
    // would lose the later crop, so the record is blanked but register and colour file stay.
    writeRegister({{.isletNo = 1, .parcelNo = 1, .cropCampaign = 2025, .cropName = u"Colza"_qs}});
    writePlan({fixture::planParcel(1, 1, 2024)});
    {
        const storage::FixtureWriteScope fixtureWrites;
        app::writeParcelColourFile(1, 1, 5, u"CZH"_qs);
    }
    const QByteArray registerBefore = readBytes(storage::subpath::Parcels);
    ASSERT_TRUE(cropplan::removeParcels({1}));
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(R::Campaign), 0);
    EXPECT_EQ(readBytes(storage::subpath::Parcels), registerBefore);
    EXPECT_TRUE(exists(u"Registre/001_001.coulparc"));
}

TEST_F(ParcelRemovalTest, AnEmptyListOrARemovedRecordChangesNothing)
{
    writeRegister({{.isletNo = 1, .parcelNo = 1}});
    // Record 1 looks as if removed already, with campaign, islet and parcel all 0, and record 7 is
    // beyond the plan's single record. Both are passed over, and the call still reports success.
    writePlan({fixture::planParcel(0, 0, 0)});
    const QByteArray before = readBytes(storage::subpath::CropPlan);
    EXPECT_TRUE(cropplan::removeParcels({}));
    EXPECT_TRUE(cropplan::removeParcels({1, 7}));
    EXPECT_EQ(readBytes(storage::subpath::CropPlan), before);
}

TEST_F(ParcelRemovalTest, ARemovedParcelEnteredAgainTakesANewSlot)
{
    writeRegister({{.isletNo = 1, .parcelNo = 1}});
    cropplan::EntryFields fields;
    // Crop family, crop name and code are enough for an entry to be accepted; the other fields
    // keep their defaults.
    fields.cropFamily = u"Céréales"_qs;
    fields.cropName = u"Orge"_qs;
    fields.afgn = u"A"_qs;
    ASSERT_EQ(cropplan::enterParcels(2015, fields, {1}), cropplan::EntryOutcome::Done);
    ASSERT_TRUE(cropplan::removeParcels({1}));
    ASSERT_EQ(cropplan::enterParcels(2015, fields, {1}), cropplan::EntryOutcome::Done);
    const std::vector<QStringList> rows = cropplan::campaignRows(2015);
    ASSERT_EQ(rows.size(), 1u);
    // The first column is the record number: the second entry took record 2 although record 1 had
    // been blanked.
    EXPECT_EQ(rows[0][0], u"2");
    // The register number survives the removal while the islet becomes 0, so a register number
    // alone does not show that a record is in use.
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(R::RegisterNo), 1);
    EXPECT_EQ(cropplan::readCropPlanRecord(1).get(R::IsletNo), 0);
}

TEST_F(ParcelRemovalTest, EveryFailingWriteLeavesPlanRegisterAndColoursAsTheyWere)
{
    fixture::PlanParcel first = fixture::planParcel(1, 1);
    fixture::PlanParcel second = fixture::planParcel(3, 2);
    first.registerNo = 1;
    second.registerNo = 2;
    writeRegister({{.isletNo = 1, .parcelNo = 1, .cropCampaign = 2024, .cropName = u"Blé"_qs},
                   {.isletNo = 3, .parcelNo = 2, .cropCampaign = 2024, .cropName = u"Blé"_qs}});
    writePlan({first, second});
    {
        const storage::FixtureWriteScope fixtureWrites;
        app::writeParcelColourFile(1, 1, 7, u"BH"_qs);
        app::writeParcelColourFile(3, 2, 7, u"BH"_qs);
    }
    // Each removal handles both parcels in one call, so a failure on the second must also bring
    // back the first.
    const int writes = expectEveryWriteFailureUndone(m_folder.path(), [] {
        return cropplan::removeParcels({1, 2});
    });
    // The two colour files kept by a second link, then deleted; the records
    // and their register slots, each pair side by side in one run.
    EXPECT_EQ(writes, 10 + 2);
    EXPECT_TRUE(cropplan::campaignRows(2024).empty());
}
