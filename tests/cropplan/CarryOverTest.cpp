/*
 * Checks how the crop-plan rows of one campaign are carried into the next: the records added, the
 * register and colour file brought up to date, and the cases where nothing is added. SetUp puts
 * three rows of 2024 on disk, with season results in the first and the counter at 40. The tests
 * build a CarryOverList from campaignRows, hand it to carryOver with a campaign and a start date,
 * then read the files back. The counter tells what happened: 43 after one carry-over, still 40
 * after a refusal.
 */
#include "cropplan/CarryOver.h"

#include "cropplan/CropPlanGrids.h"
#include "CropPlanFixture.h"
#include "storage/FixtureWrites.h"

using R = cropplan::CropPlanParcelRecord;
using P = parcels::ParcelRecord;
using cropplan::CarryOverOutcome;

class CarryOverTest : public CropPlanTest {
protected:
    void SetUp() override
    {
        // writePlan, called just below, opens a scope of its own inside this one, so scopes have
        // to nest.
        const storage::FixtureWriteScope fixtureWrites;
        writeThreeParcelsIn2024();
        storage::Record first = cropplan::readCropPlanRecord(1);
        first.set(R::IrrigatedAid, 1);
        first.set(R::CropGroup, u"Blés");
        first.set(R::Observation, u"Drainée");
        first.set(R::Yield, u"72");
        first.set(R::YieldTarget, u"80");
        first.set(R::ForecastPlanNo, 3);
        first.set(R::TotalN, u"120");
        first.set(R::CropColour, 5);
        cropplan::writeCropPlanRecord(1, first);
        // Must come after writeThreeParcelsIn2024, which sets the counter to 3. With 40 the next
        // records go to 41 and up, so a slot number taken from the count of rows instead of the
        // counter would show.
        writeBytes(storage::subpath::CropPlanCounter, "40\r\n");
    }

    // The slots come in the order of liveRecords, islet then parcel, not sorted by slot. 41, 42,
    // 43 thus also shows that the new records follow 001_001, 001_002, 002_001.
    std::vector<int> slotsOf(qint16 campaign) const
    {
        std::vector<int> found;
        for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(campaign))
            found.push_back(live.slot);
        return found;
    }
};

TEST_F(CarryOverTest, CarriesTheRowsIntoTheNextCampaignWithEmptySeasonResults)
{
    const cropplan::CarryOverList list(2024, cropplan::campaignRows(2024));
    EXPECT_EQ(list.caption(), u"Liste des Parcelles à Reporter dans l'assolement 2025");
    EXPECT_EQ(cropplan::carryOverQuestion(2025),
              u"Confirmation du report de la liste des Parcelles en campagne sur l'année  2025");
    const QByteArray before = readBytes(storage::subpath::CropPlan);

    ASSERT_EQ(cropplan::carryOver(list, 2024, u"15/09/2024"_qs), CarryOverOutcome::Done);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 43);
    EXPECT_EQ(slotsOf(2025), (std::vector<int>{41, 42, 43}));
    // Compares the first 3 x 826 bytes, so the rows of 2024 must survive the append byte for byte.
    EXPECT_EQ(readBytes(storage::subpath::CropPlan).left(before.size()), before);

    const storage::Record record = cropplan::readCropPlanRecord(41);
    EXPECT_EQ(record.get(R::RegisterNo), 1);
    EXPECT_EQ(record.get(R::Campaign), 2025);
    EXPECT_EQ(record.get(R::StartDate), u"15/09/2024");
    EXPECT_EQ(record.get(R::EndDate), QString(10, u' '));
    // The source row held 80 here and 72 as yield. Season values restart blank or at zero, while
    // the group, observation and irrigation flag checked below keep what SetUp gave them.
    EXPECT_EQ(record.get(R::YieldTarget), u"   ");
    EXPECT_EQ(record.get(R::Yield).trimmed(), u"0");
    EXPECT_EQ(record.get(R::ForecastPlanNo), 0);
    EXPECT_EQ(record.get(R::TotalN), QString(11, u' '));
    EXPECT_EQ(record.get(R::CropGroup).trimmed(), u"Blés");
    EXPECT_EQ(record.get(R::Observation).trimmed(), u"Drainée");
    EXPECT_EQ(record.get(R::CropCode), u"BH        ");
    EXPECT_EQ(record.get(R::CropFamily).trimmed(), u"Céréales");
    EXPECT_EQ(record.get(R::AfgnCode).trimmed(), u"A");
    EXPECT_EQ(record.get(R::IrrigatedAid), 1);
    EXPECT_EQ(record.get(R::EnergyCropAid), 0);
    EXPECT_EQ(record.get(R::CultivatedArea).trimmed(), u"2.5");

    const storage::Record parcel = registerRecord(1);
    // The fixture writes campaign 0 in the register, so 2025 can come from the carry-over alone;
    // the owner checks that the rest of the slot was not blanked.
    EXPECT_EQ(parcel.get(P::CropCampaign), 2025);
    EXPECT_EQ(parcel.get(P::CropColour), 5);
    EXPECT_EQ(parcel.get(P::OwnerName).trimmed(), u"Propriétaire");
    EXPECT_EQ(readBytes(u"Registre/001_001.coulparc"), "\"05BH\"\r\n");
}

TEST_F(CarryOverTest, ASecondCarryOverAddsNothingAndBlankRowsCarryNothing)
{
    cropplan::CarryOverList list(2024, cropplan::campaignRows(2024));
    ASSERT_EQ(cropplan::carryOver(list, 2024, u"15/09/2024"_qs), CarryOverOutcome::Done);
    // The same list again with another date still reports Done, but the three parcels already have
    // their 2025 records, so the counter stays at 43.
    ASSERT_EQ(cropplan::carryOver(list, 2024, u"16/09/2024"_qs), CarryOverOutcome::Done);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 43);
    EXPECT_EQ(slotsOf(2025).size(), 3u);

    cropplan::CarryOverList empty(2030, {});
    // A list made from no rows holds one blank row, which carryOver must skip rather than turn
    // into a record.
    ASSERT_EQ(empty.rows().size(), 1u);
    EXPECT_EQ(cropplan::carryOver(empty, 2030, u"15/09/2030"_qs), CarryOverOutcome::Done);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 43);
}

TEST_F(CarryOverTest, RefusedWhenTheCampaignChangedSinceTheListOpened)
{
    const cropplan::CarryOverList list(2024, cropplan::campaignRows(2024));
    // The list was opened on 2024 and the campaign passed is 2023, so the call is refused before
    // the counter moves.
    EXPECT_EQ(cropplan::carryOver(list, 2023, u"15/09/2024"_qs), CarryOverOutcome::CampaignChanged);
    EXPECT_EQ(cropplan::readCropPlanCounter(), 40);
    const cropplan::CropPlanMessage message =
        cropplan::carryOverMessage(CarryOverOutcome::CampaignChanged, 2025, 2023);
    EXPECT_TRUE(message.text.contains(u"2025") && message.text.contains(u"2023"));
    EXPECT_EQ(message.title, u"Report d'assolement sur la Campagne 2025");
}

TEST_F(CarryOverTest, DroppingRowsKeepsOneBlankRowAtLeast)
{
    cropplan::CarryOverList list(2024, cropplan::campaignRows(2024));
    // A range whose first row is above its last drops nothing, so the three rows remain.
    list.removeRows(3, 2); // drawn upwards
    EXPECT_EQ(list.rows().size(), 3u);
    list.removeRows(2, 3);
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0][1], u"001");
    // Rows count from 1. Dropping the last one left puts a blank row of 46 empty cells in its
    // place, so rows()[0] stays valid.
    list.removeRows(1, 1);
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_TRUE(list.rows()[0].join(QString()).isEmpty());
    EXPECT_EQ(list.rows()[0].size(), 46);
}
