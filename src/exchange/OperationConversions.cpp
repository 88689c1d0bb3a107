#include "exchange/OperationImport.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"
#include "exchange/OldFiles.h"
#include "exchange/OldOperationRecords.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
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

bool convertIntervention(const storage::Record &old, const ImportedCropState &state, storage::Record &record,
                         storage::Record &entry)
{
    using O = OldInterventionRecord;
    using R = records::InterventionRecord;
    QString costPerHa = old.get(O::CostPerHa);
    const QString area = areaFromTotal(old, O::Cost, costPerHa);
    record.set(R::Crop, state.crop);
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

} // namespace

const std::vector<OperationDescription> &operationDescriptions()
{
    using OI = OldInterventionRecord;
    static const std::vector<OperationDescription> descriptions = {
        {oldpath::InterventionCounter, oldpath::Interventions, OI::SlotLength, OI::Date, OI::CropStateNo,
         OI::ParcelName,
         records::OperationFile{subpath::Interventions, subpath::InterventionCounter,
                                records::InterventionRecord::SlotLength},
         records::InterventionRecord::Length, records::InterventionRecord::Head, records::kind::Intervention,
         convertIntervention},
    };
    return descriptions;
}

} // namespace exchange
