// Backing up the large farm's three data folders to a zip and restoring them
// from it, each timed against the common archiver doing the same work in the
// same run: `zip -r` of the same folders, `unzip` of the same backup. The
// ratio to the archiver is what counts (1.1 at most for the backup, its
// read-back check included, 1.0 for the restore), as both run on the same
// disk at the same moment. The restore flushes the file system before it
// swaps the folders in, which unzip never does: it is also compared with
// unzip followed by the same flush (`sync -f`). The folders it
// replaced are removed on a thread of their own once it is over, the person
// working meanwhile: that removal is timed apart, and the restore with it is
// compared with the same work done by the common tools, unzip, the flush and
// the removal of a copy as large as those folders (`rm -r`).
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "exchange/Backup.h"
#include "exchange/Restore.h"
#include "storage/DataPath.h"
#include "storage/FolderRemoval.h"
#include "storage/Save.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <optional>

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
    for (QStringView folder : storage::DataFolders)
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
        // Its steps as counters too: the copy and check with the flush, the
        // folders' swap, the old folders handed to their removal, and that
        // removal, waited for before the archiver runs.
        bool restored = false;
        std::array<double, 3> steps{};
        std::optional<exchange::RestoreStaging> staging(std::in_place);
        steps[0] = secondsOf([&] { restored = staging->stage(backup.path).ok(); });
        steps[1] = secondsOf([&] { restored = restored && staging->swapIn().ok(); });
        steps[2] = secondsOf([&] { staging.reset(); });
        const double ours = steps[0] + steps[1] + steps[2];
        // The removal began with the hand-off.
        const double removalLeft = secondsOf([] { storage::waitForFolderRemovals(); });
        QTemporaryDir unzipped;
        bool done = false;
        const double unzip = secondsOf([&] {
            done = archive(u"unzip"_qs, {u"-q"_qs, backup.path, u"-d"_qs, unzipped.path()}, unzipped.path());
        });
        const double flush = secondsOf([&] {
            done = done && archive(u"sync"_qs, {u"-f"_qs, unzipped.path()}, unzipped.path());
        });
        const double removal = secondsOf([&] { done = done && archive(u"rm"_qs, {u"-r"_qs, unzipped.path()}, {}); });
        if (!restored || !done) {
            state.SkipWithError(restored ? "unzip failed" : "the restore failed");
            break;
        }
        compare(state, ours, unzip);
        state.counters["ratio_flushed"] = ours / (unzip + flush);
        state.counters["ratio_flushed_removed"] = (ours + removalLeft) / (unzip + flush + removal);
        state.counters["stage_ms"] = steps[0] * 1e3;
        state.counters["swap_ms"] = steps[1] * 1e3;
        state.counters["handoff_ms"] = steps[2] * 1e3;
        state.counters["cleanup_ms"] = (steps[2] + removalLeft) * 1e3;
    }
}

} // namespace

BENCHMARK(BackUpAgainstZip)->UseManualTime()->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);
BENCHMARK(RestoreAgainstUnzip)->UseManualTime()->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
