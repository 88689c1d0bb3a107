#pragma once

#include "records/InputForm.h"
#include "records/InterventionEntry.h"
#include "records/OperationWrite.h"
#include "records/ProductEquipment.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace storage {
class Record;
}

namespace records {

// The sowing screen's boxes: TextEnr(0) to (2) the family, crop and variety,
// TextNb(0) to (8) the indices of box:: (costs, surface, quantities) then the
// three densities below, TextMatos a pairing key "name partner".
namespace box {
inline constexpr int DensityPerMetre = 6;
inline constexpr int DensityPerM2 = 7;
inline constexpr int DensityPerHa = 8;
} // namespace box

// The computations of the sowing entry, over its box texts.
class SowingWork {
public:
    InputForm boxes;
    TotalTime remembered;
    // The retained parcels' surfaces (sowingSurfaces): with several, the
    // stock box counts the seed of each parcel as the save does.
    std::vector<QString> parcelSurfaces;

    double surface() const;

    // The seed the entry was picked from (0: none), whose card the save
    // lowers, and its stock as read at the pick, from which the stock box
    // shows what the sowing leaves: both are kept, and forgotten, together.
    int pickedSeedNo() const { return m_pickedSeedNo; }
    double pickedSeedStock() const { return m_pickedSeedStock; }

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

    // The save wrote the picked seed's card with this stock: the stock box
    // shows it, and what an entry kept for another sowing leaves counts from
    // it.
    void seedStockSaved(const QString &stock);

    // Every box but the surface emptied, the picked seed forgotten.
    void clearEntry();

private:
    int m_pickedSeedNo = 0;
    double m_pickedSeedStock = 0;

    void seedAndGlobalCosts();
    // The stock box: the picked seed's stock less what the save takes.
    void showStockLeft();
};

// The surfaces of the retained parcels, as the save takes each parcel's.
std::vector<QString> sowingSurfaces(const std::vector<RetainedParcel> &parcels);

} // namespace records
