// Loading a seed card lists the purchase lines of its crop out of the whole
// line file: 30,000 lines, near the 16-bit limit of the line numbers.
#include "catalogues/PickListWindow.h"
#include "catalogues/PurchaseLineRecord.h"
#include "catalogues/SeedCatalogue.h"
#include "catalogues/SeedRecord.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Seeds = 200;
constexpr int Lines = 30000;

// Zero-padded to three digits, so seed 7 gives "Culture 007". The seed records and the purchase
// lines both take their key from here, so the two match character for character.
QString cropName(int seed)
{
    return QStringLiteral("Culture %1").arg(seed, 3, 10, QChar(u'0'));
}

class LargeSeedCatalogue {
public:
    LargeSeedCatalogue()
    {
        // The folder is set before the first write, since the files below are named by their
        // subpaths alone.
        storage::setProgramFolder(m_folder.path());
        QDir(m_folder.path()).mkdir(QStringLiteral("Propos"));
        using S = catalogues::SeedRecord;
        std::vector<storage::Record> seeds;
        for (int seed = 0; seed < Seeds; ++seed) {
            storage::Record record(S::SlotLength);
            record.set(S::Family, u"Céréales");
            record.set(S::Crop, cropName(seed));
            record.set(S::Stock, u"100.00");
            seeds.push_back(record);
        }
        storage::rewriteRecordFile(subpath::Seeds, S::SlotLength, seeds);
        storage::writeCount(subpath::SeedCounter, Seeds);

        using L = catalogues::PurchaseLineRecord;
        std::vector<storage::Record> lines;
        for (int line = 1; line <= Lines; ++line) {
            storage::Record record(L::SlotLength);
            // Blanks the record from byte 4 on, before the fields are set; run after them, it
            // would wipe those lying in that range.
            record.fill({4, L::Length - 4}, ' ');
            // The cast loses nothing as long as Lines stays at or below 32,767.
            record.set(L::RecordNo, static_cast<qint16>(line));
            record.set(L::PurchaseDate, u"01/02/2024");
            record.set(L::ItemKey, cropName(line % Seeds));
            record.set(L::UnitContent, u"25");
            record.set(L::PackageCount, u"4");
            lines.push_back(record);
        }
        storage::rewriteRecordFile(subpath::SeedPurchases, L::SlotLength, lines);
        storage::writeCount(subpath::SeedPurchaseCounter, Lines);
    }

private:
    QTemporaryDir m_folder;
};

void makeFarm()
{
    // Being static, the farm is built by the first benchmark that calls this and shared by the
    // next; its temporary folder lasts until the process ends.
    static LargeSeedCatalogue farm;
}

void SeedCardLoad(benchmark::State &state)
{
    makeFarm();
    catalogues::SeedCatalogue catalogue(catalogues::listSortsBefore);
    // Read outside the timed loop, because loadRow picks its card from this list.
    catalogue.loadList();
    for (auto _ : state) {
        catalogue.loadRow(Seeds / 2);
        benchmark::DoNotOptimize(catalogue.purchases().rows().size());
    }
}
BENCHMARK(SeedCardLoad)->Unit(benchmark::kMillisecond);

void SeedListRead(benchmark::State &state)
{
    makeFarm();
    catalogues::SeedCatalogue catalogue(catalogues::listSortsBefore);
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue.loadList());
}
BENCHMARK(SeedListRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
