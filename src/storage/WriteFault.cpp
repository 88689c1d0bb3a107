#include "storage/WriteFault.h"

#include "storage/SaveJournal.h"

#include <csignal>

namespace storage {

namespace {

struct FaultState {
    bool armed = false;
    int first = 0;
    int last = 0;
    WriteFault fault = WriteFault::Fails;
    int attempted = 0;
};

FaultState &state()
{
    static FaultState value;
    return value;
}

DiskCallTrace *&liveTrace()
{
    static DiskCallTrace *trace = nullptr;
    return trace;
}

} // namespace

WriteFaultScope::WriteFaultScope(int first, int last, WriteFault fault)
{
    state() = {true, first, last, fault, 0};
}

WriteFaultScope::~WriteFaultScope()
{
    state() = {};
}

int WriteFaultScope::writesAttempted() const
{
    return state().attempted;
}

bool writeMayProceed()
{
    FaultState &s = state();
    if (s.armed) {
        ++s.attempted;
        const bool faulty = s.attempted >= s.first && s.attempted <= s.last;
        if (faulty && s.fault == WriteFault::PowerCut)
            loseJournalPastItsLastFlush();
        if (faulty && (s.fault == WriteFault::KillsProcess || s.fault == WriteFault::PowerCut))
            ::raise(SIGKILL);
        if (faulty)
            return false;
    }
    return true;
}

bool putBackMayProceed()
{
    const FaultState &s = state();
    return !s.armed || s.fault != WriteFault::DeviceLost || s.attempted < s.first;
}

DiskCallTrace::DiskCallTrace()
{
    liveTrace() = this;
}

DiskCallTrace::~DiskCallTrace()
{
    liveTrace() = nullptr;
}

void noteDiskCall(DiskCall call)
{
    if (DiskCallTrace *trace = liveTrace())
        trace->m_calls.push_back(call);
}

} // namespace storage
