#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace storage {

// Flushes to disk what was written, each by a descriptor of its own, never
// the whole file system, so that another program's writes never make a save
// wait; true on success. A file's data (and its size), by a descriptor open
// on it or by its path; a folder's entries (files created, renamed or
// removed in it). The program folder's entries are the journal's
// (DiskCall::FolderFlush); every other flush is of data (DiskCall::DataFlush),
// and each may be failed by a WriteFaultScope. The journal flushes its own
// data apart, as part of its JournalFlush. While a SkipDiskFlushScope lives,
// nothing reaches the disk, and the power-cut model still hears each flush.
bool flushFileToDisk(int descriptor);
bool flushFileToDisk(const QString &path);
bool flushFolderToDisk(const QString &path);
bool flushJournalToDisk(int descriptor);

// The most flushes a piece of work has in flight at once: enough that the
// flushes of a save of hundreds of files wait together for a few commits
// and disk cache flushes, under another program's writes as well (the note
// on every parcel of the large farm in bench_busy_disk).
inline constexpr qsizetype FlushesAtOnce = 64;

// What a piece of work changed and has not flushed yet: files' data and
// folders' entries, by path. flush() takes each to the disk by its own
// descriptor, all together, FlushesAtOnce at once (one gone since needs
// nothing), and forgets them; false, keeping them, when one could not be
// flushed. Nothing in a piece of work needs one of them on the disk before
// another: what does waits for flush() to return.
class UnflushedChanges {
public:
    void addFile(const QString &path);
    void addFolder(const QString &path);
    // The entry of `path` in its folder: the folder's entries.
    void addEntryOf(const QString &path);
    bool flush();

private:
    QStringList m_files;
    QStringList m_folders;
    QSet<QString> m_filesListed;
    QSet<QString> m_foldersListed;
};

} // namespace storage
