/*
 * Adds up the chosen lines of a plan from their cell texts. chosenTotals comes first, and its
 * array feeds both totalsRow for display and chosenNeeds for the balance against the needs. The
 * spreading shares are computed straight from the lines. Nothing is kept between calls.
 */
#include "fertplans/Plan2Lines.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"

#include <algorithm>

namespace fertplans {

std::array<double, ChosenColumnCount> chosenTotals(const std::vector<ChosenLine> &lines)
{
    std::array<double, ChosenColumnCount> totals{};
    for (const ChosenLine &line : lines)
        for (int c = chosen::FirstTotalled; c <= chosen::LastTotalled; ++c)
            totals[c] += basic::parseNumber(line[c]);
    return totals;
}

std::array<QString, ChosenColumnCount> totalsRow(const std::array<double, ChosenColumnCount> &totals,
                                                 bool costsInCents)
{
    std::array<QString, ChosenColumnCount> row;
    row[chosen::TotalQty] = QStringLiteral("TOTAL =");
    // Only columns 5 and 6 can take the two-decimal form; the units in 7 to 19 stay plain whatever
    // costsInCents says.
    for (int c = chosen::FirstTotalled; c <= chosen::LastTotalled; ++c)
        row[c] = costsInCents && c <= chosen::TotalCost ? basic::formatNumber(totals[c], u"0.00")
                                                        : basic::bareNumberText(totals[c]);
    return row;
}

NutrientValues chosenNeeds(const std::array<double, ChosenColumnCount> &totals)
{
    NutrientValues needs{};
    // Reads columns 8 to 19, which leaves out total N in column 7.
    for (int k = 0; k < NutrientCount; ++k)
        needs[k] = totals[chosen::needColumn(k)];
    return needs;
}

OrganicShare spreadShare(const std::vector<ChosenLine> &lines)
{
    // N tot, P2O5, K2O.
    constexpr std::array<int, MainNutrients> UnitColumns{chosen::TotalN, chosen::needColumn(1), chosen::needColumn(2)};
    OrganicShare share;
    for (const ChosenLine &line : lines) {
        const double surface = basic::parseNumber(line[chosen::Surface]);
        // Surfaces are not added up, but quantities are: lines of 50 N on 10 and 20 N on 6 give a
        // surface of 10 and 50 × 10 + 20 × 6 = 620 N.
        share.surface = std::max(share.surface, surface);
        for (int k = 0; k < MainNutrients; ++k)
            share.npk[k] += basic::parseNumber(line[UnitColumns[k]]) * surface;
    }
    return share;
}

OrganicShare organicShare(const std::vector<ChosenLine> &lines)
{
    // A plan with mineral lines only gives an empty copy, hence a share of zeros.
    std::vector<ChosenLine> organic;
    std::ranges::copy_if(lines, std::back_inserter(organic), isOrganic);
    return spreadShare(organic);
}

} // namespace fertplans
