// The fertiliser and manure cards on the large farm: loading a card and
// saving it, which writes the record and the name list. The target is under
// 50 ms each.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "catalogues/FertiliserCatalogue.h"
#include "catalogues/ManureCatalogue.h"
#include "catalogues/PickListWindow.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times a load and save of the first card in a fertiliser list and in a manure list. Both
// benchmarks have the farm built before they construct their catalogue, then hand it to one shared
// template, which takes a class offering the same load, save and answer calls. The farm is kept
// for the whole process, so both save into the same folder.
bool farmBuilt()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    return built;
}

template <typename Catalogue>
void timeSave(benchmark::State &state, Catalogue &catalogue)
{
    // An empty list is refused here because the loop loads row 0.
    if (!farmBuilt() || catalogue.items().empty()) {
        state.SkipWithError("the farm could not be written");
        return;
    }
    for (auto _ : state) {
        catalogue.loadRow(0);
        catalogue.save(largefarm::WorkingDate);
        // What save returns is not looked at: the iteration passes when this answer comes back as
        // Saved.
        if (catalogue.answerModification(true, largefarm::WorkingDate)
            != catalogues::ProductSave::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

void FertiliserCardLoadAndSave(benchmark::State &state)
{
    farmBuilt();
    catalogues::FertiliserCatalogue fertilisers(catalogues::listSortsBefore);
    fertilisers.loadList();
    timeSave(state, fertilisers);
}
BENCHMARK(FertiliserCardLoadAndSave)->Unit(benchmark::kMillisecond);

void ManureCardLoadAndSave(benchmark::State &state)
{
    farmBuilt();
    catalogues::ManureCatalogue manures(catalogues::listSortsBefore);
    manures.chooseSpecies(0);
    timeSave(state, manures);
}
BENCHMARK(ManureCardLoadAndSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
