/*
 * Describes each type of journal as data: its record file, the fields behind its columns, and its
 * rules for times, sums and column widths. Interventions and charges are built by a common
 * function, and withCosts adds the columns that all types share. The table is built on the first
 * call of journalDescription, which then hands out references to it. The general journal reads
 * these descriptions too and shifts their columns, so a column number changed here also changes
 * what it shows.
 */
#include "reports/JournalDescriptions.h"

#include "records/FertilisationRecord.h"
#include "records/HarvestRecord.h"
#include "records/InterventionRecord.h"
#include "records/PhytoRecord.h"
#include "records/SowingRecord.h"
#include "storage/SubPaths.h"

#include <array>

namespace reports {

namespace {

using enum CellForm;

constexpr QStringView Hundredths = u"0.00";

// Costs and observation, which every journal shows in the same columns.
std::vector<JournalCell> withCosts(std::vector<JournalCell> cells, storage::TextField costPerHa,
                                   storage::TextField cost, storage::TextField observation)
{
    // The general journal relies on costs in 15 and 16 and the observation in 19; 17 and 18 are
    // not filled here.
    cells.push_back({15, Trimmed, {costPerHa}});
    cells.push_back({16, Trimmed, {cost}});
    cells.push_back({19, Trimmed, {observation}});
    return cells;
}

// Both callers use the same record layout in separate files. No quantity cells are given, which
// leaves the general journal's quantity columns free for irrigation.
JournalDescription interventionLike(QStringView recordFile, QStringView counter,
                                    TimeRule timeRule, LabelTimes labelTimes,
                                    std::vector<SummedColumn> sums, std::vector<WidthChange> widths)
{
    using R = records::InterventionRecord;
    // Values are matched to members by position, so their order matters: {0, 0} stands where
    // treatments give their family field, and the {} after the work block where they give the mix
    // sequence.
    return {{recordFile, counter, R::SlotLength, R::Head.Campaign, R::Head.Date, R::Title},
            R::Head,
            R::Work.Surface,
            R::Crop,
            {0, 0},
            u"",
            R::Title,
            withCosts({}, R::Work.CostPerHa, R::Work.Cost, R::Work.Observation),
            timeRule,
            R::Work,
            {},
            labelTimes,
            std::move(sums),
            false,
            std::move(widths),
            {}};
}

JournalDescription interventions()
{
    return interventionLike(storage::subpath::Interventions, storage::subpath::InterventionCounter,
                            TimeRule::IrrigationQuantities, LabelTimes::TimedRowsOnly,
                            {{3, 8, u"0", true}, {11, 16, Hundredths}}, {});
}

JournalDescription charges()
{
    // Charges have no quantity cells, so columns 7 to 8 get width 0.
    return interventionLike(storage::subpath::Charges, storage::subpath::ChargeCounter, TimeRule::None,
                            LabelTimes::None, {{3, 8, Hundredths}, {11, 16, Hundredths}},
                            {{false, 7, 8, 0}});
}

JournalDescription sowing()
{
    using R = records::SowingRecord;
    // Quantities sit in columns 7 and 8, as for fertilisations, treatments and harvests, so the
    // general journal can move them by one rule. The costs are the global ones, not those of the
    // work block.
    return {{storage::subpath::Sowings, storage::subpath::SowingCounter, R::SlotLength, R::Head.Campaign, R::Head.Date,
             R::Family},
            R::Head,
            R::Work.Surface,
            R::Crop,
            {0, 0},
            u"",
            R::Variety,
            withCosts({{7, Trimmed, {R::QuantityPerHa}}, {8, Trimmed, {R::Quantity}}},
                      R::GlobalCostPerHa, R::GlobalCost, R::Work.Observation),
            TimeRule::Always,
            R::Work,
            {},
            LabelTimes::PlainWhenZero,
            {{3, 8, Hundredths}, {11, 16, Hundredths}},
            false,
            {},
            {}};
}

JournalDescription fertilisation()
{
    using R = records::FertilisationRecord;
    std::vector<JournalCell> cells{{7, Trimmed, {R::QtyPerHa}}, {8, Trimmed, {R::Qty}}};
    // Unit k goes to column 9 + k; shifted by one, these four fall under N, P, K and CaO in the
    // general journal.
    for (int k = 0; k < 4; ++k)
        cells.push_back({9 + k, Trimmed, {R::UnitsPerHa[k]}});
    // The true after the sums marks columns 9 to 12 as nutrients; without it the general journal
    // would drop them. The cells are moved into the result, so the list has to be complete by now.
    return {{storage::subpath::Fertilisations, storage::subpath::FertilisationCounter, R::SlotLength, R::Head.Campaign,
             R::Head.Date, R::ProductFamily},
            R::Head,
            R::Work.Surface,
            R::Crop,
            {0, 0},
            u" ",
            R::ProductName,
            withCosts(std::move(cells), R::GlobalCostPerHa, R::GlobalCost, R::Work.Observation),
            TimeRule::Always,
            R::Work,
            {},
            LabelTimes::PlainWhenZero,
            {{3, 8, Hundredths}, {11, 16, Hundredths}},
            true,
            {{false, 9, 12, 1000}, {true, 14, 21, 1000}},
            {}};
}

JournalDescription phytos()
{
    using R = records::PhytoRecord;
    // Gives the family, which the general journal shows as the row's type, and the mix sequence,
    // which decides whether the row's time is added. Quantities take the Thousandths form, matched
    // by the sum format "0.000".
    return {{storage::subpath::Treatments, storage::subpath::TreatmentCounter, R::SlotLength, R::Head.Campaign,
             R::Head.Date, R::Head.ParcelName},
            R::Head,
            R::Work.Surface,
            R::Crop,
            R::Family,
            u"",
            R::ProductName,
            withCosts({{7, Thousandths, {R::QtyPerHa}}, {8, Thousandths, {R::Qty}}},
                      R::GlobalCostPerHa, R::GlobalCost, R::Work.Observation),
            TimeRule::MixBelowTwo,
            R::Work,
            R::MixSequence,
            LabelTimes::PlainWhenZero,
            {{3, 8, u"0.000"}, {11, 16, Hundredths}},
            false,
            {},
            {}};
}

JournalDescription harvests()
{
    using R = records::HarvestRecord;
    // Columns 9 to 14 hold money here, so the nutrient flag is false and the general journal
    // leaves them out. Column 14 adds three fields: 1000, 50 and 30 give 1080.
    return {{storage::subpath::Harvests, storage::subpath::HarvestCounter, R::SlotLength, R::Head.Campaign, R::Head.Date,
             R::Head.Date},
            R::Head,
            R::Work.Surface,
            R::Crop,
            {0, 0},
            u"",
            R::HarvestType,
            withCosts({{7, Trimmed, {R::MainQtyPerHa}},
                       {8, Trimmed, {R::MainQtyTotal}},
                       {9, Trimmed, {R::HarvestValuePerHa}},
                       {10, Trimmed, {R::HarvestValueTotal}},
                       {11, Trimmed, {R::UnitComplementsTotal}},
                       {12, Trimmed, {R::HaComplementsTotal}},
                       {13, Sum, {R::HarvestValuePerHa, R::UnitComplementsTotal, R::HaComplementsTotal}},
                       {14, Sum, {R::HarvestValueTotal, R::UnitComplementsTotal, R::HaComplementsTotal}}},
                      R::Work.CostPerHa, R::Work.Cost, R::Work.Observation),
            TimeRule::Always,
            R::Work,
            {},
            LabelTimes::Always,
            {{3, 8, Hundredths}, {5, 10, Hundredths}, {7, 12, Hundredths}, {9, 14, Hundredths},
             {11, 16, Hundredths}},
            false,
            {{false, 9, 18, 1000}, {true, 6, 13, 1000}},
            {{7, u"Qté/Ha"}, {8, u"Qté/Parc"}, {9, u"Brut/Ha"}, {10, u"Brut/Parc"}, {11, u"Compl/Ha"},
             {12, u"Compl/Parc"}}};
}

} // namespace

// The table is a function-local static, so the returned references stay valid while the program
// runs.
const JournalDescription &journalDescription(JournalType type)
{
    // In the order of the type's buttons.
    static const std::array<JournalDescription, JournalTypeCount> descriptions{
        interventions(), sowing(), fertilisation(), phytos(), harvests(), charges()};
    // The enum value is the index, so the array has to keep the order of JournalType; with two
    // entries swapped, a type would be read from another type's file.
    return descriptions[int(type)];
}

} // namespace reports
