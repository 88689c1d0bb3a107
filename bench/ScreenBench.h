#pragma once

#include "LargeFarm.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace benchmark {
class State;
}

namespace platform {
class ScriptedDialogs;
}

// What the screen benchmarks share, on top of benchrun::runBenchmarks: every
// screen registered, the large farm built once and copied afresh for the
// benchmarks that write, and the timing of one action from its start until
// the events it caused have settled (median of runs).
namespace screenbench {

// Copies every file of the program folder `from`, hidden ones included, into
// `to`, folders made on the way; false when one could not be copied.
bool copyFolder(const QString &from, const QString &to);
// Makes the farm `from` copied whole into `to` the program folder, the
// process state as a farm of that size leaves it, as a farm stands once its
// first save has run: with a folder identity of its own (a copy is another
// folder, FolderIdentity.h), so that no timed save does that work a farm does
// once. All of it on the disk. Not timed.
void useCopyOfFarm(const QString &from, const QString &to, const largefarm::LargeFarmSize &size = {});
// Everything written to the file system of `path` on the disk: a farm just
// copied, before anything is timed, so that no timing waits for its writing
// back. The one flush of a whole file system, and only for the benchmarks:
// the program flushes each file it writes.
void flushFileSystemOf(const QString &path);

// Copies the farm (built on the first call) into a fresh program folder and
// makes it current, the process state as the farm leaves it. Not timed.
void freshFarm();

// The same for the benchmarks that write nothing that matters: the copy in
// use serves again, made current as the farm leaves it.
void farmInUse();

// How many times larger the grown farm's counts are (largefarm::grownSize).
inline constexpr int FarmGrowth = 4;

// The farm grown FarmGrowth times (built on the first call, once a process)
// made current as it leaves it, for the benchmarks that only open screens.
void grownFarmInUse();

// Retains every parcel of the current campaign in the selection file.
void retainEveryParcel();

// True when no message shown since the last call was critical, as every
// refused or failed save says why in one; otherwise the benchmark reports
// that message as its error, and its loop must end. Forgets the messages.
bool saveCompleted(benchmark::State &state, platform::ScriptedDialogs &dialogs);

// Lets posted events, deferred deletions included, run until none is left.
void settle();

// Times `action` and the events it caused, as the iteration's manual time.
void timeAction(benchmark::State &state, const std::function<void()> &action);

// Times `print` as the farmer waits for it: to a PDF file through the
// program's printer, its progress shown as the program shows it, from its
// start until the events it caused have settled, against the floor of a
// bare QPdfWriter drawing what the same print sent the recording printer
// ("baseline_ms", "ratio"), the two in every run (timeAgainst). The pages are the
// "pages" counter; messages take their default button. The benchmark fails
// where the last PDF is damaged or reads otherwise than the print recorded.
void timePrints(benchmark::State &state, const std::function<void()> &print);

// The benchmark of opening one screen on the farm with every parcel of the
// campaign retained: show() and the events it caused, timed; every screen is
// unloaded after each run, outside the timing. The messages shown on the way
// are answered at once by their default button and counted per open.
void timeScreenOpen(benchmark::State &state, QStringView screen);

// How one screen's opening grows with the farm: in every run it opens, as in
// timeScreenOpen, on the farm in use and on the grown farm, in turn the one
// first then the other. The fastest of the runs on each are "farm_1x_ms"
// and "farm_4x_ms", their ratio "ratio_4x": on a shared machine the fastest
// run is the one least disturbed. Beside them, the rows the fastest showed
// (every grid's, list box's and combo box's) and the messages per open on
// each farm. The iteration's time is the grown farm's.
void timeScreenGrowth(benchmark::State &state, QStringView screen);

// What the farmer waits for when a screen opens first in a process: each
// run starts this program afresh on the farm in use, every parcel retained,
// where it starts as the program does; the screen's show and the events it
// caused are timed, then a grab of its window, its first paint ("open_ms"
// and "paint_ms"). The home screen is timed from the program's start.
void timeFirstOpen(benchmark::State &state, QStringView screen);

// The farmer's wait for the home screen: from just before the program is
// started on the farm in use, every parcel retained, to the first paint of
// its window, against the same wait for a bare Qt Widgets window (one
// label), the two started in turn in every run ("bare_window_ms", "ratio");
// the label says where the windows were watched (firstpaint::watchedOn).
void timeStartAgainstBareWindow(benchmark::State &state);

// The same wait for a farm started for the first time since it was copied
// (the Windows program's data folders copied in, a restore, a copy to a
// key), while another program rewrites and flushes a large file on the same
// disk (OtherWriter.h): the farm copied afresh into a folder of its own
// before each run, outside the timing, and the bare window started in turn
// under the same writer. A start that wrote or flushed anything there would
// wait for that disk.
void timeFreshCopyStartOnABusyDisk(benchmark::State &state);

// The started program's side of timeFirstOpen: when the arguments ask for a
// first open, runs it, writes its times and the steady clock's time once
// painted, and gives the exit status; nothing otherwise.
std::optional<int> runFirstOpen(int argc, char **argv);

} // namespace screenbench
