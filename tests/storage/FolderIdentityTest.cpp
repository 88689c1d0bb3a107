// The program folder's identity goes with the folder when it is moved or
// renamed; a copy of the whole folder is another folder. The start never
// writes it: the first save that needs one makes it, and its journal names
// it. Where the identity file cannot tell whose a journal is, the journal's
// own checksums decide, and a journal put back so leaves a new identity.
#include "storage/FolderIdentity.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"

#include "support/LostIdentities.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using storage::IdentityFile;
using storage::InterruptedSave;

namespace {

class FolderIdentityTest : public ProgramFolderTest {
protected:
    FolderIdentityTest() { writeBytes(u"Enreg/K7Inter.fic", "AAAA"); }

    // Its journal left by a kill at the third record's write: the first
    // record written. Before it, the journal's five calls (made, headed, an
    // entry for each record) and the two records', after the identity's
    // write and rename where the folder has none made in it.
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
            writesBeforeTheJournal() + journalOnTheDisk(3) + 3));
        ASSERT_EQ(records(), "BBBB");
        ASSERT_TRUE(QFile::exists(storage::saveJournalPath()));
    }

    // The records of the current program folder.
    static QByteArray records()
    {
        QFile file(storage::programFolder() + u"/Enreg/K7Inter.fic"_qs);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray identityFileBytes()
    {
        QFile file(storage::folderIdentityPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    static QByteArray journalBytes()
    {
        QFile file(storage::saveJournalPath());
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
    const storage::FoundIdentity identity = storage::findFolderIdentity();
    ASSERT_EQ(identity.file, IdentityFile::MadeHere);
    EXPECT_EQ(identity.identity.size(), storage::FolderIdentitySize);
    leaveAJournal();

    QTemporaryDir elsewhere;
    const QString copy = elsewhere.path() + u"/copie"_qs;
    copyFolder(m_folder.path(), copy);
    storage::setProgramFolder(copy);
    EXPECT_EQ(storage::findFolderIdentity().file, IdentityFile::MadeElsewhere);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, InterruptedSave::PutBack) << "judged by its files";
    EXPECT_EQ(records(), "AAAA");
    const storage::FoundIdentity copyIdentity = storage::findFolderIdentity();
    EXPECT_EQ(copyIdentity.file, IdentityFile::MadeHere) << "made anew";
    EXPECT_NE(copyIdentity.identity, identity.identity);

    const QString moved = elsewhere.path() + u"/ferme"_qs;
    ASSERT_TRUE(QDir().rename(m_folder.path(), moved));
    storage::setProgramFolder(moved);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, InterruptedSave::PutBack);
    EXPECT_EQ(records(), "AAAA");
    EXPECT_EQ(storage::findFolderIdentity().identity, identity.identity);
    EXPECT_EQ(storage::findFolderIdentity().file, IdentityFile::MadeHere);

    // The journal of the copy, brought back to the original, is another
    // folder's.
    storage::setProgramFolder(copy);
    leaveAJournal();
    ASSERT_TRUE(QFile::copy(storage::saveJournalPath(), moved + u"/.enregistrement-en-cours"_qs));
    storage::setProgramFolder(moved);
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, InterruptedSave::OtherFolder);
    EXPECT_EQ(records(), "AAAA");
    EXPECT_EQ(storage::findFolderIdentity().identity, identity.identity);
}

// A folder without an identity made in it (none, one it cannot read, a
// copy's) starts without one being written; its first save makes it, before
// its journal, which names it.
TEST_F(FolderIdentityTest, TheStartWritesNoneAndTheFirstSaveMakesItBeforeItsJournal)
{
    const auto before = folderContents(m_folder.path());
    QTemporaryDir elsewhere;
    const struct {
        const char *name;
        std::function<void()> make;
    } cases[] = {
        {"none", [] { QFile::remove(storage::folderIdentityPath()); }},
        {"garbled", [&] { writeBytes(u".identite-du-dossier", "not an identity\n"); }},
        {"a copy's",
         [&] {
             const QString copy = elsewhere.path() + u"/copie"_qs;
             QDir(copy).removeRecursively();
             copyFolder(m_folder.path(), copy);
             storage::setProgramFolder(copy);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        storage::setProgramFolder(m_folder.path());
        putFolderBack(m_folder.path(), before);
        c.make();
        const QByteArray found = identityFileBytes();
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, InterruptedSave::None);
        EXPECT_EQ(identityFileBytes(), found) << "the start wrote it";

        leaveAJournal();
        const storage::FoundIdentity made = storage::findFolderIdentity();
        EXPECT_EQ(made.file, IdentityFile::MadeHere);
        EXPECT_TRUE(journalBytes().contains(made.identity)) << "the journal names it";
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, InterruptedSave::PutBack);
        EXPECT_EQ(storage::findFolderIdentity().identity, made.identity);
    }
}

// The identity file lost in every way while a journal waits: the journal's
// checksums find every file as its save left it, it is put back, and the
// folder takes a new identity, which the next save's journal names. With a
// file it names changed since, nothing changes and the start says both.
TEST_F(FolderIdentityTest, AJournalWhoseIdentityFileCannotTellIsJudgedByItsFiles)
{
    const auto before = folderContents(m_folder.path());
    for (const LostIdentity &lost : lostIdentities()) {
        for (const bool changedSince : {false, true}) {
            SCOPED_TRACE(std::string(lost.name) + (changedSince ? ", a file changed since" : ""));
            putFolderBack(m_folder.path(), before);
            leaveAJournal();
            const QByteArray journal = journalBytes();
            lost.lose(storage::folderIdentityPath());
            ASSERT_EQ(storage::findFolderIdentity().file, lost.found);
            if (changedSince)
                writeBytes(u"Enreg/K7Inter.fic", "EEEE");
            const auto found = folderContents(m_folder.path());

            const storage::StartCheck check = storage::checkProgramFolderAtStart();
            if (changedSince) {
                EXPECT_EQ(check.save, InterruptedSave::FileChanged);
                EXPECT_EQ(check.changedFile, u"Enreg/K7Inter.fic");
                EXPECT_EQ(check.identity, lost.found);
                EXPECT_EQ(folderContents(m_folder.path()), found);
                EXPECT_EQ(journalBytes(), journal);
            } else {
                EXPECT_EQ(check.save, InterruptedSave::PutBack);
                EXPECT_EQ(records(), "AAAA");
                const storage::FoundIdentity made = storage::findFolderIdentity();
                EXPECT_EQ(made.file, IdentityFile::MadeHere);
                leaveAJournal();
                EXPECT_TRUE(journalBytes().contains(made.identity)) << "the next save's journal names it";
            }
            QFile::remove(storage::saveJournalPath());
            removeLostIdentity(storage::folderIdentityPath());
        }
    }
}
