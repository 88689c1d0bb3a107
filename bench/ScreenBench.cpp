#include "ScreenBench.h"

#include "ProgramScreens.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "panel/SelectionFiles.h"
#include "storage/DiskFlush.h"
#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// A printer that only counts the pages with output.
class PageCountingPrinter : public platform::Printer {
public:
    explicit PageCountingPrinter(std::shared_ptr<int> pages) : m_pages(std::move(pages)) { *m_pages = 0; }

protected:
    void applyOrientation(Orientation) override {}
    // An A4 sheet, as the test printer has.
    int printableWidth() const override { return platform::a4PrintableArea(orientation()).width(); }
    int printableHeight() const override { return platform::a4PrintableArea(orientation()).height(); }
    void drawText(int, int, const QString &) override { *m_pages = m_page; }
    void drawPicture(const QImage &, const QRectF &, const QRect &) override { *m_pages = m_page; }
    void startPage() override { ++m_page; }
    bool finish() override { return true; }
    void cancel() override {}

private:
    std::shared_ptr<int> m_pages;
    int m_page = 1;
};

class PageCountingDialogs : public platform::ScriptedDialogs {
public:
    std::unique_ptr<platform::Printer> choosePrinter(QWidget *, const platform::PrintRequest &) override
    {
        return std::make_unique<PageCountingPrinter>(pages);
    }
    const std::shared_ptr<int> pages = std::make_shared<int>(0);
};

} // namespace

bool saveCompleted(benchmark::State &state, platform::ScriptedDialogs &dialogs)
{
    const auto refusal = std::ranges::find(dialogs.messages, platform::MsgIcon::Critical, &platform::Message::icon);
    if (refusal != dialogs.messages.end())
        state.SkipWithError(qPrintable(refusal->text));
    const bool completed = refusal == dialogs.messages.end();
    dialogs.messages.clear();
    return completed;
}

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

void timePrints(benchmark::State &state, const std::function<void()> &print)
{
    auto counting = std::make_unique<PageCountingDialogs>();
    const std::shared_ptr<int> pages = counting->pages;
    std::unique_ptr<platform::Dialogs> previous = platform::setDialogs(std::move(counting));
    for (auto _ : state)
        timeAction(state, print);
    platform::setDialogs(std::move(previous));
    state.counters["pages"] = *pages;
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
    // On the disk before anything is timed: a save's own flush must not
    // carry the whole farm just written.
    storage::flushFileSystemToDisk(all.working->path());
    largefarm::useLargeFarm(all.working->path());
}

} // namespace screenbench
