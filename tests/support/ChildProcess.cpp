/*
 * Runs part of a test in a forked child, so that the mounts or rights it changes end with it and
 * the test process keeps its own. The text comes back through a pipe, the outcome through the exit
 * code. The functions that remount a folder, hand it over or drop rights act on the calling
 * process or on the disk, and are meant to be called from the child's stage.
 */
#include "ChildProcess.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's exit codes.
constexpr int Said = 0;
constexpr int NotSaid = 1;
// Kept apart from NotSaid: the caller gets nullopt for it, and the test does not fail.
constexpr int NotStaged = 2;

} // namespace

std::optional<QString> textInChild(const std::function<bool()> &stage, const std::function<QString()> &run)
{
    int pipe[2];
    if (::pipe(pipe) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return QString();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (!stage())
            _exit(NotStaged);
        const QByteArray text = run().toUtf8();
        // _exit, since the child is a copy of the test process and must not run its exit handlers
        // or flush its buffered output again.
        _exit(::write(pipe[1], text.constData(), std::size_t(text.size())) == text.size() ? Said : NotSaid);
    }
    ::close(pipe[1]);
    // Read to the end before waiting: a text larger than the pipe holds would block the child in
    // write, and waitpid would never return.
    QByteArray text;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, got);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) == NotSaid) {
        ADD_FAILURE() << "the child did not say what it was asked";
        return QString();
    }
    if (WEXITSTATUS(status) == NotStaged)
        return std::nullopt;
    return QString::fromUtf8(text);
}

bool mountReadOnlyHere(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Made private first, so that the mounts do not spread out of the namespace. A bind mount
    // takes its read-only flag only from a second, remounting call.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
           && ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

QString anyUserTemporaryFolder()
{
    const QString temporary = QDir::tempPath();
    // Another user needs the search right on every folder up to the root; a single one without it
    // gives /tmp.
    for (QString folder = temporary;; folder = QFileInfo(folder).path()) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !(status.st_mode & S_IXOTH))
            return QStringLiteral("/tmp");
        if (QFileInfo(folder).isRoot())
            return temporary;
    }
}

bool givenToTheUser(const QString &folder)
{
    if (::geteuid() != 0)
        return false;
    // lchown changes a link itself, not what it points to, which may lie outside the folder.
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();)
        if (::lchown(QFile::encodeName(entries.next()).constData(), UnprivilegedId, UnprivilegedId) != 0)
            return false;
    return ::chown(QFile::encodeName(folder).constData(), UnprivilegedId, UnprivilegedId) == 0;
}

bool withoutPrivileges()
{
    // The user changes last: once root is given up, the groups can no longer be changed.
    return ::geteuid() != 0
           || (::setgroups(0, nullptr) == 0 && ::setgid(UnprivilegedId) == 0 && ::setuid(UnprivilegedId) == 0);
}
