/*
 * Turns the plan lines of one campaign into rows of ready-made cell text. One read of the lines
 * feeds two passes: the first makes a row per plan number, the second adds the lines up by product
 * key. The products are then sorted and split into mineral and organic, the strips are added up
 * from the finished rows and the grand totals from the strips, so these steps have to keep that
 * order.
 */
#include "reports/ForecastDedodReport.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "panel/PanelRows.h"
#include "platform/Collation.h"
#include "reports/ReportGrids.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace reports {

namespace {

using L = cropplan::ForecastPlanLine;
using P = cropplan::CropPlanParcelRecord;

// The family comes first so that sorting keeps a family together and isMineral can test the start
// of the key.
QString productKey(const storage::Record &line)
{
    return line.trimmed(L::Family) + u'_' + line.trimmed(L::Product);
}

// Tests the first seven characters, case included: a longer family name that starts with "Engrais"
// is mineral too.
bool isMineral(const QString &key) { return key.left(7) == u"Engrais"; }

// The planned inputs of one product over the campaign's lines.
struct ProductSums {
    double surface = 0;
    qint64 quantity = 0;
    std::array<double, StripCells> units{};
};

QStringList productRow(const QString &key, const ProductSums &sums)
{
    QStringList cells(ProductColumns, QString());
    cells[1] = key;
    cells[2] = hundredths(sums.surface);
    cells[3] = basic::bareNumberText(double(sums.quantity));
    for (int k = 0; k < StripCells; ++k)
        cells[4 + k] = wholePart(sums.units[k]);
    return cells;
}

// Adds the texts shown, not the exact sums, so a strip agrees with its rows: 10.7 and 5.6 appear
// as 10 and 5 and give 15, not 16.
Strip stripOf(const std::vector<QStringList> &rows)
{
    Strip strip;
    for (int k = 0; k < StripCells; ++k) {
        double sum = 0;
        for (const QStringList &row : rows)
            sum += basic::parseNumber(row[4 + k]);
        strip[k] = basic::bareNumberText(sum);
    }
    return strip;
}

bool caselessLess(const QString &a, const QString &b) { return platform::windowsCollate(a, b) < 0; }

} // namespace

ForecastDedodReport BuildForecastDedodReport(qint16 campaign)
{
    const std::vector<cropplan::PlanLineSlot> lines = cropplan::campaignPlanLines(campaign);
    ForecastDedodReport report;

    // Each plan once, its cells from its last line in file order.
    std::map<qint16, QStringList> plans;
    for (const cropplan::PlanLineSlot &line : lines) {
        const storage::Record &r = line.record;
        const qint16 planNo = r.get(L::PlanNo);
        // Assigning lets a later line replace the plan's earlier cells; the map's own order gives
        // the rows by plan number.
        plans[planNo] = {basic::formatNumber(planNo, u"00000"), r.trimmed(L::Crop),
                         r.trimmed(L::Variety),  r.trimmed(L::YieldObjective),
                         r.trimmed(L::Needs[0]), r.trimmed(L::Needs[1]),
                         r.trimmed(L::Needs[2]), r.trimmed(L::Needs[3]),
                         r.trimmed(L::Surface)};
    }
    for (auto &[planNo, cells] : plans)
        report.plans.push_back(std::move(cells));

    // The sums of each product key, in order of first appearance.
    QStringList keys;
    QHash<QString, ProductSums> sums;
    for (const cropplan::PlanLineSlot &line : lines) {
        const storage::Record &r = line.record;
        const QString key = productKey(r);
        // Has to be tested before sums[key] below, which inserts the key.
        if (!sums.contains(key))
            keys << key;
        ProductSums &product = sums[key];
        const double surface = basic::parseNumber(r.get(L::Surface));
        product.surface += surface;
        product.quantity += r.get(L::TotalQuantity);
        // Units are per hectare, so the line's surface weights them: 2.5 ha at 40 gives 100. The
        // quantity above is already a total and is added as it is.
        for (int k = 0; k < StripCells; ++k)
            product.units[k] += surface * basic::parseNumber(r.get(L::Units[k]));
    }
    // Keys that compare equal keep their order of first appearance.
    std::stable_sort(keys.begin(), keys.end(), caselessLess);
    for (const QString &key : std::as_const(keys))
        (isMineral(key) ? report.mineral : report.organic).push_back(productRow(key, sums[key]));

    report.mineralStrip = stripOf(report.mineral);
    report.organicStrip = stripOf(report.organic);
    for (int k = 0; k < StripCells; ++k)
        report.totals[k] = basic::bareNumberText(basic::parseNumber(report.mineralStrip[k])
                                                 + basic::parseNumber(report.organicStrip[k]));
    return report;
}

std::vector<QStringList> plannedParcelRows(qint16 campaign)
{
    // The live records come by islet, then parcel number.
    std::vector<QStringList> rows;
    const panel::PanelDescription panelRows;
    // A parcel whose plan number is 0 or less carries no plan and is left out.
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(campaign))
        if (live.record.get(P::ForecastPlanNo) > 0)
            rows.push_back(panel::parcelRow(live.slot, live.record, panelRows));
    return rows;
}

} // namespace reports
