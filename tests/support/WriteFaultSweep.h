#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

// Every file under a folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> folderContents(const QString &root);

// How a write fails: with every later write (a full disk), or alone (one file
// that cannot be written).
enum class WriteFailure { FullDisk, OneWrite };

// Runs `save` once for each write it makes, that write failing. After each
// failed run `save` must have reported the failure (returned false) and every
// file under `root` must be as it was. The last run, past the save's last
// write, completes; returns the writes it made.
int expectEveryWriteFailureUndone(const QString &root, const std::function<bool()> &save,
                                  WriteFailure failure = WriteFailure::FullDisk);

// Runs `save` in a child process killed at its n-th write, for n = 1, 2 ...
// until a child's save completes. After each kill the program's start puts
// back what the child left here: every file under `root` must then be as
// before the save; `save` then runs once more in a child and must leave every
// file as a save never killed does. The folder goes back to how it was before the
// save for the next n. Returns the writes of a complete save.
int killAtEveryWriteThenStart(const QString &root, const std::function<void()> &save);

// Runs `save` in a child process, killed at its `killing`-th write (never
// when 0); true when the child's save completed.
bool runInChild(const std::function<void()> &save, int killing = 0);

// Makes the files under `root` the given ones, removing any other.
void putFolderBack(const QString &root, const std::map<QString, QByteArray> &contents);
