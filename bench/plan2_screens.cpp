// The plan 2 screens on the large farm with 20,000 plan lines (1,000 plans
// of 20 lines over the campaigns) and 50,000 forecast register lines:
// opening the entry screen with every parcel retained, listing the cattle
// manures, choosing one, saving a plan on 250 parcels; opening the
// consultation on a plan of 250 parcels, deleting it, saving it modified.
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/ForecastPlanLine.h"
#include "fertplans/K7_ConsPlan2.h"
#include "fertplans/K7_EnrPlan2.h"
#include "fertplans/Plan2Consultation.h"
#include "fertplans/Screens.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedDialogs.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include "ScreenBench.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The fixture sets the plan number counter to this value, so the plan saved next, the consulted
// one, is Plans + 1 = 1001.
constexpr int Plans = 1000;
constexpr int LinesPerPlan = 20;
// Above the qint16 range, so the loop that writes them counts in int and narrows only the plan
// number and the campaign, both already reduced by a modulus.
constexpr int RegisterLines = 50000;

// Every amount is text, as typed on the form, and the figures agree with each other: 20 per
// hectare on 5.00 hectares makes the total of 100.
fertplans::ChosenLine manureLine(const QString &product)
{
    fertplans::ChosenLine line;
    line[fertplans::chosen::Type] = QStringLiteral("Bovins");
    line[fertplans::chosen::Name] = u' ' + product;
    line[fertplans::chosen::QtyPerHa] = QStringLiteral("20");
    line[fertplans::chosen::TotalQty] = QStringLiteral("100");
    line[fertplans::chosen::TotalN] = QStringLiteral("100");
    line[fertplans::chosen::Surface] = QStringLiteral("5.00");
    return line;
}

// Shared by the generated plan lines, the consulted plan and the plan that is saved.
const fertplans::PlanHead Head{u"Blé tendre"_qs, u"Apache"_qs, u"70.00"_qs, {}};

// Takes the first name of the first species group. front() needs a list that isn't empty, so the
// farm has to be built before this is called.
QString cattleManure()
{
    return storage::readNameList(catalogues::ManureSpeciesGroups[0].names).items.front().name;
}

// The first half of the campaign's parcels carries the consulted plan, the
// plan saved goes on the second: 250 parcels each on the large farm.
enum class Half { First, Second };
// Splits the live slots of the current campaign by integer division, so the halves never share a
// parcel. With an odd count the second half takes the extra one: 501 parcels give 250 and 251.
std::vector<fertplans::PlanParcel> parcels(Half half)
{
    const std::vector<cropplan::CropPlanSlot> live = cropplan::liveRecords(app::state().CurrentCampaign);
    const auto middle = live.begin() + std::ptrdiff_t(live.size() / 2);
    const auto first = half == Half::First ? live.begin() : middle;
    const auto last = half == Half::First ? middle : live.end();
    std::vector<fertplans::PlanParcel> chosen;
    for (auto p = first; p != last; ++p)
        chosen.push_back({p->slot, QString()});
    return chosen;
}

// The plan lines and register lines on top of the farm, through the plan's
// own record builders.
bool writePlanLines(const fertplans::ChosenLine &line)
{
    const storage::FixtureWriteScope fixtureWrites;
    std::vector<storage::Record> planLines;
    std::vector<storage::SlotRecord> register_;
    for (int plan = 1; plan <= Plans; ++plan) {
        // All lines of a plan share one campaign, and the plans go round 20 campaigns: plan 1
        // falls in FirstCampaign + 1, plan 20 in FirstCampaign. Each campaign gets 50 plans, that
        // is 1,000 lines.
        const auto campaign = qint16(largefarm::FirstCampaign + plan % 20);
        for (int i = 0; i < LinesPerPlan; ++i)
            planLines.push_back(fertplans::forecastPlanLine(Head, line, qint16(plan), campaign));
    }
    // Slots are numbered from 1. The plan number stays within 1 to 1000 (i = 1 gives 2, i = 1000
    // gives 1), so each plan number has 50 register lines.
    for (int i = 1; i <= RegisterLines; ++i)
        register_.push_back({i, fertplans::forecastSpreadingLine(line, qint16(1 + i % Plans),
                                                             qint16(largefarm::FirstCampaign + i % 20),
                                                             largefarm::WorkingDate.toString())});
    // Stops at the first write that fails. Each counter has to match what its file holds, or the
    // next save would number its plan or register lines wrongly.
    return cropplan::appendPlanLines(planLines) && storage::writeCount(storage::subpath::PlanNumberCounter, Plans)
           && storage::RecordFile(storage::subpath::SpreadingRegister, records::SpreadingRegisterLine::SlotLength)
                  .write(register_)
           && storage::writeCount(storage::subpath::SpreadingRegisterCounter, RegisterLines);
}

// The plan lines and register lines, and the consulted plan saved on the
// first parcels as its screen saves it.
bool addPlans()
{
    const fertplans::ChosenLine line = manureLine(cattleManure());
    // The generated lines come first: they leave the counter at 1,000, from which the save numbers
    // the consulted plan. That plan holds the same manure line twice.
    return writePlanLines(line)
           && fertplans::saveNewPlan2({app::state().CurrentCampaign, Head, {line, line}, parcels(Half::First)},
                                  largefarm::WorkingDate.toString())
                  .has_value();
}

// The statics build the farm on the first call only. Later calls just make it current again, so
// what one benchmark writes is there for the next unless it is put back.
void useFarm()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path()) && addPlans();
    Q_UNUSED(built);
    largefarm::useLargeFarm(folder.path());
    fertplans::registerScreens();
    // The consultation is opened without a plan number as argument; it is chosen here, through the
    // shared state.
    app::state().SelectedPlanNo = Plans + 1;
}

// The mixed crops of the farm's rotation warn on every load.
platform::ScopedScriptedDialogs &dialogs()
{
    // Kept until the process ends, so a message shown while a screen loads doesn't wait for a
    // person.
    static platform::ScopedScriptedDialogs scripted;
    return scripted;
}

// Only the show is inside timeAction. Unloading and settling come after it, so each run loads the
// screen anew and starts with no events left over from the last one.
template <typename Screen>
void open(benchmark::State &state)
{
    dialogs();
    useFarm();
    screenbench::retainEveryParcel();
    for (auto _ : state) {
        screenbench::timeAction(state, [] { app::screens().show<Screen>(); });
        app::screens().unload(Screen::Name);
        screenbench::settle();
    }
}

void OpenEntryWithEveryParcelRetained(benchmark::State &state)
{
    open<fertplans::K7_EnrPlan2>(state);
}

// The screen stays open across the runs, so the time is that of the listing alone, without the
// load.
void ListCattleManures(benchmark::State &state)
{
    dialogs();
    useFarm();
    auto *screen = app::screens().show<fertplans::K7_EnrPlan2>();
    for (auto _ : state)
        screenbench::timeAction(state, [&] { screen->Plan->OptionChoix_Click(1); });
    app::screens().unload(fertplans::K7_EnrPlan2::Name);
}

void ChooseACattleManure(benchmark::State &state)
{
    dialogs();
    useFarm();
    auto *screen = app::screens().show<fertplans::K7_EnrPlan2>();
    fertplans::Plan2Form *form = screen->Plan;
    form->TextNb[0]->setText(u"70"_qs);
    // Lists the manures once, before the loop, so that the grid has a row to double-click.
    form->OptionChoix_Click(1);
    for (auto _ : state) {
        // Selected again before each run, outside the timed part, so that every double-click acts
        // on the same row.
        form->GridEngrais->setRow(1);
        screenbench::timeAction(state, [&] { form->GridEngrais_DblClick(); });
    }
    app::screens().unload(fertplans::K7_EnrPlan2::Name);
}

// Calls the check and the save directly, with no screen open, and times both together.
void SaveAPlanOn250Parcels(benchmark::State &state)
{
    useFarm();
    const fertplans::Plan2 plan{app::state().CurrentCampaign, Head, {manureLine(cattleManure())},
                            parcels(Half::Second)};
    {
        // The parcels free of any plan, as the new one needs them.
        const storage::FixtureWriteScope fixtureWrites;
        // Done once, ahead of the loop, so it doesn't count in the time of a save.
        for (const fertplans::PlanParcel &parcel : plan.parcels)
            cropplan::writeForecastPlan({parcel.slot}, 0, QString());
    }
    benchrun::FarmReset farm;
    for (auto _ : state) {
        // Without this, the second run would find the parcels carrying the plan saved by the
        // first, and the check below would refuse it.
        if (!farm.restore(state))
            break;
        if (const std::optional<QString> refusal = fertplans::planRefusal(plan)) {
            state.SkipWithError(qPrintable(*refusal));
            break;
        }
        if (!fertplans::saveNewPlan2(plan, largefarm::WorkingDate.toString())) {
            state.SkipWithError("a write of the save failed");
            break;
        }
    }
}

void OpenConsultation(benchmark::State &state)
{
    open<fertplans::K7_ConsPlan2>(state);
}

// Replaces the consulted plan by one with the same head, lines and parcels, so each run removes
// and writes the same amount.
void DeleteAndSaveModified(benchmark::State &state)
{
    useFarm();
    const fertplans::LoadedPlan loaded = fertplans::loadPlan(Plans + 1, app::state().CurrentCampaign);
    const std::vector<fertplans::PlanParcel> planParcels = parcels(Half::First);
    const fertplans::Plan2 plan{app::state().CurrentCampaign, loaded.head, loaded.lines, planParcels};
    benchrun::FarmReset farm;
    for (auto _ : state) {
        if (!farm.restore(state))
            break;
        // Loaded afresh in each run because the loop below appends to it: a copy kept from run to
        // run would list 250 parcels, then 500, and so on.
        fertplans::RecordedPlan recorded = fertplans::loadPlan(Plans + 1, app::state().CurrentCampaign).recorded;
        for (const fertplans::PlanParcel &parcel : planParcels)
            recorded.parcelSlots.push_back(parcel.slot);
        // The parcels already carry this plan, so its own number goes with the check.
        if (const std::optional<QString> refusal = fertplans::planRefusal(plan, Plans + 1)) {
            state.SkipWithError(qPrintable(*refusal));
            break;
        }
        // The recorded plan tells what is to be taken away, the new one what is to be written in
        // its place.
        if (!fertplans::saveModifiedPlan2(plan, recorded, largefarm::WorkingDate.toString())) {
            state.SkipWithError("a write of the save failed");
            break;
        }
    }
}

} // namespace

// Manual time goes with the benchmarks that measure through timeAction; the two saves have no such
// call and use the library's own clock.
BENCHMARK(OpenEntryWithEveryParcelRetained)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListCattleManures)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseACattleManure)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAPlanOn250Parcels)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenConsultation)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteAndSaveModified)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
