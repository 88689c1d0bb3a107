#include "records/FertilisationEntry.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "catalogues/CardStock.h"

namespace records {

namespace {

QString wholeText(double value)
{
    return basic::formatNumber(value, u"0");
}

} // namespace

double FertilisationWork::surface() const
{
    return boxValue(boxes.numbers[box::Surface]);
}

void FertilisationWork::numberBoxLeft(int k)
{
    auto &n = boxes.numbers;
    n[k] = moneyText(boxValue(n[k]));
    const double s = surface();
    if (k == box::Surface) {
        equipmentOnSurface(equipmentBoxes(boxes), remembered, s);
        n[box::Quantity] = moneyText(s * boxValue(n[box::QuantityPerHa]));
    } else if (k == box::QuantityPerHa) {
        n[box::Quantity] = moneyText(s * boxValue(n[box::QuantityPerHa]));
    } else if (k == box::Quantity) {
        // On a zero surface there is no quantity per hectare to derive.
        if (s != 0)
            n[box::QuantityPerHa] = moneyText(boxValue(n[box::Quantity]) / s);
    } else {
        return; // costs and the coefficient are only kept
    }
    // The surface changes the quantity too, so the stock follows it as well,
    // as the save writes it.
    boxes.stock = catalogues::stockAfter(productStock, -boxValue(n[box::Quantity]), catalogues::ProductStockText);
    productAndGlobalCosts(equipmentBoxes(boxes), boxes.unitPrice, n[box::QuantityPerHa],
                          n[box::Quantity]);
    if ((k == box::QuantityPerHa || k == box::Quantity) && boxValue(n[k]) > 0)
        unitsFromDose(boxValue(n[box::QuantityPerHa]));
}

void FertilisationWork::unitsFromDose(double quantityPerHa)
{
    for (int e = 0; e < fert::ElementCount; ++e)
        boxes.units[e] = wholeText(contents[e] * quantityPerHa / (mineral ? 100 : 1));
    for (int e = 0; e < 3; ++e) {
        // The sums take the units as shown, already whole.
        const double shown = boxValue(boxes.units[e]);
        boxes.units[12 + e] = wholeText(appliedOrganic[e] + (mineral ? 0 : shown));
        boxes.units[15 + e] = wholeText(appliedTotal[e] + shown);
    }
}

bool FertilisationWork::timeBoxLeft(int k)
{
    return equipmentTimeLeft(equipmentBoxes(boxes), remembered, k, surface());
}

void FertilisationWork::dropEquipment()
{
    records::dropEquipment(equipmentBoxes(boxes));
}

void FertilisationWork::pickEquipment(const QString &equipment,
                                      const std::optional<storage::Record> &pairing)
{
    boxes.equipment = equipment;
    takeEquipment(equipmentBoxes(boxes), remembered, pairing, surface());
}

AppliedAverages appliedAverages(const std::vector<AppliedParcel> &parcels)
{
    AppliedAverages sums;
    double cultivated = 0;
    double spe = 0;
    for (const AppliedParcel &parcel : parcels) {
        for (std::size_t e = 0; e < 3; ++e) {
            sums.organic[e] = basic::roundHalfEven(sums.organic[e] + parcel.organic[e]);
            sums.total[e] = basic::roundHalfEven(sums.total[e] + parcel.total[e]);
        }
        cultivated += parcel.cultivated;
        spe += parcel.spe;
    }
    for (std::size_t e = 0; e < 3; ++e) {
        if (spe != 0)
            sums.organic[e] = basic::roundHalfEven(sums.organic[e] / spe);
        if (cultivated != 0)
            sums.total[e] = basic::roundHalfEven(sums.total[e] / cultivated);
    }
    return sums;
}

int spreadingCategoryRow(const QString &form, bool buried)
{
    // The category is the form's first eight characters, blanks included.
    const QString category = form.left(8).leftJustified(8, u' ');
    if (category == u"Fumier e")
        return buried ? 2 : 1;
    if (category == u"Boues   ")
        return 3;
    if (category == u"Lisier e")
        return buried ? 5 : 4;
    if (category == u"Eaux bla")
        return 6;
    if (category == u"Autres 1")
        return 7;
    if (category == u"Autres 2")
        return 8;
    return 0;
}

int pickedCategoryRow(bool mineral, const QString &form, int current)
{
    if (mineral)
        return 0;
    const int row = spreadingCategoryRow(form, false);
    return row != 0 ? row : current;
}

} // namespace records
