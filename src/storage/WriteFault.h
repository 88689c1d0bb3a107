#pragma once

#include <QString>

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
// left it under every name it was given (a file never flushed empty), or, on
// one that keeps every entry and every file's size but not its last bytes,
// each file of its size then, zero bytes past what its last flush left.
// FailsWithFlushes fails as Fails does, the flushes to disk counted among
// the writes and failing with them, as a disk that refuses whatever reaches it.
enum class WriteFault {
    Fails,
    FailsWithFlushes,
    KillsProcess,
    DeviceLost,
    PowerCut,
    PowerCutKeepingEntries,
    PowerCutKeepingSizes,
};

// The calls by which a save and a put-back reach the disk, in their order.
enum class DiskCall {
    JournalWrite,  // an entry recorded in the journal, or taken away from it
    JournalFlush,  // the journal, and its entry in its folder, on the disk
    JournalHeader, // the journal's header told how far it reached the disk
    DataWrite,    // a data file written, renamed or deleted, a put-back included
    DataFlush,    // a file's data, or the entries of a folder but the program folder, on the disk
    JournalRemoved,
    FolderFlush,  // the program folder's entries on the disk
};

// For tests: while a scope is alive, the writes of storage numbered `first`
// to `last` from its start (1 = the first) are faulty. By default every write
// from `first` on fails, as on a full disk. A failing one leaves `error` in
// errno, and so does a put-back a lost device refuses. Scopes do not nest.
// One of power cuts runs the power-cut model, and counts the flushes to disk
// among the writes: the power may go before any of them.
class WriteFaultScope {
public:
    // `error` 0: the fault's own, ENOSPC for a write that fails, EROFS for a
    // device gone read-only.
    explicit WriteFaultScope(int first, int last = std::numeric_limits<int>::max(),
                             WriteFault fault = WriteFault::Fails, int error = 0);
    // The `nth` call of the kind `call` fails instead, as on a write error:
    // a data write, a put-back's included (DataWrite), a flush to disk
    // (DataFlush or FolderFlush), or the journal's removal (JournalRemoved);
    // the other calls go ahead.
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
// The same for a write of that kind, noted (noteDiskCall) first.
bool writeMayProceed(DiskCall call);
// The same for a flush to disk of that kind.
bool flushMayProceed(DiskCall flush);

// Whether a call that needs no room on the disk may go ahead, noted first:
// putting a change back, taking away what a step no longer needs. A kill or
// a power cut counts it among the writes and may stop there, a lost device
// fails it once it has failed a write, and a scope aimed at its kind fails
// it; a full disk never does. Its error then in errno.
bool putBackMayProceed(DiskCall call = DiskCall::DataWrite);


// For tests: while a scope is alive, the no-replace rename is refused with
// `error`, as a file system without it refuses it (EINVAL, ENOSYS,
// EOPNOTSUPP), and, when `linkError` is given, a second link to a file with
// that error, as one without hard links refuses it too (exFAT and FAT
// through FUSE: EPERM). Scopes do not nest.
class NoReplaceRenameRefusedScope {
public:
    explicit NoReplaceRenameRefusedScope(int error, int linkError = 0);
    ~NoReplaceRenameRefusedScope();
    NoReplaceRenameRefusedScope(const NoReplaceRenameRefusedScope &) = delete;
    NoReplaceRenameRefusedScope &operator=(const NoReplaceRenameRefusedScope &) = delete;
};
// The error the no-replace rename, and a second link, are refused with now;
// 0 when they are not.
int noReplaceRenameRefusal();
int linkRefusal();

// For tests: while a watch is alive, `beforeNaming` runs just before each
// call by which the no-replace rename gives `to` its new name (the rename
// itself, the second link, the claim of the name, the rename over that
// claim), so that a test can make a name stand there first, as another
// process might. Watches do not nest.
class NamingWatch {
public:
    explicit NamingWatch(std::function<void(const QString &to)> beforeNaming);
    ~NamingWatch();
    NamingWatch(const NamingWatch &) = delete;
    NamingWatch &operator=(const NamingWatch &) = delete;
};
void noteNaming(const QString &to);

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
