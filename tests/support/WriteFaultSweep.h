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
// until a child's save completes; after each run calls `check(n)` here on
// the files as the child left them. Returns the writes of a complete save.
int killAtEveryWrite(const std::function<void()> &save, const std::function<void(int)> &check);
