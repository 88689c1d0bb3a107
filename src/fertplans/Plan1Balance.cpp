/*
 * Converts a plan between a Plan1Entry and its fixed-length record, and appends new plans to the
 * plan file. Two tables pair box numbers with record fields; the writer and the reader both walk
 * them, so a box added there is handled in both directions. boxOutOfRange walks the 16-bit table
 * and has to be consulted before a save, because the writer itself does not report a value that
 * does not fit. Saving takes the next number from a counter and writes plan, counter and crop-plan
 * links as one unit.
 */
#include "fertplans/Plan1Balance.h"

#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "register/SoilAnalysis.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <cmath>
#include <utility>

namespace fertplans {

namespace {

using R = ForecastPlanBalanceRecord;

// The boxes stored as 16-bit whole numbers (rounded half to even) and those
// stored as single-precision numbers, each with its field.
const std::vector<std::pair<int, storage::Int16Field>> &wholeBoxes()
{
    static const std::vector<std::pair<int, storage::Int16Field>> boxes = [] {
        std::vector<std::pair<int, storage::Int16Field>> list{{0, R::PreviousYield}};
        // Each pass adds one nutrient of four groups, which gives boxes 1-3, 4-6, 8-10 and 12-14.
        // Boxes 7 and 11, which fall between the groups, are stored as single precision in the
        // other table.
        for (int i = 0; i < 3; ++i) {
            list.push_back({1 + i, R::PreviousCropExports[i]});
            list.push_back({4 + i, R::GrasslandContributions[i]});
            list.push_back({8 + i, R::ManureContributions[i]});
            list.push_back({12 + i, R::MineralOnPreviousCrop[i]});
        }
        // The length of the record's own array sets how many consecutive boxes are taken, starting
        // at the measured residual.
        for (int i = 0; i < int(R::SoilNitrogen.size()); ++i)
            list.push_back({box::MeasuredResidual + i, R::SoilNitrogen[i]});
        list.push_back({box::TotalN, R::TotalN});
        list.push_back({box::TotalP, R::TotalP});
        list.push_back({box::TotalK, R::TotalK});
        return list;
    }();
    return boxes;
}

// These boxes are outside the range check, which covers the 16-bit fields only.
const std::vector<std::pair<int, storage::SingleField>> &singleBoxes()
{
    static const std::vector<std::pair<int, storage::SingleField>> boxes{
        {7, R::ManureQuantity}, {11, R::DestructionDose}, {PhBox, R::Ph},
        {OrganicMatterBox, R::OrganicMatter}, {StonesBox, R::Stones}, {DepthBox, R::Depth},
        {29, R::PCorrection}, {30, R::KCorrection}};
    return boxes;
}

// The soil type is stored as its text, not its position. An index outside the list, such as -1 for
// none, becomes an empty text.
QString soilTypeText(int soilType)
{
    return soilType >= 0 && soilType < int(parcels::SoilTypes.size())
               ? parcels::SoilTypes[soilType].toString()
               : QString();
}

// The comparison is exact, so the caller has to trim the padding of the stored text first.
int soilTypeIndex(const QString &text)
{
    for (int i = 0; i < int(parcels::SoilTypes.size()); ++i) {
        if (parcels::SoilTypes[i] == text)
            return i;
    }
    return -1;
}

} // namespace

std::optional<int> boxOutOfRange(const PlanBoxes &boxes)
{
    // "First" follows the order of the table, not the box numbers: box 4 is tested before box 2.
    for (const auto &[index, field] : wholeBoxes()) {
        if (!basic::toInt16(boxes.value(index)))
            return index;
    }
    return std::nullopt;
}

storage::Record forecastPlanBalanceRecord(const Plan1Entry &entry)
{
    storage::Record record(R::SlotLength);
    // The reserved fields have no counterpart in the entry and are written as empty texts.
    for (const storage::TextField field : R::ReservedDates)
        record.set(field, QString());
    for (const storage::TextField field : R::ReservedTexts)
        record.set(field, QString());

    record.set(R::Campaign, entry.campaign);
    record.set(R::PlanDate, entry.planDate);
    // Stored one higher than the enum value, which leaves 0 free for "none": the first type is
    // stored as 1, the fourth as 4.
    record.set(R::PreviousCropType,
               qint16(entry.boxes.previousCrop ? static_cast<int>(*entry.boxes.previousCrop) + 1 : 0));
    record.set(R::Crop, entry.crop);
    record.set(R::SoilType, soilTypeText(entry.boxes.soilType));
    record.set(R::PreviousCrop, entry.previousCrop);
    // The field holds the opposite of the entry's flag: 0 means buried.
    record.set(R::ResiduesNotBuried, qint16(entry.residuesBuried ? 0 : 1));
    record.set(R::GrasslandType, entry.grasslandType);
    record.set(R::GrasslandPloughing, entry.grasslandPloughing);
    record.set(R::Manure, entry.manure);
    record.set(R::AutumnManure, entry.autumnManure ? 1.0f : 0.0f);
    record.set(R::CatchCrop, entry.catchCrop);
    record.set(R::CatchCropLevel, entry.catchCropLevel);
    record.set(R::CatchCropSowing, entry.catchCropSowing);
    record.set(R::CatchCropDestruction, entry.catchCropDestruction);
    record.set(R::DestructionMethod, qint16(entry.destructionMethod));
    record.set(R::DestructionProduct, entry.destructionProduct);
    record.set(R::Climate, entry.climate);
    record.set(R::Observation, entry.observation);
    // A value that does not fit would be stored as 0 without notice, hence the need for
    // boxOutOfRange beforehand.
    for (const auto &[index, field] : wholeBoxes())
        record.set(field, basic::toInt16(entry.boxes.value(index)).value_or(0));
    for (const auto &[index, field] : singleBoxes())
        record.set(field, static_cast<float>(entry.boxes.value(index)));
    return record;
}

Plan1Entry plan1EntryFromRecord(const storage::Record &record)
{
    Plan1Entry entry;
    entry.campaign = record.get(R::Campaign);
    entry.planDate = record.get(R::PlanDate);
    const int previousCropType = record.get(R::PreviousCropType);
    // Undoes the shift made when writing. A stored 0, or any number outside 1-4, leaves the type
    // unset.
    if (previousCropType >= 1 && previousCropType <= 4)
        entry.boxes.previousCrop = static_cast<PreviousCropType>(previousCropType - 1);
    entry.crop = record.trimmed(R::Crop);
    entry.boxes.soilType = soilTypeIndex(record.trimmed(R::SoilType));
    entry.previousCrop = record.trimmed(R::PreviousCrop);
    entry.residuesBuried = record.get(R::ResiduesNotBuried) == 0;
    entry.grasslandType = record.trimmed(R::GrasslandType);
    entry.grasslandPloughing = record.trimmed(R::GrasslandPloughing);
    entry.manure = record.trimmed(R::Manure);
    // The flag is stored as a floating-point number, so it is rounded before being compared with
    // 1.
    entry.autumnManure = std::lround(record.get(R::AutumnManure)) == 1;
    entry.catchCrop = record.trimmed(R::CatchCrop);
    entry.catchCropLevel = record.trimmed(R::CatchCropLevel);
    entry.catchCropSowing = record.trimmed(R::CatchCropSowing);
    entry.catchCropDestruction = record.trimmed(R::CatchCropDestruction);
    entry.destructionMethod = record.get(R::DestructionMethod);
    entry.destructionProduct = record.trimmed(R::DestructionProduct);
    entry.climate = record.trimmed(R::Climate);
    entry.observation = record.trimmed(R::Observation);
    for (const auto &[index, field] : wholeBoxes())
        entry.boxes.text[index] = basic::bareNumberText(record.get(field));
    for (const auto &[index, field] : singleBoxes())
        entry.boxes.text[index] = basic::bareSingleText(record.get(field));
    return entry;
}

std::optional<qint16> savePlan1Balance(const Plan1Entry &entry, const std::vector<int> &cropPlanSlots)
{
    // With 41 plans counted the new one is number 42. The addition is done in floating point, so a
    // count of 32767 gives 32768, which toInt16 refuses, and the function returns before writing
    // anything.
    const std::optional<qint16> number = basic::toInt16(storage::readCount(storage::subpath::ForecastPlan1Counter) + 1.0);
    if (!number)
        return std::nullopt;
    // The plan, then the counter that counts it, then the crop plan's
    // parcels that point at it.
    const bool saved = storage::save([&] {
        // The chain stops at the first step that fails, and its false result makes the whole save
        // fail.
        return storage::RecordFile(storage::subpath::ForecastPlan1, R::SlotLength)
                   .write(*number, forecastPlanBalanceRecord(entry))
               && storage::writeCount(storage::subpath::ForecastPlan1Counter, *number)
               && cropplan::writeBalancePlan(cropPlanSlots, *number);
    });
    if (!saved)
        return std::nullopt;
    return number;
}

} // namespace fertplans
