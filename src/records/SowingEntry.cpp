#include "records/SowingEntry.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/SeedRecord.h"
#include "storage/Record.h"

namespace records {

namespace {

double valueOf(const QString &text)
{
    return basic::parseNumber(text);
}

QString money(double value)
{
    return basic::formatNumber(value, u"0.00");
}

} // namespace

double SowingWork::surface() const
{
    return valueOf(boxes.numbers[box::Surface]);
}

void SowingWork::pickSeed(int seedNo, const storage::Record &seed, const QString &equipment,
                          const std::optional<storage::Record> &pairing)
{
    using S = catalogues::SeedRecord;
    const auto field = [&](storage::TextField f) { return basic::trimSpaces(seed.get(f)); };
    auto &n = boxes.numbers;
    const double s = surface();
    pickedSeedNo = seedNo;
    boxes.equipment = equipment;
    boxes.names = {field(S::Family), field(S::Crop), field(S::Variety)};
    boxes.gnis = field(S::GnisCode);
    n[box::QuantityPerHa] = field(S::QuantityPerHa);
    n[box::Quantity] = money(valueOf(n[box::QuantityPerHa]) * s);
    const double price = valueOf(field(S::UnitPrice));
    boxes.seedCosts = {money(valueOf(n[box::QuantityPerHa]) * price),
                       money(valueOf(n[box::Quantity]) * price)};
    // The card's densities stand in another order than the boxes.
    n[box::DensityPerMetre] = field(S::DensityPerMetre);
    n[box::DensityPerM2] = field(S::DensityPerM2);
    n[box::DensityPerHa] = field(S::DensityPerHa);
    boxes.observation = field(S::Observation);
    boxes.unitPrice = field(S::UnitPrice);
    boxes.prescriber = field(S::Prescriber);
    boxes.stock = field(S::Stock);
    pickedSeedStock = valueOf(boxes.stock);

    if (pairing) {
        using P = catalogues::TractorPairRecord;
        boxes.times[box::HoursPerHa] = basic::formatNumber(pairing->get(P::MatAssosHeures), u"0");
        boxes.times[box::MinutesPerHa] = basic::formatNumber(pairing->get(P::MatAssosMn), u"00");
        n[box::UnitCost] = basic::trimSpaces(pairing->get(P::MatAssosCoutH));
        n[box::CostPerHa] = basic::trimSpaces(pairing->get(P::MatAssosCoutHa));
        n[box::Cost] = money(s * valueOf(n[box::CostPerHa]));
        const double total = totalMinutesOn(valueOf(boxes.times[box::HoursPerHa]),
                                            valueOf(boxes.times[box::MinutesPerHa]), s);
        showTime(boxes.times[box::TotalHours], boxes.times[box::TotalMinutes], total);
        remembered = {valueOf(boxes.times[box::TotalHours]),
                      valueOf(boxes.times[box::TotalMinutes])};
    }
    boxes.globals = {money(valueOf(boxes.seedCosts[0]) + valueOf(n[box::CostPerHa])),
                     money(valueOf(boxes.seedCosts[1]) + valueOf(n[box::Cost]))};
}

void SowingWork::numberBoxLeft(int k)
{
    auto &n = boxes.numbers;
    n[k] = money(valueOf(n[k]));
    if (k == box::Surface) {
        computeOn(surface());
        return;
    }
    if (k == box::QuantityPerHa) {
        n[box::Quantity] = money(surface() * valueOf(n[box::QuantityPerHa]));
    } else if (k == box::Quantity) {
        // On a zero surface there is no quantity per hectare to derive.
        if (surface() != 0)
            n[box::QuantityPerHa] = money(valueOf(n[box::Quantity]) / surface());
    } else {
        return;
    }
    boxes.stock = money(pickedSeedStock - valueOf(n[box::Quantity]));
    seedAndGlobalCosts();
}

bool SowingWork::timeBoxLeft(int k)
{
    return equipmentTimeLeft(equipmentBoxes(), remembered, k, surface());
}

void SowingWork::dropEquipment()
{
    records::dropEquipment(equipmentBoxes());
}

ProductEquipmentBoxes SowingWork::equipmentBoxes()
{
    auto &n = boxes.numbers;
    return {boxes.equipment, n[box::UnitCost], n[box::CostPerHa], n[box::Cost],
            boxes.times,     boxes.seedCosts,  boxes.globals};
}

void SowingWork::computeOn(double s)
{
    auto &n = boxes.numbers;
    n[box::Cost] = money(valueOf(n[box::CostPerHa]) * s);
    const double total = totalMinutesOn(valueOf(boxes.times[box::HoursPerHa]),
                                        valueOf(boxes.times[box::MinutesPerHa]), s);
    showTime(boxes.times[box::TotalHours], boxes.times[box::TotalMinutes], total);
    remembered = {valueOf(boxes.times[box::TotalHours]), valueOf(boxes.times[box::TotalMinutes])};
    n[box::Quantity] = money(valueOf(n[box::QuantityPerHa]) * s);
    seedAndGlobalCosts();
}

void SowingWork::seedAndGlobalCosts()
{
    const auto &n = boxes.numbers;
    const double price = valueOf(boxes.unitPrice);
    boxes.seedCosts[0] = money(price * valueOf(n[box::QuantityPerHa]));
    boxes.globals[0] = money(valueOf(boxes.seedCosts[0]) + valueOf(n[box::CostPerHa]));
    boxes.seedCosts[1] = money(price * valueOf(n[box::Quantity]));
    boxes.globals[1] = money(valueOf(boxes.seedCosts[1]) + valueOf(n[box::Cost]));
}

void SowingWork::clearEntry()
{
    const QString surfaceText = boxes.numbers[box::Surface];
    boxes = {};
    boxes.numbers[box::Surface] = surfaceText;
    remembered = {};
    pickedSeedNo = 0;
    pickedSeedStock = 0;
}

} // namespace records
