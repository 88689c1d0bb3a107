/*
 * Checks the forecast report of a campaign against plan lines and crop plan entries written to
 * disk by the test. BuildForecastDedodReport yields the list of plans, the mineral and organic
 * product sums and their totals, while plannedParcelRows lists the parcels that have a plan. Input
 * is chosen so that lines of another campaign, plan number 0 and rounding would show in the
 * result.
 */
#include "reports/ForecastDedodReport.h"

#include "ForecastFixture.h"
#include "storage/FixtureWrites.h"

namespace {

using reports::BuildForecastDedodReport;

class ForecastDedodReportTest : public ProgramFolderTest {
protected:
    // writePlanLines does not create the folder, so it has to exist before a test writes.
    ForecastDedodReportTest() { makeFolder(u"Enreg"); }
};

// Picks one cell per row in row order, which lets a test check order and content together. Rows
// must be longer than col, as nothing checks it here.
QStringList column(const std::vector<QStringList> &rows, int col)
{
    QStringList cells;
    for (const QStringList &row : rows)
        cells << row[col];
    return cells;
}

TEST_F(ForecastDedodReportTest, PlansOnceEachByNumberWithTheirLastLine)
{
    // Plan 2 appears twice and its later line wins, giving Maïs instead of Orge. Plan 3 belongs to
    // 2016 and number 0 is no plan, so both are left out.
    writePlanLines({{.plan = 2, .crop = u"Orge"_qs},
                    {.plan = 10},
                    {.plan = 1},
                    {.plan = 2, .crop = u"Maïs"_qs},
                    {.plan = 3, .campaign = 2016},
                    {.plan = 0}});
    const reports::ForecastDedodReport r = BuildForecastDedodReport(2015);
    EXPECT_EQ(column(r.plans, 0), QStringList({"00001", "00002", "00010"}));
    EXPECT_EQ(r.plans[1], QStringList({"00002", "Maïs", "Var Maïs", "80", "180", "", "", "", "1.00"}));
}

TEST_F(ForecastDedodReportTest, ProductSumsTakeTheWholePartOfTheSum)
{
    // Each Engrais A line gives 2.50 x 33 = 82.5. Cutting after the sum gives 165, whereas cutting
    // line by line would give 164. The same holds for Fumier: twice 49.95 is 99.9, shown as 99.
    writePlanLines({{.family = u"Engrais"_qs, .product = u"A"_qs, .surface = u"2.50"_qs,
                     .nTotal = u"33"_qs, .quantity = 100},
                    {.plan = 2, .family = u"Engrais"_qs, .product = u"A"_qs, .surface = u"2.50"_qs,
                     .nTotal = u"33"_qs, .quantity = 50},
                    {.family = u"Bov"_qs, .product = u"Fumier"_qs, .surface = u"1.5"_qs, .nTotal = u"33.3"_qs},
                    {.family = u"Bov"_qs, .product = u"Fumier"_qs, .surface = u"1.5"_qs, .nTotal = u"33.3"_qs},
                    {.family = u""_qs, .product = u"Compost"_qs, .surface = u"1"_qs, .nTotal = u"10"_qs},
                    {.family = u"Engrais "_qs, .product = u"a"_qs, .surface = u"1"_qs, .nTotal = u"1"_qs}});
    const reports::ForecastDedodReport r = BuildForecastDedodReport(2015);
    // The trailing space in "Engrais " does not split the family, but the case of the product
    // does: A and a stay two rows.
    EXPECT_EQ(column(r.mineral, 1), QStringList({"Engrais_A", "Engrais_a"}));
    EXPECT_EQ(r.mineral[0], QStringList({"", "Engrais_A", "5.00", "150", "165", "165", "165", "165"}));
    // A line without a family counts as organic and comes first, although an underscore has a
    // higher character code than B.
    EXPECT_EQ(column(r.organic, 1), QStringList({"_Compost", "Bov_Fumier"}));
    EXPECT_EQ(r.organic[1][4], u"99"_qs);
    EXPECT_EQ(r.mineralStrip, (reports::Strip{"166", "166", "166", "166"}));
    EXPECT_EQ(r.organicStrip, (reports::Strip{"109", "109", "109", "109"}));
    EXPECT_EQ(r.totals, (reports::Strip{"275", "275", "275", "275"}));
}

TEST_F(ForecastDedodReportTest, ACampaignWithoutPlansGivesZeroTotals)
{
    const reports::ForecastDedodReport r = BuildForecastDedodReport(2015);
    EXPECT_TRUE(r.plans.empty() && r.mineral.empty() && r.organic.empty());
    EXPECT_EQ(r.totals, (reports::Strip{"0", "0", "0", "0"}));
}

TEST_F(ForecastDedodReportTest, PlannedParcelsByIsletThenParcelWithTheirPlan)
{
    using R = cropplan::CropPlanParcelRecord;
    auto entry = [](qint16 islet, qint16 parcel, qint16 campaign) {
        fixture::CropPlanEntry e = fixture::planned(islet, parcel, u"1.00"_qs);
        e.campaign = campaign;
        return e;
    };
    fixture::writeCropPlan({entry(2, 1, 2015), entry(1, 3, 2015), entry(1, 1, 2015), entry(1, 2, 2015),
                            entry(1, 4, 2016)});
    // Plan numbers by slot. Slot 3 has none and slot 5 is of 2016, so slots 4, 2 and 1 remain:
    // parcels 2 and 3 of islet 1, then parcel 1 of islet 2.
    const std::vector<qint16> plans{7, 5, 0, 9, 4};
    {
        // The report only reads the crop plan.
        const storage::FixtureWriteScope fixtureWrites;
        for (int slot = 1; slot <= 5; ++slot)
            cropplan::updateCropPlanRecords({slot}, [&](storage::Record &r) { r.set(R::ForecastPlanNo, plans[slot - 1]); });
    }
    const std::vector<QStringList> rows = reports::plannedParcelRows(2015);
    EXPECT_EQ(column(rows, 0), QStringList({"4", "2", "1"}));
    EXPECT_EQ(column(rows, 32), QStringList({"9", "5", "7"}));
    EXPECT_EQ(column(rows, 5), QStringList({"2015", "2015", "2015"}));
}

} // namespace
