#pragma once

#include "storage/Record.h"

#include <optional>
#include <set>
#include <vector>

namespace cropplan {

// One chosen product of a fertilisation plan 2, in a 632-byte slot of
// Enreg/K7Plan2.fic; Enreg/K7TotPlan2.fic counts the slots in use and
// Enreg/K7NoPlan2.fic holds the last plan number given. A rewritten or deleted
// plan leaves its old lines with plan number and campaign 0 (tombstones),
// which no reader lists. The record sits with the crop plan, whose parcels
// carry the plan number, so that the application screens and the plan
// screens both reach it.
struct ForecastPlanLine {
    static constexpr int Length = 632;
    static constexpr int SlotLength = 632;

    static constexpr storage::Int16Field PlanNo{0};
    static constexpr storage::Int16Field Campaign{2};
    static constexpr storage::TextField Crop{4, 40, storage::Cut::Text};
    static constexpr storage::TextField Variety{44, 40, storage::Cut::Text};
    static constexpr storage::TextField YieldObjective{84, 5, storage::Cut::Decimals};
    // N, P2O5, K2O, CaO, So, Mg, Bo, Mn, Zn, Cu, Mo, Fe per hectare.
    static constexpr auto Needs = storage::textFieldRun<12>(89, 5, storage::Cut::Decimals);
    // "Engrais" or the manure species word.
    static constexpr storage::TextField Family{149, 40, storage::Cut::Text};
    // A blank, then the product's name.
    static constexpr storage::TextField Product{189, 40, storage::Cut::Text};
    // "dd/mm/yyyy_dd/mm/yyyy", or "_" alone.
    static constexpr storage::TextField Period{229, 21, storage::Cut::Text};
    static constexpr storage::TextField Stage{250, 40, storage::Cut::Text};
    static constexpr storage::Int16Field Buried{290};
    static constexpr storage::TextField Surface{292, 11, storage::Cut::Decimals};
    static constexpr storage::Int16Field QuantityPerHa{303};
    static constexpr storage::Int16Field TotalQuantity{305};
    static constexpr storage::Int16Field CostPerHa{307};
    static constexpr storage::Int32Field TotalCost{309};
    // N tot, N util, P2O5, K2O, CaO, So, Mg, Bo, Mn, Zn, Cu, Mo, Fe per hectare.
    static constexpr auto Units = storage::textFieldRun<13>(313, 5, storage::Cut::Decimals);
    static constexpr storage::TextField Observation{378, 150, storage::Cut::Text};
    static constexpr auto ReservedNumbers = storage::int16FieldRun<2>(528);
    static constexpr auto ReservedDates = storage::textFieldRun<2>(532, 10);
    static constexpr auto ReservedTexts = storage::textFieldRun<2>(552, 40);

    static constexpr int TotalNUnit = 0;
    static constexpr int UsableNUnit = 1;
};

// A plan line and the slot it was read from.
struct PlanLineSlot {
    int slot;
    storage::Record record;
};

// The lines of one plan, in file order, over the slots the counter counts;
// with a campaign, only that campaign's. Plan number 0 lists nothing.
std::vector<PlanLineSlot> planLines(int planNo, std::optional<int> campaign = std::nullopt);

// The lines of every plan of a campaign, in file order.
std::vector<PlanLineSlot> campaignPlanLines(int campaign);

// The plan numbers that still have a line.
std::set<int> plansWithLines();

// Writes the lines in the slots after the counter's count, then the new
// count. False when a write failed (the caller's save puts things back).
bool appendPlanLines(const std::vector<storage::Record> &lines);

// Usable N over total N of the last line of the plan where both are above 0;
// 1 when no line qualifies.
double plannedNEquivalence(int planNo);

} // namespace cropplan
