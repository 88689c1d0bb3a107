// The seed card on the large farm with 30,000 purchase lines, near the
// 16-bit limit of the line numbers: loading a card lists its crop's lines out
// of the whole line file; saving it writes the card and reads the list again.
#include "LargeFarm.h"

#include "catalogues/PickListWindow.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/SeedCatalogue.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"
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
        using L = catalogues::PurchaseLineRecord;
        std::vector<storage::Record> lines;
        for (int line = 1; line <= PurchaseLines; ++line) {
            storage::Record record(L::SlotLength);
            record.fill({4, L::Length - 4}, ' ');
            record.set(L::RecordNo, static_cast<qint16>(line));
            record.set(L::PurchaseDate, u"01/02/2024");
            record.set(L::ItemKey, seeds.rows()[std::size_t(line) % seeds.rows().size()].crop);
            record.set(L::UnitContent, u"25");
            record.set(L::PackageCount, u"4");
            lines.push_back(record);
        }
        return storage::rewriteRecordFile(subpath::SeedPurchases, L::SlotLength, lines)
               && storage::writeCount(subpath::SeedPurchaseCounter, PurchaseLines);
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
        if (seeds.answerModification(true, largefarm::WorkingDate) != catalogues::SeedSave::Saved)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SeedCardSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
