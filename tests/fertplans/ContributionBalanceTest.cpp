/*
 * Checks the nitrogen, phosphorus and potash balance on plain box texts, with no screen involved.
 * Each balance test starts from one clay plan, changes the boxes its case is about, runs the
 * computation and reads the results back from the same boxes. The computation therefore writes
 * into its argument, and every test needs its own copy. The last test covers the humus lookup by
 * itself: organic matter gives a class, and class and previous crop give a table text.
 */
#include "fertplans/ContributionBalance.h"

#include <gtest/gtest.h>

using namespace fertplans;

namespace {

// The clay example of the estimate, with irrigation N 20, organic matter 2.5
// and an autumn previous crop.
PlanBoxes clayPlan()
{
    PlanBoxes boxes;
    boxes.text[box::OrganicN] = QStringLiteral("40");
    boxes.text[box::MineralN] = QStringLiteral("150.00");
    boxes.text[box::PreviousCropN] = QStringLiteral("120");
    boxes.text[box::Rainfall] = QStringLiteral("300.00");
    boxes.text[StonesBox] = QStringLiteral("10.00");
    boxes.text[DepthBox] = QStringLiteral("60.00");
    boxes.text[OrganicMatterBox] = QStringLiteral("2.50");
    boxes.text[box::IrrigationN] = QStringLiteral("20");
    boxes.soilType = 0;
    boxes.previousCrop = PreviousCropType::AutumnCrop;
    return boxes;
}

} // namespace

// The surplus is 40 + 150 - 120 = 70, of which the rain leaves 34. The total is then 34 + 20
// irrigation + 50 humus = 104. A computed residual starts with a blank, which the comparison
// includes.
TEST(ContributionBalance, EstimateHumusAndTotals)
{
    PlanBoxes boxes = clayPlan();
    EXPECT_TRUE(computeContributionBalance(boxes, factoryHumusTableTexts()));
    EXPECT_EQ(boxes.text[box::Residual], QStringLiteral(" 34"));
    EXPECT_EQ(boxes.text[box::Humus], QStringLiteral("50"));
    EXPECT_EQ(boxes.text[box::TotalN], QStringLiteral("104"));
}

// A measured residual replaces the estimate and keeps its typed form, without the leading blank.
// The sum of 82.5 shows as 83, so the half goes up here.
TEST(ContributionBalance, MeasuredResidualIsCopiedAsTyped)
{
    PlanBoxes boxes = clayPlan();
    boxes.text[box::MeasuredResidual] = QStringLiteral("12.5");
    computeContributionBalance(boxes, factoryHumusTableTexts());
    EXPECT_EQ(boxes.text[box::Residual], QStringLiteral("12.5"));
    EXPECT_EQ(boxes.text[box::TotalN], QStringLiteral("83")); // 12.5 + 20 + 50
}

// The result is 40 + 117.5 - 120 = 37.5, decimals kept. False reports the failed estimate, yet the
// residual box is still filled.
TEST(ContributionBalance, WithoutRainNorMeasureTheWholeSurplusRemains)
{
    PlanBoxes boxes = clayPlan();
    boxes.soilType = -1; // the estimate fails first, and the surplus still stands
    boxes.text[box::Rainfall].clear();
    boxes.text[box::MineralN] = QStringLiteral("117.5");
    EXPECT_FALSE(computeContributionBalance(boxes, factoryHumusTableTexts()));
    EXPECT_EQ(boxes.text[box::Residual], QStringLiteral(" 37.5"));
}

TEST(ContributionBalance, NegativeResidualShowsZeroButCountsInTheTotal)
{
    PlanBoxes boxes = clayPlan();
    // The surplus becomes 40 + 150 - 400 = -210, which the residual box shows as 0.
    boxes.text[box::PreviousCropN] = QStringLiteral("400");
    boxes.text[box::IrrigationN].clear();
    boxes.previousCrop.reset(); // no humus either
    computeContributionBalance(boxes, factoryHumusTableTexts());
    EXPECT_EQ(boxes.text[box::Residual], QStringLiteral("0"));
    EXPECT_EQ(boxes.text[box::Humus], QString());
    EXPECT_EQ(boxes.text[box::TotalN], QStringLiteral("0"));
}

// Phosphorus gives 43 - 60 = -17, with no floor at zero as the residual has. Boxes left empty
// count as 0, so potash is the organic 10 alone.
TEST(ContributionBalance, PhosphorusAndPotashKeepTheirSign)
{
    PlanBoxes boxes = clayPlan();
    boxes.text[9] = QStringLiteral("43"); // organic P
    boxes.text[29] = QStringLiteral("60"); // P correction need
    boxes.text[10] = QStringLiteral("10"); // organic K
    computeContributionBalance(boxes, factoryHumusTableTexts());
    EXPECT_EQ(boxes.text[box::TotalP], QStringLiteral("-17"));
    EXPECT_EQ(boxes.text[box::TotalK], QStringLiteral("10"));
}

TEST(ContributionBalance, HumusClassAndPosition)
{
    EXPECT_EQ(humusClass(1.5), HumusClass::Weak);
    EXPECT_EQ(humusClass(1.9), HumusClass::Medium);
    EXPECT_EQ(humusClass(1.91), HumusClass::Strong);
    EXPECT_EQ(humusClass(0), HumusClass::Weak);

    const HumusTableTexts table = factoryHumusTableTexts();
    EXPECT_EQ(humusMineralisationText(table, HumusClass::Strong, PreviousCropType::IrrigatedSpringCrop),
              QStringLiteral("120"));
    EXPECT_EQ(humusMineralisationText(table, HumusClass::Medium, PreviousCropType::AutumnCrop),
              QStringLiteral("40"));
    EXPECT_EQ(humusMineralisationText(table, HumusClass::Weak, PreviousCropType::Grassland),
              QStringLiteral("80"));
}
