#pragma once

#include "fertplans/Plan2Needs.h"
#include "records/FertilisationRecord.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace fertplans {

// One chosen product of a plan 2: the cells of its row of GridChoix1, as
// the boxes of the planned application showed them; the consultation adds
// the slot a loaded line was read from.
inline constexpr int ChosenColumnCount = 25;
using ChosenLine = std::array<QString, ChosenColumnCount>;

namespace chosen {
enum Column {
    Type = 0,     // "Engrais" or the manure species word
    Name = 1,     // a blank, then the product's name
    Period = 2,   // first date "_" last date
    QtyPerHa = 3,
    TotalQty = 4,
    CostPerHa = 5,
    TotalCost = 6,
    TotalN = 7,   // N tot, N util, then P2O5 to Fe per hectare
    UsableN = 8,
    LastUnit = 19,
    Observation = 20,
    Buried = 21,  // "1" or "0"
    Stage = 22,
    Surface = 23,
    FileSlot = 24, // "No fichier", empty on a line not loaded
};
// The totalled columns of GridChoix2: costs, then the units per hectare.
inline constexpr int FirstTotalled = CostPerHa;
inline constexpr int LastTotalled = LastUnit;
// Column of nutrient k (NutrientOrder) in the needs: N counts as usable N.
constexpr int needColumn(int k) { return k + UsableN; }
} // namespace chosen

// A line of an organic manure: every type but "Engrais".
inline bool isOrganic(const ChosenLine &line) { return line[chosen::Type] != records::MineralFertiliserFamily; }

// GridChoix2: columns 5 to 19 summed over the lines (others 0).
std::array<double, ChosenColumnCount> chosenTotals(const std::vector<ChosenLine> &lines);
// Its cells as shown: "TOTAL =" in 4, plain decimal text in 5 to 19, or
// the costs (5 and 6) in "0.00".
std::array<QString, ChosenColumnCount> totalsRow(const std::array<double, ChosenColumnCount> &totals,
                                                 bool costsInCents = false);
// The chosen units per hectare against each need (N util for N).
NutrientValues chosenNeeds(const std::array<double, ChosenColumnCount> &totals);

// What lines add to the campaign's forecast spreading: their largest
// surface, and each line's N tot, P2O5 and K2O per hectare times its own
// surface.
struct OrganicShare {
    double surface = 0;
    std::array<double, MainNutrients> npk{};
};
OrganicShare spreadShare(const std::vector<ChosenLine> &lines);
// The share of a plan's organic lines, which alone are forecast.
OrganicShare organicShare(const std::vector<ChosenLine> &lines);

} // namespace fertplans
