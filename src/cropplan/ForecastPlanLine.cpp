/*
 * Every reader here goes through one scan that walks the counted slots in file order and keeps the
 * lines a predicate accepts, so readers differ only in their predicate. Appending uses the same
 * counter and moves it last, so records whose new count was not written stay outside every scan.
 * The N coefficient is worked out from the lines of one plan.
 */
#include "cropplan/ForecastPlanLine.h"

#include "basic/NumberText.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace cropplan {

namespace {

using L = ForecastPlanLine;

template <typename Keep>
std::vector<PlanLineSlot> linesWhere(Keep keep)
{
    std::vector<PlanLineSlot> lines;
    const int count = storage::readCount(storage::subpath::ForecastPlan2Counter);
    storage::RecordReader reader(storage::subpath::ForecastPlan2, L::SlotLength);
    // The count is tested before the read, so records lying beyond the counter are not looked at.
    while (reader.slot() < count && reader.next()) {
        const storage::Record &line = reader.record();
        if (line.get(L::PlanNo) != 0 && keep(line))
            lines.push_back({reader.slot(), line});
    }
    return lines;
}

} // namespace

std::vector<PlanLineSlot> planLines(int planNo, std::optional<int> campaign)
{
    return linesWhere([&](const storage::Record &line) {
        return line.get(L::PlanNo) == planNo && (!campaign || line.get(L::Campaign) == *campaign);
    });
}

std::vector<PlanLineSlot> campaignPlanLines(int campaign)
{
    return linesWhere(
        [&](const storage::Record &line) { return line.get(L::Campaign) == campaign; });
}

std::set<int> plansWithLines()
{
    std::set<int> plans;
    // The predicate collects numbers and refuses every line, so no record is copied.
    linesWhere([&](const storage::Record &line) {
        plans.insert(line.get(L::PlanNo));
        return false;
    });
    return plans;
}

bool appendPlanLines(const std::vector<storage::Record> &lines)
{
    const int count = storage::readCount(storage::subpath::ForecastPlan2Counter);
    std::vector<storage::SlotRecord> placed;
    // Slots count from 1: with a count of 10, two lines go to slots 11 and 12 and the count
    // becomes 12.
    for (const storage::Record &line : lines)
        placed.push_back({count + int(placed.size()) + 1, line});
    return storage::RecordFile(storage::subpath::ForecastPlan2, L::SlotLength).write(placed)
           && storage::writeCount(storage::subpath::ForecastPlan2Counter, count + int(lines.size()));
}

double plannedNEquivalence(int planNo)
{
    double coefficient = 1;
    // A later qualifying line overwrites an earlier one: total 5 and usable 3 give 0.6.
    for (const PlanLineSlot &line : planLines(planNo)) {
        const double total = basic::parseNumber(line.record.get(L::Units[L::TotalNUnit]));
        const double usable = basic::parseNumber(line.record.get(L::Units[L::UsableNUnit]));
        if (total > 0 && usable > 0)
            coefficient = usable / total;
    }
    return coefficient;
}

} // namespace cropplan
