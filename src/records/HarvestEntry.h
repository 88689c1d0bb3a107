#pragma once

#include "records/InterventionEntry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace records {

// One line of GridCompl2: number, name, origin, amount per harvest unit,
// amount per hectare, then the two amounts on the surface.
struct ComplementLine {
    std::array<QString, 7> cells;

    bool holdsComplement() const;
    bool operator==(const ComplementLine &) const = default;
};

namespace harvest {
// TextNb indices of the harvest screen beyond the work boxes 0 to 3.
inline constexpr int MainPerHa = 4;
inline constexpr int MainTotal = 5;
inline constexpr int StrawPerHa = 6;
inline constexpr int StrawTotal = 7;
inline constexpr int FirstQuality = 8;
inline constexpr int LastNumber = 12;
// TextNbTot indices.
inline constexpr int ComplementsPerUnit = 6;
inline constexpr int ComplementsPerHa = 7;
inline constexpr int ComplementsTotal = 8;
// A record keeps six complements; the screen takes no more.
inline constexpr int MaxComplements = 6;
} // namespace harvest

// The computations of the harvest entry over its box texts: the equipment
// work (TextMatos as its title, the time boxes, TextNb(0) to TextNb(3)) is
// the intervention entry's; the quantities, prices, values and complements
// are the harvest's own.
class HarvestWork {
public:
    InterventionWork equipment;
    std::array<QString, 9> quantities; // TextNb(4) to TextNb(12)
    std::array<QString, 2> unitPrices; // TextNbPxUnit(0), TextNbPxUnit(1)
    std::array<QString, 9> values;     // TextNbTot(0) to TextNbTot(8)
    std::vector<ComplementLine> complements{1}; // GridCompl2's lines; one empty at least
    // The correction keeps TextNbTot(6) to (8) when the surface changes, its
    // modify summing the complements afresh; the entry empties them.
    bool surfaceKeepsComplementTotals = false;

    HarvestWork();

    // TextNb(k), k = 0 to 12.
    QString &number(int k);
    const QString &number(int k) const;
    double surface() const { return equipment.surface(); }

    // The surface's text changed (rule C): values, quantities and the
    // complement lines emptied, the complement totals as the flag says.
    void surfaceChanged();
    // Leaving TextNb(k), k = 3 to 12 (rule L, then S or Q and T). True when
    // the surface's text changed on the way, after rule C has run.
    bool numberBoxLeft(int k);
    // Every box that depends on the surface, for `surface` (what a save does
    // for each parcel): cost, total time, quantities, values, complements.
    void recomputeFor(double surface);

    // A double-click on a catalogue row (number, name, origin, amounts): the
    // first empty line, else a new one. False, nothing changed, when six
    // lines hold complements already.
    bool takeComplement(const QStringList &catalogueRow);
    // A removal key on line `line` (1 for the first): its amounts off the
    // sums; the first line is emptied, a later one removed.
    void removeComplement(int line);

    // The pick of an equipment row of GridInter: the entry emptied but for
    // the surface, the straw price and the complement lines.
    void pickEquipment(const QStringList &row);
    // The entry reset's emptying: every box but the surface and the straw
    // price; the complement lines stay.
    void clearEntry();
    void clearComplements();

private:
    void valueHarvest();      // rule T
    void sumComplements(double surface);
};

} // namespace records
