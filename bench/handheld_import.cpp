// The handheld import on the large farm (its journal near the 32,767 a
// journal can number): reading and checking 1,000 returned rows, a quarter
// of each kind, and integrating every one of them as one save.
#include "BenchmarkRun.h"

#include "LargeFarm.h"
#include "ScreenBench.h"

#include "app/ProcessState.h"
#include "basic/FormatPicture.h"
#include "catalogues/PhytoProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "exchange/ReturnedIntegration.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

using CP = cropplan::CropPlanParcelRecord;
constexpr int Rows = 1000;

// The default farm holds more applications than a 16-bit link numbers: this
// one leaves room for the returned ones.
largefarm::LargeFarmSize farmSize()
{
    largefarm::LargeFarmSize size;
    size.applications = 30000;
    return size;
}

// The farm built once, copied afresh for each run (not timed): a run moves
// stocks, totals and the crop plan's nitrogen, which must not pile up from
// one run to the next.
void freshFarm()
{
    static QTemporaryDir built;
    static const bool ready = largefarm::buildLargeFarm(built.path(), farmSize());
    static std::unique_ptr<QTemporaryDir> working;
    working = std::make_unique<QTemporaryDir>();
    if (!ready)
        qFatal("The large farm could not be written");
    screenbench::useCopyOfFarm(built.path(), working->path(), farmSize());
}

void write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The returned files of 1,000 operations over the campaign's parcels.
void writeReturnedFiles(const QString &encours)
{
    const std::vector<cropplan::CropPlanSlot> parcels = cropplan::liveRecords(app::state().CurrentCampaign);
    const QString fertiliser = storage::readNameList(storage::subpath::FertiliserNames).items.front().name;
    const QString fungicide =
        storage::readNameList(catalogues::PhytoFamilies[2].names, storage::ZeroNumber::Skipped).items.front().name;
    const QByteArray campaign = QByteArray::number(app::state().CurrentCampaign);
    QByteArray journal;
    QByteArray inter;
    QByteArray sowings;
    QByteArray applications;
    QByteArray treatments;
    for (int i = 0; i < Rows; ++i) {
        const storage::Record &p = parcels[std::size_t(i) % parcels.size()].record;
        const QByteArray number = QByteArray::number(i + 1);
        const QByteArray parcel = (basic::formatNumber(p.get(CP::IsletNo), u"000") + u'_'
                                   + basic::formatNumber(p.get(CP::ParcelNo), u"000") + u' '
                                   + p.trimmed(CP::ParcelName))
                                      .toUtf8();
        const char *kinds[] = {"Inter", "Semis", "Engrais", "Fongicides"};
        journal += "x|05/05/2026|" + parcel + '|' + kinds[i % 4] + '|' + p.trimmed(CP::CropName).toUtf8() + '|'
                   + number + '|' + campaign + "|\r\n";
        const QByteArray head = number + "|05/05/2026||" + parcel + '|';
        switch (i % 4) {
        case 0: inter += head + "Herse|0|30|2|\r\n"; break;
        case 1: sowings += head + "Céréales|Blé|Apache|2|150|||||\r\n"; break;
        case 2: applications += head + fertiliser.toUtf8() + "|100|200|30|20|10|\r\n"; break;
        default: treatments += head + fungicide.toUtf8() + "|1|2|\r\n"; break;
        }
    }
    write(encours, u"Journal2.txt"_qs, journal);
    write(encours, u"Inter.txt"_qs, inter);
    write(encours, u"Semis.txt"_qs, sowings);
    write(encours, u"Engrais.txt"_qs, applications);
    write(encours, u"Fongicides.txt"_qs, treatments);
}

void IntegrateAThousandRows(benchmark::State &state)
{
    freshFarm();
    QTemporaryDir handheld;
    writeReturnedFiles(handheld.path());
    for (auto _ : state) {
        state.PauseTiming();
        freshFarm();
        state.ResumeTiming();
        const exchange::ReturnedFiles files = exchange::readReturnedFiles(handheld.path());
        // As the import runs them: the whole batch and its fingerprints one save.
        QString refusal;
        const std::optional<int> integrated = exchange::integrateOperations(
            files.operations, [&refusal](const exchange::ReturnedOperation &, const QString &why) {
                if (refusal.isEmpty())
                    refusal = why;
            });
        if (integrated != Rows || files.operations.size() != std::size_t(Rows)) {
            state.SkipWithError(qPrintable(u"an operation was not integrated: "_qs + refusal));
            break;
        }
        state.counters["integrated"] = double(files.operations.size());
        state.counters["refused"] = double(files.refusals.size());
    }
    state.counters["journal"] = double(storage::readCount(storage::subpath::JournalCounter));
}

} // namespace

BENCHMARK(IntegrateAThousandRows)->Apply(benchrun::runs<1, 5>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
