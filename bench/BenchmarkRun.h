#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// What every benchmark program shares: its main and how often a benchmark
// runs.
namespace benchrun {

// The main of every benchmark program: an application on the offscreen
// platform with every dialog answered by the scripted dialogs (a message
// takes its default button, a file or print dialog not scripted is
// cancelled), so that no benchmark ever waits for a person; then the
// benchmarks. With --small_farm it is the program's smoke run: every farm is
// the small one and every benchmark runs once. The exit status is 1 when a
// benchmark failed.
int runBenchmarks(int argc, char **argv);

// Whether this run is the smoke run (--small_farm).
bool smokeRun();

// Runs `benchmark` `iterations` times per repetition, `repetitions` times
// (one: as many as --benchmark_repetitions says); with more than one
// repetition only their mean, median, spread, least and most are shown,
// with any repetition that failed. The smoke run runs it once.
void fixRuns(benchmark::internal::Benchmark *benchmark, int iterations, int repetitions);

// The same for a benchmark's declaration: BENCHMARK(f)->Apply(runs<1, 11>).
template <int Iterations, int Repetitions = 1>
void runs(benchmark::internal::Benchmark *benchmark)
{
    fixRuns(benchmark, Iterations, Repetitions);
}

// Times `ours` and `baseline`, the same work done two ways, in every
// iteration: ours once, the iteration's time (manual), between runs of the
// baseline, the least of three of which stands for the least the work can
// cost, so that a stall of a shared machine in one run does not make the
// floor look dearer than what it bounds. The counters give that least's
// mean and the ratio of the two totals.
void timeAgainst(benchmark::State &state, const std::function<void()> &ours,
                 const std::function<void()> &baseline);

} // namespace benchrun
