/*
 * Lists the catalogue charges of a family and carries a chosen one into an intervention entry,
 * which is then saved as a charge. The strings chargeRows puts in a row are found again by
 * position in pickCharge, so the two must change together. Saving goes through saveIntervention
 * with the charge target.
 */
#include "records/ChargeEntry.h"

#include "catalogues/ChargeRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace records {

std::vector<QStringList> chargeRows(QStringView family)
{
    using C = catalogues::ChargeRecord;
    const storage::RecordFile file(storage::subpath::MiscCharges, C::SlotLength);
    // The smaller of the two counts bounds the loop: a counter of 12 over a file of 10 slots reads
    // 10.
    const int count = std::min<qint64>(storage::readCount(storage::subpath::MiscChargeCounter), file.slotCount());
    std::vector<QStringList> rows;
    for (int slot = 1; slot <= count; ++slot) {
        const storage::Record charge = file.read(slot);
        if (charge.trimmed(C::Type) != family)
            continue;
        rows.push_back({QString::number(slot), charge.trimmed(C::Name), charge.trimmed(C::Supplier),
                        QString(), QString(), QString(), charge.trimmed(C::CostPerHectare),
                        charge.trimmed(C::Observation)});
    }
    return rows;
}

QString pickCharge(InterventionWork &work, const QStringList &row)
{
    work.boxes.title = row.value(1);
    work.boxes.numbers[box::CostPerHa] = row.value(6);
    // Comes after the cost per hectare is set, so that the cost is worked out with the new charge.
    work.costOn(work.surface());
    return row.value(2);
}

QString chargeSaveMessage(InterventionSaveOutcome outcome)
{
    return saveMessage(outcome, charge::WriteFailedText);
}

InterventionSaveOutcome saveCharge(const InterventionInput &input, InterventionWork &work,
                                   const std::vector<RetainedParcel> &parcels)
{
    // An empty panel leaves no surface either: the missing parcels are the reason.
    if (parcels.empty())
        return InterventionSaveOutcome::NoParcel;
    return saveIntervention(input, work, parcels, ChargesTarget);
}

} // namespace records
