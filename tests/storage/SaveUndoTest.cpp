#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

namespace {

storage::Record fourBytesOf(char byte)
{
    return storage::Record::fromBytes(QByteArray(4, byte));
}

} // namespace

class SaveUndoTest : public ProgramFolderTest {
protected:
    SaveUndoTest()
    {
        writeBytes(u"Enreg/Slots.fic", "AAAABBBB");
        writeBytes(u"Enreg/Count.fic", "2\r\n");
        writeBytes(u"Enreg/Gone.fic", "old");
    }
    // Rewrites slot 1, appends slots 3 and 4, writes a new file and the
    // counter, deletes a file.
    static void writeEverything()
    {
        const storage::RecordFile file(u"Enreg/Slots.fic", 4);
        file.write(1, fourBytesOf('x'));
        file.write({{3, fourBytesOf('y')}, {4, fourBytesOf('z')}});
        storage::RecordFile(u"Enreg/New.fic", 4).write(1, fourBytesOf('n'));
        storage::writeCount(u"Enreg/Count.fic", 4);
        storage::deleteFile(u"Enreg/Gone.fic");
    }
};

TEST_F(SaveUndoTest, WithoutCommitEveryFileComesBackAsItWas)
{
    const auto before = folderContents(m_folder.path());
    {
        storage::SaveUndo undo;
        writeEverything();
        EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "xxxxBBBByyyyzzzz");
    }
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

TEST_F(SaveUndoTest, ACommitKeepsTheWritesAndLeavesNothingBehind)
{
    {
        storage::SaveUndo undo;
        {
            storage::SaveUndo inner; // an inner undo leaves the work to the outer one
            writeEverything();
        }
        EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "4\r\n");
        undo.commit();
    }
    const auto after = folderContents(m_folder.path());
    EXPECT_EQ(after.size(), 3u) << "no kept copy is left";
    EXPECT_FALSE(exists(u"Enreg/Gone.fic"));
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "xxxxBBBByyyyzzzz");
    EXPECT_EQ(readBytes(u"Enreg/New.fic"), "nnnn");
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "4\r\n");
}
