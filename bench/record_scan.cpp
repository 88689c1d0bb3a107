// Scanning a record file slot by slot, as every list and report does, against
// reading the same file whole in one call.
#include "BenchmarkRun.h"

#include "storage/DataPath.h"
#include "storage/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int SlotLength = 418;
constexpr int Slots = 100000;
constexpr storage::Int16Field Campaign{0};
constexpr storage::TextField Key{2, 10};

class ScanFixture {
public:
    ScanFixture()
    {
        storage::setProgramFolder(m_folder.path());
        storage::Record record(SlotLength);
        QByteArray bytes;
        bytes.reserve(qsizetype(Slots) * SlotLength);
        for (int i = 0; i < Slots; ++i) {
            record.set(Campaign, qint16(2000 + i % 20));
            record.set(Key, QStringLiteral("%1_%2").arg(i / 1000, 3, 10, QChar(u'0')).arg(i % 1000, 3, 10, QChar(u'0')));
            bytes += record.bytes();
        }
        QFile file(m_folder.filePath(QStringLiteral("journal.fic")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QString path() const { return m_folder.filePath(QStringLiteral("journal.fic")); }

private:
    QTemporaryDir m_folder;
};

ScanFixture &fixture()
{
    static ScanFixture instance;
    return instance;
}

void SlotBySlot(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        int matches = 0;
        for (storage::RecordReader reader(u"journal.fic", SlotLength); reader.next();) {
            const storage::Record &record = reader.record();
            const qint16 campaign = record.get(Campaign);
            const QString key = record.get(Key);
            if (campaign == 2010 && key.startsWith(u'0'))
                ++matches;
        }
        benchmark::DoNotOptimize(matches);
    }
    state.SetBytesProcessed(state.iterations() * qint64(Slots) * SlotLength);
}

void WholeFileInOneCall(benchmark::State &state)
{
    const QString path = fixture().path();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * qint64(Slots) * SlotLength);
}

} // namespace

BENCHMARK(SlotBySlot)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFileInOneCall)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
