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
    return fault == WriteFault::PowerCut || fault == WriteFault::PowerCutKeepingEntries
           || fault == WriteFault::PowerCutKeepingSizes;
}

struct RenameRefusals {
    int flag = 0;
    int link = 0;
};

RenameRefusals &renameRefusals()
{
    static RenameRefusals value;
    return value;
}

std::function<void(const QString &)> &namingWatcher()
{
    static std::function<void(const QString &)> watcher;
    return watcher;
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
        beginPowerCutModel(fault == WriteFault::PowerCutKeepingEntries || fault == WriteFault::PowerCutKeepingSizes,
                           fault == WriteFault::PowerCutKeepingSizes);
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

namespace {

// One more call counted by an untargeted scope: whether it is a faulty one.
// A kill or a power cut stops the process there.
bool countedCallFaulty(FaultState &s)
{
    ++s.attempted;
    const bool faulty = s.attempted >= s.first && s.attempted <= s.last;
    if (faulty && cutsPower(s.fault))
        cutPower();
    if (faulty && (s.fault == WriteFault::KillsProcess || cutsPower(s.fault)))
        ::raise(SIGKILL);
    return faulty;
}

} // namespace

bool writeMayProceed()
{
    FaultState &s = state();
    if (s.armed && !s.call && countedCallFaulty(s)) {
        errno = s.error;
        return false;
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

bool writeMayProceed(DiskCall call)
{
    noteDiskCall(call);
    return state().call ? targetedCallMayProceed(call) : writeMayProceed();
}

bool flushMayProceed(DiskCall flush)
{
    const FaultState &s = state();
    // The power may go before a flush as before a write.
    if (s.armed && !s.call && (cutsPower(s.fault) || s.fault == WriteFault::FailsWithFlushes))
        return writeMayProceed();
    return targetedCallMayProceed(flush);
}

bool putBackMayProceed(DiskCall call)
{
    noteDiskCall(call);
    FaultState &s = state();
    if (!s.armed)
        return true;
    if (s.call)
        return targetedCallMayProceed(call);
    if (s.fault == WriteFault::DeviceLost) {
        if (s.attempted < s.first)
            return true;
        errno = s.error;
        return false;
    }
    // Only a stop counts it: a full disk lets it through.
    if (s.fault == WriteFault::KillsProcess || cutsPower(s.fault))
        countedCallFaulty(s);
    return true;
}

NoReplaceRenameRefusedScope::NoReplaceRenameRefusedScope(int error, int linkError)
{
    renameRefusals() = {error, linkError};
}

NoReplaceRenameRefusedScope::~NoReplaceRenameRefusedScope()
{
    renameRefusals() = {};
}

int noReplaceRenameRefusal()
{
    return renameRefusals().flag;
}

int linkRefusal()
{
    return renameRefusals().link;
}

NamingWatch::NamingWatch(std::function<void(const QString &to)> beforeNaming)
{
    namingWatcher() = std::move(beforeNaming);
}

NamingWatch::~NamingWatch()
{
    namingWatcher() = {};
}

void noteNaming(const QString &to)
{
    // A copy runs: the watch may end itself as it runs.
    if (const std::function<void(const QString &)> watcher = namingWatcher())
        watcher(to);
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
