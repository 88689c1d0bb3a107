/*
 * Turns a plan held in memory into crop-plan line records, parcel stamps and, for organic lines,
 * spreading register lines and totals. planRefusal has to pass first: it is where numbers too
 * large for their fields are turned away. saveNewPlan2 then takes the next plan number and runs
 * writePlan2 and the counter update inside one storage::save. The writes are chained so that the
 * first failure stops those after it and is reported upwards.
 */
#include "fertplans/Plan2Save.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "basic/WholeNumbers.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "cropplan/ForecastPlanLine.h"
#include "records/OrganicBalanceSummary.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"

#include <limits>

namespace fertplans {

namespace {

using cropplan::ForecastPlanLine;
using records::SpreadingRegisterLine;

constexpr QStringView RegisterSource = u"K7Assol";
constexpr QStringView ForecastAct = u"PrevEpand";

// An empty member marks a number that does not fit its field, as opposed to a real zero.
struct LineNumbers {
    std::optional<qint16> qtyPerHa;
    std::optional<qint16> totalQty;
    std::optional<qint16> costPerHa;
    std::optional<qint32> totalCost;

};

// Shared by the check (lineRefusal) and the record (forecastPlanLine), so both agree on what fits.
// A total quantity of 63300 comes back empty because 16 bits stop at 32767, while a total cost of
// 63300 fits its 32 bits.
LineNumbers lineNumbers(const ChosenLine &line)
{
    const auto value = [&](int column) { return basic::parseNumber(line[column]); };
    return {basic::toInt16(value(chosen::QtyPerHa)), basic::toInt16(value(chosen::TotalQty)),
            basic::toInt16(value(chosen::CostPerHa)), basic::toInt32(value(chosen::TotalCost))};
}

// Organic lines are numbered on from the register's counter: with the counter at 120, two such
// lines take slots 121 and 122, and 122 becomes the new count.
bool writeSpreadingForecast(const Plan2 &plan, qint16 planNo, const QString &workingDate)
{
    std::vector<storage::SlotRecord> lines;
    int count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    for (const ChosenLine &line : plan.lines)
        if (isOrganic(line))
            lines.push_back({++count, forecastSpreadingLine(line, planNo, plan.campaign, workingDate)});
    // A plan without organic lines succeeds here and leaves the register, its counter and the
    // campaign totals untouched.
    if (lines.empty())
        return true;
    const OrganicShare share = organicShare(plan.lines);
    // The counter moves only once the records are written, and the totals are added last, so a
    // failed step never gets counted by a later one.
    return storage::RecordFile(storage::subpath::SpreadingRegister, SpreadingRegisterLine::SlotLength).write(lines)
           && storage::writeCount(storage::subpath::SpreadingRegisterCounter, count)
           && records::addToSpreadTotals(records::forecastTotalsPath(plan.campaign), {share.surface, share.npk});
}

} // namespace

storage::Record forecastPlanLine(const PlanHead &head, const ChosenLine &line, qint16 planNo, qint16 campaign)
{
    using L = ForecastPlanLine;
    storage::Record record(L::SlotLength);
    record.set(L::PlanNo, planNo);
    record.set(L::Campaign, campaign);
    record.set(L::Crop, head.crop);
    record.set(L::Variety, head.variety);
    record.set(L::YieldObjective, head.yieldObjective);
    for (int k = 0; k < NutrientCount; ++k)
        record.set(L::Needs[k], head.needs[k]);
    record.set(L::Family, line[chosen::Type]);
    record.set(L::Product, line[chosen::Name]);
    record.set(L::Period, line[chosen::Period]);
    record.set(L::Stage, line[chosen::Stage]);
    // "1" and "O" both mean buried; other text, blank included, is stored as 0.
    const QString buried = line[chosen::Buried];
    record.set(L::Buried, qint16(buried == u"1" || buried == u"O" ? 1 : 0));
    record.set(L::Surface, line[chosen::Surface]);
    const LineNumbers numbers = lineNumbers(line);
    // The fallback to 0 is not reached for a plan that passed planRefusal, which refuses a line as
    // soon as one of these four numbers is empty.
    record.set(L::QuantityPerHa, numbers.qtyPerHa.value_or(0));
    record.set(L::TotalQuantity, numbers.totalQty.value_or(0));
    record.set(L::CostPerHa, numbers.costPerHa.value_or(0));
    record.set(L::TotalCost, numbers.totalCost.value_or(0));
    // Relies on the grid's unit columns following chosen::TotalN without a gap, in the order of
    // L::Units.
    for (int u = 0; u < int(L::Units.size()); ++u)
        record.set(L::Units[u], line[chosen::TotalN + u]);
    record.set(L::Observation, line[chosen::Observation]);
    for (const storage::TextField &reserved : L::ReservedDates)
        record.set(reserved, u"");
    for (const storage::TextField &reserved : L::ReservedTexts)
        record.set(reserved, u"");
    return record;
}

storage::Record forecastSpreadingLine(const ChosenLine &line, qint16 planNo, qint16 campaign,
                                      const QString &workingDate)
{
    using R = SpreadingRegisterLine;
    storage::Record record(R::SlotLength);
    record.set(R::Campaign, campaign);
    record.set(R::SourceFile, RegisterSource);
    record.set(R::SourceNo, planNo);
    record.set(R::Date, workingDate);
    record.set(R::Act, ForecastAct);
    record.set(R::Species, line[chosen::Type]);
    record.set(R::ProductName, line[chosen::Name]);
    // The grid's text goes in as it stands, whereas forecastPlanLine stores the same quantity as a
    // 16-bit whole number.
    record.set(R::Quantity, line[chosen::TotalQty]);
    record.set(R::Balance, u"");
    // Entry k feeds unit field k, so the order matters. If MainNutrients grew, the added entries
    // would silently be column 0 until they are listed here.
    constexpr std::array<int, MainNutrients> UnitColumns{chosen::TotalN, chosen::needColumn(1), chosen::needColumn(2)};
    for (int k = 0; k < MainNutrients; ++k) {
        record.set(R::Units[k], line[UnitColumns[k]]);
        record.set(R::Balances[k], u"");
    }
    for (const storage::TextField &reserved : R::ReservedTexts)
        record.set(reserved, u"");
    return record;
}

// Reports the first value that does not fit, in the order of the table below, even when several
// fail.
std::optional<QString> lineRefusal(const ChosenLine &line)
{
    const LineNumbers numbers = lineNumbers(line);
    using Short = std::numeric_limits<qint16>;
    using Long = std::numeric_limits<qint32>;
    const struct {
        bool fits;
        int column;
        QStringView heading; // GridChoix2's
        double lowest, highest;
    } fields[] = {
        {numbers.qtyPerHa.has_value(), chosen::QtyPerHa, u"Qté/ha", Short::min(), Short::max()},
        {numbers.totalQty.has_value(), chosen::TotalQty, u"Qté tot", Short::min(), Short::max()},
        {numbers.costPerHa.has_value(), chosen::CostPerHa, u"Coût/ha", Short::min(), Short::max()},
        {numbers.totalCost.has_value(), chosen::TotalCost, u"Coût tot", Long::min(), Long::max()},
    };
    for (const auto &field : fields) {
        if (field.fits)
            continue;
        // The value as the plan would keep it, made whole, and the bound it passes.
        const double whole = basic::roundHalfEven(basic::parseNumber(line[field.column]));
        const bool above = whole > field.highest;
        // The five texts go in through a single arg call, so a product name that holds "%2" is not
        // itself taken for a place marker.
        return QStringLiteral("Valeur trop grande : %1, %2 %3 (%4 au %5)")
            .arg(basic::trimSpaces(line[chosen::Name]), field.heading, basic::bareNumberText(whole),
                 basic::bareNumberText(above ? field.highest : field.lowest), above ? u"plus" : u"moins");
    }
    return std::nullopt;
}

std::optional<QString> planRefusal(const Plan2 &plan, int keptPlanNo)
{
    if (plan.lines.empty())
        return QStringLiteral("Vous devez compléter les données");
    if (plan.parcels.empty())
        return QStringLiteral("Pas de Parcelle en cours");
    // A plan number left on a parcel blocks the save only while that plan still has lines. A
    // parcel stamped 12 is refused if plan 12 is in this set, unless 12 is `keptPlanNo`; a stamp
    // of 0 means no plan.
    const std::set<int> livePlans = cropplan::plansWithLines();
    using P = cropplan::CropPlanParcelRecord;
    storage::RecordReader cropPlan(storage::subpath::CropPlan, P::SlotLength);
    for (const PlanParcel &parcel : plan.parcels) {
        const int planNo = cropPlan.read(parcel.slot).get(P::ForecastPlanNo);
        if (planNo != 0 && planNo != keptPlanNo && livePlans.contains(planNo))
            return QStringLiteral("La parcelle %1 porte déjà le plan %2").arg(parcel.key).arg(planNo);
    }
    for (const ChosenLine &line : plan.lines)
        if (std::optional<QString> refusal = lineRefusal(line))
            return refusal;
    // Adding 1.0 makes the sum a double, which is tested before it is narrowed: a counter at 32767
    // gives 32768 and is refused. A plan that keeps its number takes no new one and skips this
    // test.
    if (keptPlanNo == 0 && !basic::toInt16(storage::readCount(storage::subpath::PlanNumberCounter) + 1.0))
        return QStringLiteral("Valeur trop grande : numéro de plan");
    return std::nullopt;
}

// Does not undo anything itself: on false, earlier writes are left to the surrounding
// storage::save, so it must be called inside one.
bool writePlan2(const Plan2 &plan, qint16 planNo, const QString &workingDate)
{
    std::vector<storage::Record> lines;
    for (const ChosenLine &line : plan.lines)
        lines.push_back(forecastPlanLine(plan.head, line, planNo, plan.campaign));
    // The lines go first, so parcels are not stamped with a plan whose lines could not be written.
    if (!cropplan::appendPlanLines(lines))
        return false;
    std::vector<int> planSlots;
    for (const PlanParcel &parcel : plan.parcels)
        planSlots.push_back(parcel.slot);
    return cropplan::writeForecastPlan(planSlots, planNo, plan.head.yieldObjective)
           && writeSpreadingForecast(plan, planNo, workingDate);
}

std::optional<int> saveNewPlan2(const Plan2 &plan, const QString &workingDate)
{
    // The narrowing cast is exact only because planRefusal has checked this same sum.
    const auto planNo = qint16(storage::readCount(storage::subpath::PlanNumberCounter) + 1);
    // The counter is written last and within the same save, so a number is used up only together
    // with the plan that bears it.
    if (!storage::save([&] {
            return writePlan2(plan, planNo, workingDate) && storage::writeCount(storage::subpath::PlanNumberCounter, planNo);
        }))
        return std::nullopt;
    return planNo;
}

} // namespace fertplans
