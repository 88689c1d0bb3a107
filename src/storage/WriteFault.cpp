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
    // Set: the calls of that kind are counted and fail, not the writes.
    std::optional<DiskCall> call;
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

bool cutsPower(WriteFault fault)
{
    return fault == WriteFault::PowerCut || fault == WriteFault::PowerCutKeepingEntries;
}

int &noReplaceRefusal()
{
    static int error = 0;
    return error;
}

struct SaveWatchers {
    std::function<void()> atStart;
    std::function<void()> atEnd;
};

SaveWatchers &saveWatchers()
{
    static SaveWatchers watchers;
    return watchers;
}

// A copy runs: the watch may put another in its place as it runs.
void run(std::function<void()> watcher)
{
    if (watcher)
        watcher();
}

} // namespace

WriteFaultScope::WriteFaultScope(int first, int last, WriteFault fault, int error)
{
    if (error == 0)
        error = fault == WriteFault::DeviceLost ? EROFS : ENOSPC;
    state() = {true, first, last, fault, 0, error, std::nullopt};
    if (cutsPower(fault))
        beginPowerCutModel(fault == WriteFault::PowerCutKeepingEntries);
}

WriteFaultScope::WriteFaultScope(DiskCall call, int nth, int error)
{
    state() = {true, nth, nth, WriteFault::Fails, 0, error, call};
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
    if (s.armed && !s.call) {
        ++s.attempted;
        const bool faulty = s.attempted >= s.first && s.attempted <= s.last;
        if (faulty && cutsPower(s.fault))
            cutPower();
        if (faulty && (s.fault == WriteFault::KillsProcess || cutsPower(s.fault)))
            ::raise(SIGKILL);
        if (faulty) {
            errno = s.error;
            return false;
        }
    }
    return true;
}

namespace {

// A call of the kind a targeted scope fails.
bool targetedCallMayProceed(DiskCall call)
{
    FaultState &s = state();
    if (!s.armed || s.call != call)
        return true;
    ++s.attempted;
    if (s.attempted < s.first || s.attempted > s.last)
        return true;
    errno = s.error;
    return false;
}

} // namespace

bool flushMayProceed(DiskCall flush)
{
    const FaultState &s = state();
    // The power may go before a flush as before a write.
    if (s.armed && !s.call && (cutsPower(s.fault) || s.fault == WriteFault::FailsWithFlushes))
        return writeMayProceed();
    return targetedCallMayProceed(flush);
}

bool journalRemovalMayProceed()
{
    return targetedCallMayProceed(DiskCall::JournalRemoved);
}

bool putBackMayProceed()
{
    const FaultState &s = state();
    if (!s.armed || s.fault != WriteFault::DeviceLost || s.attempted < s.first)
        return true;
    errno = s.error;
    return false;
}

NoReplaceRenameRefusedScope::NoReplaceRenameRefusedScope(int error)
{
    noReplaceRefusal() = error;
}

NoReplaceRenameRefusedScope::~NoReplaceRenameRefusedScope()
{
    noReplaceRefusal() = 0;
}

int noReplaceRenameRefusal()
{
    return noReplaceRefusal();
}

SaveWatch::SaveWatch(std::function<void()> atStart, std::function<void()> atEnd)
{
    saveWatchers() = {std::move(atStart), std::move(atEnd)};
}

SaveWatch::~SaveWatch()
{
    saveWatchers() = {};
}

void noteSaveStart()
{
    run(saveWatchers().atStart);
}

void noteSaveEnd()
{
    run(saveWatchers().atEnd);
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
