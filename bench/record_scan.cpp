// Scanning record files as the lists and reports do, each against a plain
// pass over the same bytes timed in the same runs; the ratio of the two is
// what counts (2 at most):
// - a file of 100,000 slots scanned slot by slot, against reading it whole
//   into a buffer kept from run to run (a buffer taken afresh would mostly
//   time the page faults of its first touch);
// - the journal of the large farm's campaign, every parcel retained, and its
//   interventions, against the slot-by-slot scan of the same file that keeps
//   nothing.
#include "BenchmarkRun.h"
#include "LargeFarm.h"

#include "app/ProcessState.h"
#include "records/InterventionRecord.h"
#include "records/JournalEntry.h"
#include "records/OperationFiles.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int SlotLength = 418;
constexpr int Slots = 100000;
constexpr storage::Int16Field Campaign{0};
constexpr storage::TextField Key{2, 10};
const QString ScannedFile = QStringLiteral("journal.fic");

// The file of 100,000 slots, written once for the process, in the program
// folder it makes current.
class ScanFixture {
public:
    static void use()
    {
        static ScanFixture fixture;
        storage::setProgramFolder(fixture.m_folder.path());
    }

private:
    ScanFixture()
    {
        storage::Record record(SlotLength);
        QByteArray bytes;
        bytes.reserve(qsizetype(Slots) * SlotLength);
        for (int i = 0; i < Slots; ++i) {
            record.set(Campaign, qint16(2000 + i % 20));
            record.set(Key, QStringLiteral("%1_%2").arg(i / 1000, 3, 10, QChar(u'0')).arg(i % 1000, 3, 10, QChar(u'0')));
            bytes += record.bytes();
        }
        QFile file(m_folder.filePath(ScannedFile));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    QTemporaryDir m_folder;
};

void SlotBySlotAgainstOneRead(benchmark::State &state)
{
    ScanFixture::use();
    // Touched once, as a buffer the program keeps would be.
    QByteArray whole(qsizetype(Slots) * SlotLength, '\0');
    benchrun::timeAgainst(
        state,
        [] {
            int matches = 0;
            for (storage::RecordScan slot(ScannedFile, SlotLength); slot.next();)
                if (slot.get(Campaign) == 2010 && slot.get(Key).startsWith(u'0'))
                    ++matches;
            benchmark::DoNotOptimize(matches);
        },
        [&] {
            QFile file(storage::dataPath(ScannedFile));
            file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            benchmark::DoNotOptimize(file.read(whole.data(), whole.size()));
        });
    state.SetBytesProcessed(state.iterations() * qint64(Slots) * SlotLength);
}

// The large farm, built once for the process.
void useFarm()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    if (!built)
        qFatal("The large farm could not be written");
    largefarm::useLargeFarm(folder.path());
}

// The slots of a record file that a scan reads, none kept: the campaign of
// each, compared.
void scanCampaigns(QStringView file, int slotLength, storage::Int16Field campaign)
{
    int matches = 0;
    for (storage::RecordScan slot(file, slotLength); slot.next();)
        matches += slot.get(campaign) == app::state().CurrentCampaign ? 1 : 0;
    benchmark::DoNotOptimize(matches);
}

void JournalOfTheCampaignAgainstScan(benchmark::State &state)
{
    useFarm();
    QStringList everyParcel;
    const largefarm::LargeFarmSize size;
    for (int i = 0; i < size.parcels; ++i)
        everyParcel << QStringLiteral("%1_%2").arg(i / 10 + 1, 3, 10, QChar(u'0')).arg(i % 10 + 1, 3, 10, QChar(u'0'));
    std::size_t kept = 0;
    using J = records::JournalEntry;
    benchrun::timeAgainst(
        state,
        [&] { kept = records::readJournal(app::state().CurrentCampaign, {std::nullopt, everyParcel}).size(); },
        [] { scanCampaigns(storage::subpath::Journal, J::SlotLength, J::Campaign); });
    state.counters["kept"] = double(kept);
    state.counters["entries"] = double(storage::RecordFile(storage::subpath::Journal, J::SlotLength).slotCount());
}

void InterventionsOfTheCampaignAgainstScan(benchmark::State &state)
{
    useFarm();
    std::size_t kept = 0;
    using R = records::InterventionRecord;
    benchrun::timeAgainst(
        state,
        [&] {
            kept = records::readInterventions(storage::subpath::Interventions, storage::subpath::InterventionCounter,
                                              app::state().CurrentCampaign)
                       .size();
        },
        [] { scanCampaigns(storage::subpath::Interventions, R::SlotLength, R::Head.Campaign); });
    state.counters["kept"] = double(kept);
    state.counters["records"] = double(storage::RecordFile(storage::subpath::Interventions, R::SlotLength).slotCount());
}

} // namespace

BENCHMARK(SlotBySlotAgainstOneRead)->UseManualTime()->Apply(benchrun::runs<10, 11>)->Unit(benchmark::kMillisecond);
BENCHMARK(JournalOfTheCampaignAgainstScan)->UseManualTime()->Apply(benchrun::runs<10, 11>)->Unit(benchmark::kMillisecond);
BENCHMARK(InterventionsOfTheCampaignAgainstScan)->UseManualTime()->Apply(benchrun::runs<10, 11>)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
