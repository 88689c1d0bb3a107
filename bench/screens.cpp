// The screens on the large farm: opening every registered screen, the crop
// plan's entry, removal and campaign step, the carry-over of the whole
// campaign and the long prints, each from its action until the events settle.
#include "OffscreenBenchmark.h"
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

#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        screenbench::freshFarm();
        auto *screen = openCropPlan();
        markForRemoval(screen, 250);
        timeAction(state, [&] {
            emit control<platform::ImageButton>(screen, u"ImageOkRetrait(0)")->Click();
        });
        closeCropPlan();
    }
}

void CropPlanEnterOne(benchmark::State &state)
{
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
void CarryOverWholeCampaign(benchmark::State &state, bool newColours)
{
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        screenbench::freshFarm();
        using R = cropplan::CropPlanParcelRecord;
        if (newColours)
            for (const cropplan::CropPlanSlot &live : cropplan::liveRecords(app::state().CurrentCampaign))
                app::writeParcelColourFile(live.record.get(R::IsletNo), live.record.get(R::ParcelNo), 0, {});
        auto *plan = openCropPlan();
        emit control<platform::CommandButton>(plan, u"Command(1)")->Click();
        settle();
        auto *list = app::screens().find<cropplan::K7_EnrAssolReport>();
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        timeAction(state, [&] { emit control<platform::CommandButton>(list, u"CommandEnr")->Click(); });
        closeCropPlan();
    }
}

template <typename Screen>
void PrintScreen(benchmark::State &state)
{
    platform::ScopedScriptedDialogs dialogs;
    screenbench::freshFarm();
    auto *screen = app::screens().show<Screen>();
    settle();
    for (auto _ : state) {
        dialogs->answerPrinter(true);
        timeAction(state, [&] { emit control<platform::ImageButton>(screen, u"ImageImpr")->Click(); });
    }
    state.counters["pages"] = dialogs->printJobs.empty() ? 0 : dialogs->printJobs.back()->pages;
    app::screens().unload(Screen::Name);
    settle();
}

// A report grid of register-like rows printed whole: the time grows with
// the pages, the farm's size given as rows.
void PrintGridOfRows(benchmark::State &state)
{
    platform::ScopedScriptedDialogs dialogs;
    screenbench::freshFarm();
    platform::GridModel grid;
    grid.setCols(8);
    grid.setRows(int(state.range(0)) + 1);
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 1, u"Les Grands Champs "_qs + QString::number(row));
        grid.setTextMatrix(row, 2, u" 12.50"_qs);
        grid.setTextMatrix(row, 3, u"Blé tendre d'hiver"_qs);
    }
    for (auto _ : state) {
        dialogs->answerPrinter(true);
        timeAction(state, [&] {
            app::ReportPrintJob job;
            job.begin(nullptr);
            job.PrintGridPages(grid, *job.ReportBanner(u"FICHES PARCELLAIRES    "_qs));
            job.end();
        });
    }
    state.counters["pages"] = dialogs->printJobs.back()->pages;
}

benchmark::internal::Benchmark *measured(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->UseManualTime()->Iterations(1)->Repetitions(11)->ReportAggregatesOnly(true)->Unit(
        benchmark::kMillisecond);
}

void registerBenchmarks()
{
    // Every registered screen but the home screen, whose closing ends the
    // program, and the web page, which reads no farm file.
    registerProgramScreens();
    QStringList screens = app::screens().names();
    screens.removeAll(u"Accueil"_qs);
    screens.removeAll(u"K7_WebPage"_qs);
    screens.sort();
    for (const QString &screen : screens)
        measured(benchmark::RegisterBenchmark(("Open/" + screen).toStdString().c_str(),
                                              [screen](benchmark::State &state) {
                                                  screenbench::timeScreenOpen(state, screen);
                                              }));
    measured(benchmark::RegisterBenchmark("CropPlan/EnterOneParcel", CropPlanEnterOne));
    measured(benchmark::RegisterBenchmark("CropPlan/RemoveOneParcel", CropPlanRemoveOne));
    measured(benchmark::RegisterBenchmark("CropPlan/CampaignStep", CropPlanCampaignStep));
    measured(benchmark::RegisterBenchmark("CropPlan/CarryOverWholeCampaign", CarryOverWholeCampaign, false));
    measured(benchmark::RegisterBenchmark("CropPlan/CarryOverWholeCampaignNewColours", CarryOverWholeCampaign,
                                          true));
    measured(benchmark::RegisterBenchmark("Print/Register", PrintScreen<parcels::K7_ProposExplParc>));
    measured(benchmark::RegisterBenchmark("Print/CropPlan", PrintScreen<cropplan::K7_EnrAssol>));
    measured(benchmark::RegisterBenchmark("Print/GridRows", PrintGridOfRows))
        ->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);
}

} // namespace

int main(int argc, char **argv)
{
    registerBenchmarks();
    return runOffscreenBenchmarks(argc, argv);
}
