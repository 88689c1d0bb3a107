/*
 * Works out the sowing entry's boxes, held as text, when a seed is picked or a box is left. The
 * quantity is settled first, then the stock left and the costs that depend on it. The stock box is
 * derived afresh from the picked seed's stock each time, so repeated edits do not subtract twice.
 */
#include "records/SowingEntry.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/CardStock.h"
#include "catalogues/SeedRecord.h"
#include "records/ProductStock.h"
#include "storage/Record.h"

namespace records {

double SowingWork::surface() const
{
    return boxValue(boxes.numbers[box::Surface]);
}

void SowingWork::pickSeed(int seedNo, const storage::Record &seed, const QString &equipment,
                          const std::optional<storage::Record> &pairing)
{
    using S = catalogues::SeedRecord;
    const auto field = [&](storage::TextField f) { return basic::trimSpaces(seed.get(f)); };
    auto &n = boxes.numbers;
    const double s = surface();
    m_pickedSeedNo = seedNo;
    boxes.equipment = equipment;
    boxes.names = {field(S::Family), field(S::Crop), field(S::Variety)};
    boxes.gnis = field(S::GnisCode);
    n[box::QuantityPerHa] = field(S::QuantityPerHa);
    n[box::Quantity] = onSurface(s, n[box::QuantityPerHa]);
    boxes.unitPrice = field(S::UnitPrice);
    // The card's densities stand in another order than the boxes.
    n[box::DensityPerMetre] = field(S::DensityPerMetre);
    n[box::DensityPerM2] = field(S::DensityPerM2);
    n[box::DensityPerHa] = field(S::DensityPerHa);
    boxes.observation = field(S::Observation);
    boxes.prescriber = field(S::Prescriber);
    // Has to be set before showStockLeft, which subtracts the quantity worked out above from it.
    m_pickedSeedStock = boxValue(field(S::Stock));
    showStockLeft();

    seedAndGlobalCosts();
    takeEquipment(equipmentBoxes(boxes), remembered, pairing, s);
}

// The box left decides which figure is derived. With a surface of 4, leaving a quantity per
// hectare of 150 gives a quantity of 600; leaving a quantity of 500 gives 125 per hectare. Costs
// and densities are just put in money format.
void SowingWork::numberBoxLeft(int k)
{
    auto &n = boxes.numbers;
    n[k] = moneyText(boxValue(n[k]));
    if (k == box::Surface) {
        computeOn(surface());
        showStockLeft();
        return;
    }
    if (k == box::QuantityPerHa) {
        n[box::Quantity] = onSurface(surface(), n[box::QuantityPerHa]);
    } else if (k == box::Quantity) {
        // On a zero surface there is no quantity per hectare to derive.
        if (surface() != 0)
            n[box::QuantityPerHa] = moneyText(boxValue(n[box::Quantity]) / surface());
    } else {
        return;
    }
    showStockLeft();
    seedAndGlobalCosts();
}

void SowingWork::showStockLeft()
{
    // The quantity goes in negated, as a change of stock: 500 in stock and 120 taken show 380.
    boxes.stock = catalogues::stockAfter(m_pickedSeedStock, -takenQuantity(boxes, parcelSurfaces),
                                         catalogues::SeedStockText);
}

bool SowingWork::timeBoxLeft(int k)
{
    return equipmentTimeLeft(equipmentBoxes(boxes), remembered, k, surface());
}

void SowingWork::dropEquipment()
{
    // The qualifier is needed: the bare name would find this member, which takes no argument.
    records::dropEquipment(equipmentBoxes(boxes));
}

// Works on the surface passed in and leaves the surface box alone, so the save can run it for each
// parcel. The quantity is set before the costs, which read it. The stock box is left to the
// caller.
void SowingWork::computeOn(double s)
{
    auto &n = boxes.numbers;
    equipmentOnSurface(equipmentBoxes(boxes), remembered, s);
    n[box::Quantity] = onSurface(s, n[box::QuantityPerHa]);
    seedAndGlobalCosts();
}

void SowingWork::seedAndGlobalCosts()
{
    const auto &n = boxes.numbers;
    productAndGlobalCosts(equipmentBoxes(boxes), boxes.unitPrice, n[box::QuantityPerHa],
                          n[box::Quantity]);
}

void SowingWork::seedStockSaved(const QString &stock)
{
    m_pickedSeedStock = boxValue(stock);
    boxes.stock = stock;
}

void SowingWork::clearEntry()
{
    // Copied out first, because resetting boxes would wipe it.
    const QString surfaceText = boxes.numbers[box::Surface];
    boxes = {};
    boxes.numbers[box::Surface] = surfaceText;
    remembered = {};
    m_pickedSeedNo = 0;
    m_pickedSeedStock = 0;
}

std::vector<QString> sowingSurfaces(const std::vector<RetainedParcel> &parcels)
{
    std::vector<QString> surfaces;
    for (const RetainedParcel &parcel : parcels)
        surfaces.push_back(parcel.surface);
    return surfaces;
}

} // namespace records
