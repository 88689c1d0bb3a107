// The sowing correction on the large farm: opening K7_ConsSemis on a sowing
// of the newest campaign that has one, and its modify, which reads and
// writes the seed's card, the record and its journal entry, over a journal
// near its 32,767 entries.
#include "BenchmarkRun.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/ScriptedDialogs.h"
#include "records/InputCorrectionScreen.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"

#include <benchmark/benchmark.h>

namespace {

// The last live sowing entry of the newest campaign that has one; 0 when none.
int newestSowingEntry()
{
    for (qint16 campaign = app::state().CurrentCampaign; campaign >= 2000; --campaign) {
        const std::vector<records::NumberedRecord> entries =
            records::readJournal(campaign, {records::kind::Sowing.toString(), std::nullopt});
        if (!entries.empty())
            return entries.back().slot;
    }
    return 0;
}

void OpenASowing(benchmark::State &state)
{
    screenbench::freshFarm();
    app::state().JournalRecordNo = newestSowingEntry();
    if (app::state().JournalRecordNo == 0)
        state.SkipWithError("no sowing in the journal");
    for (auto _ : state) {
        screenbench::timeAction(state, [] { app::screens().show(u"K7_ConsSemis"); });
        app::screens().unload(u"K7_ConsSemis");
        screenbench::settle();
    }
}

void ModifyASowing(benchmark::State &state)
{
    screenbench::freshFarm();
    app::state().JournalRecordNo = newestSowingEntry();
    if (app::state().JournalRecordNo == 0)
        state.SkipWithError("no sowing in the journal");
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        auto *screen = static_cast<records::InputCorrectionScreen *>(app::screens().show(u"K7_ConsSemis"));
        dialogs->messages.clear();
        screenbench::timeAction(state, [screen] { screen->ImageSuiteOui_Click(); });
        if (!screenbench::saveCompleted(state, *dialogs))
            break;
        // The journal index comes back after the click; it is not timed here.
        screenbench::settle();
        app::screens().unload(u"K7_ConsJournal");
        app::screens().unload(u"K7_ConsSemis");
        screenbench::settle();
    }
}

} // namespace

BENCHMARK(OpenASowing)->UseManualTime()->Apply(benchrun::runs<1, 11>)->Unit(benchmark::kMillisecond);
BENCHMARK(ModifyASowing)->UseManualTime()->Apply(benchrun::runs<1, 11>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
