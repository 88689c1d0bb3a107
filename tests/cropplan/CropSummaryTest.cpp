/*
 * Writes small plan files through the fixture and checks how cropSummary turns the parcels of one
 * campaign into crops, areas and a total. A test writes its parcels first and then asks for the
 * summary, whose figures are compared as text.
 */
#include "cropplan/CropSummary.h"

#include "CropPlanFixture.h"

class CropSummaryTest : public CropPlanTest {};

TEST_F(CropSummaryTest, CropsInFirstOccurrenceOrderWithTheirAreas)
{
    auto parcel = [](const QString &crop, const QString &area, qint16 campaign = 2024,
                     qint16 islet = 1) {
        fixture::PlanParcel p = fixture::planParcel(islet, 1, campaign);
        p.crop = crop;
        p.cultivated = area;
        return p;
    };
    // Blé comes to 4.50 + 3.25 + 2.00 = 9.75: blanks around a name are ignored but case is not, so
    // "blé" stands apart. The 2023 parcel and the one of islet 0 must stay out, or their 9 would
    // show in that area.
    writePlan({parcel(u"Colza"_qs, u"1.005"_qs), parcel(u"Blé"_qs, u"4.50"_qs),
               parcel(u" Blé "_qs, u"3.25"_qs), parcel(u"blé"_qs, u"1"_qs),
               parcel(u"Blé"_qs, u"2.00"_qs), parcel(QString(), u"0.5"_qs),
               parcel(u"Blé"_qs, u"9"_qs, 2023), parcel(u"Blé"_qs, u"9"_qs, 2024, 0),
               parcel(u"Colza"_qs, u"1.005"_qs)});
    const cropplan::CropSummary summary = cropplan::cropSummary(2024);
    ASSERT_EQ(summary.crops.size(), 4u);
    EXPECT_EQ(summary.crops[0].name, u"Colza");
    EXPECT_EQ(summary.crops[0].area, u"2.02"); // 1.01 + 1.005, rounded at each parcel
    EXPECT_EQ(summary.crops[1].name, u"Blé");
    EXPECT_EQ(summary.crops[1].area, u"9.75");
    EXPECT_EQ(summary.crops[2].name, u"blé");
    EXPECT_EQ(summary.crops[3].name, u"");
    EXPECT_EQ(summary.total, u"13.26"); // 13.26 unrounded sum
}

TEST_F(CropSummaryTest, ACampaignWithoutParcelsHasNoTotal)
{
    writePlan({fixture::planParcel(1, 1, 2023)});
    const cropplan::CropSummary summary = cropplan::cropSummary(2024);
    EXPECT_TRUE(summary.crops.empty());
    EXPECT_TRUE(summary.total.isEmpty());
}
