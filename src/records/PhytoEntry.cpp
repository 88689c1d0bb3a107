/*
 * Works out the texts of the treatment entry's boxes in memory; the product record and its pairing
 * are read elsewhere and handed in. A pick empties the entry, then fills it in dependency order:
 * authorised use, zone width, surface, quantity, stock, costs. Leaving a box later runs only the
 * part of that chain that hangs on it. These steps share the box texts, the stock read at the
 * pick, the remembered time and the retained parcels. saveTreatment reuses the surface rules here,
 * so the stock shown and the stock saved count the same quantities.
 */
#include "records/PhytoEntry.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/CardStock.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/PhytoProductRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "records/ProductStock.h"
#include "storage/Record.h"

namespace records {

namespace {

using Product = catalogues::PhytoProductRecord;

// The same three-decimal picture that TreatmentFields gives for a dose and its total.
QString quantityText(double value)
{
    return basic::formatNumber(value, u"0.000");
}

} // namespace

std::optional<int> untreatedZoneClass(const QString &width)
{
    const double metres = boxValue(width);
    // The position in this list is the class number: "20" gives 2, while "10" falls between two
    // classes and gives none. The widths are whole numbers, which a double holds exactly, so
    // comparing with == is sound.
    constexpr std::array<double, phyto::ZoneClassCount> Widths{0, 5, 20, 50, 100};
    for (int row = 0; row < phyto::ZoneClassCount; ++row)
        if (metres == Widths[std::size_t(row)])
            return row;
    return std::nullopt;
}

int untreatedZoneRow(const QString &width)
{
    return untreatedZoneClass(width).value_or(0);
}

std::optional<AuthorisedUseTexts> authorisedUse(const storage::Record &product,
                                                const QString &crop)
{
    const QString wanted = basic::trimSpaces(crop);
    std::optional<AuthorisedUseTexts> found;
    if (wanted.isEmpty())
        return found;
    for (const catalogues::AuthorisedUse &use : Product::Uses) {
        if (product.trimmed(use.Crop) != wanted)
            continue;
        found = AuthorisedUseTexts{basic::singleText(product.get(use.Dose)),
                                   product.trimmed(use.Unit),
                                   product.trimmed(use.Znt),
                                   basic::numberText(product.get(use.MaxApplications)),
                                   basic::numberText(product.get(use.Dar)),
                                   basic::numberText(product.get(use.Drb)),
                                   basic::numberText(product.get(use.ReEntryHours))};
    }
    return found;
}

// With several parcels and a width of 20, the text comes from zoneAreas[2]. A width of 10 has no
// class, so the text stays empty and the cultivated area is used.
QString treatmentSurface(const PhytoParcel &parcel, bool single, const QString &surfaceBox,
                         const QString &width)
{
    QString surface;
    if (single)
        surface = surfaceBox;
    else if (const std::optional<int> zone = untreatedZoneClass(width))
        surface = parcel.zoneAreas[std::size_t(*zone)];
    return boxValue(surface) != 0 ? surface : parcel.cultivated;
}

// The result keeps the order of the parcels; saveTreatment pairs both lists by index.
std::vector<QString> treatmentSurfaces(const std::vector<PhytoParcel> &parcels, const InputForm &boxes)
{
    std::vector<QString> surfaces;
    for (const PhytoParcel &parcel : parcels)
        surfaces.push_back(treatmentSurface(parcel, parcels.size() == 1, boxes.numbers[box::Surface],
                                            boxes.numbers[phyto::UntreatedZoneWidth]));
    return surfaces;
}

double PhytoWork::surface() const
{
    return boxValue(boxes.numbers[box::Surface]);
}

void PhytoWork::pickProduct(const PhytoPickInput &pick, const storage::Record &product,
                            const PhytoPairing &pairing)
{
    // This must come first: it empties the boxes filled below but keeps the unit, which is why the
    // unit is cleared separately.
    resetEntry();
    // The unit belongs to the use found below: another product's unit beside
    // this product's dose would mislead.
    boxes.unit.clear();
    auto &n = boxes.numbers;
    productNo = pick.productNo;
    boxes.equipment = pick.equipment;

    productStock = boxValue(product.get(Product::Stock));
    boxes.names[0] = product.trimmed(Product::ProductName);
    boxes.targets = writtenItems(product, Product::Targets);
    n[phyto::SprayVolume] = product.trimmed(Product::SprayVolume);

    boxes.names[1] = pick.crop;
    // Without an authorised use on the crop, the dose, unit, width and limits stay empty and the
    // pick still goes on.
    if (const auto use = authorisedUse(product, pick.crop)) {
        n[box::QuantityPerHa] = use->dose;
        boxes.unit = use->unit;
        n[phyto::UntreatedZoneWidth] = use->width;
        n[phyto::MaxApplications] = use->maxApplications;
        n[phyto::PreHarvestDelay] = use->preHarvestDelay;
        n[phyto::DrbDelay] = use->drbDelay;
        n[phyto::ReentryDelay] = use->reentryDelay;
    }
    // Needs the width just filled in: "20" takes classAreas[2], and a width outside the classes
    // takes row 0. Quantity, stock and costs below all start from this surface.
    n[box::Surface] = pick.classAreas[std::size_t(untreatedZoneRow(n[phyto::UntreatedZoneWidth]))];

    const double s = surface();
    n[box::Quantity] = onSurface(s, n[box::QuantityPerHa]);
    showStockLeft();
    boxes.unitPrice = product.trimmed(Product::UnitPrice);
    boxes.productCosts = productCosts(boxes.unitPrice, n[box::QuantityPerHa], n[box::Quantity]);

    // Shown as stored, trailing blanks included.
    n[phyto::Toxicity] = product.get(Product::Toxicity);
    boxes.risks = writtenItems(product, Product::RiskPhrases);
    boxes.prescriber = product.trimmed(Product::Prescriber);
    boxes.observation = product.trimmed(Product::Observation);
    boxes.bee = product.get(Product::BeeFlag) > 0;

    // Without a pairing file the equipment and global boxes stay empty.
    if (!pairing.filePresent)
        return;
    if (pairing.match)
        takePairing(*pairing.match);
    // Also runs when the pairing file exists but names no match, so the global boxes are then
    // worked out without a pairing's costs.
    globalCosts(equipmentBoxes(boxes));
}

void PhytoWork::takePairing(const storage::Record &pairing)
{
    using P = catalogues::TractorPairRecord;
    auto &n = boxes.numbers;
    const double s = surface();
    n[box::UnitCost] = pairing.trimmed(P::MatAssosCoutH);
    n[box::CostPerHa] = pairing.trimmed(P::MatAssosCoutHa);
    n[box::Cost] = moneyText(s * boxValue(n[box::CostPerHa]));
    const qint16 hours = pairing.get(P::MatAssosHeures);
    const qint16 minutes = pairing.get(P::MatAssosMn);
    // A time per hectare past 16 bits of minutes cannot be held: no time.
    if (60 * qint32(hours) + minutes > MaxTypedMinutes)
        return;
    auto &t = boxes.times;
    t[box::HoursPerHa] = basic::formatNumber(hours, u"0");
    t[box::MinutesPerHa] = basic::formatNumber(minutes, u"00");
    remembered = {double(hours), double(minutes)};
    showTime(t[box::TotalHours], t[box::TotalMinutes], totalMinutesOn(hours, minutes, s));
}

// Dose and quantity each derive the other, and the box just left is the one that leads. A surface
// change keeps the dose and recomputes the quantity.
void PhytoWork::numberBoxLeft(int k)
{
    auto &n = boxes.numbers;
    const double typed = boxValue(n[k]);
    n[k] = moneyText(typed);
    const double s = surface();
    if (k == box::Surface) {
        equipmentOnSurface(equipmentBoxes(boxes), remembered, s);
        n[box::Quantity] = onSurface(s, n[box::QuantityPerHa]);
    } else if (k == box::QuantityPerHa) {
        n[box::QuantityPerHa] = quantityText(typed);
        // Multiplies the rounded text, not the typed value, so the total agrees with the dose on
        // screen: 1.500 on 2.5 hectares gives 3.750.
        n[box::Quantity] = quantityText(s * boxValue(n[box::QuantityPerHa]));
    } else if (k == box::Quantity) {
        n[box::Quantity] = quantityText(typed);
        // On a zero surface there is no quantity per hectare to derive.
        if (s != 0)
            n[box::QuantityPerHa] = quantityText(boxValue(n[box::Quantity]) / s);
    } else {
        // Other boxes only get the money format; stock and costs are not recomputed.
        return;
    }
    showStockLeft();
    productAndGlobalCosts(equipmentBoxes(boxes), boxes.unitPrice, n[box::QuantityPerHa],
                          n[box::Quantity]);
}

// Starts from productStock, which it never changes, so repeated calls do not add up. The quantity
// is negated because it leaves the stock. Surface, width, dose and quantity must be up to date
// before the call.
void PhytoWork::showStockLeft()
{
    boxes.stock = catalogues::stockAfter(productStock, -takenQuantity(boxes, treatmentSurfaces(parcels, boxes)),
                                         catalogues::ProductStockText);
}

bool PhytoWork::timeBoxLeft(int k)
{
    return equipmentTimeLeft(equipmentBoxes(boxes), remembered, k, surface());
}

void PhytoWork::dropEquipment()
{
    // The qualification is needed: unqualified, the name would find this member, which takes no
    // argument.
    records::dropEquipment(equipmentBoxes(boxes));
}

// With productNo at 0, readPhytoProduct finds no record, so saveTreatment refuses the entry until
// a new pick.
void PhytoWork::resetEntry()
{
    emptyEntry();
    boxes.bee = false;
    productNo = 0;
    productStock = 0;
}

// Starts from a fresh form and copies back what stays, so a field later added to InputForm is
// reset unless it is copied here too.
void PhytoWork::emptyEntry()
{
    InputForm kept;
    kept.numbers[box::Surface] = boxes.numbers[box::Surface];
    kept.unit = boxes.unit;
    kept.bee = boxes.bee;
    boxes = kept;
}

// From 2, ticking gives 3 and unticking gives 0. There is no upper limit here; saveTreatment
// refuses a counter above MaxLinkedRecordNo.
int mixAfterClick(int mixSequence, bool ticked)
{
    return ticked ? mixSequence + 1 : 0;
}

} // namespace records
