/*
 * Fills an operation record in memory from the values of its screen; saving the record to its file
 * is left to the caller. Sowings, treatments and applications go through storeInputLine, which
 * writes what the kinds share at the places given by a field table, and then add their own fields.
 * Interventions and harvests set their fields directly. The five kinds all reach writeWork for the
 * work block. No function here sets the journal link or the parcel fields, so on a rewritten
 * record those keep their bytes. A new record needs writeHead as well.
 */
#include "records/OperationStores.h"

#include "basic/NumberText.h"
#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionEntry.h"
#include "records/InterventionRecord.h"
#include "records/OperationWrite.h"
#include "records/PhytoEntry.h"
#include "records/PhytoRecord.h"
#include "records/SowingEntry.h"
#include "records/SowingRecord.h"

namespace records {

namespace {

// The time boxes as their 16-bit fields take them; the saves have refused
// any that does not fit.
std::array<qint16, 4> storedTimes(const TimeBoxes &boxes)
{
    // A box for which correctedTime gives no value is stored as 0 rather than stopping the save,
    // so the check for times that don't fit has to come before this call.
    std::array<qint16, 4> times{};
    for (int k = 0; k < 4; ++k)
        times[k] = correctedTime(boxes[k]).value_or(0);
    return times;
}

// The form holds six conditions with the crop stage first, while writeWork pairs texts and fields
// by position.
void storeWork(storage::Record &record, const WorkBlock &work, const InputForm &f)
{
    WorkValues values{f.numbers[box::Surface], storedTimes(f.times), f.numbers[box::UnitCost],
                      f.numbers[box::CostPerHa], f.numbers[box::Cost], f.hour, {}, f.observation};
    // Without a crop stage the list starts at item 1, so that the soil state comes first and lands
    // in SoilState. Starting at 0 there would shift every condition by one field and lose the
    // wind.
    for (int i = work.hasCropStage() ? 0 : 1; i < 6; ++i)
        values.conditions << f.conditions[i];
    writeWork(record, work, values);
}

// What every input record stores alike: the head's campaign and date, the
// people, the work block, the product line and, but where a correction
// keeps it, the reserved block blank.
void storeInputLine(storage::Record &r, const OperationHead &head, const InputFields &fields, qint16 campaign,
                    const InputForm &f, const QString &stock)
{
    // The head is set field by field instead of through writeHead, which would also replace the
    // link and the parcel.
    r.set(head.Campaign, campaign);
    r.set(head.Date, f.date);
    r.set(fields.people.equipment, f.equipment);
    r.set(fields.people.operatorName, f.operatorName);
    r.set(fields.people.prescriber, f.prescriber);
    storeWork(r, fields.work, f);
    const ProductFields &p = fields.product;
    r.set(p.unitPrice, f.unitPrice);
    r.set(p.quantityPerHa, f.numbers[box::QuantityPerHa]);
    r.set(p.quantity, f.numbers[box::Quantity]);
    // Index 0 is the cost per hectare and index 1 the cost for the parcel, in the form as in the
    // field table.
    for (int i = 0; i < 2; ++i) {
        r.set(p.productCosts[i], f.productCosts[i]);
        r.set(p.globals[i], f.globals[i]);
    }
    r.set(p.stock, stock);
    // The block is cleared before the calling function adds its own fields. A value kept inside
    // the block, such as a treatment's mix number, must therefore be set after storeInputLine
    // returns.
    if (!fields.correctionKeepsReserved)
        fields.reserved.clear(r);
}

} // namespace

// The form is taken by value, so the caller can pass the same boxes again for the next parcel
// without one parcel's totals reaching another.
InputForm entryParcelForm(const InputFields &fields, InputForm boxes, const QString &surface,
                          const TimeBoxes &times)
{
    auto &n = boxes.numbers;
    n[box::Surface] = surface;
    boxes.times = times;
    // With a surface of 2.5 and a cost per hectare of 40, the cost becomes 100.00. Under
    // AsTheBoxes the totals stay as passed in, so the caller must already have worked them out for
    // this parcel.
    if (fields.entryTotals == EntryTotals::OnTheSurface) {
        const double s = boxValue(surface);
        n[box::Cost] = onSurface(s, n[box::CostPerHa]);
        n[box::Quantity] = onSurface(s, n[box::QuantityPerHa]);
        boxes.productCosts[1] = onSurface(s, boxes.productCosts[0]);
        boxes.globals[1] = onSurface(s, boxes.globals[0]);
    }
    return boxes;
}

// The three names are read by position: family, crop, variety. A treatment's form uses the same
// list for product and crop, so the positions depend on the kind.
void storeSowing(storage::Record &r, qint16 campaign, const InputForm &f, const QString &stock)
{
    using R = SowingRecord;
    storeInputLine(r, R::Head, SowingFields, campaign, f, stock);
    r.set(R::GnisCode, f.gnis);
    r.set(R::Family, f.names[0]);
    r.set(R::Crop, f.names[1]);
    r.set(R::Variety, f.names[2]);
    r.set(R::DensityPerMetre, f.numbers[box::DensityPerMetre]);
    r.set(R::DensityPerM2, f.numbers[box::DensityPerM2]);
    r.set(R::DensityPerHa, f.numbers[box::DensityPerHa]);
    r.set(R::CatchCrop, qint16(f.catchCrop ? 1 : 0));
    r.set(R::Irrigation, qint16(f.irrigation ? 1 : 0));
}

void storeTreatment(storage::Record &r, qint16 campaign, const InputForm &f, const QString &stock)
{
    using R = PhytoRecord;
    storeInputLine(r, R::Head, TreatmentFields, campaign, f, stock);
    r.set(R::ProductName, f.names[0]);
    r.set(R::Crop, f.names[1]); // the screen's crop, whatever the parcel's own
    r.set(R::Target, f.target);
    r.set(R::SprayVolumePerHa, f.numbers[phyto::SprayVolume]);
    // A limit with no 16-bit value is skipped, not zeroed, so the record keeps what it held in
    // that field.
    for (std::size_t i = 0; i < R::Limits.size(); ++i)
        if (const std::optional<qint16> whole = correctedTime(f.numbers[phyto::LimitBoxes[i]]))
            r.set(R::Limits[i], *whole);
    // This has to follow storeInputLine, whose clearing of the reserved block would otherwise wipe
    // the number.
    r.set(R::MixSequence, qint16(f.mixSequence));
}

// The units are copied position by position, so the form's list must follow the order of
// UnitsPerHa and be at least as long.
void storeApplication(storage::Record &r, qint16 campaign, const InputForm &f, const QString &stock)
{
    using R = FertilisationRecord;
    storeInputLine(r, R::Head, FertilisationFields, campaign, f, stock);
    for (std::size_t k = 0; k < R::UnitsPerHa.size(); ++k)
        r.set(R::UnitsPerHa[k], f.units[k]);
    r.set(R::Buried, qint16(f.buried ? 1 : 0));
}

// The four integers come from the caller because their meaning depends on the family: hours and
// minutes, or an irrigation's quantities. They are stored here without any check or conversion.
void storeIntervention(storage::Record &r, qint16 campaign, const InterventionLine &line,
                       const std::array<qint16, 4> &integers)
{
    using R = InterventionRecord;
    r.set(R::Head.Campaign, campaign);
    r.set(R::Head.Date, line.date);
    r.set(R::Title, line.title);
    r.set(R::Equipment, line.equipment);
    r.set(R::Operator, line.operatorName);
    r.set(R::Prescriber, line.prescriber);
    const auto &n = line.work.numbers;
    WorkValues work{n[box::Surface], integers, n[box::UnitCost], n[box::CostPerHa], n[box::Cost], line.hour,
                    {}, line.observation};
    // The conditions keep the line's order, which has to be the order writeWork expects for this
    // block.
    for (const QString &condition : line.conditions)
        work.conditions << condition;
    writeWork(r, R::Work, work);
}

// surfaceText is what the record shows and surface is what the quantities are multiplied by, so
// both must describe the same area.
void storeHarvest(storage::Record &r, qint16 campaign, const HarvestInput &input, const HarvestWork &work,
                  const QString &surfaceText, double surface, const std::array<qint16, 4> &times)
{
    using R = HarvestRecord;
    r.set(R::Head.Campaign, campaign);
    r.set(R::Head.Date, input.date);
    // The equipment comes from the boxes of an intervention, whose title is stored here as the
    // harvest's equipment name.
    const InterventionBoxes &e = work.equipment.boxes;
    r.set(R::Crop, input.crop);
    r.set(R::HarvestType, input.harvestType);
    r.set(R::Equipment, e.title);
    r.set(R::Worker, input.worker);
    writeWork(r, R::Work,
              {surfaceText, times, e.numbers[box::UnitCost], e.numbers[box::CostPerHa],
               e.numbers[box::Cost], input.hour,
               QStringList(input.conditions.begin(), input.conditions.end()), input.observation});
    r.set(R::MainUnitPrice, work.unitPrices[0]);
    r.set(R::MainQtyPerHa, work.number(harvest::MainPerHa));
    // The total is worked out here from the quantity per hectare: 60 per hectare on 2.5 hectares
    // gives 150. The money values further down are copied from work as they are, so work must have
    // been computed for this same surface.
    r.set(R::MainQtyTotal, moneyText(surface * basic::parseNumber(work.number(harvest::MainPerHa))));
    r.set(R::StrawUnitPrice, work.unitPrices[1]);
    r.set(R::StrawQtyPerHa, work.number(harvest::StrawPerHa));
    r.set(R::StrawQtyTotal, moneyText(surface * basic::parseNumber(work.number(harvest::StrawPerHa))));
    const std::array qualityFields{R::DryMatter, R::Moisture, R::SpecificWeight, R::Impurities,
                                   R::ProteinValue};
    // The quality boxes are numbered consecutively from FirstQuality, so the order of
    // qualityFields decides which box each field receives.
    for (std::size_t i = 0; i < qualityFields.size(); ++i)
        r.set(qualityFields[i], work.number(harvest::FirstQuality + int(i)));
    r.set(R::QualityNote1, input.qualityNotes[0]);
    r.set(R::QualityNote2, input.qualityNotes[1]);
    r.set(R::ResidueFate, input.residueFate);
    // This order must match the one in which work.values is filled, since the two are paired by
    // index alone.
    const std::array valueFields{R::MainValuePerHa,    R::MainValueTotal,      R::StrawValuePerHa,
                                 R::StrawValueTotal,   R::HarvestValuePerHa,   R::HarvestValueTotal,
                                 R::UnitComplementsTotal, R::HaComplementsTotal};
    for (std::size_t i = 0; i < valueFields.size(); ++i)
        r.set(valueFields[i], work.values[i]);
    for (int k = 0; k < R::ComplementCount; ++k) {
        const HarvestComplement &group = R::Complements[std::size_t(k)];
        // A complement counts as filled when its first cell has text; with that cell empty, its
        // other cells are dropped too. The size test comes first so that no complement past the
        // end of the list is read.
        const bool filled = k < int(work.complements.size())
                            && !work.complements[std::size_t(k)].cells[0].isEmpty();
        int column = 0;
        // Unfilled groups are written blank rather than skipped. If a harvest had three
        // complements and now has two, the third group is emptied instead of keeping its old
        // texts. The cells must follow the order in which forEachField visits the fields.
        group.forEachField([&](storage::TextField field) {
            r.set(field, filled ? work.complements[std::size_t(k)].cells[std::size_t(column)]
                                : QString());
            ++column;
        });
    }
    R::Reserved.clear(r);
}

} // namespace records
