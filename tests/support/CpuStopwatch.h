#pragma once

#include <ctime>

// Milliseconds of CPU time spent by the calling thread since start: a bound on
// how much work a call does that other jobs on a loaded machine (a 2-core CI
// runner building beside the tests) do not inflate as they do wall time.
class CpuStopwatch {
public:
    CpuStopwatch() { start(); }
    void start() { m_start = now(); }
    double elapsedMs() const { return (now() - m_start) * 1000.0; }

private:
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    double m_start = 0;
};
