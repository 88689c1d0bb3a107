#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace fertplans {

// The twelve nutrients of the plan 2 screens: N, P2O5, K2O, CaO, So, Mg, Bo,
// Mn, Zn, Cu, Mo, Fe. Every array of boxes and columns follows this order.
inline constexpr int NutrientCount = 12;
using NeedTexts = std::array<QString, NutrientCount>;
using NutrientValues = std::array<double, NutrientCount>;
// N, P2O5 and K2O: the contributions of plan 1 and the dose's nutrients.
inline constexpr int MainNutrients = 3;
using ContributionTexts = std::array<QString, MainNutrients>;

// A variety of the plan's crop in the seed catalogue, with its needs per
// unit of yield.
struct Variety {
    QString name;
    int seed = 0;
    NeedTexts needsPerUnit;
};

// The varieties of `crop` (exact, trimmed), newest seed first, deleted seeds
// left out. No value when the catalogue counts no seed: the boxes keep what
// they show.
std::optional<std::vector<Variety>> varietiesOf(const QString &crop);
// One seed's variety and needs (a variety picked in the list).
Variety varietyOfSeed(int seed);

// Needs per hectare: needs per unit times the yield objective, "0".
NeedTexts needsPerHectare(const NeedTexts &perUnit, double yieldObjective);

// What remains to bring per hectare: the needs less the chosen lines' units
// (`chosen`: N util, then P2O5 to Fe), less plan 1's N, P2O5 and K2O; in
// "0", or with `plainOthers` the nutrients after K2O as plain numbers.
NeedTexts remainingNeeds(const NeedTexts &perHectare, const NutrientValues &chosen,
                         const ContributionTexts &contributions, bool plainOthers = false);

// The totals of the plan 1 of crop-plan record `cropPlanSlot`; no value when
// the parcel has none (the boxes keep what they show).
std::optional<ContributionTexts> plan1Contributions(int cropPlanSlot);

} // namespace fertplans
