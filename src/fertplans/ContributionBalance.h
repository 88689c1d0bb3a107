#pragma once

#include "fertplans/SoilBalance.h"
#include "fertplans/SoilParameterTables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fertplans {

// The plan screens' balance boxes (`TextNb(0)` to `TextNb(33)`) with the soil
// type and previous-crop choices the computations read.
struct PlanBoxes {
    static constexpr int Count = 34;
    std::array<QString, Count> text;
    int soilType = -1;
    std::optional<PreviousCropType> previousCrop;

    double value(int box) const;
};

// Box numbers the computations name.
namespace box {
inline constexpr int PreviousYield = 0;
inline constexpr int PreviousCropN = 1;
inline constexpr int GrasslandN = 4;
inline constexpr int OrganicN = 8;
inline constexpr int MineralN = 12;
inline constexpr int MeasuredResidual = 15;
inline constexpr int Rainfall = 16;
inline constexpr int Residual = 17;
inline constexpr int IrrigationN = 20;
inline constexpr int Humus = 21;
inline constexpr int TotalN = 22;
inline constexpr int TotalP = 23;
inline constexpr int TotalK = 24;
} // namespace box

EstimateInputs estimateInputs(const PlanBoxes &boxes);

// The organic-matter class that picks a block of the humus table.
enum class HumusClass { Strong, Medium, Weak };
HumusClass humusClass(double organicMatterPercent);
// The table's value for the class and previous crop, "###"; empty with no
// previous crop chosen.
QString humusMineralisationText(const HumusTableTexts &table, HumusClass humusClass,
                                std::optional<PreviousCropType> previousCrop);

// The warnings of the inputs without which the residual nitrogen cannot be
// estimated, in the order they are shown: organic matter, depth, previous
// yield, rainfall with no measured residual. Each ends with a carriage return
// and "Les calculs seront impossibles".
QStringList missingResidualInputs(const PlanBoxes &boxes);
inline constexpr QStringView NoMineralNitrogenNotice = u"ATTENTION, azote minéral apporté sur le précédent = 0";
inline constexpr QStringView BalanceMessageTitle = u"Bilan des contributions du sol";

// "Calculer" of the contribution recap: writes the residual nitrogen, the
// humus mineralisation and the N, P, K totals into the boxes. Returns false
// when the rainfall estimate failed; the rest is computed all the same.
bool computeContributionBalance(PlanBoxes &boxes, const HumusTableTexts &humusTable);

} // namespace fertplans
