/*
 * Compares the rows, totals and widths behind the two parcel grids with expected cells, without
 * opening a screen. Records reach the functions through storage, or directly in the first test.
 * The campaign rows come first in the chain: area totals are summed from them, and the register
 * rows need them to know which parcels to leave out. Column widths start from a wider set and are
 * then narrowed by the ticked columns or by the report.
 */
#include "cropplan/CropPlanColumns.h"
#include "cropplan/CropPlanGrids.h"
#include "cropplan/CropPlanLinks.h"

#include "CropPlanFixture.h"

using R = cropplan::CropPlanParcelRecord;

class CropPlanGridsTest : public CropPlanTest {};

// Cells are checked by index, so inserting a column shifts the expectations after it. The row
// number passed in, 17, fills cell 0, and the islet and parcel numbers are padded to three digits:
// 3 gives 003 and 12 gives 012.
TEST_F(CropPlanGridsTest, CampaignRowShowsTheRecordAsTheGridColumnsSay)
{
    storage::Record record = fixture::planRecord(fixture::planParcel(3, 12));
    record.set(R::CropColour, 21);
    record.set(R::StartDate, u"01/03/2024");
    record.set(R::ForecastPlanNo, 4);
    record.set(R::IrrigatedAid, 1);
    record.set(R::RegisterNo, 9);
    const QStringList row = cropplan::campaignRow(17, record);
    // Stops the test on a short row, since the lines below index up to cell 45.
    ASSERT_EQ(row.size(), cropplan::CampaignColumnCount);
    EXPECT_EQ(row[0], u"17");
    EXPECT_EQ(row[1], u"003");
    EXPECT_EQ(row[2], u"012");
    EXPECT_EQ(row[4], u"Blé tendre");
    EXPECT_EQ(row[5], u"2024");
    EXPECT_EQ(row[6], u"2.5");
    EXPECT_EQ(row[26], u"BH        "); // as stored
    EXPECT_EQ(row[29], u"21");
    EXPECT_EQ(row[30], u"01/03/2024");
    EXPECT_EQ(row[32], u"4");
    EXPECT_EQ(row[36], u"9");
    EXPECT_EQ(row[37], u"Céréales");
    EXPECT_EQ(row[39], u"X");
    EXPECT_EQ(row[40], u"A");
    EXPECT_EQ(row[44], u"0");
    EXPECT_EQ(row[45], u"");
}

TEST_F(CropPlanGridsTest, TotalsReadTheLeadingNumberOfEachCell)
{
    fixture::PlanParcel a = fixture::planParcel(1, 1);
    a.cultivated = u"12.5"_qs;
    fixture::PlanParcel b = fixture::planParcel(1, 2);
    // Reading stops at the comma, so this cell counts as 12.
    b.cultivated = u"12,5"_qs;
    fixture::PlanParcel c = fixture::planParcel(1, 3);
    c.cultivated = QString();
    writePlan({a, b, c});
    const cropplan::AreaTotals totals = cropplan::areaTotals(cropplan::campaignRows(2024));
    // 12.5 + 12 + 0: the parcel without an area adds nothing.
    EXPECT_DOUBLE_EQ(totals[0], 24.5);
    EXPECT_EQ(cropplan::areaTotalColumn(3), 12);
    EXPECT_EQ(cropplan::areaTotalColumn(16), 25);
}

TEST_F(CropPlanGridsTest, RegisterListsOnlyParcelsOutsideTheCampaign)
{
    writeRegister({{.isletNo = 2, .parcelNo = 1},                        // in the campaign grid
                   {.isletNo = 1, .parcelNo = 5, .cropCampaign = 2024},  // crop of the campaign
                   {.isletNo = 0, .parcelNo = 1},                        // deleted
                   {.isletNo = 3, .parcelNo = 1, .cropCampaign = 2023, .cropName = u"Orge"_qs},
                   {.isletNo = 1, .parcelNo = 9}});
    writePlan({fixture::planParcel(2, 1)});
    const std::vector<QStringList> rows =
        cropplan::registerRows(2024, cropplan::campaignRows(2024));
    ASSERT_EQ(rows.size(), 2u);
    // The first cell is the parcel's place in the stored register, counted from 1, while rows
    // follow islet and parcel numbers: the fifth entry, 1/9, comes before the fourth, 3/1.
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{u"5"_qs, u"001"_qs, u"009"_qs}));
    EXPECT_EQ(rows[1].mid(0, 6),
              (QStringList{u"4"_qs, u"003"_qs, u"001"_qs, u"Parcelle"_qs, u"Orge"_qs, u"2023"_qs}));
    EXPECT_EQ(rows[1][6], u"2.5");
    EXPECT_EQ(rows[1][7], u"1.5");
    EXPECT_EQ(rows[1].size(), cropplan::RegisterColumnCount);
}

TEST_F(CropPlanGridsTest, DeclarationListsGiveEveryRecordTrimmed)
{
    // Slots of 90 bytes follow each other with no separator, and a blank one still yields a label,
    // so a label's position matches its slot.
    writeBytes(storage::subpath::DeclarationPhaeList, fixture::padded(u" MAE1"_qs, 90)
                                                 + fixture::padded(QString(), 90)
                                                 + fixture::padded(u"Bio conv"_qs, 90));
    EXPECT_EQ(cropplan::declarationListLabels(1),
              (QStringList{u"MAE1"_qs, QString(), u"Bio conv"_qs}));
    EXPECT_TRUE(cropplan::declarationListLabels(0).isEmpty());
}

TEST_F(CropPlanGridsTest, ColumnFlagsHideOnlyUntickedColumnsAndAMissingValueShows)
{
    writeBytes(storage::subpath::ColumnVisibilityFile, "1\r\n1\r\n1\r\n0\r\n1\r\n");
    const cropplan::ColumnFlags flags = cropplan::readColumnFlags(45);
    // Line n of the file is the flag of column n, counted from 1: the fourth line holds the 0.
    EXPECT_EQ(flags[4], 0);
    EXPECT_EQ(flags[6], 1); // past the file's end
    cropplan::CampaignWidths campaign = cropplan::campaignBuildWidths();
    cropplan::RegisterWidths parcels = cropplan::registerBuildWidths();
    // One set of flags serves both grids; an unticked column gets width 0 while the others keep
    // their build width.
    cropplan::hideUnticked(campaign, flags);
    cropplan::hideUnticked(parcels, flags);
    EXPECT_EQ(campaign[4], 0);
    EXPECT_EQ(parcels[4], 0);
    EXPECT_EQ(campaign[3], 4000);
    EXPECT_EQ(campaign[10], 1100);
    EXPECT_EQ(parcels[9], 1100);
}

TEST_F(CropPlanGridsTest, PrintKeepsTheReportColumns)
{
    const cropplan::CampaignWidths printed =
        cropplan::cropPlanPrintWidths(cropplan::campaignAllColumnsWidths());
    std::vector<int> shown;
    for (int c = 0; c < cropplan::CampaignColumnCount; ++c)
        if (printed[c] > 0)
            shown.push_back(c);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 6, 7, 21, 30, 31, 32, 33, 34}));
}

TEST_F(CropPlanGridsTest, ActivationReloadsByTheTagLeftForIt)
{
    using cropplan::ActivationReload;
    EXPECT_EQ(cropplan::activationReload(u"AssolParc"_qs), ActivationReload::Rebuild);
    for (const QString &tag : {u"AFGN"_qs, u"PHAE"_qs, u"CAD"_qs, u"BIO"_qs})
        EXPECT_EQ(cropplan::activationReload(tag), ActivationReload::DeclarationLists);
    // Tags match by exact case, and the one left for the crop choice, Assolement, asks for no
    // reload.
    for (const QString &tag : {u"Assolement"_qs, u"ASSOL"_qs, u"afgn"_qs, QString()})
        EXPECT_EQ(cropplan::activationReload(tag), ActivationReload::None);
    EXPECT_EQ(cropplan::declarationList(2).file, u"Propos/K7DeclarCAD.fic");
}
