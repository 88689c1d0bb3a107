// The postcode finder's town search over a table as long as the finder reads
// (39,050 pairs): the target is under 50 ms a search.
#include "BenchmarkRun.h"

#include "catalogues/PickListWindow.h"
#include "catalogues/PostcodeTable.h"
#include "storage/DataPath.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An item is one field of the table, and a pair takes two: the postcode and the town.
constexpr int Pairs = catalogues::PostcodeItems / 2;

// Writes the table in a temporary folder and makes it the program folder. Each benchmark has its
// own static fixture, and both tables hold the same bytes, so it doesn't matter which folder is
// current.
class TableFixture {
public:
    TableFixture()
    {
        storage::setProgramFolder(m_folder.path());
        QByteArray table;
        // Pair 0 gives 01000,"SAINT-0", pair 1 gives 01002,"VILLE-1" and the last, 39049, gives
        // 79098.
        for (int pair = 0; pair < Pairs; ++pair) {
            const char *prefix = pair % 10 == 0 ? "SAINT-" : "VILLE-";
            table += QByteArray::number(1000 + pair * 2).rightJustified(5, '0') + ",\"" + prefix
                     + QByteArray::number(pair) + "\"\r\n";
        }
        QFile file(m_folder.filePath(QStringLiteral("K7codes_postaux.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(table);
    }

private:
    QTemporaryDir m_folder;
};

// One pair in ten matches, so each search finds and sorts up to 3,905 towns.
void TownSearch(benchmark::State &state)
{
    static TableFixture fixture;
    for (auto _ : state) {
        const auto found = catalogues::townsBeginning(QStringLiteral("SAINT"),
                                                      catalogues::listSortsBefore);
        benchmark::DoNotOptimize(found.data());
    }
}

// The codes 01000 to 01998 go up by two, which makes 500 for this department.
void DepartmentSearch(benchmark::State &state)
{
    static TableFixture fixture;
    for (auto _ : state) {
        const auto found = catalogues::postcodesOfDepartment(u"01");
        benchmark::DoNotOptimize(found.data());
    }
}

} // namespace

BENCHMARK(TownSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(DepartmentSearch)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
