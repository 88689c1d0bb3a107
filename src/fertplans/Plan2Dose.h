#pragma once

#include "fertplans/Plan2Needs.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fertplans {

// Contents are per 100 kg of a mineral fertiliser, per unit of a manure.
inline double contentDivisor(bool mineral) { return mineral ? 100 : 1; }

// The dose per hectare proposed against the remaining needs: from the
// largest of the N, P2O5 and K2O contents (the later one on a tie), lowered
// once by each of them it would bring beyond a need above 0. No value when
// none can be derived (no N, P2O5 or K2O content, or a dose of 0 or less).
std::optional<double> proposedDose(const NutrientValues &remaining, const NutrientValues &contents, double divisor);

// The planned application's figures for a dose.
struct Proposal {
    QString qtyPerHa;
    QString totalQty;
    QString costPerHa;
    QString totalCost;
    NeedTexts units;
    QString usableN;
    // The first of N, P2O5 and K2O left beyond 10 units of excess.
    std::optional<QString> excess;
};
Proposal proposal(double dose, double surface, double unitPrice, const NutrientValues &contents,
                  const NutrientValues &remaining, double divisor);

// The boxes of the planned application that follow a surface or quantity.
struct PlannedQuantities {
    QString surface;   // TextNb(3)
    QString qtyPerHa;  // TextNb(4)
    QString totalQty;  // TextNb(5)
    QString unitPrice; // TextNbPxUnit
    QString stock;     // TextStock(0)
    QString costPerHa; // TextNbTot(0)
    QString totalCost; // TextNbTot(1)
    NeedTexts units;
    QString usableN;
};
// Leaving TextNb(3), (4) or (5) (`box`): the box in "0.00", the quantities,
// stock left and costs, and after a quantity above 0 the units per hectare.
// True when the units changed (the remaining needs follow).
bool leaveQuantityBox(int box, PlannedQuantities &boxes, double productStock, const NutrientValues &contents,
                      double divisor, float nEquivalence);
// " N  Util": the coefficient times the N per hectare.
QString usableNitrogen(float nEquivalence, const QString &unitsN);

// FrameSPE: the campaign's spreadable surface and organic N, P2O5 and K2O,
// what saved plans and this plan use of them and what is left.
struct SpreadingBudget {
    std::array<QString, 3> surface;                     // total, used, available
    std::array<std::array<QString, 4>, MainNutrients> npk; // total, used, available, per ha
    bool perHectare = true; // false: no surface left, the /ha boxes keep their text
};
// `totals`: the nine values of the campaign's forecast totals; `planShare`:
// N, P2O5, K2O of this plan's organic lines (units times their surface).
SpreadingBudget spreadingBudget(const QStringList &totals, const std::array<double, MainNutrients> &planShare);

} // namespace fertplans
