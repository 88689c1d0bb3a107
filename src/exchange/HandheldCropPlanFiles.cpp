/*
 * Turns one campaign's crop plan into the bytes of four handheld files, without writing them. Two
 * selections feed them: the live records give the parcel lines and the crop names, while the whole
 * campaign gives the areas of the summary, so a crop can appear in the summary and not in the crop
 * list. The byte builders take plain texts and areas instead of records, which lets a different
 * crop plan fill the same shapes.
 */
#include "exchange/HandheldCropPlanFiles.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "exchange/HandheldExchangeFile.h"
#include "platform/Collation.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "storage/TextFile.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <vector>

namespace exchange {

namespace {

using C = cropplan::CropPlanParcelRecord;

// Every record of the campaign: the summary counts the areas of those
// outside an islet too, which the parcel list leaves out.
std::vector<cropplan::CropPlanSlot> campaignSlots(qint16 campaign)
{
    std::vector<cropplan::CropPlanSlot> plans;
    // The counter bounds the scan, so records lying beyond it in the file are not counted.
    const qint32 count = cropplan::readCropPlanCounter();
    for (storage::RecordReader reader(storage::subpath::CropPlan, C::SlotLength);
         reader.slot() < count && reader.next();)
        if (reader.record().get(C::Campaign) == campaign)
            plans.push_back({reader.slot(), reader.record()});
    return plans;
}

// The texts in the order of a sorted list box, each once (exactly equal texts
// are one); texts that collate equal keep the order they came in.
QStringList distinctSorted(const QStringList &texts)
{
    // Duplicates go before sorting, by exact comparison, so two spellings that collate equal but
    // differ in a character both remain.
    QStringList distinct;
    for (const QString &text : texts)
        if (!distinct.contains(text))
            distinct.append(text);
    std::ranges::stable_sort(distinct, [](const QString &a, const QString &b) {
        return platform::windowsCollate(a, b) < 0;
    });
    return distinct;
}

// Number and name of the parcel share one field: three digits, a blank and up to 36 characters of
// the name, 40 in all. The areas are cut as text, not rounded, so 12.34567 becomes 12.345.
QString parcelLine(const cropplan::CropPlanSlot &plan)
{
    const storage::Record &r = plan.record;
    const QStringList fields{
        basic::formatNumber(plan.slot, u"00000"),
        basic::formatNumber(r.get(C::RegisterNo), u"000"),
        basic::formatNumber(r.get(C::IsletNo), u"000"),
        basic::formatNumber(r.get(C::ParcelNo), u"000") + u' ' + r.get(C::ParcelName).left(36),
        r.get(C::CultivatedArea).left(6),
        r.get(C::SpreadableArea).left(6),
        basic::formatNumber(r.get(C::Campaign), u"0000"),
        r.get(C::CropName),
        r.get(C::CropFamily),
        basic::formatNumber(r.get(C::ForecastPlanNo), u"00000"),
    };
    return exchangeLine(fields);
}

// Pads to fixed columns but cuts nothing: a label beyond 80 characters or an area beyond 6 pushes
// the rest to the right. With empty texts the line still has its two semicolons between blanks.
QString recapLine(const QString &label, const QString &cultivated, const QString &spreadable)
{
    return exchangeField(label, true).leftJustified(80) + u';' + cultivated.rightJustified(6)
           + u';' + spreadable.rightJustified(6);
}

std::vector<RecapArea> recapAreas(const std::vector<cropplan::CropPlanSlot> &plans)
{
    std::vector<RecapArea> areas;
    for (const cropplan::CropPlanSlot &plan : plans)
        areas.push_back(recapArea(plan.record.get(C::CropFamily), plan.record.get(C::CropName),
                                  plan.record.get(C::CultivatedArea), plan.record.get(C::SpreadableArea)));
    return areas;
}

} // namespace

HandheldCropPlanFiles handheldCropPlanFiles(qint16 campaign)
{
    QStringList parcelLines;
    QStringList crops;
    for (const cropplan::CropPlanSlot &plan : cropplan::liveRecords(campaign)) {
        parcelLines.append(parcelLine(plan));
        crops.append(plan.record.get(C::CropName));
    }
    return {campaignFileBytes(campaign), exchangeFileBytes(parcelLines), cropListBytes(crops),
            cropRecapBytes(recapAreas(campaignSlots(campaign)))};
}

QByteArray campaignFileBytes(qint16 campaign)
{
    return storage::toWindows1252(QString::number(campaign) + storage::LineEnd.toString());
}

// Each line has its own pair of quotes, where exchangeFileBytes puts one pair around the whole
// file. No crop gives no bytes at all.
QByteArray cropListBytes(const QStringList &crops)
{
    QByteArray bytes;
    for (const QString &crop : distinctSorted(crops))
        bytes += storage::toWindows1252(u'"' + exchangeField(crop) + u'"' + storage::LineEnd.toString());
    return bytes;
}

// Both parts are trimmed so that padding in the stored texts cannot split one crop over two
// summary lines.
RecapArea recapArea(const QString &family, const QString &crop, const QString &cultivated,
                    const QString &spreadable)
{
    return {basic::trimSpaces(family) + QStringLiteral("  ") + basic::trimSpaces(crop),
            basic::parseNumber(cultivated), basic::parseNumber(spreadable)};
}

QByteArray cropRecapBytes(const std::vector<RecapArea> &areas)
{
    QStringList labels;
    for (const RecapArea &area : areas)
        labels.append(area.label);
    labels = distinctSorted(labels);
    // Without this return an empty plan would still get a TOTAL line of zeros.
    if (labels.isEmpty())
        return exchangeFileBytes({});
    QStringList lines;
    double totalCultivated = 0;
    double totalSpreadable = 0;
    for (const QString &label : labels) {
        double cultivated = 0;
        double spreadable = 0;
        // The match is exact, as in distinctSorted, so each area falls under one label and enters
        // the totals once.
        for (const RecapArea &area : areas)
            if (area.label == label) {
                cultivated += area.cultivated;
                spreadable += area.spreadable;
            }
        // The totals add the sums before formatting: two crops of 1.004 show as 1.00 each, yet
        // 2.008 is what reaches the total.
        totalCultivated += cultivated;
        totalSpreadable += spreadable;
        lines.append(recapLine(label, basic::formatNumber(cultivated, u"0.00"),
                               basic::formatNumber(spreadable, u"0.00")));
    }
    lines.append(recapLine(QString(), QString(), QString()));
    lines.append(recapLine(QStringLiteral("TOTAL"), basic::formatNumber(totalCultivated, u"0.00"),
                           basic::formatNumber(totalSpreadable, u"0.00")));
    return exchangeFileBytes(lines);
}

} // namespace exchange
