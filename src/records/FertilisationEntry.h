#pragma once

#include "records/InputForm.h"
#include "records/InterventionEntry.h"
#include "records/ProductEquipment.h"

#include <QString>

#include <array>
#include <vector>

namespace records {

// The application screen's boxes: TextNb(0) to TextNb(6) the indices of
// box:: (costs, surface, quantities), then fert::CoeffN below.
namespace fert {
inline constexpr int CoeffN = 6;
inline constexpr int ElementCount = 12;
} // namespace fert

// The N, P2O5 and K2O already applied in the campaign, per hectare.
using NpkUnits = std::array<double, 3>;

// The computations of the application entry, over its box texts.
class FertilisationWork {
public:
    InputForm boxes;
    TotalTime remembered;
    bool mineral = true;     // the family word is "Engrais"
    double productStock = 0; // as the pick read it
    // The picked product's contents of the twelve elements: per 100 kg for a
    // mineral fertiliser, per unit of product for a manure.
    std::array<double, fert::ElementCount> contents{};
    NpkUnits appliedOrganic{};
    NpkUnits appliedTotal{};

    double surface() const;
    // Leaving TextNb(k).
    void numberBoxLeft(int k);
    // Leaving TextNbEnrTps(k). False when the total minutes were above 59:
    // the box is emptied and the screen gives it the focus back.
    bool timeBoxLeft(int k);
    // A key typed in TextMatos: the equipment, its costs and times go.
    void dropEquipment();
    // The picked product's equipment, with the times and costs of its
    // pairing when one matched; then the global costs.
    void pickEquipment(const QString &equipment, const std::optional<storage::Record> &pairing);

private:
    void unitsFromDose(double quantityPerHa);
};

// The campaign's applied units per hectare, from its crop-plan parcels: each
// sum made whole after each addition, organic units over the SPE area, all
// units over the cultivated area, made whole half to even. A zero area
// leaves its sums undivided.
struct AppliedParcel {
    NpkUnits organic{};
    NpkUnits total{};
    double cultivated = 0;
    double spe = 0;
};
struct AppliedAverages {
    NpkUnits organic{};
    NpkUnits total{};
};
AppliedAverages appliedAverages(const std::vector<AppliedParcel> &parcels);

// The spreading category row (0 to 8) of a manure whose form text begins
// with its category, the "Enfoui" box deciding between the two rows of
// manure and of slurry. Its surface column is the row + 12.
int spreadingCategoryRow(const QString &form, bool buried);
// The row a product's pick takes: the mineral row for a mineral fertiliser,
// a manure's category row not buried, or `current` for a manure of no known
// category.
int pickedCategoryRow(bool mineral, const QString &form, int current);
inline constexpr int FirstCategoryColumn = 12;

} // namespace records
