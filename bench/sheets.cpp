// The traceability sheets on the large farm: one parcel's sheet built from
// the files, and the sheets of every parcel of the campaign printed to the
// recording printer (each file read once for the whole print).
#include "LargeFarm.h"
#include "OffscreenBenchmark.h"

#include "app/ProcessState.h"
#include "panel/PanelDescription.h"
#include "platform/ScriptedDialogs.h"
#include "reports/SheetFiles.h"
#include "reports/SheetPrints.h"
#include "reports/TraceabilitySheet.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const std::vector<reports::SheetParcel> &campaignParcels()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    (void)built;
    static const std::vector<reports::SheetParcel> parcels =
        reports::campaignSheetParcels(app::state().CurrentCampaign, panel::PanelDescription{});
    return parcels;
}

void OneSheet(benchmark::State &state)
{
    const reports::SheetParcel &parcel = campaignParcels().front();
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
    const std::vector<reports::SheetParcel> &parcels = campaignParcels();
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        dialogs->answerPrinter(true);
        reports::printSheets(nullptr, parcels, app::state().CurrentCampaign, 0);
    }
    state.counters["sheets"] = double(parcels.size());
    state.counters["pages"] = dialogs->printJobs.empty() ? 0 : dialogs->printJobs.back()->pages;
}

} // namespace

BENCHMARK(OneSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintEverySheet)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
