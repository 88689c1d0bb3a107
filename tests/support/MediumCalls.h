#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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

// The environment of a child process for which the medium of every file
// whose path matches one of `patterns` (fnmatch) refuses its reads with
// `error`, as a medium pulled out (ENOTCONN, ENODEV, ENXIO) or a read error of
// the medium (EIO) does (the shim UnreadableShim.cpp preloaded).
QProcessEnvironment unreadableEnvironment(const QStringList &patterns, int error);

// The lines "» …" that the disabled test `test` ("Suite.DISABLED_Name") of
// this test program says, without their mark, run in a child process with
// `environment`; a child that fails fails the running test.
QStringList childTestSays(const QString &test, const QProcessEnvironment &environment);
