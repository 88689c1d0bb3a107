#pragma once

#include "records/WorkTime.h"

#include <QString>
#include <QStringList>

#include <array>

namespace records {

// The texts of the boxes in which the intervention screen computes times
// and costs, as the boxes hold them. The rules below read numbers from the
// texts as the screen's boxes show them and write texts back.
struct InterventionBoxes {
    QString title;               // TextEnr(0), the implement
    QString equipment;           // TextEnr(1), the paired tractor or implement
    TimeBoxes times; // per hectare h, mn; total h, mn
    // TextNb(0) to TextNb(5): unit cost, cost per hectare, cost on the
    // surface, the surface, quantity per hectare, quantity on the surface.
    std::array<QString, 6> numbers;

    bool operator==(const InterventionBoxes &) const = default;
};

namespace box {
inline constexpr int UnitCost = 0;
inline constexpr int CostPerHa = 1;
inline constexpr int Cost = 2;
inline constexpr int Surface = 3;
inline constexpr int QuantityPerHa = 4;
inline constexpr int Quantity = 5;
inline constexpr int HoursPerHa = 0;
inline constexpr int MinutesPerHa = 1;
inline constexpr int TotalHours = 2;
inline constexpr int TotalMinutes = 3;
} // namespace box

// The value of a box's text, and a result as the boxes show it ("0.00").
double boxValue(const QString &text);
QString moneyText(double value);
// A per-hectare box's figure on `surface`, as a parcel's record holds it
// ("0.00"): the quantity or cost a parcel of a save takes.
QString onSurface(double surface, const QString &perHa);

// The computations of one screen's entry, over its box texts.
class InterventionWork {
public:
    InterventionBoxes boxes;
    TotalTime remembered;
    bool irrigation = false; // the chosen family counts quantities

    double surface() const;

    // Total time from the time per hectare on `surface` (R1): whole minutes
    // rounded half to even, shown as hours "0" and minutes "00".
    void totalFromTimePerHa(double surface);
    // The cost on `surface`: cost per hectare x surface, "0.00".
    void costOn(double surface);

    // A double-click on an implement row of GridInter (its columns 0 to 7),
    // the surface box holding a surface above 0.
    void pickImplement(const QStringList &row);

    // Leaving TextNb(k); `cultivatedTotal` is the panel's TextSupTot(0) text.
    void numberBoxLeft(int k, const QString &cultivatedTotal);

    // Leaving TextNbEnrTps(k). False when the total minutes were above 59:
    // the box is emptied and the screen gives it the focus back.
    bool timeBoxLeft(int k);

    // Every box but the surface emptied (the entry reset).
    void clearEntry();
};

} // namespace records
