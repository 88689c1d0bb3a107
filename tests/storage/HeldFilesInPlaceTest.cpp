// A save's whole files go over their old content in place when it commits:
// stopped between any two of them, every one comes back whole, a longer, a
// shorter and a new one alike.
#include "storage/SaveUndo.h"
#include "storage/TextFile.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>

class HeldFilesInPlaceTest : public ProgramFolderTest {
protected:
    HeldFilesInPlaceTest()
    {
        writeBytes(u"Registre/001_001.coulparc", "\"05BT\"\r\n");
        writeBytes(u"Registre/001_002.coulparc", "\"05BTH\"\r\n");
        writeBytes(u"Registre/001_003.coulparc", "\"12XX\"\r\n");
    }

    // Longer, shorter, unchanged and new.
    static bool savedColours()
    {
        storage::SaveUndo undo;
        return storage::writeTextFile(u"Registre/001_001.coulparc", u"\"05BTH\"\r\n")
               && storage::writeTextFile(u"Registre/001_002.coulparc", u"\"07\"\r\n")
               && storage::writeTextFile(u"Registre/001_003.coulparc", u"\"12XX\"\r\n")
               && storage::writeTextFile(u"Registre/001_004.coulparc", u"\"03MA\"\r\n") && undo.commit();
    }
};

TEST_F(HeldFilesInPlaceTest, ACommitWritesEachChangedFileExactlyAndLeavesNothingBeside)
{
    ASSERT_TRUE(savedColours());
    EXPECT_EQ(readBytes(u"Registre/001_001.coulparc"), "\"05BTH\"\r\n");
    EXPECT_EQ(readBytes(u"Registre/001_002.coulparc"), "\"07\"\r\n");
    EXPECT_EQ(readBytes(u"Registre/001_003.coulparc"), "\"12XX\"\r\n");
    EXPECT_EQ(readBytes(u"Registre/001_004.coulparc"), "\"03MA\"\r\n");
    EXPECT_EQ(QDir(path(u"Registre")).entryList(QDir::Files | QDir::Hidden).size(), 4);
    EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
}

TEST_F(HeldFilesInPlaceTest, AKillBetweenTheFilesIsPutBackAtTheNextStart)
{
    // The journal made and headed, the entry of each file but the unchanged
    // one, the journal's flush told, then their writes, the new file made
    // first, and the journal's removal.
    EXPECT_EQ(killAtEveryWriteThenStart(m_folder.path(), [] { savedColours(); }), journalOnTheDisk(3) + 1 + 3 + 1);
}

TEST_F(HeldFilesInPlaceTest, AFailedWriteOfAnyFilePutsEveryOneBack)
{
    const auto before = folderContents(m_folder.path());
    for (const WriteFailure failure : {WriteFailure::FullDisk, WriteFailure::OneWrite}) {
        SCOPED_TRACE(int(failure));
        EXPECT_EQ(expectEveryWriteFailureUndone(m_folder.path(), savedColours, failure), journalWrites(3) + 1 + 3);
        putFolderBack(m_folder.path(), before);
    }
}
