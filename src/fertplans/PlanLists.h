#pragma once

#include "fertplans/SoilBalance.h"

#include <QString>

#include <optional>
#include <vector>

// The lists of the plan 1 screens, each item with the figures its
// computations read, in list order.
namespace fertplans {

// A live seed of the catalogue as a possible previous crop: its N, P2O5 and
// K2O per unit of harvest as stored, buried-residue exports or crop needs.
struct PreviousCropItem {
    int seedNo = 0;
    QString crop;
    std::array<QString, 3> perUnit;
};
std::vector<PreviousCropItem> previousCropList(bool residuesBuried);

// A manure of the seven species catalogues, in species order then name-list
// order, with its card's contents and coefficients as stored.
struct ManureItem {
    QString listName;   // as the name list gives it
    QString label;      // species label, a blank, the card's name
    ManureFigures figures;

    // The label as a plan keeps it (its first 40 characters), by which a
    // recorded plan finds the manure again.
    QString keptLabel() const;
};
std::vector<ManureItem> manureList();
// The first item a plan names by `text`: by its list name (the product of
// the previous campaign's application) or by the label the plan keeps.
std::optional<int> manureNamed(const std::vector<ManureItem> &items, const QString &text);
// The other item a plan naming item `chosen` by the label it keeps would
// find first (by its list name or its kept label); nothing when it finds
// `chosen` again.
std::optional<int> manureKeptAlike(const std::vector<ManureItem> &items, int chosen);

// A live seed as a catch crop: "family crop".
struct CatchCropItem {
    int seedNo = 0;
    QString text;
};
std::vector<CatchCropItem> catchCropList();

// The six burial and vegetation levels, in list order.
const std::array<QString, 6> &catchCropLevels();
// The N, P2O5 and K2O a catch crop exports at a level, as stored; nothing
// for an unknown level or seed.
std::optional<NutrientTexts> catchCropExports(int seedNo, int level);

} // namespace fertplans
