#include "BenchmarkRun.h"

#include "LargeFarm.h"

#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBarLook.h"
#include "storage/FileWrite.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace benchrun {

namespace {

constexpr char SmallFarmFlag[] = "--small_farm";

bool smoke = false;

// The benchmarks whose runs are fixed, to run once on the smoke run.
std::vector<benchmark::internal::Benchmark *> &fixedRuns()
{
    static std::vector<benchmark::internal::Benchmark *> benchmarks;
    return benchmarks;
}

// Shows the runs as the library's own display does, a repeated benchmark by
// its mean, median, spread, least and most and any run of it that failed, and notes
// whether a run failed. The library's own "aggregates only" would hide a
// failed repetition from this reporter too.
class FailureNotingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown;
        for (const Run &run : runs) {
            m_failed = m_failed || run.error_occurred;
            if (run.repetitions <= 1 || run.run_type == Run::RT_Aggregate || run.error_occurred)
                shown.push_back(run);
        }
        if (!shown.empty())
            m_shown->ReportRuns(shown);
    }
    void Finalize() override { m_shown->Finalize(); }
    bool failed() const { return m_failed; }

private:
    benchmark::BenchmarkReporter *m_shown = benchmark::CreateDefaultDisplayReporter();
    bool m_failed = false;
};

// The offscreen platform's notes on every window shown would bury the table.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Takes the flag out of the arguments; true when it was there.
bool takeFlag(int &argc, char **argv, const char *flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return true;
        }
    return false;
}

} // namespace

bool smokeRun()
{
    return smoke;
}

void fixRuns(benchmark::internal::Benchmark *benchmark, int iterations, int repetitions)
{
    fixedRuns().push_back(benchmark);
    benchmark->Iterations(iterations);
    // One repetition is left to --benchmark_repetitions, which the long run
    // raises.
    if (repetitions > 1)
        benchmark->Repetitions(repetitions);
    // Repeated, the least and the most of the runs beside their mean and
    // median: a ratio to a floor holds in every run when its least does.
    benchmark->ComputeStatistics("min", [](const std::vector<double> &runs) {
        return *std::min_element(runs.begin(), runs.end());
    });
    benchmark->ComputeStatistics("max", [](const std::vector<double> &runs) {
        return *std::max_element(runs.begin(), runs.end());
    });
}

void timeAgainst(benchmark::State &state, const std::function<void()> &ours,
                 const std::function<void()> &baseline)
{
    const auto secondsOf = [](const std::function<void()> &action) {
        QElapsedTimer timer;
        timer.start();
        action();
        return double(timer.nsecsElapsed()) / 1e9;
    };
    double oursTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        const double before = secondsOf(baseline);
        const double seconds = secondsOf(ours);
        baselineTotal += std::min({before, secondsOf(baseline), secondsOf(baseline)});
        oursTotal += seconds;
        state.SetIterationTime(seconds);
    }
    if (state.iterations() > 0) {
        state.counters["baseline_ms"] = baselineTotal * 1e3 / double(state.iterations());
        state.counters["ratio"] = oursTotal / baselineTotal;
    }
}

int runBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> arguments(argv, argv + argc + 1);
    char noLeastTime[] = "--benchmark_min_time=0";
    std::optional<storage::SkipDiskFlushScope> noFlush;
    smoke = takeFlag(argc, arguments.data(), SmallFarmFlag);
    if (smoke) {
        // With no least time for a benchmark, one iteration is enough.
        arguments.insert(arguments.begin() + 1, noLeastTime);
        ++argc;
        for (benchmark::internal::Benchmark *benchmark : fixedRuns())
            benchmark->Iterations(1)->Repetitions(1);
        largefarm::useSmallFarms();
        // The smoke run's files are thrown away: waiting for the disk would
        // only slow it.
        noFlush.emplace();
    }
    qInstallMessageHandler(dropPlatformNotes);
    QApplication application(argc, arguments.data());
    platform::drawScrollBarsAsOnWindows();
    const platform::ScopedScriptedDialogs dialogs;
    benchmark::Initialize(&argc, arguments.data());
    FailureNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

} // namespace benchrun
