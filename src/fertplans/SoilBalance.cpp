/*
 * Computes the nitrogen, phosphorus and potassium figures of a forecast plan from plain numbers,
 * keeping no state between calls. The residual nitrogen estimate multiplies the surplus by a term
 * built from rainfall, depth, stones and soil type, and residualBoxText then picks that estimate
 * or a measured value for the screen. The other functions turn yields, manure and irrigation into
 * whole-number texts or check a soil box's value.
 */
#include "fertplans/SoilBalance.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "register/SoilAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fertplans {

namespace {

QString wholeText(double value)
{
    return basic::formatNumber(value, u"###");
}

} // namespace

double soilWaterCoefficient(int soilType)
{
    // Sized by the register's list: a type added there without a figure here gets 0.
    static constexpr std::array<double, parcels::SoilTypes.size()> coefficients{0.35, 0.30, 0.20, 0.11, 0.07};
    return soilType >= 0 && soilType < int(coefficients.size()) ? coefficients[soilType] : 0.0;
}

double nitrogenSurplus(const EstimateInputs &in)
{
    return in.grasslandN + in.organicN + in.mineralN - in.previousCropN;
}

// Soil type 2, no stones, 300 mm, 60 cm and no irrigated crop give water 0.2, d = 30 - 6 = 24 and
// r = 24 / 24.2; 1 - r^45 is about 0.31, so a surplus of 80 gives 24.
std::optional<int> residualNitrogenEstimate(const EstimateInputs &in)
{
    const double water = soilWaterCoefficient(in.soilType) * (1 - in.stones / 100);
    const double drainage = in.irrigatedSpringCrop ? 0.25 : 0.5;
    const double d = in.rainfall / 10 - in.depth * water * drainage;
    if (d + water == 0)
        return std::nullopt;
    const double r = d / (d + water);
    // A depth of 15 makes the exponent 0 and the estimate 0. Without a soil type, water is 0 and r
    // is 1, which gives 0 too.
    const double leached = 1 - std::pow(r, in.depth - 15);
    const double estimate = std::floor(nitrogenSurplus(in) * leached);
    // Tested before the cast, since converting a NaN or an out-of-range double to int is
    // undefined.
    if (!std::isfinite(estimate) || estimate < std::numeric_limits<int>::min()
        || estimate > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(estimate);
}

QString residualBoxText(int estimate, const QString &measuredText, EstimateText form)
{
    // The measured text is returned as it stands, whatever the form: estimate -4 with "35" shows
    // "35".
    if (estimate <= 0 && basic::parseNumber(measuredText) > 0)
        return measuredText;
    const int shown = std::max(estimate, 0);
    return form == EstimateText::SignBlank ? basic::numberText(shown) : basic::bareNumberText(shown);
}

std::optional<NutrientTexts> previousCropConsumption(double yield, double nPerUnit, double pPerUnit,
                                                     double kPerUnit)
{
    if (!(yield > 0))
        return std::nullopt;
    return NutrientTexts{wholeText(yield * nPerUnit), wholeText(yield * pPerUnit), wholeText(yield * kPerUnit)};
}

NutrientTexts previousYearsOrganicContribution(double quantityPerHa, const ManureFigures &manure,
                                               ManureSeason season, PreviousCropType previousCrop)
{
    if (quantityPerHa == 0)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int cropClass = 0;
    switch (previousCrop) {
    case PreviousCropType::AutumnCrop: cropClass = 0; break;
    case PreviousCropType::DrySpringCrop:
    case PreviousCropType::IrrigatedSpringCrop: cropClass = 1; break;
    case PreviousCropType::Grassland: cropClass = 2; break;
    }
    // Spring spreading before grassland takes column 3 + 2 = 5, the last of the six.
    const int column = (season == ManureSeason::Autumn ? 0 : 3) + cropClass;
    double coefficient = manure.coefficients[column];
    if (coefficient == 0)
        coefficient = manure.otherCoefficient;
    return {wholeText(quantityPerHa * (coefficient * manure.n)), wholeText(quantityPerHa * manure.p),
            wholeText(quantityPerHa * manure.k)};
}

std::optional<QString> irrigationNitrogen(double waterPerHa, double nitrateContent)
{
    if (!(waterPerHa > 0 && nitrateContent > 0))
        return std::nullopt;
    // One mg/l is one gram per m3, hence the single division by 1000: 2000 m3 at 50 mg/l bring
    // 22.58 kg before formatting.
    return wholeText(waterPerHa * nitrateContent * 14 / 62 / 1000);
}

bool soilValueAccepted(int box, double value)
{
    switch (box) {
    case PhBox: return value >= 4 && value <= 10;
    case OrganicMatterBox: return value <= 10;
    case StonesBox: return value <= 50;
    case DepthBox: return value >= 10 && value <= 100;
    default: return true;
    }
}

} // namespace fertplans
