// The parcel selection panel on the large farm: the load of a host with every
// parcel of the campaign retained, and "Parcelles" listing them all.
#include "LargeFarm.h"
#include "BenchmarkRun.h"

#include "app/ProcessState.h"
#include "cropplan/CropPlanFile.h"
#include "panel/ParcelSelectionPanel.h"
#include "panel/SelectionFiles.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The farm is built once for the whole run.
const QTemporaryDir &farm()
{
    static QTemporaryDir folder;
    static const bool built = largefarm::buildLargeFarm(folder.path());
    (void)built;
    return folder;
}

// Builds keys from the live records, padded to three digits: islet 3, parcel 12 gives 003_012.
QStringList everyParcelOfTheCampaign()
{
    using R = cropplan::CropPlanParcelRecord;
    QStringList keys;
    for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(app::state().CurrentCampaign))
        keys << QStringLiteral("%1_%2")
                    .arg(live.record.get(R::IsletNo), 3, 10, QChar(u'0'))
                    .arg(live.record.get(R::ParcelNo), 3, 10, QChar(u'0'));
    return keys;
}

// The window is declared first because the two members after it are constructed with its address.
// It is their parent and deletes them, so the host has no delete of its own.
struct Host {
    QWidget window;
    platform::TextBox *surface = new platform::TextBox(&window);
    panel::ParcelSelectionPanel *panel = new panel::ParcelSelectionPanel({}, {}, &window);
    Host() { panel->setSurfaceBox(surface); }
};

void LoadSelection(benchmark::State &state)
{
    // Called for its effect: the farm must exist before the campaign's parcels are read.
    farm();
    const QStringList everyParcel = everyParcelOfTheCampaign();
    panel::writeSelectionFile(everyParcel);
    Host host;
    for (auto _ : state)
        host.panel->LoadSelection();
    // Checked after the loop, outside the timing. The count must be equal, so loads that piled
    // rows up would fail as well as one that missed a parcel.
    if (host.panel->model().rows().size() != std::size_t(everyParcel.size()))
        state.SkipWithError("not every parcel was retained");
}

void ListAvailableParcels(benchmark::State &state)
{
    farm();
    // An empty selection is written and loaded once, untimed, so that no parcel is retained and
    // the click has the whole campaign to list.
    panel::writeSelectionFile({});
    Host host;
    host.panel->LoadSelection();
    for (auto _ : state)
        host.panel->CommandParc_Click(0);
    if (host.panel->model().availableRows().size() != std::size_t(everyParcelOfTheCampaign().size()))
        state.SkipWithError("not every parcel was listed");
}

} // namespace

BENCHMARK(LoadSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(ListAvailableParcels)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchrun::runBenchmarks(argc, argv);
}
