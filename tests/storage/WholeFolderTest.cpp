// A folder made whole in one step: its files on the disk before it takes its
// name, and nothing of it when a write fails.
#include "storage/FolderIdentity.h"
#include "storage/WholeFolder.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"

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
    EXPECT_EQ(trace.calls(), (std::vector<DiskCall>{DiskCall::DataWrite, DiskCall::DataWrite, DiskCall::DataFlush,
                                                    DiskCall::DataWrite, DiskCall::FolderFlush}));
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
