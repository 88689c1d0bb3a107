// The program folder's identity goes with the folder when it is moved or
// renamed; a copy of the whole folder is another folder, which puts back the
// journal it was copied with (its files are the original's) and then takes
// an identity of its own.
#include "storage/FolderIdentity.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"

#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class FolderIdentityTest : public ProgramFolderTest {
protected:
    FolderIdentityTest() { writeBytes(u"Enreg/K7Inter.fic", "AAAA"); }

    // Its journal left by a kill at the third write: the record written,
    // whether or not the folder's identity had to be made first.
    static void leaveAJournal()
    {
        ASSERT_FALSE(runInChild(
            [] {
                storage::SaveUndo undo;
                storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(1, storage::Record::fromBytes("BBBB"));
                storage::RecordFile(u"Enreg/K7Semis.fic", 4).write(1, storage::Record::fromBytes("CCCC"));
                storage::RecordFile(u"Enreg/K7Recoltes.fic", 4).write(1, storage::Record::fromBytes("DDDD"));
                (void)undo.commit();
            },
            3));
        ASSERT_EQ(records(), "BBBB");
        ASSERT_TRUE(QFile::exists(storage::saveJournalPath()));
    }

    // The records of the current program folder.
    static QByteArray records()
    {
        QFile file(storage::programFolder() + u"/Enreg/K7Inter.fic"_qs);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void copyFolder(const QString &from, const QString &to)
    {
        QDir().mkpath(to);
        for (const QFileInfo &entry :
             QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString target = to + u'/' + entry.fileName();
            if (entry.isDir())
                copyFolder(entry.filePath(), target);
            else
                ASSERT_TRUE(QFile::copy(entry.filePath(), target));
        }
    }
};

} // namespace

TEST_F(FolderIdentityTest, AMovedFolderKeepsItAndACopyPutsBackItsJournalThenTakesItsOwn)
{
    const std::optional<QByteArray> identity = storage::recordedFolderIdentity();
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->size(), storage::FolderIdentitySize);
    leaveAJournal();

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.path() + u"/copie"_qs;
    copyFolder(m_folder.path(), copy);
    storage::setProgramFolder(copy);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(records(), "AAAA");
    const std::optional<QByteArray> copyIdentity = storage::recordedFolderIdentity();
    ASSERT_TRUE(copyIdentity);
    EXPECT_NE(copyIdentity, identity);

    const QString moved = elsewhere.path() + u"/ferme"_qs;
    ASSERT_TRUE(QDir().rename(m_folder.path(), moved));
    storage::setProgramFolder(moved);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(records(), "AAAA");
    EXPECT_EQ(storage::recordedFolderIdentity(), identity);

    // The journal of the copy, brought back to the original, is another
    // folder's.
    storage::setProgramFolder(copy);
    leaveAJournal();
    ASSERT_TRUE(QFile::copy(storage::saveJournalPath(), moved + u"/.enregistrement-en-cours"_qs));
    storage::setProgramFolder(moved);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::OtherFolder);
    EXPECT_EQ(records(), "AAAA");
    EXPECT_EQ(storage::recordedFolderIdentity(), identity);
}

// A first start finds no identity, or one it cannot read: it makes one, the
// first save of a folder that never started too. One that cannot be read
// while a journal is kept stays as it is.
TEST_F(FolderIdentityTest, AMissingOrUnreadableIdentityIsMadeAnewUnlessAJournalIsKept)
{
    const auto before = folderContents(m_folder.path());
    for (const QByteArray &found : {QByteArray(), QByteArray("not an identity\n")}) {
        SCOPED_TRACE(found.constData());
        putFolderBack(m_folder.path(), before);
        QFile::remove(storage::folderIdentityPath());
        if (!found.isNull())
            writeBytes(u".identite-du-dossier", found);
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
        EXPECT_TRUE(storage::recordedFolderIdentity());

        QFile::remove(storage::folderIdentityPath());
        leaveAJournal();
        QFile journal(storage::saveJournalPath());
        ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
        EXPECT_TRUE(journal.readAll().contains(*storage::recordedFolderIdentity())) << "the journal names it";
        journal.close();
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);

        leaveAJournal();
        writeBytes(u".identite-du-dossier", "not an identity\n");
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::OtherFolder);
        EXPECT_EQ(readBytes(u".identite-du-dossier"), "not an identity\n");
        ASSERT_TRUE(QFile::remove(storage::saveJournalPath()));
    }
}
