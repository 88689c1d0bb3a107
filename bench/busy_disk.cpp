// Saves while another program writes to the same disk, on the large farm:
// an intervention on one parcel (its record, its journal entry, their
// counters), the note saved on every parcel (a body file each) and the
// fertiliser application on every parcel, each timed quiet, then while a
// second process rewrites a large file (1 GiB) on the farm's file system
// and flushes it, pass after pass. A save flushes what it wrote, each file by
// its own descriptor, so that the other program's writes do not make it
// wait: the busy median within 2x the quiet one. The note is also timed, in
// the same runs, each taking the other first in turn, against its floor:
// the same files written by a small C program as a journaled save at best
// writes them, its journal flushed with its entry first, then the files
// with their folder, all together, as many at once as a save flushes or all
// of them, the lesser of the two, then the journal removed (the note within
// 1.3x quiet); the floor busy says how fast the disk then lets anything
// flush them.
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "LargeFarm.h"
#include "OtherWriter.h"
#include "RetainedParcels.h"

#include "app/ProcessState.h"
#include "records/InterventionSave.h"
#include "records/ObservationNoteRecord.h"
#include "records/ObservationNotes.h"
#include "storage/CountFile.h"
#include "storage/DiskFlush.h"
#include "storage/FixtureWrites.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The saves timed in each case, quiet and busy alike.
int savesPerCase()
{
    return benchrun::smokeRun() ? 1 : 20;
}

const QString &farmFolder()
{
    static QTemporaryDir folder;
    static const bool built = [] {
        if (!largefarm::buildLargeFarm(folder.path()))
            return false;
        // The applications numbered as a 16-bit journal link can point at them.
        const storage::FixtureWriteScope fixtureWrites;
        return storage::writeCount(storage::subpath::FertilisationCounter, 20000);
    }();
    if (!built)
        qFatal("The large farm could not be written");
    largefarm::useLargeFarm(folder.path());
    static const QString path = folder.path();
    return path;
}

// A folder beside the farm, on its file system.
QString besideTheFarm(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        qFatal("No folder beside the farm");
    return folder.path();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The floor of a save of many small files: the same files written by the C
// program as a journaled save at best writes them, into empty folders, the
// journal's and the files' as in the program folder.
class SmallFilesFloor {
public:
    SmallFilesFloor(int files, qsizetype bytes) : m_files(files), m_bytes(bytes) {}

    // One run's milliseconds with `hands` flushes at once, as the C program
    // measures them; none when it failed.
    std::optional<double> run(qsizetype hands) const
    {
        static QTemporaryDir folder(farmFolder() + QStringLiteral("-plancher-XXXXXX"));
        const QString journalFolder = besideTheFarm(folder);
        const QString filesFolder = journalFolder + u'/' + storage::subpath::RecordsFolder.toString();
        QDir(journalFolder).removeRecursively();
        QDir().mkpath(filesFolder);
        // The last run's files gone on the disk, as the farm is put back
        // there before each save: no commit of the floor's carries them.
        for (const QString &made : {QFileInfo(journalFolder).absolutePath(), journalFolder, filesFolder})
            if (!storage::flushFolderToDisk(made))
                return std::nullopt;
        QProcess floor;
        floor.start(QStringLiteral(SMALL_FILES_FILE),
                    {journalFolder, filesFolder, QString::number(m_files), QString::number(m_bytes),
                     QString::number(records::ObservationNoteRecord::SlotLength), QString::number(hands)});
        if (!floor.waitForFinished(-1) || floor.exitCode() != 0)
            return std::nullopt;
        return floor.readAllStandardOutput().trimmed().toDouble();
    }
    int files() const { return m_files; }

private:
    int m_files;
    qsizetype m_bytes;
};

// The milliseconds of each run of a case: the save's, and its floor's with
// as many flushes at once as a save has in flight and with all at once.
struct Runs {
    std::vector<double> saves;
    std::vector<double> someAtOnce;
    std::vector<double> allAtOnce;

    // The lesser median of the floor's two ways.
    double floor() const { return std::min(median(someAtOnce), median(allAtOnce)); }
};

// savesPerCase() runs of `save`, the farm put back before each (not timed),
// and of its floor when it has one, in the same runs, each run taking the
// other first in turn, so that both meet the disk alike; none when a save
// failed, its message then the benchmark's error.
std::optional<Runs> timedSaves(benchmark::State &state, benchrun::FarmReset &farm,
                               const std::function<QString()> &save, const SmallFilesFloor *floor)
{
    Runs runs;
    const auto floorRuns = [&] {
        for (auto [hands, times] : {std::pair{qsizetype(storage::FlushesAtOnce), &runs.someAtOnce},
                                    std::pair{qsizetype(floor->files()) + 3, &runs.allAtOnce}}) {
            const std::optional<double> ms = floor->run(hands);
            if (!ms) {
                state.SkipWithError("the small files' floor failed");
                return false;
            }
            times->push_back(*ms);
        }
        return true;
    };
    for (int run = 0; run < savesPerCase(); ++run) {
        const bool floorFirst = run % 2 == 1;
        if (floor && floorFirst && !floorRuns())
            return std::nullopt;
        if (!farm.restore()) {
            state.SkipWithError("the farm could not be put back");
            return std::nullopt;
        }
        QElapsedTimer timer;
        timer.start();
        const QString refused = save();
        runs.saves.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!refused.isEmpty()) {
            state.SkipWithError(qPrintable(refused));
            return std::nullopt;
        }
        if (floor && !floorFirst && !floorRuns())
            return std::nullopt;
    }
    return runs;
}

// The saves quiet, then while the other program writes: the medians and
// their ratio as counters, the busy median as the iteration's time; with a
// floor, its median quiet and busy and the quiet save's ratio to it.
// `save` gives the message of a save refused, nothing when it saved.
void timeQuietAndBusy(benchmark::State &state, const std::function<QString()> &save,
                      const SmallFilesFloor *floor = nullptr)
{
    benchrun::FarmReset farm;
    for (auto _ : state) {
        const std::optional<Runs> quiet = timedSaves(state, farm, save, floor);
        if (!quiet)
            break;
        std::optional<Runs> busy;
        {
            const OtherWriter writer(farmFolder());
            busy = timedSaves(state, farm, save, floor);
        }
        if (!busy)
            break;
        state.SetIterationTime(median(busy->saves) / 1e3);
        state.counters["quiet_ms"] = median(quiet->saves);
        state.counters["busy_ms"] = median(busy->saves);
        state.counters["busy_max_ms"] = *std::max_element(busy->saves.begin(), busy->saves.end());
        state.counters["ratio"] = median(busy->saves) / median(quiet->saves);
        if (floor) {
            state.counters["floor_ms"] = quiet->floor();
            state.counters["floor_ratio"] = median(quiet->saves) / quiet->floor();
            state.counters["busy_floor_ms"] = busy->floor();
        }
    }
}

void SaveOneRecord(benchmark::State &state)
{
    farmFolder();
    const records::RetainedParcel parcel = benchrun::retainedParcelsOfTheCampaign().front();
    records::InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = u"06/10/2026"_qs;
    input.family = u"Sol"_qs;
    timeQuietAndBusy(state, [&] {
        records::InterventionWork work;
        work.boxes = {u"Herse rotative"_qs, {}, {u"1"_qs, u"15"_qs, {}, {}}, {u"30.00"_qs, {}, {}, u"4.00"_qs, {}, {}}};
        const records::InterventionSaveOutcome outcome = records::saveIntervention(input, work, {parcel});
        return outcome == records::InterventionSaveOutcome::Saved ? QString() : records::saveMessage(outcome);
    });
}

void SaveNoteOnEveryParcel(benchmark::State &state)
{
    farmFolder();
    const std::vector<records::RetainedParcel> parcels = benchrun::retainedParcelsOfTheCampaign();
    records::NoteEntry entry;
    entry.noteDate = u"06/10/2026"_qs;
    entry.plannedDate = u"__/__/____"_qs;
    entry.title = u"Observation"_qs;
    const records::NoteBody body{u"Limaces en bordure"_qs, "{\\rtf1 Limaces en bordure}"};
    const SmallFilesFloor floor(int(parcels.size()), body.rtf.size());
    timeQuietAndBusy(
        state,
        [&] {
            const records::NoteSaveOutcome outcome = records::saveNewNote(
                entry, body, records::note::DefaultFamily, app::state().CurrentCampaign, parcels);
            return outcome == records::NoteSaveOutcome::Saved ? QString() : records::noteSaveMessage(outcome);
        },
        &floor);
    state.counters["parcels"] = double(parcels.size());
}

void SaveFertiliserOnEveryParcel(benchmark::State &state)
{
    farmFolder();
    const std::vector<records::FertilisationParcel> parcels = benchrun::fertilisationParcelsOfTheCampaign();
    const records::FertilisationInput input = benchrun::cattleManureApplication();
    timeQuietAndBusy(state, [&] {
        const records::InterventionSaveOutcome outcome = records::saveFertilisation(input, parcels).outcome;
        return outcome == records::InterventionSaveOutcome::Saved ? QString()
                                                                  : records::fertilisationSaveMessage(outcome);
    });
    state.counters["parcels"] = double(parcels.size());
}

} // namespace

BENCHMARK(SaveOneRecord)->UseManualTime()->Apply(benchrun::runs<1>)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveNoteOnEveryParcel)->UseManualTime()->Apply(benchrun::runs<1>)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFertiliserOnEveryParcel)->UseManualTime()->Apply(benchrun::runs<1>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
