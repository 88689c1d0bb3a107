// The one save sequence, and the rule it stands for: the data folders change
// in a save only, but for the lone files.
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/FolderIdentity.h"
#include "storage/LineFile.h"
#include "storage/LoneFiles.h"
#include "storage/Notices.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/TextFile.h"
#include "storage/WriteFault.h"

#include "app/SaveRefusal.h"
#include "app/SystemCause.h"
#include "support/FileErrors.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"
#include "support/WriteRefusals.h"

#include <gtest/gtest-spi.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

class SaveTest : public ProgramFolderTest {
protected:
    SaveTest()
    {
        writeBytes(u"Enreg/Slots.fic", "AAAABBBB");
        writeBytes(u"Enreg/Count.fic", "2\r\n");
        writeBytes(u"Enreg/Lines.fic", "a\r\n");
        writeBytes(u"Enreg/Gone.fic", "old");
        writeBytes(u"Enreg/Moving.fic", "moving");
    }
    ~SaveTest() override { storage::setNotices({}); }
};

namespace refusedwrites {

QStringList criticalLog;

void keepCritical(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg)
        criticalLog << text;
}

// The caller a refusal's log must name (outside any anonymous namespace, so
// that the test program exports its name).
bool writeOfTheCase(const std::function<bool()> &write)
{
    return write();
}

// A write outside a save that the tests' hook does not expect.
void unexpectedWrite()
{
    storage::writeCount(u"Enreg/Count.fic", 7);
}

} // namespace refusedwrites

// Every writer of storage, on a data folder: outside a save each refuses and
// changes nothing, its refusal logged with the file and its caller and said
// as an internal fault; in a save, each goes through.
TEST_F(SaveTest, OutsideASaveEveryWriterOfTheDataRefusesAndChangesNothing)
{
    const storage::RecordFile file(u"Enreg/Slots.fic", 4);
    const std::pair<const char *, std::function<bool()>> writes[] = {
        {"a slot", [&] { return file.write(1, storage::Record::fromBytes("xxxx")); }},
        {"the head of a slot", [&] { return file.writeHead(2, storage::Record::fromBytes("yyyy"), 2); }},
        {"slots at once",
         [&] { return file.write({{3, storage::Record::fromBytes("zzzz")}, {4, storage::Record::fromBytes("tttt")}}); }},
        {"a record file anew",
         [] { return storage::rewriteRecordFile(u"Enreg/Other.fic", 4, {storage::Record::fromBytes("oooo")}); }},
        {"a line appended", [] { return storage::appendLine(u"Enreg/Lines.fic", u"b"_qs); }},
        {"a counter", [] { return storage::writeCount(u"Enreg/Count.fic", 3); }},
        {"a text file", [] { return storage::writeTextFile(u"Enreg/Text.fic", u"t"); }},
        {"files at once",
         [&] { return storage::replaceFiles({{path(u"Enreg/A.fic"), "a"}, {path(u"Enreg/B.fic"), "b"}}); }},
        {"a folder", [] { return storage::createFolder(u"Enreg/Inside"); }},
        {"a data folder", [] { return storage::createFolder(u"Registre"); }},
        {"a move", [&] { return storage::moveEntry(path(u"Enreg/Moving.fic"), path(u"Enreg/Moved.fic")); }},
        {"a deletion", [] { return storage::deleteFile(u"Enreg/Gone.fic"); }},
        {"a folder emptied", [] { return storage::deleteFilesIn(u"Enreg"); }},
    };
    const auto before = folderContents(m_folder.path());
    {
        const ExpectedWriteRefusals refusals;
        refusedwrites::criticalLog.clear();
        const QtMessageHandler previousHandler = qInstallMessageHandler(refusedwrites::keepCritical);
        for (const auto &[what, write] : writes) {
            const std::size_t refusedBefore = refusals.refusals().size();
            EXPECT_FALSE(refusedwrites::writeOfTheCase(write)) << what;
            EXPECT_EQ(folderContents(m_folder.path()), before) << what;
            ASSERT_EQ(refusals.refusals().size(), refusedBefore + 1) << what;
            const storage::RefusedWrite &refused = refusals.refusals().back();
            EXPECT_TRUE(refused.path.startsWith(m_folder.path() + u'/')) << what;
            EXPECT_THAT(refused.caller.toStdString(), testing::HasSubstr("refusedwrites::writeOfTheCase")) << what;
            ASSERT_FALSE(refusedwrites::criticalLog.isEmpty()) << what;
            EXPECT_THAT(refusedwrites::criticalLog.last().toStdString(),
                        testing::AllOf(testing::HasSubstr(refused.path.toStdString()),
                                       testing::HasSubstr("refusedwrites::writeOfTheCase")))
                << what;
            EXPECT_EQ(app::failedSaveText(u"Les fichiers n'ont pas pu être écrits entièrement"),
                      QStringLiteral("L'enregistrement n'a pas pu être fait à cause d'une erreur interne du programme "
                                     "(le disque n'est pas en cause) : le fichier %1 n'a pas été modifié")
                          .arg(refused.path))
                << what;
        }
        qInstallMessageHandler(previousHandler);
    }
    EXPECT_FALSE(QFileInfo::exists(path(u"Enreg/Inside")));
    EXPECT_FALSE(QFileInfo::exists(path(u"Registre")));

    for (const auto &[what, write] : writes)
        EXPECT_TRUE(storage::save(write)) << what;
    EXPECT_TRUE(QFileInfo::exists(path(u"Registre")));
    EXPECT_EQ(folderContents(path(u"Enreg")), (std::map<QString, QByteArray>{}));
    // A failure once the refusal was said is the disk's again.
    EXPECT_EQ(app::failedSaveText(u"Les fichiers n'ont pas pu être écrits entièrement"),
              u"Les fichiers n'ont pas pu être écrits entièrement");
}

// The tests' main makes a refused write fail the running test, naming the
// file and its caller.
TEST_F(SaveTest, ARefusedWriteFailsTheRunningTest)
{
    EXPECT_NONFATAL_FAILURE(refusedwrites::unexpectedWrite(), "Enreg/Count.fic\n  by ");
    EXPECT_NONFATAL_FAILURE(refusedwrites::unexpectedWrite(), "refusedwrites::unexpectedWrite()");
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "2\r\n");
    const std::optional<storage::RefusedWrite> refused = storage::takeRefusedWrite();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->path, path(u"Enreg/Count.fic"));
}

// A fixture lifts the gate for its own files only: a save made while it is
// lifted would let a write of the program outside its save pass unseen.
TEST_F(SaveTest, ASaveWhileAFixtureLiftsTheGateStopsTheTest)
{
    EXPECT_DEATH(
        {
            const storage::FixtureWriteScope fixtureWrites;
            (void)storage::save([] { return storage::writeCount(u"Enreg/Count.fic", 3); });
        },
        "a save runs while a fixture's write scope is alive");
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "2\r\n");
}

// The lone files are replaced alone outside a save, and nothing outside the
// data folders is a save's concern; a lone file with another, or under
// another folder, is data like any other.
TEST_F(SaveTest, OutsideASaveOnlyTheLoneFilesAndWhatLiesOutsideTheDataAreWritten)
{
    const ExpectedWriteRefusals refusals;
    makeFolder(u"Propos");
    makeFolder(u"TextesRTF");
    for (const QStringView lone : storage::LoneFiles)
        EXPECT_TRUE(storage::writeTextFile(lone, u"1\r\n")) << lone.toString().toStdString();
    EXPECT_EQ(readBytes(storage::subpath::SelectionFile), "1\r\n");
    EXPECT_TRUE(storage::writeTextFile(u"TextesRTF/Note.rtf", u"{\\rtf1}"));
    EXPECT_TRUE(storage::createFolder(u"Sauvegardes"));

    EXPECT_FALSE(storage::replaceFiles(
        {{storage::dataPath(storage::subpath::SelectionFile), "2\r\n"}, {storage::dataPath(storage::subpath::MapMode), "2\r\n"}}));
    EXPECT_FALSE(storage::writeTextFile(u"Propos/K7Parametres.fic", u"1\r\n"));
    EXPECT_EQ(readBytes(storage::subpath::SelectionFile), "1\r\n");
    EXPECT_FALSE(exists(u"Propos/K7Parametres.fic"));
    EXPECT_EQ(refusals.refusals().size(), 2u);
}

// Outside a save, a write is judged by the entry it reaches: through a link
// of the program folder, or by a path with "." or ".." names, a data file is
// data, and a lone file is a lone file.
TEST_F(SaveTest, OutsideASaveAWriteIsJudgedByTheFileItReaches)
{
    const ExpectedWriteRefusals refusals;
    makeFolder(u"TextesRTF");
    writeBytes(storage::subpath::SelectionFile, "1\r\n");
    ASSERT_TRUE(QFile::link(path(u"Enreg/Count.fic"), path(u"TextesRTF/Compte.rtf")));
    ASSERT_TRUE(QFile::link(path(u"Enreg/Count.fic"), path(storage::subpath::ParametersFile)));
    ASSERT_TRUE(QFile::link(path(storage::subpath::SelectionFile), path(u"TextesRTF/Liste.rtf")));
    for (const QString &data : {path(u"TextesRTF/Compte.rtf"), path(storage::subpath::ParametersFile),
                                path(u"./Enreg/Count.fic"), path(u"TextesRTF/../Enreg/Count.fic")})
        EXPECT_FALSE(storage::replaceFiles({{data, "9\r\n"}})) << data.toStdString();
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "2\r\n");
    EXPECT_FALSE(storage::moveEntry(path(u"./Enreg/Moving.fic"), path(u"Moved.fic")));
    EXPECT_EQ(readBytes(u"Enreg/Moving.fic"), "moving");

    EXPECT_TRUE(storage::replaceFiles({{path(u"TextesRTF/Liste.rtf"), "2\r\n"}}));
    EXPECT_EQ(readBytes(storage::subpath::SelectionFile), "2\r\n");
    EXPECT_EQ(refusals.refusals().size(), 5u);
}

// Only the flush of the program folder after the journal's removal fails:
// the data are complete, the save is made, the person is told once that it
// could not be confirmed on the disk, and nothing is put back. Any earlier
// flush failing fails the save and puts everything back.
TEST_F(SaveTest, ASaveWhoseEndCannotBeConfirmedOnTheDiskIsMadeAndSaidSo)
{
    int told = 0;
    storage::setNotices({{}, {}, [&told] { ++told; }});
    const auto count = [](qint32 count) {
        // A step within the save: only the save's own end can go unconfirmed.
        return storage::save([count] {
            return storage::save([count] { return storage::writeCount(u"Enreg/Count.fic", count); });
        });
    };
    int folderFlushes = 0;
    {
        const storage::DiskCallTrace trace;
        ASSERT_TRUE(count(3));
        folderFlushes = int(std::count(trace.calls().begin(), trace.calls().end(), storage::DiskCall::FolderFlush));
    }
    ASSERT_GE(folderFlushes, 2) << "the journal's entry, then its removal";
    {
        const storage::WriteFaultScope lastFolderFlush(storage::DiskCall::FolderFlush, folderFlushes);
        EXPECT_TRUE(count(4));
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "4\r\n");
    EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));

    for (const storage::DiskCall flush : {storage::DiskCall::FolderFlush, storage::DiskCall::DataFlush}) {
        const storage::WriteFaultScope firstFlush(flush, 1);
        EXPECT_FALSE(count(5));
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(readBytes(u"Enreg/Count.fic"), "4\r\n");
    EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
}

// Unconfirmed, the journal's removal may be lost with a power cut, the
// journal then coming back with its put-back: the old content of a file the
// save deleted stays beside it until the next start, which removes it once
// no journal is there. A later save in the process keeps its own.
TEST_F(SaveTest, ASaveNotConfirmedOnTheDiskKeepsTheOldContentsItsPutBackNeedsUntilTheNextStart)
{
    storage::setNotices({{}, {}, [] {}});
    const auto keptCopies = [this] {
        return QDir(path(u"Enreg")).entryList({u".*.ancien-*"_qs}, QDir::Files | QDir::Hidden);
    };
    int folderFlushes = 0;
    {
        const storage::DiskCallTrace trace;
        ASSERT_TRUE(storage::save([] { return storage::deleteFile(u"Enreg/Moving.fic"); }));
        folderFlushes = int(std::count(trace.calls().begin(), trace.calls().end(), storage::DiskCall::FolderFlush));
    }
    EXPECT_EQ(keptCopies(), QStringList()) << "a save confirmed keeps nothing";
    {
        const storage::WriteFaultScope lastFolderFlush(storage::DiskCall::FolderFlush, folderFlushes);
        ASSERT_TRUE(storage::save([] { return storage::deleteFile(u"Enreg/Gone.fic"); }));
    }
    const QStringList kept = keptCopies();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readBytes(u"Enreg/"_qs + kept.front()), "old");

    writeBytes(u"Enreg/Gone.fic", "new");
    ASSERT_TRUE(storage::save([] { return storage::deleteFile(u"Enreg/Gone.fic"); }));
    EXPECT_EQ(keptCopies(), kept);
    EXPECT_EQ(readBytes(u"Enreg/"_qs + kept.front()), "old");

    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::None);
    EXPECT_EQ(keptCopies(), QStringList());
}

// A save put back removes the folders it made, the deepest first, once what
// it moved into them is back: those still empty. A folder there before, or
// one that something was put in outside the save, stays. A step put back
// removes its own.
TEST_F(SaveTest, ASavePutBackRemovesTheFoldersItMadeThatAreStillEmpty)
{
    EXPECT_FALSE(storage::save([this] {
        const bool made = storage::createFolder(u"Propos/Un/Deux") && storage::createFolder(u"Enreg/Trois")
                          && storage::save([] { return storage::createFolder(u"Registre"); })
                          && storage::moveEntry(path(u"Enreg/Moving.fic"), path(u"Propos/Un/Deux/Moving.fic"));
        writeBytes(u"Enreg/Trois/Hors.fic", "x");
        return made && false;
    }));
    EXPECT_EQ(readBytes(u"Enreg/Moving.fic"), "moving");
    for (const QStringView gone : {u"Propos", u"Registre"})
        EXPECT_FALSE(exists(gone)) << gone.toString().toStdString();
    EXPECT_EQ(readBytes(u"Enreg/Trois/Hors.fic"), "x");

    EXPECT_TRUE(storage::save([] {
        return !storage::save([] { return storage::createFolder(u"Registre/Cinq") && false; })
               && storage::createFolder(u"Propos");
    }));
    EXPECT_FALSE(exists(u"Registre"));
    EXPECT_TRUE(exists(u"Propos"));
}

// Whatever error of the system stops a save's write, its message says it in
// words with the file, or the folder that is missing.
TEST_F(SaveTest, AFailedSaveSaysEveryErrorOfTheSystemInWords)
{
    const QString failed = u"Les fichiers n'ont pas pu être écrits entièrement"_qs;
    const auto before = folderContents(m_folder.path());
    for (const int error : FileErrors) {
        SCOPED_TRACE(std::strerror(error));
        putFolderBack(m_folder.path(), before);
        {
            // Past the journal's three calls, at the record's write.
            const storage::WriteFaultScope fault(4, std::numeric_limits<int>::max(), storage::WriteFault::Fails, error);
            EXPECT_FALSE(storage::save(
                [] { return storage::RecordFile(u"Enreg/Slots.fic", 4).write(1, storage::Record::fromBytes("xxxx")); }));
        }
        const bool missing = error == ENOENT || error == ENOTDIR;
        EXPECT_EQ(app::failedSaveText(failed), failed + u" ("_qs + app::systemCause(error, app::FileUse::Writing)
                                                   + u" : "_qs + (missing ? path(u"Enreg") : path(u"Enreg/Slots.fic"))
                                                   + u')');
        EXPECT_EQ(folderContents(m_folder.path()), before);
    }
}

// A save that fails says the cause its failing call met, with what it was
// about: a full disk, a write error, a read-only disk, an identity that
// could not be made; and while a journal waits, why no save is made and
// what the person can do.
TEST_F(SaveTest, AFailedSaveSaysTheCauseItsCallMet)
{
    const QString slotFile = path(u"Enreg/Slots.fic");
    const QString identity = storage::folderIdentityPath();
    const QString failed = u"Les fichiers n'ont pas pu être écrits entièrement"_qs;
    const struct {
        const char *name;
        std::function<std::unique_ptr<storage::WriteFaultScope>()> fault;
        QString told;
    } cases[] = {
        {"a full disk at the write, past the journal's three calls",
         [] { return std::make_unique<storage::WriteFaultScope>(4); },
         failed + u" (Place insuffisante sur le disque : "_qs + slotFile + u')'},
        {"a full disk as the journal is made", [] { return std::make_unique<storage::WriteFaultScope>(1); },
         failed + u" (Place insuffisante sur le disque : "_qs + storage::saveJournalPath() + u')'},
        {"a write error at a flush",
         [] { return std::make_unique<storage::WriteFaultScope>(storage::DiskCall::DataFlush, 1); },
         failed + u" (Erreur de lecture ou d'écriture sur le support : "_qs + slotFile + u')'},
        {"a device gone read-only",
         [] {
             return std::make_unique<storage::WriteFaultScope>(4, std::numeric_limits<int>::max(),
                                                               storage::WriteFault::DeviceLost);
         },
         failed + u" (Le support est protégé en écriture : "_qs + slotFile + u')'},
        {"an identity that cannot be written",
         [this] {
             writeBytes(u".identite-du-dossier", "garbled\n");
             return std::make_unique<storage::WriteFaultScope>(1, std::numeric_limits<int>::max(),
                                                               storage::WriteFault::Fails, EPERM);
         },
         failed + u" : l'identité du dossier du programme n'a pas pu être écrite (Dossier protégé en écriture : "_qs + identity
             + u')'},
        {"a journal waiting",
         [this] {
             writeBytes(u".enregistrement-en-cours", "kept");
             return nullptr;
         },
         failed + u" : un enregistrement précédent, interrompu, n'a pas pu être remis dans son état d'avant, et "
                  u"aucun enregistrement n'est possible tant que son journal, "_qs
             + storage::saveJournalPath()
             + u", est présent. Relancez le programme pour qu'il remette les fichiers en place. Si cela échoue "
               u"encore, récupérez une sauvegarde faite avant cet enregistrement (menu Outils, « Récupération des "
               u"Fichiers ») : les fichiers actuels sont d'abord sauvegardés dans le dossier Sauvegardes, puis le "
               u"journal est mis de côté."_qs},
    };
    const auto before = folderContents(m_folder.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        putFolderBack(m_folder.path(), before);
        {
            const std::unique_ptr<storage::WriteFaultScope> fault = c.fault();
            EXPECT_FALSE(storage::save(
                [] { return storage::RecordFile(u"Enreg/Slots.fic", 4).write(1, storage::Record::fromBytes("xxxx")); }));
        }
        EXPECT_EQ(app::failedSaveText(failed), c.told);
        EXPECT_EQ(app::failedSaveText(failed), failed) << "said once";
    }
}
