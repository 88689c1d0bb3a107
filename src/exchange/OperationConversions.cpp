#include "exchange/OperationImport.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "exchange/OldFiles.h"
#include "exchange/OldOperationRecords.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/SowingRecord.h"
#include "storage/SubPaths.h"

namespace exchange {

namespace {

using records::JournalEntry;

// The area of an operation kept as a total and a per-hectare value: their
// quotient, "0.00". A per-hectare value reading as 0 is first replaced by
// "1", the value the record then carries.
QString areaFromTotal(const storage::Record &old, storage::TextField total, QString &perHectare)
{
    if (basic::parseNumber(perHectare) == 0)
        perHectare = QStringLiteral("1");
    return basic::formatNumber(basic::parseNumber(old.get(total)) / basic::parseNumber(perHectare), u"0.00");
}

bool setWhole(storage::Record &record, storage::Int16Field field, const storage::Record &old,
              storage::TextField oldField)
{
    const std::optional<qint16> value = basic::toInt16(basic::parseNumber(old.get(oldField)));
    if (value)
        record.set(field, *value);
    return value.has_value();
}

bool convertIntervention(const storage::Record &old, const OperationLinks &links, storage::Record &record,
                         storage::Record &entry)
{
    using O = OldInterventionRecord;
    using R = records::InterventionRecord;
    QString costPerHa = old.get(O::CostPerHa);
    const QString area = areaFromTotal(old, O::Cost, costPerHa);
    record.set(R::Crop, links.state.crop);
    record.set(R::Family, records::kind::Intervention);
    record.set(R::Title, old.get(O::Title));
    record.set(R::Work.Surface, area);
    record.set(R::Work.HoursPerHa, 0);
    record.set(R::Work.MinutesPerHa, 0);
    record.set(R::Work.HourlyCost, old.get(O::UnitCost));
    record.set(R::Work.CostPerHa, costPerHa);
    record.set(R::Work.Cost, old.get(O::Cost));
    record.set(R::Work.Observation, old.get(O::Observation));
    R::Reserved.clear(record);
    entry.set(JournalEntry::Title, old.get(O::Title));
    entry.set(JournalEntry::Surface, area);
    return setWhole(record, R::Work.TotalHours, old, O::TotalHours)
           && setWhole(record, R::Work.TotalMinutes, old, O::TotalMinutes);
}

bool convertSowing(const storage::Record &old, const OperationLinks &links, storage::Record &record,
                   storage::Record &entry)
{
    using O = OldSowingRecord;
    using R = records::SowingRecord;
    QString costPerHa = old.get(O::CostPerHa);
    const QString area = areaFromTotal(old, O::Cost, costPerHa);
    const std::optional<qint16> oldSeedNo = basic::toInt16(basic::parseNumber(old.get(O::SeedNo)));
    // A deleted or unknown seed: none rather than another's.
    record.set(R::SeedNo, qint16(links.newSeedNumbers.value(oldSeedNo.value_or(0), 0)));
    record.set(R::Family, old.get(O::Family));
    record.set(R::Crop, old.get(O::Crop));
    record.set(R::Variety, old.get(O::Variety));
    record.set(R::Work.Surface, area);
    for (const storage::Int16Field field :
         {R::Work.HoursPerHa, R::Work.MinutesPerHa, R::Work.TotalHours, R::Work.TotalMinutes})
        record.set(field, 0);
    record.fill(R::Work.HourlyCost, '\0');
    record.set(R::Work.CostPerHa, costPerHa);
    record.set(R::Work.Cost, old.get(O::Cost));
    record.set(R::Work.Observation, old.get(O::Observation));
    record.set(R::DensityPerMetre, old.get(O::DensityPerMetre));
    record.set(R::DensityPerM2, old.get(O::DensityPerM2));
    record.set(R::DensityPerHa, old.get(O::DensityPerHa));
    record.set(R::CatchCrop, 0);
    record.set(R::Irrigation, 0);
    record.set(R::UnitPrice, old.get(O::UnitPrice));
    record.set(R::QuantityPerHa, old.get(O::QuantityPerHa));
    record.set(R::Quantity,
               basic::formatNumber(basic::parseNumber(old.get(O::QuantityPerHa)) * basic::parseNumber(area), u"0.00"));
    record.set(R::SeedCostPerHa, costPerHa);
    record.set(R::SeedCost, old.get(O::Cost));
    record.set(R::GlobalCostPerHa, costPerHa);
    record.set(R::GlobalCost, old.get(O::Cost));
    R::Reserved.clear(record);
    entry.set(JournalEntry::Type, old.get(O::Family));
    entry.set(JournalEntry::Title, old.get(O::Crop));
    entry.set(JournalEntry::Surface, area);
    return true;
}

} // namespace

const std::vector<OperationDescription> &operationDescriptions()
{
    using OI = OldInterventionRecord;
    using OS = OldSowingRecord;
    static const std::vector<OperationDescription> descriptions = {
        {oldpath::InterventionCounter, oldpath::Interventions, OI::SlotLength, OI::Date, OI::CropStateNo,
         OI::ParcelName,
         records::OperationFile{subpath::Interventions, subpath::InterventionCounter,
                                records::InterventionRecord::SlotLength},
         records::InterventionRecord::Length, records::InterventionRecord::Head, records::kind::Intervention,
         convertIntervention},
        {oldpath::SowingCounter, oldpath::Sowings, OS::SlotLength, OS::Date, OS::CropStateNo, OS::ParcelName,
         records::OperationFile{subpath::Sowings, subpath::SowingCounter, records::SowingRecord::SlotLength},
         records::SowingRecord::Length, records::SowingRecord::Head, records::kind::Sowing, convertSowing},
    };
    return descriptions;
}

} // namespace exchange
