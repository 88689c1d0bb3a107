/*
 * Adds up the areas of one campaign's parcels from the stored crop plan and groups them by their
 * N, P and K ceilings. The parcel counter is read first and bounds the record loop; parcels of
 * other campaigns are skipped before anything is added.
 */
#include "organic/CropPlanBalance.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace organic {

namespace {

void addToCeiling(std::vector<CeilingRow> &rows, const QString &ceiling, double area)
{
    for (CeilingRow &row : rows)
        if (row.ceiling == ceiling) {
            // The stored text is the running sum, so rounding builds up: two parcels of 1.234 ha
            // are kept as 1.234, then as 2.47.
            row.area = basic::formatNumber(basic::parseNumber(row.area) + area, u"0.00");
            return;
        }
    rows.push_back({ceiling, basic::bareNumberText(area)});
}

} // namespace

CropPlanBalance readCropPlanBalance(qint16 campaign)
{
    using C = cropplan::CropPlanParcelRecord;
    CropPlanBalance balance;
    const int count = storage::readCount(storage::subpath::CropPlanCounter);
    balance.hasCropPlan = count > 0;
    const std::array ceilings{C::NMax, C::PMax, C::KMax};
    for (storage::RecordReader reader(storage::subpath::CropPlan, C::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &parcel = reader.record();
        if (parcel.get(C::Campaign) != campaign)
            continue;
        const double cultivated = basic::parseNumber(parcel.get(C::CultivatedArea));
        const double spe = basic::parseNumber(parcel.get(C::SpreadableArea));
        const double pasture = basic::parseNumber(parcel.get(C::GrazingOutsideSpeArea));
        balance.sau += float(cultivated);
        balance.spe += spe;
        balance.pastureOutsideSpe += pasture;
        for (std::size_t i = 0; i < ceilings.size(); ++i) {
            const QString ceiling = parcel.get(ceilings[i]);
            // A parcel without spreadable area counts under its ceiling with its pasture instead:
            // 0 and 2.5 ha add 2.5. Ceilings are matched as text, so "170" and "170.0" make two
            // rows.
            if (basic::parseNumber(ceiling) > 0)
                addToCeiling(balance.ceilings[i], parcel.trimmed(ceilings[i]),
                             spe > 0 ? spe : pasture);
        }
    }
    return balance;
}

} // namespace organic
