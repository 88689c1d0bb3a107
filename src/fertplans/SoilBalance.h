#pragma once

#include <QString>

#include <array>
#include <optional>

// The soil and previous-crop balance of a forecast fertilisation plan: the
// computations behind the plan screens' boxes, without widgets.
namespace fertplans {

// The previous crop's type, in the order of the plan screens' options.
enum class PreviousCropType { AutumnCrop, DrySpringCrop, IrrigatedSpringCrop, Grassland };

// When the manure of earlier years was spread.
enum class ManureSeason { Autumn, Spring };

// By the index of the register's soil types (`parcels::SoilTypes`); any other
// index (the register stores -1 for none) is no type and gives 0.
double soilWaterCoefficient(int soilType);

struct EstimateInputs {
    double grasslandN = 0;
    double organicN = 0;
    double mineralN = 0;
    double previousCropN = 0;
    double rainfall = 0; // October to March, mm
    double stones = 0;   // percent
    double depth = 0;    // usable depth, cm
    int soilType = -1;
    bool irrigatedSpringCrop = false;
};

// The nitrogen the previous crop left over: what was brought less what it took.
double nitrogenSurplus(const EstimateInputs &inputs);

// The residual soil nitrogen at the end of winter, rounded towards minus
// infinity; nothing when a step has no finite result (a division by zero, a
// negative number to a fractional power) or the result leaves the int range.
std::optional<int> residualNitrogenEstimate(const EstimateInputs &inputs);

// How a plan screen writes the estimate's whole number: the entry screen
// with the blank of a positive number's sign (" 13"), the consultation as
// bare digits ("13").
enum class EstimateText { SignBlank, Bare };

// What the residual box shows after an estimate on a plan screen: the
// estimate when above 0, else the measured residual's text when that is above
// 0, else 0 (never a value left from an earlier parcel).
QString residualBoxText(int estimate, const QString &measuredText, EstimateText form);

// Three box texts: nitrogen, phosphorus, potassium.
struct NutrientTexts {
    QString n;
    QString p;
    QString k;
    bool operator==(const NutrientTexts &) const = default;
};

// What the previous crop took per hectare: the yield times its consumption
// per unit, "###" each; nothing when the yield is 0 or below.
std::optional<NutrientTexts> previousCropConsumption(double yield, double nPerUnit, double pPerUnit,
                                                     double kPerUnit);

// A manure's figures as its catalogue card gives them.
struct ManureFigures {
    double n = 0;
    double p = 0;
    double k = 0;
    // Nitrogen-equivalence coefficients: autumn spreading before an autumn
    // crop, a spring crop, grassland; then spring spreading before the same.
    std::array<double, 6> coefficients{};
    double otherCoefficient = 0; // taken when the chosen one is 0
};

// The nutrients a manure of earlier years still brings: only nitrogen is
// weighted by the coefficient that the season and the previous crop choose.
// A quantity of 0 gives "0" in each box.
NutrientTexts previousYearsOrganicContribution(double quantityPerHa, const ManureFigures &manure,
                                               ManureSeason season, PreviousCropType previousCrop);

// The nitrogen brought by irrigation water: m3 per hectare times the nitrate
// content in mg/l, converted from nitrate to nitrogen (14/62) and from mg to
// kg, "###"; nothing when either figure is 0 or below.
std::optional<QString> irrigationNitrogen(double waterPerHa, double nitrateContent);

// The soil boxes' accepted ranges (pH, organic matter, stones, depth); any
// other box accepts every value.
inline constexpr int PhBox = 25;
inline constexpr int OrganicMatterBox = 26;
inline constexpr int StonesBox = 27;
inline constexpr int DepthBox = 28;
bool soilValueAccepted(int box, double value);

} // namespace fertplans
