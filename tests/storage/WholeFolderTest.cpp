// A folder made whole in one step: its files on the disk before it takes its
// name, and nothing of it when a write fails.
#include "storage/FolderIdentity.h"
#include "storage/FileWrite.h"
#include "storage/WholeFolder.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFileInfo>

class WholeFolderTest : public ProgramFolderTest {
protected:
    const std::vector<storage::FileBytes> files = {{u"A.fic"_qs, "aaa"}, {u"B.fic"_qs, "bb"}};
    // What the program folder holds beside its identity.
    QStringList entries() const
    {
        QStringList names = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeOne(QFileInfo(storage::folderIdentityPath()).fileName());
        return names;
    }
};

TEST_F(WholeFolderTest, ItsFilesReachTheDiskBeforeItTakesItsName)
{
    storage::DiskCallTrace trace;
    ASSERT_TRUE(storage::createWholeFolder(u"Propos", files));
    using storage::DiskCall;
    // The files, then each one's data and the work folder's entries, then
    // the rename, made sure in the program folder.
    EXPECT_EQ(trace.calls(),
              (std::vector<DiskCall>{DiskCall::DataWrite, DiskCall::DataWrite, DiskCall::DataFlush, DiskCall::DataFlush,
                                     DiskCall::DataFlush, DiskCall::DataWrite, DiskCall::FolderFlush}));
    EXPECT_EQ(readBytes(u"Propos/A.fic"), "aaa");
    EXPECT_EQ(readBytes(u"Propos/B.fic"), "bb");
    EXPECT_EQ(entries(), QStringList{u"Propos"_qs});

    // Never over a folder that is there.
    EXPECT_FALSE(storage::createWholeFolder(u"Propos", {{u"C.fic"_qs, "c"}}));
    EXPECT_FALSE(exists(u"Propos/C.fic"));
}

TEST_F(WholeFolderTest, AFailedWriteLeavesNothingOfIt)
{
    // Its two files, then its rename.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        const storage::WriteFaultScope fault(failing, failing);
        EXPECT_FALSE(storage::createWholeFolder(u"Propos", files));
        EXPECT_EQ(entries(), QStringList());
    }
}

// Cut by a power cut at any of its writes, the folder is whole on the disk
// or not there; once made, it is whole.
TEST_F(WholeFolderTest, APowerCutLeavesItWholeOrNotThere)
{
    const storage::SkipDiskFlushScope noFlush;
    for (int stopping = 1; stopping < 10; ++stopping) {
        SCOPED_TRACE(stopping);
        const bool completed = runInChild([this] { (void)storage::createWholeFolder(u"Propos", files); }, stopping,
                                          storage::WriteFault::PowerCut);
        if (exists(u"Propos")) {
            EXPECT_EQ(readBytes(u"Propos/A.fic"), "aaa");
            EXPECT_EQ(readBytes(u"Propos/B.fic"), "bb");
        }
        if (completed) {
            EXPECT_TRUE(exists(u"Propos"));
            // Its two files, their flushes and the work folder's, its rename
            // and its flush.
            EXPECT_EQ(stopping, 8);
            return;
        }
        for (const QString &entry : entries())
            QDir(path(entry)).removeRecursively();
    }
    ADD_FAILURE() << "never made";
}

TEST_F(WholeFolderTest, AWorkFolderLeftBehindIsSaidAndReplaced)
{
    writeBytes(u".Propos.en-cours/A.fic", "a");
    EXPECT_TRUE(storage::wholeFolderCutShort(u"Propos"));
    ASSERT_TRUE(storage::createWholeFolder(u"Propos", files));
    EXPECT_EQ(QDir(path(u"Propos")).entryList(QDir::Files), (QStringList{u"A.fic"_qs, u"B.fic"_qs}));
    EXPECT_EQ(readBytes(u"Propos/A.fic"), "aaa");
    EXPECT_FALSE(storage::wholeFolderCutShort(u"Propos"));

    // Beside a folder that is there, it is of no more use.
    writeBytes(u".Propos.en-cours/A.fic", "a");
    EXPECT_FALSE(storage::wholeFolderCutShort(u"Propos"));
    EXPECT_FALSE(exists(u".Propos.en-cours"));
}
