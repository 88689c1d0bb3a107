#include "support/WriteFaultSweep.h"

#include "storage/FileWrite.h"
#include "storage/FolderIdentity.h"
#include "storage/PowerCut.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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

std::map<QString, QByteArray> dataFileContents(const QString &root)
{
    const QDir folder(root);
    std::map<QString, QByteArray> data;
    for (auto &[file, bytes] : folderContents(root)) {
        const QString subPath = folder.relativeFilePath(file);
        if (storage::isDataSubPath(subPath) && !storage::isLoneFile(subPath))
            data.emplace(subPath, std::move(bytes));
    }
    return data;
}

int expectEveryWriteFailureUndone(const QString &root, const std::function<bool()> &save,
                                  WriteFailure failure)
{
    // Nothing here is read back after a power cut: flushes to disk would only
    // cost time.
    const storage::SkipDiskFlushScope noFlush;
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

int writesBeforeTheJournal()
{
    return storage::findFolderIdentity().file == storage::IdentityFile::MadeHere ? 0 : 3;
}

bool runInChild(const std::function<void()> &save, int stopping, storage::WriteFault fault)
{
    const pid_t child = fork();
    if (child == 0) {
        // A kill keeps what the kernel holds, and a power cut is played by
        // the fault itself: flushes to disk play no part.
        const storage::SkipDiskFlushScope noFlush;
        std::optional<storage::WriteFaultScope> faultScope;
        if (stopping > 0)
            faultScope.emplace(stopping, stopping, fault);
        save();
        // A save that completed has put everything on the disk: the power
        // may go at once.
        storage::cutPower();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child did not end as killed: " << (WIFSIGNALED(status) ? "signal " : "exit ") << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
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

namespace {

// The files a person sees: the journal, the hidden copies and work folders
// left out.
std::map<QString, QByteArray> dataFiles(const QString &root, const std::map<QString, QByteArray> &contents)
{
    std::map<QString, QByteArray> data;
    for (const auto &[path, bytes] : contents)
        if (const QString inside = QDir(root).relativeFilePath(path); !inside.startsWith(u'.') && !inside.contains(u"/."))
            data.emplace(path, bytes);
    return data;
}

// A start that puts back what a power cut left has put it on the disk by the
// time it is over: in a copy of the folder (the journal names its files from
// the folder it lies in), a start cut once over, then another start, leave
// the files as `expected`.
void expectPutBackOnTheDisk(const QString &root, const std::map<QString, QByteArray> &expected)
{
    const QTemporaryDir copy;
    ASSERT_EQ(QProcess::execute(u"cp"_qs, {u"-a"_qs, root + u"/."_qs, copy.path()}), 0);
    const QString folder = storage::programFolder();
    storage::setProgramFolder(copy.path());
    runInChild([] { (void)storage::checkProgramFolderAtStart(); }, std::numeric_limits<int>::max(),
               storage::WriteFault::PowerCut);
    (void)storage::checkProgramFolderAtStart();
    storage::setProgramFolder(folder);
    // The copy is another folder: its put-back, judged by the journal's files,
    // gives it an identity of its own.
    const QString identity = storage::folderIdentityPath();
    std::map<QString, QByteArray> found;
    for (const auto &[path, bytes] : folderContents(copy.path()))
        if (const QString inRoot = root + path.mid(copy.path().size()); inRoot != identity)
            found.emplace(inRoot, bytes);
    std::map<QString, QByteArray> expectedButIdentity = expected;
    expectedButIdentity.erase(identity);
    EXPECT_EQ(differingFiles(found, expectedButIdentity), "") << "the start's put-back cut once over";
}

} // namespace

StoppedSaves stopAtEveryWriteThenStart(const QString &root, const std::function<void()> &save,
                                       storage::WriteFault fault, const std::function<void()> &atEachStop)
{
    // The power cuts are played: flushes to disk would only cost time.
    const storage::SkipDiskFlushScope noFlush;
    const auto before = folderContents(root);
    if (!runInChild(save)) {
        ADD_FAILURE() << "the save does not complete";
        return {};
    }
    const auto after = folderContents(root);
    putFolderBack(root, before);
    StoppedSaves stopped;
    for (int stopping = 1; stopping < 2000; ++stopping) {
        SCOPED_TRACE(testing::Message() << "stopped at write " << stopping);
        const bool completed = runInChild(save, stopping, fault);
        if (fault == storage::WriteFault::PowerCut)
            expectPutBackOnTheDisk(root, completed ? after : before);
        if (atEachStop)
            atEachStop();
        const auto left = dataFiles(root, folderContents(root));
        // A file system that keeps every entry removed keeps the journal's
        // removal, the save's last step: past it, the save is made.
        const bool made = completed || (!storage::SaveJournal::waits() && left == dataFiles(root, after));
        const storage::InterruptedSave start = storage::checkProgramFolderAtStart().save;
        const bool changed = dataFiles(root, folderContents(root)) != left;
        EXPECT_EQ(start, changed ? storage::InterruptedSave::PutBack : storage::InterruptedSave::None);
        stopped.putBack += changed ? 1 : 0;
        EXPECT_EQ(differingFiles(folderContents(root), made ? after : before), "");
        if (completed) {
            stopped.writes = stopping - 1;
            return stopped;
        }
        // In a child again, so that what the save keeps in memory stays as it was here.
        EXPECT_TRUE(runInChild(save)) << "the save after the start";
        EXPECT_EQ(differingFiles(folderContents(root), after), "") << "the save after the start";
        putFolderBack(root, before);
        if (testing::Test::HasFailure())
            return {};
    }
    ADD_FAILURE() << "the save never completed";
    return {};
}

int killAtEveryWriteThenStart(const QString &root, const std::function<void()> &save)
{
    return stopAtEveryWriteThenStart(root, save, storage::WriteFault::KillsProcess).writes;
}

int killOrCutPowerAtEveryWriteThenStart(const QString &root, const std::function<void()> &save)
{
    const auto before = folderContents(root);
    const int killed = killAtEveryWriteThenStart(root, save);
    putFolderBack(root, before);
    const StoppedSaves cut = stopAtEveryWriteThenStart(root, save, storage::WriteFault::PowerCut);
    testing::Test::RecordProperty("powerCuts", cut.writes);
    testing::Test::RecordProperty("powerCutsPutBack", cut.putBack);
    EXPECT_GT(cut.writes, killed) << "the flushes are no cut points";
    return killed;
}

void expectJournalBeforeData(const std::vector<storage::DiskCall> &calls)
{
    using storage::DiskCall;
    bool entryNotOnDisk = false;
    bool dataNotOnDisk = false;
    bool removed = false;
    bool removalOnDisk = false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "disk call " << i);
        switch (calls[i]) {
        case DiskCall::JournalWrite: entryNotOnDisk = true; break;
        case DiskCall::JournalFlush: entryNotOnDisk = false; break;
        case DiskCall::JournalHeader: break;
        case DiskCall::DataWrite:
            EXPECT_FALSE(entryNotOnDisk) << "data written before the journal is on the disk";
            EXPECT_FALSE(removed) << "data written after the journal went";
            dataNotOnDisk = true;
            break;
        case DiskCall::DataFlush: dataNotOnDisk = false; break;
        case DiskCall::JournalRemoved:
            EXPECT_FALSE(dataNotOnDisk) << "the journal removed before the data are on the disk";
            removed = true;
            break;
        case DiskCall::FolderFlush: removalOnDisk = removed; break;
        }
    }
    EXPECT_TRUE(removed && removalOnDisk) << "the journal's removal is not made sure on the disk";
}
