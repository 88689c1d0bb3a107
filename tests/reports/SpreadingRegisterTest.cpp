/*
 * Checks the spreading register as plain data, with no screen: the dated rows, the mineral and
 * organic recaps and the grand total. A test stores applications, builds the register for a list
 * of retained parcels and compares chosen columns as text, so rounding and blanks count too.
 */
#include "reports/SpreadingRegister.h"

#include "SpreadingFixture.h"

using reports::BuildSpreadingRegister;
using reports::MineralRecap;
using reports::OrganicRecap;

namespace {

class SpreadingRegisterTest : public SpreadingFixture {
protected:
    // An entry may carry text after its parcel key, as the second one does, and still match the
    // parcel.
    reports::SpreadingRegister build(const QStringList &entries = {u"001_001"_qs, u"001_002 BLE"_qs})
    {
        return BuildSpreadingRegister(Campaign, entries);
    }
};

// Picks columns in the order asked for, which need not be ascending.
QStringList cells(const QStringList &row, std::initializer_list<int> cols)
{
    QStringList picked;
    for (const int col : cols)
        picked << row[col];
    return picked;
}

// Column 0 is the label, 1 the surface, 2 the quantity per hectare and 3 the quantity. Columns 14
// to 18 are units per hectare and 19 to 23 their totals: N, N times its coefficient, P2O5, K2O,
// CaO.
const std::initializer_list<int> RecapColumns = {0, 1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

TEST_F(SpreadingRegisterTest, IssueFarmRowsRecapsAndGrandTotal)
{
    storeApplications(registerFarm());
    const reports::SpreadingRegister r = build();

    ASSERT_EQ(r.rows.size(), 3u);
    // For the manure on 1.50 ha: N 40 x 1.50 = 60, of which 60 x 0.50 = 30 counts; P2O5 30 x 1.50
    // = 45, K2O 90, CaO 15. Column 0 is the record's slot, and column 21 reads "1" for an organic
    // product and is empty for a mineral one.
    EXPECT_EQ(cells(r.rows[0], {0, 1, 2, 4, 6, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21}),
              QStringList({"2", "02/01/2015", "001_002   ", "1.50", " Fumier bovin", "30.00", "40",
                           "0.50", "20", "60", "30", "45", "90", "15", "Obs Fumier bovin", "1"}));
    // The name has 16 characters and is filled up to 40.
    EXPECT_EQ(r.rows[0][3], u"Parcelle 001_002"_qs + QString(24, u' '));
    EXPECT_EQ(cells(r.rows[1], {0, 1, 15, 16, 21}), QStringList({"1", "15/03/2015", "250", "250", ""}));
    EXPECT_EQ(cells(r.rows[2], {0, 1, 15, 16}), QStringList({"3", "20/04/2015", "75", "75"}));

    const auto &mineral = r.recaps[MineralRecap];
    ASSERT_EQ(mineral.size(), 2u);
    // N is 100 x 2.50 + 50 x 1.50 = 325 over 4.00 ha, so 81; the quantity is 975 / 4.00 = 243.75
    // per hectare.
    EXPECT_EQ(cells(mineral[0], RecapColumns),
              QStringList({" Ammonitrate 33.5", "4.00", "243.75", "975.00", "81", "81", "0", "0", "0",
                           "325", "325", "0", "0", "0"}));
    EXPECT_EQ(cells(mineral[1], RecapColumns),
              QStringList({"TOTAUX", "4.00", "", "", "81", "81", "0", "0", "0", "325", "325", "0", "0",
                           "0"}));
    const auto &organic = r.recaps[OrganicRecap];
    ASSERT_EQ(organic.size(), 2u);
    EXPECT_EQ(cells(organic[0], RecapColumns),
              QStringList({" Fumier bovin", "1.50", "20.00", "30.00", "40", "20", "30", "60", "10", "60",
                           "30", "45", "90", "15"}));
    // The surface stays 4.00, not 5.50, as 001_002 is in both recaps but counts once. N is 325 +
    // 60 = 385, so 96 per hectare, and K2O 90 / 4 = 22.5 shows as 23.
    EXPECT_EQ(cells(r.grandTotal, RecapColumns),
              QStringList({"TOTAL Général", "4.00", "", "", "96", "89", "11", "23", "4", "385", "355",
                           "45", "90", "15"}));
}

// With 66.67 per hectare on 3.00 ha, the product row rounds N to 67 but cuts P2O5 to 66. The
// totals row rounds both to 67.
TEST_F(SpreadingRegisterTest, PerHectareRoundsNAndCutsTheOthers)
{
    storeApplications({application(u"01/03/2015"_qs, u"001_001"_qs, u"3.00"_qs, u"Engrais X"_qs,
                                    u"Engrais"_qs, {u"66.67"_qs, u"1"_qs, u"66.67"_qs}, u"3.00"_qs)});
    const reports::SpreadingRegister r = build();
    EXPECT_EQ(cells(r.recaps[MineralRecap][0], {19, 21, 14, 16}), QStringList({"200", "200", "67", "66"}));
    EXPECT_EQ(cells(r.recaps[MineralRecap][1], {14, 16}), QStringList({"67", "67"}));
}

// Two of the eight records pass. B is dated 2014 but bears campaign 2015, so the campaign field
// decides and not the date.
TEST_F(SpreadingRegisterTest, ListsOnlyDatedLiveApplicationsOfTheCampaignOnRetainedParcels)
{
    auto neverWritten = application(u"05/01/2015"_qs, u"001_001"_qs, u"1"_qs, u"P"_qs, QString(), {}, {});
    using R = records::FertilisationRecord;
    // Forty null characters in the family stand for a slot that was never filled in; such a record
    // is passed over.
    neverWritten.set(R::ProductFamily, QString(40, QChar(0)));
    storeApplications({
        application(u"05/01/2015"_qs, u"001_001"_qs, u"1"_qs, u"A"_qs, u"Engrais"_qs, {}, {}),
        application(u"20/12/2014"_qs, u"001_001"_qs, u"1"_qs, u"B"_qs, u"Engrais"_qs, {}, {}),
        application(u"          "_qs, u"001_001"_qs, u"1"_qs, u"blank date"_qs, u"Engrais"_qs, {}, {}),
        application(u"00/01/2015"_qs, u"001_001"_qs, u"1"_qs, u"day 0"_qs, u"Engrais"_qs, {}, {}),
        application(u"06/01/2015"_qs, u"001_001"_qs, u"1"_qs, u"deleted"_qs, u"Engrais"_qs, {}, {}, 0),
        application(u"06/01/2015"_qs, u"001_001"_qs, u"1"_qs, u"2016"_qs, u"Engrais"_qs, {}, {}, 2016),
        application(u"06/01/2015"_qs, u"002_001"_qs, u"1"_qs, u"not retained"_qs, u"Engrais"_qs, {}, {}),
        neverWritten,
    });
    const reports::SpreadingRegister r = build({u"001_001"_qs, u"001_001 again"_qs, u"003_003"_qs});
    QStringList listed;
    for (const QStringList &row : r.rows)
        listed << row[6];
    EXPECT_EQ(listed, QStringList({" B", " A"}));
    // The parcel is in the list twice and has two applications of 1 ha, yet its surface counts
    // once. The key without applications adds nothing.
    EXPECT_EQ(r.grandTotal[1], u"1.00"_qs);
}

// An empty recap still has two rows, a blank one and its totals. With no surface to divide by, the
// units per hectare are blank while the totals read 0.
TEST_F(SpreadingRegisterTest, OnlyMineralLeavesAnEmptyOrganicRecap)
{
    storeApplications({application(u"01/03/2015"_qs, u"001_001"_qs, u"2.5"_qs, u"E"_qs, u"Engrais"_qs,
                                    {u"40"_qs, u"1"_qs}, u"10"_qs)});
    const reports::SpreadingRegister r = build();
    const auto &organic = r.recaps[OrganicRecap];
    ASSERT_EQ(organic.size(), 2u);
    EXPECT_EQ(organic[0], QStringList(reports::RecapColumns, QString()));
    EXPECT_EQ(cells(organic[1], RecapColumns),
              QStringList({"TOTAUX", "0.00", "", "", "", "", "", "", "", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(cells(r.grandTotal, {1, 14, 19}), QStringList({"2.50", "40", "100"}));
}

TEST_F(SpreadingRegisterTest, ProductSurfaceCountsEachParcelOnceAndZeroSurfaceLeavesPerHectareEmpty)
{
    storeApplications({
        application(u"01/03/2015"_qs, u"001_001"_qs, u"2"_qs, u"E"_qs, u"Engrais"_qs, {}, u"100"_qs),
        application(u"02/03/2015"_qs, u"001_002"_qs, u"3"_qs, u"E"_qs, u"Engrais"_qs, {}, u"150"_qs),
        application(u"03/03/2015"_qs, u"001_001"_qs, u"2"_qs, u"E"_qs, u"Engrais"_qs, {}, u"50"_qs),
        application(u"04/03/2015"_qs, u"001_001"_qs, u"0"_qs, u"Z"_qs, u"Engrais"_qs, {u"40"_qs}, u"5"_qs),
    });
    const reports::SpreadingRegister r = build();
    const auto &mineral = r.recaps[MineralRecap];
    // The third application is on 001_001 again, so the surface is 2 + 3 = 5 while the quantity
    // sums to 300, which gives 60.00 per hectare.
    EXPECT_EQ(cells(mineral[0], {1, 2, 3}), QStringList({"5.00", "60.00", "300.00"}));
    EXPECT_EQ(cells(mineral[1], {1, 2, 3, 14, 15, 16, 17, 18}),
              QStringList({"0.00", "", "5.00", "", "", "", "", ""}));
}

// The first build runs before any application is stored, so it meets a folder without the file.
TEST_F(SpreadingRegisterTest, MissingFileAndNoRetainedParcelListNothing)
{
    EXPECT_TRUE(build().rows.empty());
    storeApplications(registerFarm());
    EXPECT_TRUE(build({}).rows.empty());
    EXPECT_EQ(build({}).grandTotal[1], u"0.00"_qs);
}

} // namespace
