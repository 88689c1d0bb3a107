#include "ScreenBench.h"

#include "ProgramScreens.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "panel/SelectionFiles.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace screenbench {

namespace {

// The farm as built once for the process, and the copy in use.
struct Farms {
    Farms()
    {
        registerProgramScreens();
        if (!largefarm::buildLargeFarm(built.path()))
            qFatal("The large farm could not be written");
    }
    QTemporaryDir built;
    std::unique_ptr<QTemporaryDir> working;
};

Farms &farms()
{
    static Farms instance;
    return instance;
}

bool copyFolder(const QString &from, const QString &to)
{
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(target.section(u'/', 0, -2));
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

void settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void timeAction(benchmark::State &state, const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    settle();
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
}

void timeScreenOpen(benchmark::State &state, QStringView screen)
{
    // Opening writes nothing that matters.
    farmInUse();
    // Every open starts from the same process state, whatever the last one
    // (the home screen's load among them) changed.
    const app::ProcessState before = app::state();
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state) {
        retainEveryParcel();
        timeAction(state, [&] { app::screens().show(screen); });
        // The screens it loaded on the way go too, so that none is found open.
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        settle();
        app::state() = before;
    }
    state.counters["messages"] = double(dialogs->messages.size()) / double(state.iterations());
}

void retainEveryParcel()
{
    using R = cropplan::CropPlanParcelRecord;
    QStringList keys;
    for (const cropplan::CropPlanSlot &p : cropplan::liveRecords(app::state().CurrentCampaign))
        keys << basic::formatNumber(p.record.get(R::IsletNo), u"000") + u'_'
                    + basic::formatNumber(p.record.get(R::ParcelNo), u"000");
    panel::writeSelectionFile(keys);
}

void farmInUse()
{
    if (farms().working)
        largefarm::useLargeFarm(farms().working->path());
    else
        freshFarm();
}

void freshFarm()
{
    Farms &all = farms();
    all.working = std::make_unique<QTemporaryDir>();
    if (!copyFolder(all.built.path(), all.working->path()))
        qFatal("The large farm could not be copied");
    largefarm::useLargeFarm(all.working->path());
}

} // namespace screenbench
