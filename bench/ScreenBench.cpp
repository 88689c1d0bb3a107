#include "ScreenBench.h"

#include "BenchmarkRun.h"
#include "FirstPaint.h"
#include "OtherWriter.h"
#include "PrintFloor.h"
#include "ProgramScreens.h"
#include "app/ParametersFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "home/Accueil.h"
#include "home/StartUpPreload.h"
#include "panel/SelectionFiles.h"
#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/FolderIdentity.h"
#include "storage/FolderLock.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "support/PdfChecks.h"
#include "platform/RecordingPrinter.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <fcntl.h>
#include <unistd.h>
#include <memory>

namespace screenbench {

void flushFileSystemOf(const QString &path)
{
    const storage::Descriptor folder(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() || ::syncfs(folder.get()) != 0)
        qFatal("The farm could not be flushed to disk");
}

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

// The grown farm, opened on where it was built: opening writes nothing that
// matters.
struct GrownFarm {
    GrownFarm()
    {
        registerProgramScreens();
        if (!largefarm::buildLargeFarm(folder.path(), {}, FarmGrowth))
            qFatal("The grown farm could not be written");
        flushFileSystemOf(folder.path());
    }
    QTemporaryDir folder;
};

constexpr char FirstOpenFlag[] = "--first_open";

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
    platform::ScopedScriptedDialogs dialogs;
    dialogs->showPrintProgress();
    // Once to the recording printer, outside the timing: the pages, and
    // what the floor draws.
    dialogs->answerPrinter(true);
    print();
    settle();
    if (dialogs->printJobs.empty() || !dialogs->printJobs.back()->ended) {
        state.SkipWithError("the print to the recording printer did not end");
        return;
    }
    const std::shared_ptr<const platform::PrintLog> log = dialogs->printJobs.back();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("impression.pdf"));
    const QString bare = folder.filePath(QStringLiteral("plancher.pdf"));
    benchrun::timeAgainst(
        state,
        [&] {
            dialogs->answerPdfPrinter(pdf);
            print();
            settle();
        },
        [&] { drawOnBarePdf(*log, bare); });
    state.counters["pages"] = log->pages;
    // Outside the timing, the last PDF against what the recording printer kept.
    const std::vector<std::string> faults = pdfFaults(pdf, *log);
    for (const std::string &fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty())
        state.SkipWithError(faults.front().c_str());
}

namespace {

// What one open took, and the rows it showed: those of every grid, list box
// and combo box of every screen then loaded.
struct Opening {
    double seconds = 0;
    int rows = 0;
};

int rowsShown(const QWidget &screen)
{
    int rows = 0;
    for (const platform::FlexGrid *grid : screen.findChildren<platform::FlexGrid *>())
        rows += grid->Rows();
    for (const platform::ListBox *list : screen.findChildren<platform::ListBox *>())
        rows += list->ListCount();
    for (const platform::ComboBox *box : screen.findChildren<platform::ComboBox *>())
        rows += box->ListCount();
    return rows;
}

// Opens `screen` on the farm made current, every parcel of its campaign
// retained, and gives the time it took; then unloads every screen and puts
// back the process state as it was before, outside the timing, so that
// every open starts from the same state whatever the last one (the home
// screen's load among them) changed.
Opening timedOpen(QStringView screen)
{
    const app::ProcessState before = app::state();
    retainEveryParcel();
    QElapsedTimer timer;
    timer.start();
    app::screens().show(screen);
    settle();
    Opening opening{double(timer.nsecsElapsed()) / 1e9};
    // The screens it loaded on the way go too, so that none is found open.
    for (const QString &name : app::screens().names()) {
        if (const QWidget *loaded = app::screens().find(name))
            opening.rows += rowsShown(*loaded);
        app::screens().unload(name);
    }
    settle();
    app::state() = before;
    return opening;
}

} // namespace

void timeScreenOpen(benchmark::State &state, QStringView screen)
{
    // Opening writes nothing that matters.
    farmInUse();
    platform::ScopedScriptedDialogs dialogs;
    for (auto _ : state)
        state.SetIterationTime(timedOpen(screen).seconds);
    state.counters["messages"] = double(dialogs->messages.size()) / double(state.iterations());
}

void timeScreenGrowth(benchmark::State &state, QStringView screen)
{
    // Both farms are ready before the first run is timed.
    farmInUse();
    grownFarmInUse();
    platform::ScopedScriptedDialogs dialogs;
    Opening fastest{std::numeric_limits<double>::infinity()};
    Opening fastestGrown = fastest;
    // The messages shown on each farm: the grown one is as sound as the other.
    std::size_t messages = 0;
    std::size_t grownMessages = 0;
    bool grownFirst = false;
    for (auto _ : state) {
        grownFirst = !grownFirst;
        for (const bool onGrown : {grownFirst, !grownFirst}) {
            onGrown ? grownFarmInUse() : farmInUse();
            const std::size_t shownBefore = dialogs->messages.size();
            const Opening opening = timedOpen(screen);
            (onGrown ? grownMessages : messages) += dialogs->messages.size() - shownBefore;
            Opening &least = onGrown ? fastestGrown : fastest;
            if (opening.seconds < least.seconds)
                least = opening;
            if (onGrown)
                state.SetIterationTime(opening.seconds);
        }
    }
    state.counters["farm_1x_ms"] = fastest.seconds * 1e3;
    state.counters["farm_4x_ms"] = fastestGrown.seconds * 1e3;
    state.counters["ratio_4x"] = fastestGrown.seconds / fastest.seconds;
    state.counters["rows_1x"] = fastest.rows;
    state.counters["rows_4x"] = fastestGrown.rows;
    state.counters["messages_1x"] = double(messages) / double(state.iterations());
    state.counters["messages_4x"] = double(grownMessages) / double(state.iterations());
}

namespace {

// The farm in use readied for a program started on it, every parcel
// retained.
void readyForAStartedProgram()
{
    retainEveryParcel();
    // The start takes the farm's campaign from the parameters file, as the
    // program leaves it when it ends.
    if (!app::writeParametersFile())
        qFatal("The parameters file could not be written");
    // The program started is the one program on the farm while it runs: a
    // save timed before in this process held the farm, and lets go of it.
    storage::releaseProgramFolder();
}

void farmForAStartedProgram()
{
    farmInUse();
    readyForAStartedProgram();
}

// The home screen's first paint against a bare window's, the two started in
// turn in every run on the folder `readiedFarm` gives, outside the timing.
void timeStartsAgainstBareWindow(benchmark::State &state, const QString &label,
                                 const std::function<QString()> &readiedFarm)
{
    state.SetLabel((firstpaint::watchedOn() + label).toStdString());
    // Each run starts the other first, so that neither always finds the
    // files the other just read in memory.
    static int runs = 0;
    double programTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const QString folder = readiedFarm();
        const firstpaint::Start program{
            folder,
            {QStringLiteral(PROGRAM_FILE), {}},
            {QCoreApplication::applicationFilePath(),
             {QString::fromLatin1(FirstOpenFlag), home::Accueil::Name.toString(), folder}}};
        const firstpaint::Start bare{folder, {QStringLiteral(BARE_WINDOW_FILE), {}},
                                     {QStringLiteral(BARE_WINDOW_FILE), {QStringLiteral("--tell_painted")}}};
        const bool bareFirst = runs++ % 2 == 0;
        const std::optional<firstpaint::Paint> first = firstpaint::execToPaint(bareFirst ? bare : program);
        const std::optional<firstpaint::Paint> second = firstpaint::execToPaint(bareFirst ? program : bare);
        if (!first || !second) {
            state.SkipWithError("a program started for its first paint failed or never painted");
            break;
        }
        const firstpaint::Paint &started = bareFirst ? *second : *first;
        // The home screen needs neither the web engine nor a GL driver (the
        // GL dispatch libraries Qt links to are no driver).
        if (started.mapped.contains("libQt6WebEngineCore") || started.mapped.contains("libGLX_mesa")
            || started.mapped.contains("libEGL_mesa")) {
            state.SkipWithError("the program loaded the web engine or a GL driver before its first paint");
            break;
        }
        const double programMs = started.ms;
        const double bareMs = (bareFirst ? *first : *second).ms;
        programTotal += programMs;
        bareTotal += bareMs;
        state.SetIterationTime(programMs / 1e3);
    }
    state.counters["bare_window_ms"] = benchmark::Counter(bareTotal, benchmark::Counter::kAvgIterations);
    if (bareTotal > 0)
        state.counters["ratio"] = programTotal / bareTotal;
}

} // namespace

void timeFirstOpen(benchmark::State &state, QStringView screen)
{
    farmForAStartedProgram();
    double open = 0;
    double paint = 0;
    for (auto _ : state) {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(FirstOpenFlag), screen.toString(), storage::programFolder()});
        const bool ended = program.waitForFinished(-1) && program.exitStatus() == QProcess::NormalExit
                           && program.exitCode() == 0;
        const QList<QByteArray> times = program.readAllStandardOutput().trimmed().split(' ');
        if (!ended || times.size() != 3) {
            state.SkipWithError("the program started for the first open failed");
            break;
        }
        open += times[0].toDouble() / 1e6;
        paint += times[1].toDouble() / 1e6;
        state.SetIterationTime((times[0].toDouble() + times[1].toDouble()) / 1e9);
    }
    state.counters["open_ms"] = benchmark::Counter(open, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paint, benchmark::Counter::kAvgIterations);
}

void timeStartAgainstBareWindow(benchmark::State &state)
{
    farmForAStartedProgram();
    const QString folder = storage::programFolder();
    timeStartsAgainstBareWindow(state, {}, [&folder] { return folder; });
}

void timeFreshCopyStartOnABusyDisk(benchmark::State &state)
{
    farmInUse();
    const OtherWriter writer(storage::programFolder());
    timeStartsAgainstBareWindow(state, QStringLiteral(", farm copied afresh, disk busy"), [] {
        freshFarm();
        readyForAStartedProgram();
        return storage::programFolder();
    });
}

std::optional<int> runFirstOpen(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], FirstOpenFlag) != 0)
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString screen = QString::fromLocal8Bit(argv[2]);
    // As the program starts.
    const home::StartUpPreload preload;
    QApplication application(argc, argv);
    const platform::ScopedScriptedDialogs dialogs;
    if (!startProgram(QString::fromLocal8Bit(argv[3])))
        return 1;
    if (screen != home::Accueil::Name) {
        // The farmer clicks once the home screen has shown.
        settle();
        timer.start();
        app::screens().show(screen);
    }
    settle();
    const qint64 open = timer.nsecsElapsed();
    QWidget *window = app::screens().find(screen);
    if (!window || window->grab().isNull())
        return 1;
    std::printf("%lld %lld %lld\n", static_cast<long long>(open), static_cast<long long>(timer.nsecsElapsed() - open),
                firstpaint::steadyClockNow());
    return 0;
}

bool copyFolder(const QString &from, const QString &to)
{
    for (QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(target.section(u'/', 0, -2));
        // Not QFile::copy, which flushes each file to the disk: the farm goes
        // there at once, after.
        std::error_code error;
        if (!std::filesystem::copy_file(QFile::encodeName(source).toStdString(),
                                        QFile::encodeName(target).toStdString(), error))
            return false;
    }
    return true;
}

void useCopyOfFarm(const QString &from, const QString &to, const largefarm::LargeFarmSize &size)
{
    if (!copyFolder(from, to))
        qFatal("The large farm could not be copied");
    largefarm::useLargeFarm(to, size);
    if (!storage::currentFolderIdentity())
        qFatal("The copy of the large farm could not get its identity");
    flushFileSystemOf(to);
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

void grownFarmInUse()
{
    static GrownFarm farm;
    largefarm::useLargeFarm(farm.folder.path());
}

void freshFarm()
{
    Farms &all = farms();
    all.working = std::make_unique<QTemporaryDir>();
    useCopyOfFarm(all.built.path(), all.working->path());
}

} // namespace screenbench
