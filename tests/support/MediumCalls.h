#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <map>
#include <string>

// What a medium does with each call that the saves, the backup and the
// rename without replacing may make on it: the call, and "OK" or the name of
// the error it failed with ("EINVAL").
using CallOutcomes = std::map<std::string, std::string>;

// Makes each call in a folder of its own made in `folder`.
CallOutcomes callsIn(const QString &folder);

// One line a call, the call and its outcome apart by a tab, as a child says them.
QString asLines(const CallOutcomes &outcomes);

// The environment of a child process for which every medium refuses the
// no-replace rename with EINVAL and links with EPERM, as an exFAT stick
// mounted through FUSE does, and takes every other call (the shim
// LinklessShim.cpp preloaded).
QProcessEnvironment linklessEnvironment();
