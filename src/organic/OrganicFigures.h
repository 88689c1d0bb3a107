#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace organic {

// The figures of one livestock line, each "#####0"; a nutrient whose content
// per unit is not above 0, or a quantity per animal not above 0, gives none
// (its box keeps what it showed).
struct LivestockInput {
    double animals = 0;
    double pasturePercent = 0;
    double quantityPerAnimal = 0;
    std::array<double, 3> perUnit{}; // N, P2O5, K2O
};
struct LivestockFigures {
    std::array<std::optional<QString>, 3> spreadable; // N, P2O5, K2O to spread
    std::optional<QString> nUncontrolled;              // N left on pasture
    std::optional<QString> quantity;                   // matter to spread
};
LivestockFigures livestockFigures(const LivestockInput &input);

// The movement grid's kind letter and nitrogen of one row.
struct MovementRowNitrogen {
    QString kind;
    double nitrogen = 0;
};

// What the balance screen's figures are computed from: its source boxes and
// the movement grid.
struct BalanceSources {
    QString livestockN;  // Text193, copied as it stands into Text1001
    double pastureN = 0; // Text192
    std::array<double, 3> livestock{}; // Text193 to Text195
    std::array<double, 3> movements{}; // Text201 to Text203
    std::vector<MovementRowNitrogen> movementRows;
    std::array<double, 3> spread{}; // Text601 to Text603
    double removedN = 0;             // Text1004
    double planSurface = 0;          // Text1103A
    double flatSurface = 0;          // Text1202
    bool withPlan = false;           // Option1
};

// Every derived box of the balance screen, as the chain of its change
// handlers leaves them.
struct BalanceFigures {
    QString livestockN, outputN, entryN;  // Text1001 to Text1003
    std::array<QString, 3> available;     // Text501 to Text503
    std::array<QString, 3> remaining;     // Text701 to Text703
    QString toSpread;                     // Text1005
    QString firstPressure;                // Text1006, "SAMO"
    QString secondPressure;               // Text1007, "Dir. N"
};
BalanceFigures balanceFigures(const BalanceSources &sources);

// Where a gauge's marker stands, in twips, for the text of its pressure box.
int markerLeft(QStringView pressureText);

// The consultation's two pressures of the nitrogen spread, rounded.
std::pair<QString, QString> consultationPressures(double spreadN, double planSurface,
                                                  double flatSurface);

// Whole-number text, "#######0".
QString wholeText(double value);

// The balance screen's boxes that its closing stores.
struct ClosingBoxes {
    bool withPlan = false;
    double planSurface = 0; // Text1103A
    double flatSurface = 0; // Text1202
    std::array<double, 3> available{}; // Text501 to Text503
    double remainingArea = 0;          // Text1
    double baseArea = 0;               // what the load derived Text1 from
    std::array<double, 3> spread{};    // Text601 to Text603
};
using SummaryValues = std::array<double, 9>;
// The campaign's recorded summary at closing. Values 5 to 8 add what the
// file gained since the load (an application saved meanwhile), 6 to 8 then
// rounded down.
SummaryValues recordedSummary(const ClosingBoxes &boxes, const std::array<double, 4> &atLoad,
                              const std::array<double, 4> &now);
// The forecast summary: values 1 to 4 of the recorded one over what the
// file holds; a missing file takes 0 for 5 to 8 and the recorded option.
SummaryValues forecastSummary(const SummaryValues &recorded,
                              const std::optional<SummaryValues> &file);
QString summaryLine(const SummaryValues &values);

// The movement code: the number and the kind letter in three characters,
// numbers from 100 written as a letter and a character 0-9 or A-Z ("A0E" is
// 100, "YZS" 999). Empty past 999.
QString movementCode(int number, QChar kind);
// The number of a code; 0 when it holds none.
int movementNumber(QStringView code);
inline constexpr int MostRecords = 999;

// The quantity in at most six characters, fewer decimals rounded half away
// from zero; none when its whole part alone is longer.
std::optional<QString> fittedQuantity(double quantity);

// A movement's totals: N, P2O5, K2O as "####0", the cost as "####0.0".
std::array<QString, 3> movementNutrients(double quantity, const std::array<double, 3> &perUnit);
QString movementCost(double quantity, double unitCost);

// The units per hectare of a spreading line (" 24"): the dose times each
// content per tonne, rounded down.
std::array<QString, 3> spreadingUnits(double surface, double quantity,
                                      const std::array<double, 3> &perUnit);
// "Stock restant : -3 tonnes".
QString remainingStockText(double outputQuantity, double linesQuantity, const QString &unit);

// A figure for a 7-character field: as it stands when it fits, otherwise by
// the register's fitting rule, never cut.
QString fitted7(const QString &text);

} // namespace organic
