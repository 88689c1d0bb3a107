/*
 * Tries a table of file calls on a medium, noting "OK" or the name of the error for each, and runs
 * disabled tests of this same program in child processes under a chosen environment. Each call
 * gets a fresh numbered folder, so that what one leaves behind cannot change the outcome of the
 * next. Errors are read from errno after the failing step, so the helpers chain their steps with
 * && and keep errno intact on the way. The shims are preloaded into the child and leave the
 * running test's own calls alone.
 */
#include "support/MediumCalls.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string errorName()
{
    // A GNU extension: it gives the name "EPERM" for EPERM, and null for a number it does not
    // know, which is then shown in digits.
    const char *name = ::strerrorname_np(errno);
    return name ? name : std::to_string(errno);
}

// The argument is evaluated before the body runs, so the errno read here is the one the failed
// step left.
std::string outcome(bool made)
{
    return made ? "OK" : errorName();
}

// The call made on the file opened with `flags`; false, errno set, where
// either failed.
bool onOpened(const char *path, int flags, const std::function<bool(int)> &call)
{
    const int file = ::open(path, flags | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool made = call(file);
    // close may set errno itself, and the caller wants the error of the call, so it is put back
    // afterwards.
    const int error = errno;
    ::close(file);
    errno = error;
    return made;
}

// For the cases where the opening is itself the call being tried.
bool opened(int)
{
    return true;
}

bool madeFile(const char *path, const char *bytes = "x")
{
    // O_EXCL makes a file already there a failure, so the call runs on one just made. A short
    // write fails too, while empty `bytes` ask for 0 and get 0, which leaves an empty file.
    return onOpened(path, O_CREAT | O_EXCL | O_WRONLY, [bytes](int file) {
        return ::write(file, bytes, std::strlen(bytes)) == ssize_t(std::strlen(bytes));
    });
}

// The call made on a file of its own.
bool onMadeFile(const char *path, const std::function<bool(int)> &call)
{
    // Made, closed, then opened again for reading and writing, so that the call meets a file that
    // already holds one byte.
    return madeFile(path) && onOpened(path, O_RDWR, call);
}

// A call's own folder, and the two names it makes there.
struct Place {
    const char *folder;
    const char *a;
    const char *b;
};

bool renamedWith(const Place &at, unsigned flags)
{
    return ::renameat2(AT_FDCWD, at.a, AT_FDCWD, at.b, flags) == 0;
}

// The mode kept, as on a file system that has one; taken but left as it was
// on one that has none.
std::string modeChanged(const Place &at)
{
    struct stat status {};
    if (!onMadeFile(at.a, [&status](int file) { return ::fchmod(file, 0600) == 0 && ::fstat(file, &status) == 0; }))
        return errorName();
    // The mask drops the file type: a mode of 0100600 gives 0600, and one left at 0100644 gives
    // 0644.
    return (status.st_mode & 07777) == 0600 ? "OK" : "OK, the mode left as it was";
}

// Each entry first makes what its call needs. A failure there is reported under the entry's name
// too, since && stops at the first step that fails.
const struct {
    const char *name;
    std::function<std::string(const Place &)> make;
} Calls[] = {
    {"fsync a file",
     [](const Place &at) { return outcome(onMadeFile(at.a, [](int file) { return ::fsync(file) == 0; })); }},
    {"fdatasync a file",
     [](const Place &at) { return outcome(onMadeFile(at.a, [](int file) { return ::fdatasync(file) == 0; })); }},
    {"ftruncate a file",
     [](const Place &at) { return outcome(onMadeFile(at.a, [](int file) { return ::ftruncate(file, 0) == 0; })); }},
    {"fsync a folder",
     [](const Place &at) {
         return outcome(onOpened(at.folder, O_RDONLY | O_DIRECTORY, [](int folder) { return ::fsync(folder) == 0; }));
     }},
    {"flock",
     [](const Place &at) {
         // LOCK_NB makes a lock held elsewhere an error at once, where the test would otherwise
         // wait for it.
         return outcome(onMadeFile(at.a, [](int file) { return ::flock(file, LOCK_EX | LOCK_NB) == 0; }));
     }},
    {"fchmod", modeChanged},
    {"rename", [](const Place &at) { return outcome(madeFile(at.a) && ::rename(at.a, at.b) == 0); }},
    {"rename over an empty file",
     [](const Place &at) { return outcome(madeFile(at.a) && madeFile(at.b, "") && ::rename(at.a, at.b) == 0); }},
    {"rename a folder over an empty folder",
     [](const Place &at) {
         return outcome(::mkdir(at.a, 0755) == 0 && ::mkdir(at.b, 0755) == 0 && ::rename(at.a, at.b) == 0);
     }},
    {"renameat2 without flags", [](const Place &at) { return outcome(madeFile(at.a) && renamedWith(at, 0)); }},
    {"renameat2 RENAME_NOREPLACE",
     [](const Place &at) { return outcome(madeFile(at.a) && renamedWith(at, RENAME_NOREPLACE)); }},
    {"renameat2 RENAME_EXCHANGE",
     [](const Place &at) { return outcome(madeFile(at.a) && madeFile(at.b) && renamedWith(at, RENAME_EXCHANGE)); }},
    {"link", [](const Place &at) { return outcome(madeFile(at.a) && ::link(at.a, at.b) == 0); }},
    {"linkat",
     [](const Place &at) { return outcome(madeFile(at.a) && ::linkat(AT_FDCWD, at.a, AT_FDCWD, at.b, 0) == 0); }},
    {"symlink", [](const Place &at) { return outcome(::symlink("a", at.b) == 0); }},
    {"O_EXCL on a free name",
     [](const Place &at) { return outcome(onOpened(at.a, O_CREAT | O_EXCL | O_WRONLY, opened)); }},
    {"O_EXCL on a taken name",
     [](const Place &at) { return outcome(madeFile(at.a) && onOpened(at.a, O_CREAT | O_EXCL | O_WRONLY, opened)); }},
    {"mkdir on a taken name",
     [](const Place &at) { return outcome(::mkdir(at.a, 0755) == 0 && ::mkdir(at.a, 0755) == 0); }},
    {"O_TMPFILE", [](const Place &at) { return outcome(onOpened(at.folder, O_TMPFILE | O_WRONLY, opened)); }},
};

} // namespace

CallOutcomes callsIn(const QString &folder)
{
    CallOutcomes outcomes;
    int made = 0;
    for (const auto &call : Calls) {
        // The first call works in "1" under `folder`, with the names "1/a" and "1/b". These
        // strings live until the call is over, which the bare pointers in Place need.
        const std::string own = QFile::encodeName(folder).toStdString() + '/' + std::to_string(++made);
        const std::string a = own + "/a";
        const std::string b = own + "/b";
        // mkdir makes one level, so `folder` has to exist. A number already taken there gives "no
        // folder: EEXIST", and the call is not tried.
        outcomes[call.name] = ::mkdir(own.c_str(), 0755) == 0 ? call.make({own.c_str(), a.c_str(), b.c_str()})
                                                              : "no folder: " + errorName();
    }
    return outcomes;
}

QString asLines(const CallOutcomes &outcomes)
{
    QString lines;
    for (const auto &[call, outcome] : outcomes)
        lines += QString::fromStdString(call) + u'\t' + QString::fromStdString(outcome) + u'\n';
    return lines;
}

QProcessEnvironment linklessEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any LD_PRELOAD this process was itself started with.
    environment.insert(u"LD_PRELOAD"_qs, QStringLiteral(LINKLESS_SHIM));
    return environment;
}

QProcessEnvironment unreadableEnvironment(const QStringList &patterns, int error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_PRELOAD"_qs, QStringLiteral(UNREADABLE_SHIM));
    environment.insert(u"ORVA_UNREADABLE"_qs, patterns.join(u'\n'));
    environment.insert(u"ORVA_UNREADABLE_ERROR"_qs, QString::number(error));
    return environment;
}

QStringList childTestSays(const QString &test, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    // gtest leaves a disabled test out even when the filter names it, unless the second flag is
    // given.
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter="_qs + test, u"--gtest_also_run_disabled_tests"_qs});
    // Waits two minutes at most. These checks do not return, so the lines said before a failure
    // are still given back.
    EXPECT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString() << child.readAllStandardError().toStdString();
    QStringList said;
    // gtest writes its own progress on the same output, so the mark tells the test's lines apart:
    // "» link" gives "link".
    for (const QString &line : QString::fromUtf8(output).split(u'\n'))
        if (line.startsWith(u"» "))
            said.append(line.sliced(2));
    return said;
}
