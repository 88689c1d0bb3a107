/*
 * Builds the choices of the plan 1 screens from the seed and manure catalogues, and finds a manure
 * again from the text a plan recorded. Both seed lists go through forEachLiveSeed, so they agree
 * on which seeds exist and on their order. Manure labels serve as more than display: manureNamed
 * matches on them in their stored form, and manureKeptAlike uses that same search to tell whether
 * a choice could be found again.
 */
#include "fertplans/PlanLists.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace fertplans {

namespace {

using Seed = catalogues::SeedRecord;
using Manure = catalogues::ManureProductRecord;

// A deleted seed keeps its slot in the file and is known only by this mark at the start of its
// family.
bool isDeletedSeed(const storage::Record &seed)
{
    return seed.get(Seed::Family).startsWith(u"@@@@");
}

// Reads the live seeds up to the catalogue's count, in record order.
template <typename Visit>
void forEachLiveSeed(Visit visit)
{
    const int count = storage::readCount(storage::subpath::SeedCounter);
    // Skipped seeds leave gaps, so visitors get the slot and not a position: with slot 2 deleted
    // out of three, the items carry seed numbers 1 and 3.
    for (storage::RecordReader reader(storage::subpath::Seeds, Seed::SlotLength); reader.next() && reader.slot() <= count;) {
        if (!isDeletedSeed(reader.record()))
            visit(reader.slot(), reader.record());
    }
}

// The plan screens head the last species with a shorter label.
QString manureSpeciesLabel(const catalogues::ManureSpecies &species)
{
    return species.word == u"Aut" ? QStringLiteral("Autres MO") : species.caption.toString();
}

ManureFigures manureFigures(const storage::Record &card)
{
    ManureFigures figures;
    figures.n = basic::parseNumber(card.get(Manure::Content[0]));
    figures.p = basic::parseNumber(card.get(Manure::Content[1]));
    figures.k = basic::parseNumber(card.get(Manure::Content[2]));
    for (std::size_t i = 0; i < figures.coefficients.size(); ++i)
        figures.coefficients[i] = basic::parseNumber(card.get(Manure::NEquivalence[i]));
    figures.otherCoefficient = basic::parseNumber(card.get(Manure::NEquivalenceOther));
    return figures;
}

} // namespace

std::vector<PreviousCropItem> previousCropList(bool residuesBuried)
{
    std::vector<PreviousCropItem> items;
    forEachLiveSeed([&](int slot, const storage::Record &seed) {
        PreviousCropItem item{slot, seed.trimmed(Seed::Crop), {}};
        // The three texts stay unparsed, in the order N, P2O5, K2O.
        for (int i = 0; i < 3; ++i)
            item.perUnit[i] = seed.trimmed(residuesBuried ? Seed::BuriedResidueExports[i] : Seed::CropNeeds[i]);
        items.push_back(std::move(item));
    });
    return items;
}

std::vector<ManureItem> manureList()
{
    std::vector<ManureItem> items;
    for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups) {
        const storage::NameList names = storage::readNameList(species.names, storage::ZeroNumber::Skipped);
        const storage::RecordFile cards(species.products, Manure::SlotLength);
        for (const storage::NameListItem &name : names.items) {
            // The number is the slot of the product's card, so an entry without a positive one has
            // no card to read; blank names are dropped too.
            if (basic::trimSpaces(name.name).isEmpty() || name.number <= 0)
                continue;
            const storage::Record card = cards.read(name.number);
            items.push_back({name.name, manureSpeciesLabel(species) + u' ' + card.trimmed(Manure::ProductName),
                             manureFigures(card)});
        }
    }
    return items;
}

// Passing the label through the plan record's own field gives the same cut as a save does.
// Trimming follows because the cut can fall just after a blank.
QString ManureItem::keptLabel() const
{
    return basic::trimSpaces(storage::storedText(ForecastPlanBalanceRecord::Manure, label));
}

std::optional<int> manureNamed(const std::vector<ManureItem> &items, const QString &text)
{
    const QString named = basic::trimSpaces(text);
    // Both names are tried on an item before moving to the next, so an earlier item's kept label
    // wins over a later item's list name.
    for (int i = 0; i < int(items.size()); ++i)
        if (basic::trimSpaces(items[i].listName) == named || items[i].keptLabel() == named)
            return i;
    return std::nullopt;
}

// `chosen` must be a valid index. The search stops at `chosen` at the latest, so another result is
// an earlier item: if items 2 and 5 share a kept label, choosing 5 returns 2 and choosing 2
// returns nothing.
std::optional<int> manureKeptAlike(const std::vector<ManureItem> &items, int chosen)
{
    const std::optional<int> found = manureNamed(items, items[chosen].keptLabel());
    return found == chosen ? std::nullopt : found;
}

std::vector<CatchCropItem> catchCropList()
{
    std::vector<CatchCropItem> items;
    forEachLiveSeed([&](int slot, const storage::Record &seed) {
        items.push_back({slot, seed.trimmed(Seed::Family) + u' ' + seed.trimmed(Seed::Crop)});
    });
    return items;
}

// The position in this list is the level given to catchCropExports, so reordering the texts would
// pair them with the wrong figures.
const std::array<QString, 6> &catchCropLevels()
{
    static const std::array<QString, 6> levels{
        QStringLiteral("Non Enfoui - Végétation basse"), QStringLiteral("Non Enfoui - Végétation moyenne"),
        QStringLiteral("Non Enfoui - Végétation haute"),  QStringLiteral("Enfoui - Végétation basse"),
        QStringLiteral("Enfoui - Végétation moyenne"),    QStringLiteral("Enfoui - Végétation haute")};
    return levels;
}

std::optional<NutrientTexts> catchCropExports(int seedNo, int level)
{
    if (seedNo < 1 || level < 0 || level >= int(catchCropLevels().size()))
        return std::nullopt;
    const storage::Record seed = storage::RecordFile(storage::subpath::Seeds, Seed::SlotLength).read(seedNo);
    // Each level owns three consecutive fields, N, P2O5 and K2O: level 4 starts at 12 and reads
    // 12, 13 and 14.
    const int block = 3 * level;
    return NutrientTexts{seed.trimmed(Seed::CatchCropExports[block]), seed.trimmed(Seed::CatchCropExports[block + 1]),
                         seed.trimmed(Seed::CatchCropExports[block + 2])};
}

} // namespace fertplans
