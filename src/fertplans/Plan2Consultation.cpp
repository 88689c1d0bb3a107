/*
 * Reads a recorded plan 2 back from the forecast lines and the spreading register, and undoes or
 * replaces it. loadPlan collects the line slots and the contribution that deletePlan later needs
 * to reverse the save. It leaves parcelSlots empty, so those must be filled in before a delete can
 * release the parcels. saveModifiedPlan2 joins the delete and the new write in one storage::save,
 * so that both hold or neither does.
 */
#include "fertplans/Plan2Consultation.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/ForecastPlanLine.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <QPair>

namespace fertplans {

namespace {

using cropplan::ForecastPlanLine;
using records::SpreadingRegisterLine;

ChosenLine loadedLine(const cropplan::PlanLineSlot &found)
{
    using L = ForecastPlanLine;
    const storage::Record &record = found.record;
    ChosenLine line;
    line[chosen::Type] = record.trimmed(L::Family);
    // The leading space matches the names built for newly planned lines; comparisons with the
    // register trim it away.
    line[chosen::Name] = u' ' + record.trimmed(L::Product);
    line[chosen::Period] = record.trimmed(L::Period);
    line[chosen::QtyPerHa] = basic::bareNumberText(record.get(L::QuantityPerHa));
    line[chosen::TotalQty] = basic::bareNumberText(record.get(L::TotalQuantity));
    line[chosen::CostPerHa] = basic::bareNumberText(record.get(L::CostPerHa));
    line[chosen::TotalCost] = basic::bareNumberText(record.get(L::TotalCost));
    // The stored units follow the grid's column order from total N on, so u = 1 lands in the
    // column just after it.
    for (int u = 0; u < int(L::Units.size()); ++u)
        line[chosen::TotalN + u] = record.trimmed(L::Units[u]);
    line[chosen::Observation] = record.trimmed(L::Observation);
    line[chosen::Buried] = record.get(L::Buried) == 1 ? QStringLiteral("O") : QStringLiteral("N");
    line[chosen::Stage] = record.trimmed(L::Stage);
    line[chosen::Surface] = record.trimmed(L::Surface);
    line[chosen::FileSlot] = basic::bareNumberText(found.slot);
    return line;
}

// A forecast line the plan's save wrote in the register.
bool isForecastOf(const storage::Record &line, int planNo, qint16 campaign)
{
    using R = SpreadingRegisterLine;
    return line.get(R::Campaign) == campaign && line.get(R::SourceNo) == planNo
           && line.trimmed(R::SourceFile) == u"K7Assol" && line.trimmed(R::Act) == u"PrevEpand";
}

bool blankForecastLines(int planNo, qint16 campaign)
{
    using R = SpreadingRegisterLine;
    // Changed lines are gathered during the scan and written together after it. Their slots and
    // the counter stay as they are, so other register lines do not move.
    std::vector<storage::SlotRecord> blanked;
    const int count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    storage::RecordReader reader(storage::subpath::SpreadingRegister, R::SlotLength);
    while (reader.slot() < count && reader.next()) {
        if (!isForecastOf(reader.record(), planNo, campaign))
            continue;
        storage::Record line = reader.record();
        // With source and act emptied the line no longer passes isForecastOf, so a later load or
        // delete passes over it.
        line.set(R::SourceFile, u"");
        line.set(R::SourceNo, qint16(0));
        line.set(R::Act, u"");
        blanked.push_back({reader.slot(), line});
    }
    // A plan without forecast lines counts as success, and no write is attempted.
    return blanked.empty() || storage::RecordFile(storage::subpath::SpreadingRegister, R::SlotLength).write(blanked);
}

} // namespace

LoadedPlan loadPlan(int planNo, qint16 campaign)
{
    using L = ForecastPlanLine;
    LoadedPlan loaded;
    loaded.recorded.planNo = planNo;
    loaded.recorded.campaign = campaign;
    for (const cropplan::PlanLineSlot &found : cropplan::planLines(planNo, campaign)) {
        loaded.recorded.lineSlots.push_back(found.slot);
        loaded.lines.push_back(loadedLine(found));
        PlanHead &head = loaded.head;
        head.crop = found.record.trimmed(L::Crop);
        head.variety = found.record.trimmed(L::Variety);
        head.yieldObjective = found.record.trimmed(L::YieldObjective);
        // The needs of the first line that has an N need.
        if (head.needs[0].isEmpty())
            for (int k = 0; k < NutrientCount; ++k)
                head.needs[k] = found.record.trimmed(L::Needs[k]);
    }
    // Runs after the loop because the matching needs the complete list of lines.
    loaded.recorded.contribution = recordedContribution(planNo, campaign, loaded.lines);
    return loaded;
}

OrganicShare recordedContribution(int planNo, qint16 campaign, const std::vector<ChosenLine> &lines)
{
    using R = SpreadingRegisterLine;
    std::vector<QPair<QString, QString>> forecasts;
    const int count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    storage::RecordReader reader(storage::subpath::SpreadingRegister, R::SlotLength);
    while (reader.slot() < count && reader.next())
        if (isForecastOf(reader.record(), planNo, campaign))
            forecasts.push_back({reader.record().trimmed(R::Species), reader.record().trimmed(R::ProductName)});
    std::vector<ChosenLine> registered;
    for (const ChosenLine &line : lines) {
        const auto found = std::ranges::find(
            forecasts, QPair<QString, QString>{basic::trimSpaces(line[chosen::Type]), basic::trimSpaces(line[chosen::Name])});
        if (found == forecasts.end())
            continue;
        // Each register line can answer for one loaded line. With two loaded lines of the same
        // product and a single forecast, the first takes it and the second adds nothing to the
        // share.
        forecasts.erase(found);
        registered.push_back(line);
    }
    return spreadShare(registered);
}

// Stops at the first failed write with the earlier ones already made, so it belongs inside a
// storage::save, as in saveModifiedPlan2.
bool deletePlan(RecordedPlan &plan)
{
    std::vector<storage::SlotRecord> emptied;
    for (int slot : plan.lineSlots)
        emptied.push_back({slot, storage::Record(ForecastPlanLine::SlotLength)});
    if (!emptied.empty() && !storage::RecordFile(storage::subpath::ForecastPlan2, ForecastPlanLine::SlotLength).write(emptied))
        return false;
    if (!cropplan::writeForecastPlan(plan.parcelSlots, 0, QString()))
        return false;
    if (!blankForecastLines(plan.planNo, plan.campaign))
        return false;
    const OrganicShare &share = plan.contribution;
    // A plan that brought no surface and no units leaves the totals file unopened.
    if (share.surface != 0 || share.npk != std::array<double, MainNutrients>{}) {
        if (!records::takeFromSpreadTotals(records::forecastTotalsPath(plan.campaign), {share.surface, share.npk}))
            return false;
    }
    plan.contribution = {};
    return true;
}

bool saveModifiedPlan2(const Plan2 &plan, RecordedPlan &recorded, const QString &workingDate)
{
    // The delete works on a copy because it zeroes the contribution. After a failed save the
    // caller's record still holds the real one, so a retry takes the right amount off the totals.
    RecordedPlan deleted = recorded;
    if (!storage::save([&] { return deletePlan(deleted) && writePlan2(plan, qint16(recorded.planNo), workingDate); }))
        return false;
    recorded = deleted;
    return true;
}

} // namespace fertplans
