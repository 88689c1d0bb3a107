// The traceability sheets on the large farm: the screen opened with every
// parcel retained and its "Lecture", one parcel's sheet built from the files,
// and the sheets of every parcel of the campaign printed to PDF against the
// bare writer's floor (each file read once for the whole print).
#include "BenchmarkRun.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "panel/PanelDescription.h"
#include "reports/K7_ConsFiches.h"
#include "reports/SheetFiles.h"
#include "reports/SheetPrints.h"
#include "reports/TraceabilitySheet.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<reports::SheetParcel> campaignParcels()
{
    screenbench::freshFarm();
    return reports::campaignSheetParcels(app::state().CurrentCampaign, panel::PanelDescription{});
}

void OpenWithEveryParcelRetained(benchmark::State &state)
{
    screenbench::freshFarm();
    screenbench::timeScreenOpen(state, reports::K7_ConsFiches::Name);
}

void ReadingTheFirstSheet(benchmark::State &state)
{
    screenbench::freshFarm();
    screenbench::retainEveryParcel();
    auto *screen = app::screens().show<reports::K7_ConsFiches>();
    screenbench::settle();
    for (auto _ : state)
        screenbench::timeAction(state, [&] { screen->Command1_Click(); });
    app::screens().unload(reports::K7_ConsFiches::Name);
    screenbench::settle();
}

void OneSheet(benchmark::State &state)
{
    const reports::SheetParcel parcel = campaignParcels().front();
    const qint16 campaign = app::state().CurrentCampaign;
    std::size_t lines = 0;
    for (auto _ : state)
        lines = reports::BuildTraceabilitySheet(parcel, campaign, 0,
                                                reports::SheetFiles::read(campaign, parcel.key()))
                    .lines.size();
    state.counters["lines"] = double(lines);
}

void PrintEverySheet(benchmark::State &state)
{
    const std::vector<reports::SheetParcel> parcels = campaignParcels();
    screenbench::timePrints(state, [&] { reports::printSheets(nullptr, parcels, app::state().CurrentCampaign, 0); });
    state.counters["sheets"] = double(parcels.size());
}

} // namespace

BENCHMARK(OpenWithEveryParcelRetained)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadingTheFirstSheet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OneSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintEverySheet)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
