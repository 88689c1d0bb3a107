// The screens on the large farm: opening every registered screen, the first
// open and paint of the slowest in a fresh process, the crop plan's entry,
// removal and campaign step, the carry-over of the whole campaign, the
// journals by type, and the print of every report with its pages, each from
// its action until the events settle.
#include "BenchmarkRun.h"
#include "ProgramScreens.h"
#include "ScreenBench.h"

#include "app/ParcelColourFile.h"
#include "app/ReportPrinter.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/K7_EnrAssol.h"
#include "cropplan/K7_EnrAssolReport.h"
#include "cropplan/K7_ProposCultures.h"
#include "platform/CommandButton.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ScriptedDialogs.h"
#include "register/K7_ProposExplParc.h"
#include "reports/K7_ConsAmendPrev.h"
#include "reports/K7_ConsCahierEpand.h"
#include "reports/K7_ConsFiches.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "reports/K7_ConsJournaux.h"
#include "reports/OperationJournal.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "web/K7_WebPage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <optional>

namespace {

using screenbench::settle;
using screenbench::timeAction;

template <typename Control>
Control *control(QWidget *screen, const char16_t *name)
{
    Control *found = screen->findChild<Control *>(QString::fromUtf16(name));
    if (!found)
        qFatal("No control %s", qPrintable(QString::fromUtf16(name)));
    return found;
}

cropplan::K7_EnrAssol *openCropPlan()
{
    auto *screen = app::screens().show<cropplan::K7_EnrAssol>();
    settle();
    return screen;
}

void closeCropPlan()
{
    app::screens().unload(cropplan::K7_EnrAssol::Name);
    settle();
}

// Marks the campaign grid's row and opens the removal panel for it.
void markForRemoval(cropplan::K7_EnrAssol *screen, int row)
{
    auto *grid = control<platform::FlexGrid>(screen, u"GridParcCamp");
    grid->setRow(row);
    grid->setRowSel(row);
    emit grid->KeyDown(46, 0);
}

void CropPlanRemoveOne(benchmark::State &state)
{
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        screenbench::freshFarm();
        auto *screen = openCropPlan();
        markForRemoval(screen, 250);
        timeAction(state, [&] {
            emit control<platform::ImageButton>(screen, u"ImageOkRetrait(0)")->Click();
        });
        closeCropPlan();
        if (!screenbench::saveCompleted(state, *dialogs))
            break;
    }
}

void CropPlanEnterOne(benchmark::State &state)
{
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        screenbench::freshFarm();
        auto *screen = openCropPlan();
        markForRemoval(screen, 250);
        emit control<platform::ImageButton>(screen, u"ImageOkRetrait(0)")->Click();
        auto *registerGrid = control<platform::FlexGrid>(screen, u"GridParc");
        registerGrid->setRow(1);
        registerGrid->setRowSel(1);
        emit registerGrid->MouseDown(2, 0, 0, 0);
        emit control<platform::ImageButton>(screen, u"ImageParcOui")->Click();
        auto *crops = app::screens().find<cropplan::K7_ProposCultures>();
        control<platform::ListBox>(crops, u"List1")->setListIndex(0);
        auto *cropGrid = control<platform::FlexGrid>(crops, u"GridCultures");
        cropGrid->setRow(0);
        emit cropGrid->DblClick();
        control<platform::ComboBox>(screen, u"ComboDeclar(0)")->setText(u"A"_qs);
        settle();
        timeAction(state, [&] {
            emit control<platform::ImageButton>(screen, u"ImageSuiteOui")->Click();
        });
        closeCropPlan();
        if (!screenbench::saveCompleted(state, *dialogs))
            break;
    }
}

void CropPlanCampaignStep(benchmark::State &state)
{
    screenbench::freshFarm();
    auto *screen = openCropPlan();
    for (auto _ : state)
        timeAction(state, [&] { emit control<platform::Label>(screen, u"LabelPrecSuiv(0)")->Click(); });
    closeCropPlan();
}

// The carry-over of the current campaign: its crops are already the parcels'
// current crops, so their colour files stay as they are. With `newColours`
// every colour file is made to differ first, so that all of them are written.
// Without `diskFlush` the writes skip their flush to disk: the program's own
// time, the file system's flush apart.
void CarryOverWholeCampaign(benchmark::State &state, bool newColours, bool diskFlush)
{
    std::optional<storage::SkipDiskFlushScope> noFlush;
    if (!diskFlush)
        noFlush.emplace();
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        screenbench::freshFarm();
        if (newColours) {
            using R = cropplan::CropPlanParcelRecord;
            const storage::FixtureWriteScope fixtureWrites;
            for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(app::state().CurrentCampaign))
                app::writeParcelColourFile(live.record.get(R::IsletNo), live.record.get(R::ParcelNo), 0, {});
        }
        auto *plan = openCropPlan();
        emit control<platform::CommandButton>(plan, u"Command(1)")->Click();
        settle();
        auto *list = app::screens().find<cropplan::K7_EnrAssolReport>();
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        timeAction(state, [&] { emit control<platform::CommandButton>(list, u"CommandEnr")->Click(); });
        closeCropPlan();
        if (!screenbench::saveCompleted(state, *dialogs))
            break;
    }
}

// A screen opened on the farm with every parcel of the campaign retained,
// for the benchmarks that act on it.
template <typename Screen>
Screen *openWithEveryParcel()
{
    screenbench::farmInUse();
    screenbench::retainEveryParcel();
    auto *screen = app::screens().show<Screen>();
    settle();
    return screen;
}

void unloadEveryScreen()
{
    for (const QString &name : app::screens().names())
        app::screens().unload(name);
    settle();
}

// The print command of a report screen opened with every parcel retained,
// after `prepare` has chosen what it prints.
template <typename Screen>
void PrintReport(benchmark::State &state, const std::function<void(Screen &)> &prepare,
                 const std::function<void(Screen &)> &print)
{
    Screen *screen = openWithEveryParcel<Screen>();
    prepare(*screen);
    screenbench::timePrints(state, [&] { print(*screen); });
    unloadEveryScreen();
}

template <typename Screen>
void PrintScreen(benchmark::State &state)
{
    PrintReport<Screen>(state, [](Screen &) {}, [](Screen &screen) {
        emit control<platform::ImageButton>(&screen, u"ImageImpr")->Click();
    });
}

void PrintTraceabilitySheets(benchmark::State &state)
{
    using reports::K7_ConsFiches;
    PrintReport<K7_ConsFiches>(state, [](K7_ConsFiches &) {}, [](K7_ConsFiches &screen) {
        screen.CommandImpr_Click(1);
    });
}

// The journal of one type built as its option is chosen, and its print.
void BuildTypeJournal(benchmark::State &state, int type)
{
    auto *screen = openWithEveryParcel<reports::K7_ConsJournaux>();
    for (auto _ : state)
        timeAction(state, [&] { screen->OptionJournal_Click(type); });
    state.counters["rows"] = screen->GridJournal->Rows() - 1;
    unloadEveryScreen();
}

void PrintTypeJournal(benchmark::State &state, int type)
{
    using reports::K7_ConsJournaux;
    PrintReport<K7_ConsJournaux>(state, [type](K7_ConsJournaux &screen) { screen.OptionJournal_Click(type); },
                                 [](K7_ConsJournaux &screen) { screen.ImageImpr_Click(); });
}

// A report grid of register-like rows printed whole: the time grows with
// the pages, the farm's size given as rows.
void PrintGridOfRows(benchmark::State &state)
{
    screenbench::farmInUse();
    platform::GridModel grid;
    grid.setCols(8);
    grid.setRows(int(state.range(0)) + 1);
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 1, u"Les Grands Champs "_qs + QString::number(row));
        grid.setTextMatrix(row, 2, u" 12.50"_qs);
        grid.setTextMatrix(row, 3, u"Blé tendre d'hiver"_qs);
    }
    screenbench::timePrints(state, [&] { app::printReportGrid(nullptr, grid, u"FICHES PARCELLAIRES    "_qs); });
}

// The screens the farmer waits for longest, timed also as they first open in
// the program once the home screen has shown, each run a process of its own.
constexpr std::array<QStringView, 5> SlowestScreens{u"K7_ConsCahierEpand", u"K7_ConsJournalGeneral", u"K7_ConsAmend",
                                                    u"K7_EnrPlan1", u"K7_EnrPhytos"};

benchmark::internal::Benchmark *measured(benchmark::internal::Benchmark *benchmark)
{
    benchrun::runs<1, 11>(benchmark);
    return benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

void registerBenchmarks()
{
    // Every registered screen but the web page, which reads no farm file and
    // opens a page of the network.
    registerProgramScreens();
    QStringList screens = app::screens().names();
    screens.removeAll(web::K7_WebPage::Name.toString());
    for (const QString &screen : screens)
        measured(benchmark::RegisterBenchmark(("Open/" + screen).toStdString().c_str(),
                                              [screen](benchmark::State &state) {
                                                  screenbench::timeScreenOpen(state, screen);
                                              }));
    // Every opening on the farm and on the grown farm, side by side, once:
    // the fastest of its runs on each farm is already its figure, which the
    // long run's repetitions would only repeat.
    for (const QString &screen : screens) {
        benchmark::internal::Benchmark *growth = benchmark::RegisterBenchmark(
            ("Growth/" + screen).toStdString().c_str(),
            [screen](benchmark::State &state) { screenbench::timeScreenGrowth(state, screen); });
        benchrun::runs<5>(growth);
        growth->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    // The home screen from the program's start, against a bare window.
    measured(benchmark::RegisterBenchmark("FirstOpen/Accueil", screenbench::timeStartAgainstBareWindow));
    measured(benchmark::RegisterBenchmark("FirstOpen/Accueil/FreshCopyBusyDisk",
                                          screenbench::timeFreshCopyStartOnABusyDisk));
    for (const QStringView screen : SlowestScreens)
        measured(benchmark::RegisterBenchmark(("FirstOpen/" + screen.toString()).toStdString().c_str(),
                                              [screen](benchmark::State &state) {
                                                  screenbench::timeFirstOpen(state, screen);
                                              }));
    measured(benchmark::RegisterBenchmark("CropPlan/EnterOneParcel", CropPlanEnterOne));
    measured(benchmark::RegisterBenchmark("CropPlan/RemoveOneParcel", CropPlanRemoveOne));
    measured(benchmark::RegisterBenchmark("CropPlan/CampaignStep", CropPlanCampaignStep));
    measured(benchmark::RegisterBenchmark("CropPlan/CarryOverWholeCampaign", CarryOverWholeCampaign, false, true));
    measured(benchmark::RegisterBenchmark("CropPlan/CarryOverWholeCampaignNewColours", CarryOverWholeCampaign,
                                          true, true));
    measured(benchmark::RegisterBenchmark("CropPlan/CarryOverWholeCampaignNewColours/NoDiskFlush",
                                          CarryOverWholeCampaign, true, false));
    for (int type = 0; type < reports::JournalTypeCount; ++type) {
        // The fertilisation journal is the spreading register's screen.
        if (reports::JournalType(type) == reports::JournalType::Fertilisation)
            continue;
        const std::string name = reports::journalCaption(reports::JournalType(type)).toStdString();
        measured(benchmark::RegisterBenchmark(("Report/Journal/" + name).c_str(), BuildTypeJournal, type));
        measured(benchmark::RegisterBenchmark(("Print/Journal/" + name).c_str(), PrintTypeJournal, type));
    }
    measured(benchmark::RegisterBenchmark("Print/Register", PrintScreen<parcels::K7_ProposExplParc>));
    measured(benchmark::RegisterBenchmark("Print/CropPlan", PrintScreen<cropplan::K7_EnrAssol>));
    measured(benchmark::RegisterBenchmark("Print/SpreadingRegister", PrintScreen<reports::K7_ConsCahierEpand>));
    measured(benchmark::RegisterBenchmark("Print/GeneralJournal", PrintScreen<reports::K7_ConsJournalGeneral>));
    measured(benchmark::RegisterBenchmark("Print/ForecastPlans", PrintScreen<reports::K7_ConsAmendPrev>));
    measured(benchmark::RegisterBenchmark("Print/TraceabilitySheets", PrintTraceabilitySheets));
    measured(benchmark::RegisterBenchmark("Print/GridRows", PrintGridOfRows))
        ->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = screenbench::runFirstOpen(argc, argv))
        return *status;
    registerBenchmarks();
    return benchrun::runBenchmarks(argc, argv);
}
