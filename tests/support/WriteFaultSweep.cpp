#include "support/WriteFaultSweep.h"

#include "storage/FileWrite.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

std::map<QString, QByteArray> folderContents(const QString &root)
{
    std::map<QString, QByteArray> contents;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        contents[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
    }
    return contents;
}

int expectEveryWriteFailureUndone(const QString &root, const std::function<bool()> &save,
                                  WriteFailure failure)
{
    for (int failing = 1; failing < 1000; ++failing) {
        const auto before = folderContents(root);
        bool saved = false;
        int attempted = 0;
        {
            storage::WriteFaultScope fault(failing, failure == WriteFailure::FullDisk
                                                        ? std::numeric_limits<int>::max()
                                                        : failing);
            saved = save();
            attempted = fault.writesAttempted();
        }
        if (attempted < failing) {
            EXPECT_TRUE(saved) << "the save without a failing write";
            return attempted;
        }
        EXPECT_FALSE(saved) << "write " << failing;
        EXPECT_EQ(folderContents(root), before) << "write " << failing;
    }
    ADD_FAILURE() << "the save never completed";
    return 0;
}

namespace {

// The files that differ between two folder contents, by name, for a message
// that says where; empty when they are the same.
std::string differingFiles(const std::map<QString, QByteArray> &found,
                           const std::map<QString, QByteArray> &expected)
{
    QStringList names;
    for (const auto &[path, bytes] : found)
        if (const auto other = expected.find(path); other == expected.end() || other->second != bytes)
            names.append(path);
    for (const auto &[path, bytes] : expected)
        if (!found.contains(path))
            names.append(path + QStringLiteral(" (missing)"));
    return names.join(u", ").toStdString();
}

} // namespace

bool runInChild(const std::function<void()> &save, int killing)
{
    const pid_t child = fork();
    if (child == 0) {
        // A kill keeps what the kernel holds: flushes to disk play no part.
        const storage::SkipDiskFlushScope noFlush;
        std::optional<storage::WriteFaultScope> fault;
        if (killing > 0)
            fault.emplace(killing, killing, storage::WriteFault::KillsProcess);
        save();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not end as killed";
    return false;
}

void putFolderBack(const QString &root, const std::map<QString, QByteArray> &contents)
{
    for (const auto &[path, bytes] : folderContents(root)) {
        const auto wanted = contents.find(path);
        if (wanted == contents.end())
            QFile::remove(path);
        else if (wanted->second != bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(wanted->second);
        }
    }
    for (const auto &[path, bytes] : contents)
        if (!QFileInfo::exists(path)) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
}

int killAtEveryWriteThenStart(const QString &root, const std::function<void()> &save)
{
    const auto before = folderContents(root);
    if (!runInChild(save)) {
        ADD_FAILURE() << "the save does not complete";
        return 0;
    }
    const auto after = folderContents(root);
    putFolderBack(root, before);
    for (int killing = 1; killing < 2000; ++killing) {
        SCOPED_TRACE(testing::Message() << "killed at write " << killing);
        const bool completed = runInChild(save, killing);
        storage::putBackInterruptedSave();
        EXPECT_EQ(differingFiles(folderContents(root), completed ? after : before), "");
        if (completed)
            return killing - 1;
        // In a child again, so that what the save keeps in memory stays as it was here.
        EXPECT_TRUE(runInChild(save)) << "the save after the start";
        EXPECT_EQ(differingFiles(folderContents(root), after), "") << "the save after the start";
        putFolderBack(root, before);
        if (testing::Test::HasFailure())
            return 0;
    }
    ADD_FAILURE() << "the save never completed";
    return 0;
}
