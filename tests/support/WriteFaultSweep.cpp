#include "support/WriteFaultSweep.h"

#include "storage/WriteFault.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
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

int killAtEveryWrite(const std::function<void()> &save, const std::function<void(int)> &check)
{
    for (int killing = 1; killing < 1000; ++killing) {
        const pid_t child = fork();
        if (child == 0) {
            storage::WriteFaultScope fault(killing, killing, storage::WriteFault::KillsProcess);
            save();
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "no child process";
            return 0;
        }
        check(killing);
        if (WIFEXITED(status))
            return killing - 1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    ADD_FAILURE() << "the save never completed";
    return 0;
}
