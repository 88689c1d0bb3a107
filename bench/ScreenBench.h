#pragma once

#include "LargeFarm.h"

#include <QString>
#include <QStringView>

#include <functional>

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

// Copies every file of the program folder `from` into `to`, folders made on
// the way; false when one could not be copied.
bool copyFolder(const QString &from, const QString &to);

// Copies the farm (built on the first call) into a fresh program folder and
// makes it current, the process state as the farm leaves it. Not timed.
void freshFarm();

// The same for the benchmarks that write nothing that matters: the copy in
// use serves again, made current as the farm leaves it.
void farmInUse();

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

// Times `print` once a run, every print dialog choosing a printer that counts
// the pages it is sent and keeps nothing of them, as a real printer lets go
// of each page: the test printer keeps every page's picture, which turns a
// long print into a measure of memory. The pages of the last print are the
// "pages" counter; messages take their default button.
void timePrints(benchmark::State &state, const std::function<void()> &print);

// The benchmark of opening one screen on the farm with every parcel of the
// campaign retained: show() and the events it caused, timed; every screen is
// unloaded after each run, outside the timing. The messages shown on the way
// are answered at once by their default button and counted per open.
void timeScreenOpen(benchmark::State &state, QStringView screen);

} // namespace screenbench
