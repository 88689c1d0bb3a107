#include "storage/WriteFault.h"

#include "storage/PowerCut.h"

#include <cerrno>
#include <csignal>
#include <optional>

namespace storage {

namespace {

struct FaultState {
    bool armed = false;
    int first = 0;
    int last = 0;
    WriteFault fault = WriteFault::Fails;
    int attempted = 0;
    int error = 0;
    // Set: the flushes of that kind are counted and fail, not the writes.
    std::optional<DiskCall> flush;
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

WriteFaultScope::WriteFaultScope(int first, int last, WriteFault fault, int error)
{
    state() = {true, first, last, fault, 0, error, std::nullopt};
    if (fault == WriteFault::PowerCut)
        beginPowerCutModel();
}

WriteFaultScope::WriteFaultScope(DiskCall flush, int nth, int error)
{
    state() = {true, nth, nth, WriteFault::Fails, 0, error, flush};
}

WriteFaultScope::~WriteFaultScope()
{
    endPowerCutModel();
    state() = {};
}

int WriteFaultScope::writesAttempted() const
{
    return state().attempted;
}

bool writeMayProceed()
{
    FaultState &s = state();
    if (s.armed && !s.flush) {
        ++s.attempted;
        const bool faulty = s.attempted >= s.first && s.attempted <= s.last;
        if (faulty && s.fault == WriteFault::PowerCut)
            cutPower();
        if (faulty && (s.fault == WriteFault::KillsProcess || s.fault == WriteFault::PowerCut))
            ::raise(SIGKILL);
        if (faulty) {
            errno = s.fault == WriteFault::DeviceLost ? EROFS : s.error;
            return false;
        }
    }
    return true;
}

bool flushMayProceed(DiskCall flush)
{
    FaultState &s = state();
    // The power may go before a flush as before a write.
    if (s.armed && !s.flush && s.fault == WriteFault::PowerCut)
        return writeMayProceed();
    if (!s.armed || s.flush != flush)
        return true;
    ++s.attempted;
    if (s.attempted < s.first || s.attempted > s.last)
        return true;
    errno = s.error;
    return false;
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
