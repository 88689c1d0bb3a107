/*
 * Derives amounts between number boxes held as text: for a pairing, the cost per hectare from the
 * hourly cost and the time, or the reverse; for irrigation, box 2 as the product of boxes 0 and 1.
 * Boxes are rewritten in their format before they are parsed for a calculation, so the result
 * rests on the rounded values shown.
 */
#include "catalogues/EquipmentCosts.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"

namespace catalogues {

namespace {

constexpr QStringView Money = u"#######0.00";
enum PairingBox { HourlyCost, Hours, Minutes, HectareCost };

void toMoney(QString &box)
{
    box = basic::formatNumber(basic::parseNumber(box), Money);
}

// The minutes box is rewritten "00" and checked whenever a cost is derived.
bool minutesAccepted(PairingBoxes &boxes)
{
    const double minutes = basic::parseNumber(boxes[Minutes]);
    boxes[Minutes] = basic::formatNumber(minutes, u"00");
    if (minutes <= 59)
        return true;
    boxes[Minutes].clear();
    return false;
}

} // namespace

// The factor 1.66 is close to 100 / 60, and rounding gives whole hundredths: 30 minutes make 49.8,
// so 50, and 59 make 97.94, so 98.
int hundredthsOfHour(double minutes)
{
    return static_cast<int>(basic::roundHalfEven(minutes * 1.66));
}

// At 20.00 an hour, 1 h 30 costs 20 + 20 * 50 / 100 = 30.00.
double hectareCost(double hourlyCost, double hours, double minutes)
{
    double cost = 0;
    if (hours > 0)
        cost += hourlyCost * hours;
    if (minutes > 0)
        cost += hourlyCost * hundredthsOfHour(minutes) / 100;
    return cost;
}

double hourlyCost(double hectareCost, double hours, double minutes)
{
    return hectareCost / (hours + hundredthsOfHour(minutes) / 100.0);
}

PairingLeave leavePairingBox(PairingBoxes &boxes, int box)
{
    if (box == HourlyCost || box == HectareCost)
        toMoney(boxes[box]);
    if (box != Minutes && box != HectareCost)
        return PairingLeave::Done;
    if (!minutesAccepted(boxes))
        return PairingLeave::MinutesRefused;
    const double hours = basic::parseNumber(boxes[Hours]);
    const double minutes = basic::parseNumber(boxes[Minutes]);
    // Leaving the minutes derives the hectare cost from the hourly one; leaving the hectare cost
    // does the reverse. A source cost of 0 leaves the other box untouched.
    const double cost = basic::parseNumber(boxes[box == Minutes ? HourlyCost : HectareCost]);
    if (cost == 0 || hours + minutes == 0)
        return PairingLeave::Done;
    if (box == Minutes)
        boxes[HectareCost] = basic::formatNumber(hectareCost(cost, hours, minutes), Money);
    else
        boxes[HourlyCost] = basic::formatNumber(hourlyCost(cost, hours, minutes), Money);
    return PairingLeave::Done;
}

PairingLeave settlePairingCosts(PairingBoxes &boxes, TypedLast typed)
{
    toMoney(boxes[HourlyCost]);
    toMoney(boxes[HectareCost]);
    if (typed == TypedLast::CostPerHectare)
        return minutesAccepted(boxes) ? PairingLeave::Done : PairingLeave::MinutesRefused;
    // A non-zero hourly cost wins and the hectare cost is derived from it; only when it is 0 does
    // the hectare cost serve as the source.
    return leavePairingBox(boxes, basic::parseNumber(boxes[HourlyCost]) != 0 ? Minutes : HectareCost);
}

void leaveIrrigationBox(std::array<QString, 13> &TextNb, int box)
{
    if (box != 0 && box != 1)
        return;
    TextNb[box] = basic::formatNumber(basic::parseNumber(TextNb[box]), Money);
    const double price = basic::parseNumber(TextNb[0]);
    const double volume = basic::parseNumber(TextNb[1]);
    // Leaving the price with a price of 0 still writes the cost 0.00.
    if (volume == 0 || (box == 1 && price == 0))
        return;
    // A price of 0.25 and a volume of 3000 give 750.00; with a volume of 0 this box keeps what it
    // held.
    TextNb[2] = basic::formatNumber(price * volume, Money);
}

} // namespace catalogues
