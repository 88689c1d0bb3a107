#pragma once

#include "records/InterventionEntry.h"
#include "records/ProductEquipment.h"

#include <QString>

#include <array>
#include <optional>

namespace storage {
class Record;
}

namespace records {

// The texts of the sowing screen's entry boxes. numbers[] are TextNb(0) to
// TextNb(8): the indices of box:: (costs, surface, quantities) then the
// three densities below.
struct SowingBoxes {
    std::array<QString, 3> names;     // TextEnr(0) to (2): family, crop, variety
    std::array<QString, 9> numbers;   // TextNb(0) to (8)
    TimeBoxes times;                  // TextNbEnrTps(0) to (3)
    std::array<QString, 2> seedCosts; // TextNbTot(0), (1): per hectare, on the surface
    std::array<QString, 2> globals;   // TextNbGlob(0), (1): seed and equipment
    QString unitPrice;                // TextNbPxUnit
    QString stock;                    // TextStock: what the seed keeps after the sowing
    QString gnis;                     // TextGnis
    QString equipment;                // TextMatos: a pairing key "name partner"
    QString observation;              // TextObs
    QString prescriber;               // ComboEnr(1)'s text

    bool operator==(const SowingBoxes &) const = default;
};

namespace box {
inline constexpr int DensityPerMetre = 6;
inline constexpr int DensityPerM2 = 7;
inline constexpr int DensityPerHa = 8;
} // namespace box

// The computations of the sowing entry, over its box texts.
class SowingWork {
public:
    SowingBoxes boxes;
    TotalTime remembered;
    // The seed the entry was picked from (0: none) and its stock as read at
    // the pick, from which the stock box previews what the sowing leaves.
    int pickedSeedNo = 0;
    double pickedSeedStock = 0;

    double surface() const;

    // A double-click on a seed row: the seed's card, its equipment key from
    // the row, and the pairing of that key when one matched.
    void pickSeed(int seedNo, const storage::Record &seed, const QString &equipment,
                  const std::optional<storage::Record> &pairing);

    // Leaving TextNb(k).
    void numberBoxLeft(int k);
    // Leaving TextNbEnrTps(k). False when the total minutes were above 59:
    // the box is emptied and the screen gives it the focus back.
    bool timeBoxLeft(int k);
    // A key typed in TextMatos: the equipment and its costs and times go.
    void dropEquipment();

    // The boxes recomputed for a surface: equipment cost, total time,
    // quantity, seed and global costs. Leaving the surface box does it for
    // the box; the save for each parcel's area when several are retained.
    void computeOn(double surface);

    // Every box but the surface emptied, the picked seed forgotten.
    void clearEntry();

private:
    ProductEquipmentBoxes equipmentBoxes();
    void seedAndGlobalCosts();
};

} // namespace records
