// The observation screen on the large farm (20,000 notes over 20 campaigns):
// opening it with every parcel retained, which reads every note for the
// campaign's agenda, and a note saved on every parcel, with its body files.
#include "BenchmarkRun.h"
#include "FarmReset.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "records/K7_EnrObs.h"
#include "records/ObservationNotes.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"

#include <benchmark/benchmark.h>

namespace {

void OpenObservationScreen(benchmark::State &state)
{
    screenbench::freshFarm();
    screenbench::retainEveryParcel();
    screenbench::timeScreenOpen(state, records::K7_EnrObs::Name);
    state.counters["notes"] = double(storage::readCount(storage::subpath::ObservationNoteCounter));
}

void SaveNoteOnEveryParcel(benchmark::State &state)
{
    screenbench::freshFarm();
    std::vector<records::RetainedParcel> parcels;
    for (int i = 0; i < state.range(0); ++i)
        parcels.push_back({QString::number(i / 10 + 1), QString::number(i % 10 + 1),
                           u"Parcelle"_qs, u"Blé"_qs, u"Céréales"_qs, u"5.00"_qs});
    records::NoteEntry entry;
    entry.noteDate = u"05/10/2026"_qs;
    entry.plannedDate = u"__/__/____"_qs;
    entry.title = u"Tour de plaine"_qs;
    const records::NoteBody body{u"Pucerons"_qs, "{\\rtf1 Pucerons}"};
    benchrun::FarmReset farm;
    for (auto _ : state) {
        if (!farm.restore(state))
            break;
        const records::NoteSaveOutcome outcome = records::saveNewNote(
            entry, body, records::note::DefaultFamily, app::state().CurrentCampaign, parcels);
        if (outcome != records::NoteSaveOutcome::Saved) {
            state.SkipWithError(records::noteSaveMessage(outcome).toStdString().c_str());
            break;
        }
    }
    state.counters["parcels"] = double(parcels.size());
}

} // namespace

BENCHMARK(OpenObservationScreen)->UseManualTime()->Apply(benchrun::runs<1, 11>)->Unit(benchmark::kMillisecond);
// One parcel, and every parcel of the farm.
BENCHMARK(SaveNoteOnEveryParcel)->Arg(1)->Arg(500)->Apply(benchrun::runs<10>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
