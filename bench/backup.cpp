// Backing up the large farm's data folders to a zip and restoring them from it.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "exchange/Backup.h"
#include "exchange/Restore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Farm {
    Farm() { largefarm::buildLargeFarm(folder.path(), size); }
    QTemporaryDir folder;
    largefarm::LargeFarmSize size;
};

Farm &farm()
{
    static Farm instance;
    return instance;
}

QDateTime nth(int n)
{
    return QDateTime(QDate(2026, 12, 17), QTime(0, 0)).addSecs(n);
}

void BackUpTheLargeFarm(benchmark::State &state)
{
    largefarm::useLargeFarm(farm().folder.path(), farm().size);
    QTemporaryDir place;
    int n = 0;
    for (auto _ : state) {
        const exchange::CopyOutcome backup = exchange::writeBackup(place.path(), nth(++n));
        if (!backup.ok())
            state.SkipWithError(backup.cause.toUtf8().constData());
    }
}
BENCHMARK(BackUpTheLargeFarm)->Apply(benchrun::runs<3>)->Unit(benchmark::kMillisecond);

void RestoreTheLargeFarm(benchmark::State &state)
{
    largefarm::useLargeFarm(farm().folder.path(), farm().size);
    QTemporaryDir place;
    const exchange::CopyOutcome backup = exchange::writeBackup(place.path(), nth(0));
    for (auto _ : state) {
        exchange::RestoreStaging staging;
        if (!staging.stage(backup.path).ok() || !staging.swapIn().ok())
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(RestoreTheLargeFarm)->Apply(benchrun::runs<3>)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
