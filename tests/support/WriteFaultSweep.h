#pragma once

#include "storage/WriteFault.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <string>

// Every file under a folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> folderContents(const QString &root);
// The data files under the program folder `root`, by sub-path, without the
// lone settings files (storage/LoneFiles.h).
std::map<QString, QByteArray> dataFileContents(const QString &root);

// The files that differ between two folder contents, by name, for a message
// that says where; empty when they are the same.
std::string differingFiles(const std::map<QString, QByteArray> &found,
                           const std::map<QString, QByteArray> &expected);

// How a write fails: with every later write (a full disk), or alone (one file
// that cannot be written).
enum class WriteFailure { FullDisk, OneWrite };

// Runs `save` once for each write it makes, that write failing. After each
// failed run `save` must have reported the failure (returned false) and every
// file under `root` must be as it was. The last run, past the save's last
// write, completes; returns the writes it made.
int expectEveryWriteFailureUndone(const QString &root, const std::function<bool()> &save,
                                  WriteFailure failure = WriteFailure::FullDisk);

// Runs `save` in a child process stopped at its n-th write by `fault` (a
// kill or a power cut; a power cut counts the flushes to disk among the
// writes), for n = 1, 2 ... until a child's save completes (and, under power
// cuts, is cut once over).
// After each stop the program's start puts back what the child left here:
// every file under `root` must then be as before the save, the start saying
// it put files back exactly when one changed (after a power cut, the put-back
// too must be on the disk once the start is over: a start in a child is cut
// then, and the next start must find the same); `save` then runs once more in a
// child and must leave every file as a save never stopped does. The folder
// goes back to how it was before the save for the next n.
struct StoppedSaves {
    int writes = 0;  // of a complete save
    int putBack = 0; // stops after which the start changed files
};
// `atEachStop`, when given, runs after each stop, before the start.
StoppedSaves stopAtEveryWriteThenStart(const QString &root, const std::function<void()> &save,
                                       storage::WriteFault fault, const std::function<void()> &atEachStop = {});
// The same for kills; returns the writes of a complete save.
int killAtEveryWriteThenStart(const QString &root, const std::function<void()> &save);
// The same for kills, then for power cuts from the same files, which stop it
// at its flushes too; returns the writes. The cuts, and those the start put
// files back after, are recorded as the test's properties "powerCuts" and
// "powerCutsPutBack".
int killOrCutPowerAtEveryWriteThenStart(const QString &root, const std::function<void()> &save);

// The writes a save makes before its journal's own: the identity file's
// creation, write and rename, where the program folder has none made in it.
int writesBeforeTheJournal();
// A save's writes up to its journal's flush: the journal made and headed,
// then an entry for each of the `changes` it makes.
inline int journalWrites(int changes)
{
    return 2 + changes;
}
// The same up to its first data write: the journal flushed, then its header
// telling of that flush.
inline int journalOnTheDisk(int changes)
{
    return journalWrites(changes) + 1;
}

// Runs `save` in a child process, stopped by `fault` at its `stopping`-th
// write (never when 0); true when the child's save completed. Under power
// cuts, a child whose save completed is cut too once it is over: a complete
// save has all it wrote on the disk.
bool runInChild(const std::function<void()> &save, int stopping = 0,
                storage::WriteFault fault = storage::WriteFault::KillsProcess);

// Makes the files under `root` the given ones, removing any other.
void putFolderBack(const QString &root, const std::map<QString, QByteArray> &contents);

// The order of a save's or a put-back's calls to the disk: no data written
// while an entry of the journal is not on the disk, the journal removed only
// once the data are, and that removal made sure on the disk at the end.
void expectJournalBeforeData(const std::vector<storage::DiskCall> &calls);
