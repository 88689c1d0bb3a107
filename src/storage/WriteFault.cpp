#include "storage/WriteFault.h"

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
    if (!s.armed)
        return true;
    ++s.attempted;
    const bool faulty = s.attempted >= s.first && s.attempted <= s.last;
    if (faulty && s.fault == WriteFault::KillsProcess)
        ::raise(SIGKILL);
    return !faulty;
}

bool putBackMayProceed()
{
    const FaultState &s = state();
    return !s.armed || s.fault != WriteFault::DeviceLost || s.attempted < s.first;
}

} // namespace storage
