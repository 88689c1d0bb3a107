#include "fertplans/SoilBalance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fertplans;

namespace {

// Clay, stones 10, depth 60, rainfall 300, organic 40, mineral 150, previous 120.
EstimateInputs clayExample()
{
    EstimateInputs in;
    in.organicN = 40;
    in.mineralN = 150;
    in.previousCropN = 120;
    in.rainfall = 300;
    in.stones = 10;
    in.depth = 60;
    in.soilType = 0;
    return in;
}

} // namespace

TEST(ResidualNitrogenEstimate, LeachesTheSurplusByRainfallSoilAndCrop)
{
    EstimateInputs in = clayExample();
    EXPECT_EQ(residualNitrogenEstimate(in), 34);

    in.irrigatedSpringCrop = true;
    EXPECT_EQ(residualNitrogenEstimate(in), 29);

    in = clayExample();
    in.depth = 15; // nothing leaches from a soil at the threshold depth
    EXPECT_EQ(residualNitrogenEstimate(in), 0);

    in = clayExample();
    in.previousCropN = 200; // a deficit rounds towards minus infinity
    const std::optional<int> deficit = residualNitrogenEstimate(in);
    ASSERT_TRUE(deficit);
    EXPECT_LT(*deficit, 0);
}

TEST(ResidualNitrogenEstimate, FailsWhenAStepHasNoFiniteResult)
{
    EstimateInputs in = clayExample();
    in.soilType = -1; // no soil type: D + W is 0 without rain
    in.rainfall = 0;
    EXPECT_FALSE(residualNitrogenEstimate(in));

    in = clayExample();
    in.rainfall = 93; // R below 0 raised to a fractional power
    in.depth = 60.5;
    EXPECT_FALSE(residualNitrogenEstimate(in));

    in = clayExample();
    in.soilType = 7; // outside the list counts as no type: W = 0, nothing left
    EXPECT_EQ(residualNitrogenEstimate(in), 0);
}

// The entry screen writes the estimate with the blank of the sign, the
// consultation as bare digits.
TEST(ResidualNitrogenEstimate, ResidualBoxNeverKeepsAStaleValue)
{
    const struct {
        int estimate;
        const char *measured, *entry, *consultation;
    } cases[] = {
        {34, "45.00", " 34", "34"},
        {0, "45.00", "45.00", "45.00"},
        {-3, "0.00", " 0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.estimate);
        EXPECT_EQ(residualBoxText(c.estimate, QString::fromLatin1(c.measured), EstimateText::SignBlank),
                  QString::fromLatin1(c.entry));
        EXPECT_EQ(residualBoxText(c.estimate, QString::fromLatin1(c.measured), EstimateText::Bare),
                  QString::fromLatin1(c.consultation));
    }
}

TEST(PreviousYearsOrganicContribution, WeightsNitrogenBySeasonAndPreviousCrop)
{
    ManureFigures manure;
    manure.n = 5.5;
    manure.p = 2.3;
    manure.k = 6;
    manure.coefficients = {0.1, 0.2, 0.3, 0.4, 0.5, 0};
    manure.otherCoefficient = 0.15;

    struct Case {
        ManureSeason season;
        PreviousCropType crop;
        QString n;
    };
    const Case cases[] = {
        {ManureSeason::Autumn, PreviousCropType::AutumnCrop, QStringLiteral("17")},
        {ManureSeason::Autumn, PreviousCropType::DrySpringCrop, QStringLiteral("33")},
        {ManureSeason::Autumn, PreviousCropType::IrrigatedSpringCrop, QStringLiteral("33")},
        {ManureSeason::Autumn, PreviousCropType::Grassland, QStringLiteral("50")},
        {ManureSeason::Spring, PreviousCropType::AutumnCrop, QStringLiteral("66")},
        {ManureSeason::Spring, PreviousCropType::DrySpringCrop, QStringLiteral("83")},
        // grassland's spring coefficient is 0: the other coefficient stands in
        {ManureSeason::Spring, PreviousCropType::Grassland, QStringLiteral("25")},
    };
    for (const Case &c : cases) {
        const NutrientTexts result = previousYearsOrganicContribution(30, manure, c.season, c.crop);
        EXPECT_EQ(result, (NutrientTexts{c.n, QStringLiteral("69"), QStringLiteral("180")}));
    }

    EXPECT_EQ(previousYearsOrganicContribution(0, manure, ManureSeason::Spring, PreviousCropType::Grassland),
              (NutrientTexts{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    ManureFigures empty; // no manure at all: results round to nothing
    EXPECT_EQ(previousYearsOrganicContribution(30, empty, ManureSeason::Autumn, PreviousCropType::AutumnCrop),
              NutrientTexts{});
}

TEST(PlanBoxRules, ConsumptionIrrigationAndSoilRanges)
{
    EXPECT_EQ(previousCropConsumption(70, 1.6, 0.6, 1.2),
              (NutrientTexts{QStringLiteral("112"), QStringLiteral("42"), QStringLiteral("84")}));
    EXPECT_EQ(previousCropConsumption(0.2, 1.6, 0.6, 1.2), NutrientTexts{});
    EXPECT_FALSE(previousCropConsumption(0, 1.6, 0.6, 1.2));

    EXPECT_EQ(irrigationNitrogen(1000, 50), QStringLiteral("11"));
    EXPECT_EQ(irrigationNitrogen(1500, 40), QStringLiteral("14"));
    EXPECT_EQ(irrigationNitrogen(200, 10), QString());
    EXPECT_FALSE(irrigationNitrogen(1000, 0));

    struct Case {
        int box;
        double value;
        bool accepted;
    };
    const Case cases[] = {
        {PhBox, 4, true},        {PhBox, 10, true},          {PhBox, 3.99, false},
        {PhBox, 10.01, false},   {PhBox, 0, false},          {OrganicMatterBox, 10, true},
        {OrganicMatterBox, 10.01, false}, {OrganicMatterBox, 0, true}, {StonesBox, 50, true},
        {StonesBox, 50.01, false}, {DepthBox, 10, true},      {DepthBox, 100, true},
        {DepthBox, 9.99, false}, {DepthBox, 100.01, false},  {0, 1e9, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(soilValueAccepted(c.box, c.value), c.accepted) << c.box << " " << c.value;
}
