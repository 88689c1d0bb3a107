// A fungicide card on the large farm with a full purchase-line file (32,767
// lines, the 16-bit limit of the line numbers): loading the card lists its
// lines out of the whole file; saving it writes the card and reads the list
// again.
#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "catalogues/PhytoCatalogue.h"
#include "catalogues/PickListWindow.h"
#include "storage/SubPaths.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int PurchaseLines = 32767;
constexpr int Fungicides = 2;

class PhytoFarm {
public:
    PhytoFarm() { m_built = largefarm::buildLargeFarm(m_folder.path()) && writeCatalogue(); }
    bool built() const { return m_built; }

private:
    // Forty fungicides; one line in ten is the first one's.
    static bool writeCatalogue()
    {
        catalogues::PhytoCatalogue phytos(catalogues::listSortsBefore);
        phytos.chooseFamily(Fungicides);
        for (int product = 1; product <= 40; ++product) {
            phytos.clearCard();
            phytos.card().TextPhyto[0] = QStringLiteral("Fongicide %1").arg(product, 2, 10, QChar(u'0'));
            if (phytos.saveCard(largefarm::WorkingDate) != catalogues::ProductSave::Saved)
                return false;
        }
        return largefarm::writePurchaseLines(
            storage::subpath::PhytoPurchases, storage::subpath::PhytoPurchaseCounter, PurchaseLines, [](int line) {
                return QStringLiteral("Fongicide %1").arg(line % 10 == 0 ? 1 : 2, 2, 10, QChar(u'0'));
            });
    }

    QTemporaryDir m_folder;
    bool m_built = false;
};

catalogues::PhytoCatalogue listedFungicides(benchmark::State &state)
{
    static PhytoFarm farm;
    if (!farm.built())
        state.SkipWithError("the farm could not be written");
    catalogues::PhytoCatalogue phytos(catalogues::listSortsBefore);
    phytos.chooseFamily(Fungicides);
    return phytos;
}

void PhytoCardLoad(benchmark::State &state)
{
    catalogues::PhytoCatalogue phytos = listedFungicides(state);
    for (auto _ : state) {
        phytos.loadRow(0);
        benchmark::DoNotOptimize(phytos.purchases().rows().size());
    }
}
BENCHMARK(PhytoCardLoad)->Unit(benchmark::kMillisecond);

void PhytoCardSave(benchmark::State &state)
{
    catalogues::PhytoCatalogue phytos = listedFungicides(state);
    for (auto _ : state) {
        phytos.loadRow(0);
        if (phytos.saveCard(largefarm::WorkingDate) != catalogues::ProductSave::AskModification
            || phytos.answerModification(true, largefarm::WorkingDate)
                   != catalogues::ProductSave::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(PhytoCardSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
