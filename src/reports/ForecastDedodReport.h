#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace reports {

// The forecast fertilisation plans (plan 2) of a campaign: one row per plan,
// the planned inputs summed per product, mineral and organic apart, and
// their totals.
inline constexpr int PlanColumns = 9;
inline constexpr int ProductColumns = 8;
inline constexpr int StripCells = 4;
using Strip = std::array<QString, StripCells>;

struct ForecastDedodReport {
    // GridPlan rows: the plan number "00000", then crop, variety, objective,
    // N, P, K, CaO needs and surface of the plan's last line in file order;
    // by plan number.
    std::vector<QStringList> plans;
    // GridEngrais and GridAmendOrg rows, by product key (family "_" name),
    // letter case ignored: the key in column 1, surface, quantity and the
    // whole parts of the planned N total, N usable, P2O5 and K2O.
    std::vector<QStringList> mineral;
    std::vector<QStringList> organic;
    // GridEngrais2, GridAmendOrg2: the sums of columns 4 to 7 of each grid;
    // TextTotGen: both strips added.
    Strip mineralStrip;
    Strip organicStrip;
    Strip totals;
};

ForecastDedodReport BuildForecastDedodReport(qint16 campaign);

// The 46 cells of each crop-plan parcel of the campaign that carries a plan,
// by islet then parcel number, as the parcel panel fills a row.
std::vector<QStringList> plannedParcelRows(qint16 campaign);

} // namespace reports
