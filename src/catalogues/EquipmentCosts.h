#pragma once

#include <QString>

#include <array>

namespace catalogues {

// Minutes per hectare counted in hundredths of an hour: minutes x 1.66, whole
// half to even (25 minutes give 42, 20 give 33), not minutes x 100 / 60.
int hundredthsOfHour(double minutes);

// The cost of one hectare at an hourly cost, and back; hours and minutes as
// the boxes read them.
double hectareCost(double hourlyCost, double hours, double minutes);
double hourlyCost(double hectareCost, double hours, double minutes);

// The entry boxes of a pairing, as the screen shows them: TextNbTract(0) the
// hourly cost, (1) the hours, (2) the minutes, (3) the cost per hectare.
using PairingBoxes = std::array<QString, 4>;

enum class PairingLeave {
    Done,
    // Minutes above 59: the minutes box is emptied; the screen beeps and gives
    // it the focus again.
    MinutesRefused,
};

// Leaving one of the boxes: a cost box takes the money form "#######0.00";
// leaving the minutes derives the cost per hectare from the hourly cost,
// leaving the cost per hectare derives the hourly cost, each when both the
// cost and the time are not 0. Leaving the hours changes nothing.
PairingLeave leavePairingBox(PairingBoxes &boxes, int box);
// The box a key was typed in last: the cost per hectare, or the hourly cost
// or the time (or none).
enum class TypedLast { HourlyCostOrTime, CostPerHectare };

// Adding the row, once the box that holds the focus is left as leaving it
// would: both costs in money form; then, from the hourly cost or the time
// typed last, the minutes left once more, which derive the cost per hectare
// from them, or, with no hourly cost, the cost per hectare, which derives
// it. A cost per hectare typed last has derived the hourly cost as it was
// left, and stays as typed. The row so holds the cost typed, and the other
// follows it, whatever order the boxes were typed in; minutes above 59 are
// refused as leaving them refuses them.
PairingLeave settlePairingCosts(PairingBoxes &boxes, TypedLast typed);

// Leaving a box of the irrigation card: the price per m3 (TextNb(0)) and the
// m3 per hectare (TextNb(1)) take the money form and give the cost per hectare
// (TextNb(2)) when the volume (and, leaving the volume, the price) is not 0.
void leaveIrrigationBox(std::array<QString, 13> &TextNb, int box);

} // namespace catalogues
