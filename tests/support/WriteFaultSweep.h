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
