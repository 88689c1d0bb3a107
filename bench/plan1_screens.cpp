// The plan 1 screens on the large farm (harvests and fertiliser applications
// in every campaign): opening the entry screen with every parcel of the
// campaign retained, the refresh chain that follows the type parcel, the save
// stamping every parcel, and opening the consultation on that plan.
#include "LargeFarm.h"
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanFile.h"
#include "fertplans/K7_ConsPlan1.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/Screens.h"
#include "panel/SelectionFiles.h"
#include "platform/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Built once per process: every benchmark works on the same farm.
void useFarm()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    Q_UNUSED(built);
    largefarm::useLargeFarm(folder.path());
    fertplans::registerScreens();
}

template <typename Screen>
void open(benchmark::State &state)
{
    useFarm();
    screenbench::retainEveryParcel();
    for (auto _ : state) {
        app::screens().show<Screen>();
        state.PauseTiming();
        app::screens().unload(Screen::Name);
        state.ResumeTiming();
    }
}

void OpenEntryWithEveryParcelRetained(benchmark::State &state)
{
    open<fertplans::K7_EnrPlan1>(state);
}

void RefreshChainOfTheTypeParcel(benchmark::State &state)
{
    useFarm();
    screenbench::retainEveryParcel();
    auto *screen = app::screens().show<fertplans::K7_EnrPlan1>();
    for (auto _ : state)
        screen->SelectionChanged();
    app::screens().unload(fertplans::K7_EnrPlan1::Name);
}

void SaveStampingEveryParcel(benchmark::State &state)
{
    useFarm();
    screenbench::retainEveryParcel();
    platform::ScopedScriptedDialogs dialogs;
    benchrun::FarmReset farm;
    for (auto _ : state) {
        if (!farm.restore(state))
            break;
        state.PauseTiming();
        app::screens().unload(fertplans::K7_EnrPlan1::Name);
        auto *screen = app::screens().show<fertplans::K7_EnrPlan1>();
        dialogs->messages.clear();
        state.ResumeTiming();
        screen->ImageSuiteOui_Click(0);
        if (!screenbench::saveCompleted(state, *dialogs))
            break;
    }
    app::screens().unload(fertplans::K7_EnrPlan1::Name);
}

void OpenConsultationOfThatPlan(benchmark::State &state)
{
    open<fertplans::K7_ConsPlan1>(state);
}

} // namespace

BENCHMARK(OpenEntryWithEveryParcelRetained)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshChainOfTheTypeParcel)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveStampingEveryParcel)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenConsultationOfThatPlan)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
