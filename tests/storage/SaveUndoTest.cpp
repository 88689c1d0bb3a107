#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/Notices.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>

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
    static bool writeEverything()
    {
        const storage::RecordFile file(u"Enreg/Slots.fic", 4);
        return file.write(1, fourBytesOf('x')) && file.write({{3, fourBytesOf('y')}, {4, fourBytesOf('z')}})
               && storage::RecordFile(u"Enreg/New.fic", 4).write(1, fourBytesOf('n'))
               && storage::writeCount(u"Enreg/Count.fic", 4) && storage::deleteFile(u"Enreg/Gone.fic");
    }
    static bool savedEverything()
    {
        storage::SaveUndo undo;
        return writeEverything() && undo.commit();
    }
};

TEST_F(SaveUndoTest, WithoutCommitEveryFileComesBackAsItWas)
{
    const auto before = folderContents(m_folder.path());
    {
        storage::SaveUndo undo;
        writeEverything();
        // Reads see the save's slot writes; the disk has none of them yet.
        EXPECT_EQ(storage::RecordFile(u"Enreg/Slots.fic", 4).readSlots(1, 8), "xxxxBBBByyyyzzzz");
        EXPECT_EQ(storage::RecordFile(u"Enreg/Slots.fic", 4).slotCount(), 4);
        EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "AAAABBBB");
    }
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

TEST_F(SaveUndoTest, ACommitKeepsTheWritesAndLeavesNothingBehind)
{
    {
        storage::SaveUndo undo;
        {
            storage::SaveUndo step; // a step commits with the save, not alone
            ASSERT_TRUE(writeEverything());
            ASSERT_TRUE(step.commit());
        }
        // The counter is held until the save commits; reads see it.
        EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "2\r\n");
        EXPECT_EQ(storage::readCount(u"Enreg/Count.fic"), 4);
        ASSERT_TRUE(undo.commit());
    }
    const auto after = folderContents(m_folder.path());
    EXPECT_EQ(after.size(), 4u) << "three data files and the folder's identity: no kept copy, no journal is left";
    EXPECT_FALSE(exists(u"Enreg/Gone.fic"));
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "xxxxBBBByyyyzzzz");
    EXPECT_EQ(readBytes(u"Enreg/New.fic"), "nnnn");
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "4\r\n");
}

TEST_F(SaveUndoTest, AStepNotCommittedPutsBackItsOwnChangesOnly)
{
    {
        storage::SaveUndo undo;
        ASSERT_TRUE(storage::RecordFile(u"Enreg/Slots.fic", 4).write(1, fourBytesOf('x')));
        ASSERT_TRUE(storage::writeCount(u"Enreg/Count.fic", 3));
        {
            storage::SaveUndo refused;
            ASSERT_TRUE(writeEverything());
        }
        EXPECT_EQ(storage::readCount(u"Enreg/Count.fic"), 3);
        ASSERT_TRUE(undo.commit());
    }
    EXPECT_EQ(readBytes(u"Enreg/Slots.fic"), "xxxxBBBB");
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "3\r\n");
    EXPECT_EQ(readBytes(u"Enreg/Gone.fic"), "old");
    EXPECT_FALSE(exists(u"Enreg/New.fic"));
}

TEST_F(SaveUndoTest, AKillOrAPowerCutAtAnyWriteIsPutBackAtTheNextStart)
{
    // The deleted file kept by a second link, the journal made and headed,
    // the deletion's entry, its flush told and the deletion as it is asked
    // for; at the commit, the entries of two runs of slots, a new file and
    // the counter, the flush told, then their writes, the new file made
    // first, and the journal's removal.
    EXPECT_EQ(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [] { savedEverything(); }),
              1 + journalOnTheDisk(1) + 1 + (4 + 1) + 1 + 4 + 1);
}

// The folders a save makes, one below the other, and the file it writes in
// the last: cut by a power cut anywhere, the save leaves no file there after
// the start; complete, all of them are on the disk. (The sweeps leave the
// folders a save made in place: here each run begins without them.)
TEST_F(SaveUndoTest, TheFoldersASaveMakesReachTheDiskWithIt)
{
    const auto save = [] {
        (void)storage::save([] {
            return storage::createFolder(u"Registre/Plans/Ilot1")
                   && storage::RecordFile(u"Registre/Plans/Ilot1/Plan.fic", 4).write(1, fourBytesOf('p'));
        });
    };
    const storage::SkipDiskFlushScope noFlush;
    for (int stopping = 1; stopping < 30; ++stopping) {
        SCOPED_TRACE(stopping);
        QDir(path(u"Registre")).removeRecursively();
        const bool completed = runInChild(save, stopping, storage::WriteFault::PowerCut);
        (void)storage::checkProgramFolderAtStart();
        EXPECT_EQ(readBytes(u"Registre/Plans/Ilot1/Plan.fic"), completed ? "pppp" : "");
        if (completed)
            return;
    }
    ADD_FAILURE() << "the save never completed";
}

// However the save ends, no data byte changes while an entry of its journal
// is not on the disk, and the journal goes only once the data are.
TEST_F(SaveUndoTest, NoDataChangesBeforeItsJournalIsOnTheDisk)
{
    const auto before = folderContents(m_folder.path());
    {
        storage::DiskCallTrace saved;
        ASSERT_TRUE(savedEverything());
        expectJournalBeforeData(saved.calls());
    }
    putFolderBack(m_folder.path(), before);
    {
        storage::WriteFaultScope fault(10);
        storage::DiskCallTrace putBack;
        EXPECT_FALSE(savedEverything());
        expectJournalBeforeData(putBack.calls());
    }
    // Killed at the second run of slots: the deletion and the first run are
    // there for the start to put back.
    ASSERT_FALSE(runInChild([] { savedEverything(); }, 10));
    storage::DiskCallTrace start;
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    expectJournalBeforeData(start.calls());
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A file a save deletes is kept first, by a link to it (or a copy of the same
// bytes where the file system has no links). Stopped just before the
// deletion, the kept copy is the file itself: the start finds no byte
// changed, says nothing, and leaves the folder as it was.
TEST_F(SaveUndoTest, AKillJustBeforeASavesOwnDeletionChangesNothingAndTheStartSaysNothing)
{
    const auto save = [] {
        (void)storage::save([] {
            return storage::removeFile(storage::dataPath(u"Enreg/Slots.fic"))
                   && storage::writeCount(u"Enreg/Count.fic", 1);
        });
    };
    // The file kept by a second link, the journal made and headed, the
    // deletion's entry, its flush told, the deletion, the counter's entry,
    // its flush told, the counter, the journal's removal.
    const int beforeTheDeletion = 1 + journalOnTheDisk(1);
    EXPECT_EQ(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), save), beforeTheDeletion + 1 + 2 + 1 + 1);

    writeBytes(u"Enreg/Slots.fic", "AAAABBBB");
    const auto before = folderContents(m_folder.path());
    for (const bool byteCopy : {false, true}) {
        SCOPED_TRACE(byteCopy ? "kept as a copy" : "kept as a link");
        ASSERT_FALSE(runInChild(save, beforeTheDeletion + 1));
        const QStringList kept =
            QDir(path(u"Enreg")).entryList({u".Slots.fic.ancien-*"_qs}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(kept.size(), 1);
        if (byteCopy) {
            const QString copy = path(u"Enreg/"_qs + kept.front());
            ASSERT_TRUE(QFile::remove(copy));
            ASSERT_TRUE(QFile::copy(path(u"Enreg/Slots.fic"), copy));
        }
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
        EXPECT_EQ(folderContents(m_folder.path()), before);
    }
}

TEST_F(SaveUndoTest, AJournalEntryCutShortIsLeftOut)
{
    const auto before = folderContents(m_folder.path());
    ASSERT_FALSE(runInChild([] { savedEverything(); }, 10));
    QFile journal(storage::saveJournalPath());
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write(QByteArray("\0\0\0\x40\x12\x34half an entry", 19));
    journal.close();
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A device gone read-only fails the save and its put-back alike: the journal
// stays with what the files held, the person is told where, and the next
// start puts everything back.
TEST_F(SaveUndoTest, AnUndoALostDeviceDefeatsIsPutBackAtTheNextStart)
{
    const auto before = folderContents(m_folder.path());
    QString told;
    storage::setNotices({{}, [&told](const QString &journal) { told = journal; }, {}});
    {
        storage::WriteFaultScope lost(10, std::numeric_limits<int>::max(), storage::WriteFault::DeviceLost);
        EXPECT_FALSE(savedEverything());
    }
    storage::setNotices({});
    EXPECT_EQ(told, storage::saveJournalPath());
    EXPECT_TRUE(QFile::exists(told));
    EXPECT_NE(folderContents(m_folder.path()), before);
    EXPECT_FALSE(savedEverything()) << "no save over a journal left for the next start";

    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(folderContents(m_folder.path()), before);
    EXPECT_TRUE(savedEverything());
}

TEST_F(SaveUndoTest, TheStartRemovesWhatSavesCutShortLeftBehind)
{
    const auto before = folderContents(m_folder.path());
    writeBytes(u"Enreg/.Count.fic.nouveau-a1B2c3", "5\r\n");
    writeBytes(u"Enreg/.Slots.fic.ancien-812-3", "AAAA");
    writeBytes(u".RepMobile.fic.nouveau-Zz9yY8", "x");
    writeBytes(u".ORVA3-restauration.nouveau-Qw3rTy/ancien/Enreg/K7Inter.fic", "old data");
    writeBytes(u"Propos/.cache", "a hidden file of the person's own");
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
    auto expected = before;
    expected[path(u"Propos/.cache")] = "a hidden file of the person's own";
    EXPECT_EQ(folderContents(m_folder.path()), expected);
}
