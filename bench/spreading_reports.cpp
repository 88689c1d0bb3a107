// The spreading register, the forecast plans report and the organic
// movements on the large farm (40,000 applications, 50,000 register lines):
// the register built for 200 retained parcels and shown in its grids, and
// the opening of each of the three screens, until the events settle; the
// movements also on a register two and four times as long.
#include "BenchmarkRun.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "panel/SelectionFiles.h"
#include "platform/GridModel.h"
#include "reports/AmendmentMovements.h"
#include "reports/SpreadingRegister.h"
#include "reports/SpreadingRegisterGrids.h"
#include "records/SpreadingRegisterLine.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int RetainedParcels = 200;

QStringList retainedParcels()
{
    QStringList keys;
    for (int i = 0; i < RetainedParcels; ++i)
        keys << QStringLiteral("%1_%2").arg(i / 10 + 1, 3, 10, QChar(u'0')).arg(i % 10 + 1, 3, 10, QChar(u'0'));
    return keys;
}

void RegisterOf200Parcels(benchmark::State &state)
{
    screenbench::freshFarm();
    const QStringList selection = retainedParcels();
    platform::GridModel journal, mineral, organic, grand;
    const reports::RegisterGrids grids{journal, {&mineral, &organic, &grand}};
    for (auto _ : state) {
        reports::setUpRegisterGrids(grids);
        reports::showRegister(reports::BuildSpreadingRegister(app::state().CurrentCampaign, selection),
                              grids);
    }
    state.counters["rows"] = journal.Rows() - 1;
}

void OpenRegisterOn200Parcels(benchmark::State &state)
{
    screenbench::freshFarm();
    panel::writeSelectionFile(retainedParcels());
    for (auto _ : state) {
        screenbench::timeAction(state, [] { app::screens().show(u"K7_ConsCahierEpand"); });
        app::screens().unload(u"K7_ConsCahierEpand");
        screenbench::settle();
    }
}

void OpenForecastPlans(benchmark::State &state)
{
    screenbench::freshFarm();
    screenbench::timeScreenOpen(state, u"K7_ConsAmendPrev");
}

void MovementsList(benchmark::State &state)
{
    screenbench::freshFarm();
    platform::GridModel grid;
    for (auto _ : state)
        reports::BuildAmendmentMovements(grid);
    state.counters["rows"] = grid.Rows() - 1;
}

// The register of the farm in use `multiple` times as long: its lines
// repeated after it, the counter counting them all. The number of lines.
int lengthenRegister(int multiple)
{
    const storage::FixtureWriteScope fixtureWrites;
    using L = records::SpreadingRegisterLine;
    const int count = storage::readCount(storage::subpath::SpreadingRegisterCounter);
    std::vector<storage::Record> lines;
    for (storage::RecordReader reader(storage::subpath::SpreadingRegister, L::SlotLength);
         reader.slot() < count && reader.next();)
        lines.push_back(reader.record());
    const std::size_t once = lines.size();
    lines.reserve(once * std::size_t(multiple));
    for (std::size_t line = once; line < once * std::size_t(multiple); ++line)
        lines.push_back(lines[line - once]);
    if (!storage::rewriteRecordFile(storage::subpath::SpreadingRegister, L::SlotLength, lines)
        || !storage::writeCount(storage::subpath::SpreadingRegisterCounter, int(lines.size())))
        qFatal("The register could not be lengthened");
    return int(lines.size());
}

// The time per line stays the same whatever the register's length.
void OpenMovements(benchmark::State &state)
{
    screenbench::freshFarm();
    const int lines = lengthenRegister(int(state.range(0)));
    screenbench::timeScreenOpen(state, u"K7_ConsAmend");
    state.counters["lines"] = lines;
}

} // namespace

BENCHMARK(RegisterOf200Parcels)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRegisterOn200Parcels)->UseManualTime()->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenForecastPlans)->UseManualTime()->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);
BENCHMARK(MovementsList)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMovements)
    ->UseManualTime()
    ->Apply(benchrun::runs<1, 5>)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
