/*
 * Adds up cultivated areas per crop and for the whole campaign in one pass over the crop plan
 * file.
 */
#include "cropplan/CropSummary.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace cropplan {

CropSummary cropSummary(qint16 campaign)
{
    using R = CropPlanParcelRecord;
    CropSummary summary;
    float total = 0;
    const qint32 count = readCropPlanCounter();
    for (storage::RecordReader reader(storage::subpath::CropPlan, R::SlotLength);
         reader.slot() < count && reader.next();) {
        if (!isLiveRecord(reader.record(), campaign))
            continue;
        const QString name = basic::trimSpaces(reader.record().get(R::CropName));
        const double area = basic::parseNumber(reader.record().get(R::CultivatedArea));
        // The linear search keeps crops in order of first occurrence.
        auto crop = std::find_if(summary.crops.begin(), summary.crops.end(),
                                 [&](const CropSummary::Crop &c) { return c.name == name; });
        if (crop == summary.crops.end())
            crop = summary.crops.insert(summary.crops.end(), {name, QString()});
        // The sum is kept as text, so each step rounds: 1.004 twice gives "1.00", then "2.00",
        // while the total reaches 2.008 and shows "2.01".
        crop->area = basic::formatNumber(basic::parseNumber(crop->area) + area, u"0.00");
        total += float(area);
    }
    // Without crops the total stays an empty text, not "0.00".
    if (!summary.crops.empty())
        summary.total = basic::formatSingle(total, u"0.00");
    return summary;
}

} // namespace cropplan
