#pragma once

#include <cerrno>
#include <functional>
#include <limits>
#include <vector>

namespace storage {

// What a faulty write does: fail as on a full disk or a file that cannot be
// written, with the system's error the scope gives (a change put back in
// place still succeeds), end the process at once as a kill would, fail as on
// a device gone read-only, where putting a change back fails too, or end the
// process as a power cut would: the program folder is left as the disk holds
// it, each file and folder as its last flush left it (PowerCut.h), or, on a
// file system that keeps every folder entry made, each file as its last flush
// left it under every name it was given (a file never flushed empty).
// FailsWithFlushes fails as Fails does, the flushes to disk counted among
// the writes and failing with them, as a disk that refuses whatever reaches it.
enum class WriteFault { Fails, FailsWithFlushes, KillsProcess, DeviceLost, PowerCut, PowerCutKeepingEntries };

// The calls by which a save and a put-back reach the disk, in their order.
enum class DiskCall {
    JournalWrite, // an entry recorded in the journal
    JournalFlush, // the journal, and its entry in its folder, on the disk
    DataWrite,    // a data file written, renamed or deleted, a put-back included
    DataFlush,    // a file's data, or the entries of a folder but the program folder, on the disk
    JournalRemoved,
    FolderFlush,  // the program folder's entries on the disk
};

// For tests: while a scope is alive, the writes of storage numbered `first`
// to `last` from its start (1 = the first) are faulty. By default every write
// from `first` on fails, as on a full disk. A failing one leaves `error` in
// errno, and so does a put-back a lost device refuses. Scopes do not nest. One of power cuts runs the power-cut model, and
// counts the flushes to disk (but the journal's own data) among the writes:
// the power may go before any of them.
class WriteFaultScope {
public:
    // `error` 0: the fault's own, ENOSPC for a write that fails, EROFS for a
    // device gone read-only.
    explicit WriteFaultScope(int first, int last = std::numeric_limits<int>::max(),
                             WriteFault fault = WriteFault::Fails, int error = 0);
    // The `nth` call of the kind `call` fails instead, as on a write error:
    // a flush to disk (DataFlush or FolderFlush), or the journal's removal
    // (JournalRemoved); the writes go ahead.
    WriteFaultScope(DiskCall call, int nth, int error = EIO);
    ~WriteFaultScope();
    WriteFaultScope(const WriteFaultScope &) = delete;
    WriteFaultScope &operator=(const WriteFaultScope &) = delete;

    // Writes attempted since the scope began, the failed ones included (and
    // the flushes, under power cuts).
    int writesAttempted() const;
};

// Counts one write and says whether it may go ahead.
bool writeMayProceed();
// The same for a flush to disk of that kind.
bool flushMayProceed(DiskCall flush);
// Whether the journal's removal may go ahead.
bool journalRemovalMayProceed();

// Whether putting back a change of a failed save may go ahead: not once a
// lost device has failed a write, its error then in errno.
bool putBackMayProceed();


// For tests: while a scope is alive, the no-replace rename is refused with
// `error`, as a file system without it refuses it (EINVAL, ENOSYS,
// EOPNOTSUPP). Scopes do not nest.
class NoReplaceRenameRefusedScope {
public:
    explicit NoReplaceRenameRefusedScope(int error);
    ~NoReplaceRenameRefusedScope();
    NoReplaceRenameRefusedScope(const NoReplaceRenameRefusedScope &) = delete;
    NoReplaceRenameRefusedScope &operator=(const NoReplaceRenameRefusedScope &) = delete;
};
// The error the no-replace rename is refused with now; 0 when it is not.
int noReplaceRenameRefusal();

// For tests: while a watch is alive, `atStart` runs as each save begins,
// before its first call to the disk, and `atEnd` as it ends, made or not (a
// save within another is a part of it). A watch may put another in its place
// as it runs.
class SaveWatch {
public:
    explicit SaveWatch(std::function<void()> atStart, std::function<void()> atEnd = {});
    ~SaveWatch();
    SaveWatch(const SaveWatch &) = delete;
    SaveWatch &operator=(const SaveWatch &) = delete;
};
// A save begins, and ends.
void noteSaveStart();
void noteSaveEnd();

// For tests: while a trace is alive, it records every disk call of storage.
class DiskCallTrace {
public:
    DiskCallTrace();
    ~DiskCallTrace();
    DiskCallTrace(const DiskCallTrace &) = delete;
    DiskCallTrace &operator=(const DiskCallTrace &) = delete;

    const std::vector<DiskCall> &calls() const { return m_calls; }

private:
    friend void noteDiskCall(DiskCall call);
    std::vector<DiskCall> m_calls;
};

void noteDiskCall(DiskCall call);

} // namespace storage
