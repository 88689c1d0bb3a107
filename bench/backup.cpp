// Backing up the large farm's three data folders to a zip and restoring them
// from it, each timed against the common archiver doing the same work in the
// same run: `zip -r` of the same folders, `unzip` of the same backup. The
// ratio to the archiver is what counts (the target is 1.5 at most), as both
// run on the same disk at the same moment.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "exchange/Backup.h"
#include "exchange/Restore.h"
#include "storage/DataPath.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

const QString &farm()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    if (!built)
        qFatal("The large farm could not be written");
    largefarm::useLargeFarm(folder.path());
    static const QString path = folder.path();
    return path;
}

QDateTime nth(int n)
{
    return QDateTime(QDate(2026, 12, 17), QTime(0, 0)).addSecs(n);
}

double secondsOf(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Runs the archiver in `folder`; true when it ran to a success.
bool archive(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// The program's time is the iteration's; the archiver's and the ratio are
// counters.
void compare(benchmark::State &state, double ours, double archiver)
{
    state.SetIterationTime(ours);
    state.counters["archiver_ms"] = archiver * 1e3;
    state.counters["ratio"] = ours / archiver;
}

void BackUpAgainstZip(benchmark::State &state)
{
    farm();
    QStringList zipArguments{u"-r"_qs, u"-q"_qs, QString()};
    for (QStringView folder : exchange::BackedUpFolders)
        zipArguments << folder.toString();
    QTemporaryDir place;
    int n = 0;
    for (auto _ : state) {
        exchange::CopyOutcome backup;
        const double ours = secondsOf([&] { backup = exchange::writeBackup(place.path(), nth(++n)); });
        zipArguments[2] = place.filePath(u"zip.zip"_qs);
        bool zipped = false;
        const double zip = secondsOf([&] { zipped = archive(u"zip"_qs, zipArguments, storage::programFolder()); });
        if (!backup.ok() || !zipped) {
            state.SkipWithError(backup.ok() ? "zip failed" : qPrintable(backup.cause));
            break;
        }
        compare(state, ours, zip);
        QFile::remove(backup.path);
        QFile::remove(zipArguments[2]);
    }
}

void RestoreAgainstUnzip(benchmark::State &state)
{
    farm();
    QTemporaryDir place;
    const exchange::CopyOutcome backup = exchange::writeBackup(place.path(), nth(0));
    for (auto _ : state) {
        bool restored = false;
        const double ours = secondsOf([&] {
            exchange::RestoreStaging staging;
            restored = staging.stage(backup.path).ok() && staging.swapIn().ok();
        });
        const QTemporaryDir unzipped;
        bool done = false;
        const double unzip = secondsOf([&] {
            done = archive(u"unzip"_qs, {u"-q"_qs, backup.path, u"-d"_qs, unzipped.path()}, unzipped.path());
        });
        if (!restored || !done) {
            state.SkipWithError(restored ? "unzip failed" : "the restore failed");
            break;
        }
        compare(state, ours, unzip);
    }
}

} // namespace

BENCHMARK(BackUpAgainstZip)->UseManualTime()->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreAgainstUnzip)->UseManualTime()->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
