/*
 * Checks a panel whose rows come from a forecast plan while the selection file names another
 * parcel. The constructor stores the plan on two records, sets the plan number in the shared state
 * and only then loads the model. The tests then follow which parcels are still offered and what a
 * right click puts in the surface box.
 */
#include "PanelFixture.h"

#include "cropplan/CropPlanFile.h"
#include "storage/FixtureWrites.h"

using fixture::planned;

namespace {

// Plan 5 on parcel 001_001 of 2019 and 001_003 of 2024; 001_002 is the
// selection, 001_004 neither.
class PanelConsultedPlanTest : public PanelTest {
protected:
    PanelConsultedPlanTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        fixture::CropPlanEntry old = planned(1, 1, u"1.00"_qs);
        old.campaign = 2019;
        fixture::writeCropPlan({old, planned(1, 2, u"2.00"_qs), planned(1, 3, u"4.00"_qs), planned(1, 4, u"3.00"_qs)});
        // Slots count from 1 in the order of the entries above, so these are 001_001 of 2019 and
        // 001_003.
        for (int slot : {1, 3})
            cropplan::writeForecastPlan({slot}, 5, u"70"_qs);
        app::state().SelectedPlanNo = 5;
        fixture::writeSelection({u"001_002"_qs});
        panel::PanelDescription plan;
        plan.columns = panel::PanelColumns::Fertilisation;
        plan.untreatedZoneTotals = false;
        plan.rowSource = panel::RowSource::ForecastPlan;
        plan.removalKeepsEntries = true;
        plan.clickedAreaToSurface = true;
        model = panel::PanelModel(plan);
        model.setSurfaceBox(&surface);
        model.LoadSelection();
    }

    QStringList availableKeys() const
    {
        QStringList keys;
        for (const panel::PanelRow &row : model.availableRows())
            keys << (row.isParcel() ? row.key() : u"-"_qs);
        return keys;
    }
};

} // namespace

TEST_F(PanelConsultedPlanTest, ParcellesOffersNeitherTheSelectionNorThePlansRows)
{
    // The plan's rows are shown whatever their campaign, so the 2019 parcel counts: 1.00 + 4.00 =
    // 5.00.
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"001_003"_qs}));
    EXPECT_EQ(surface.text(), u"5.00");
    model.listAvailable();
    EXPECT_EQ(availableKeys(), QStringList{u"001_004"_qs});
    model.retainAvailable(1, 1);
    EXPECT_EQ(rowKeys(), (QStringList{u"001_001"_qs, u"001_003"_qs, u"001_004"_qs}));
    EXPECT_EQ(total(0), u"8.00");
    EXPECT_EQ(surface.text(), u"3.00") << "the area the click added";
    EXPECT_FALSE(surface.enabled());
    // The selection entry that hides 001_002 from the available list does not stop an adder, which
    // looks only at the rows.
    ASSERT_TRUE(model.addIslet(1));
    EXPECT_EQ(rowKeys().size(), 4) << "001_002 alone joins";
    EXPECT_FALSE(model.addIslet(1)) << "every parcel of the islet in 2024 has its row";
}

TEST_F(PanelConsultedPlanTest, RightClicksIntoAnEmptiedPanelLeaveTheLastClicksArea)
{
    // Emptying drops the selection entry and the plan's rows, so 001_002 and 001_003 are offered
    // again. 001_001 stays out because of its campaign.
    model.emptySelection();
    model.listAvailable();
    ASSERT_EQ(availableKeys(), (QStringList{u"001_002"_qs, u"001_003"_qs, u"001_004"_qs}));
    model.retainAvailable(1, 1);
    EXPECT_EQ(surface.text(), u"2.00");
    EXPECT_TRUE(surface.enabled()) << "one parcel";
    // The first click leaves a blank first row in the list, so 001_003 is still number 2.
    model.retainAvailable(2, 2);
    EXPECT_EQ(total(0), u"6.00");
    EXPECT_EQ(surface.text(), u"4.00");
    EXPECT_FALSE(surface.enabled());
}
