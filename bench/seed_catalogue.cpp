// The seed card on the large farm with 30,000 purchase lines, near the
// 16-bit limit of the line numbers: loading a card lists its crop's lines out
// of the whole line file; saving it writes the card and reads the list again.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "catalogues/PickListWindow.h"
#include "catalogues/SeedCatalogue.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int PurchaseLines = 30000;

class SeedFarm {
public:
    SeedFarm()
    {
        m_built = largefarm::buildLargeFarm(m_folder.path()) && writeLines();
    }
    bool built() const { return m_built; }

private:
    // Every seed's crop gets its share of the lines, in turn.
    static bool writeLines()
    {
        catalogues::SeedCatalogue seeds(catalogues::listSortsBefore);
        seeds.loadList();
        return largefarm::writePurchaseLines(
            storage::subpath::SeedPurchases, storage::subpath::SeedPurchaseCounter, PurchaseLines, [&seeds](int line) {
                return seeds.rows()[std::size_t(line) % seeds.rows().size()].crop;
            });
    }

    QTemporaryDir m_folder;
    bool m_built = false;
};

// The catalogue of the farm, its list read.
catalogues::SeedCatalogue listedSeeds(benchmark::State &state)
{
    static SeedFarm farm;
    if (!farm.built())
        state.SkipWithError("the farm could not be written");
    catalogues::SeedCatalogue seeds(catalogues::listSortsBefore);
    seeds.loadList();
    return seeds;
}

void SeedCardLoad(benchmark::State &state)
{
    catalogues::SeedCatalogue seeds = listedSeeds(state);
    for (auto _ : state) {
        seeds.loadRow(0);
        benchmark::DoNotOptimize(seeds.purchases().rows().size());
    }
}
BENCHMARK(SeedCardLoad)->Unit(benchmark::kMillisecond);

void SeedCardSave(benchmark::State &state)
{
    catalogues::SeedCatalogue seeds = listedSeeds(state);
    for (auto _ : state) {
        seeds.loadRow(0);
        seeds.save(largefarm::WorkingDate);
        if (seeds.answerModification(true, largefarm::WorkingDate) != catalogues::SeedSave::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(SeedCardSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
