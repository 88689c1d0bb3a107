// As a user of their own, in a farm they can write: a data file their
// account cannot write (left owned by the administrator by a run with sudo,
// made read-only by its mode, made immutable) refuses the save that meets it
// before anything is written, with words that name the file, whose it is and
// what to do, and no journal is left: the next start says nothing, and once
// the file is given back the same save is made. The whole farm made
// read-only by its modes, with a killed save's journal, is said as such.
#include "FileTestHelpers.h"
#include "home/Accueil.h"
#include "home/StartUp.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/EntryRights.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include "support/ChildProcess.h"
#include "support/ProgramFolderTest.h"
#include "support/QStringPrinting.h"
#include "support/WriteFaultSweep.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using records::InterventionSaveOutcome;

class DataFileRightsTest : public ProgramFolderTest {
protected:
    DataFileRightsTest()
    {
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
        EXPECT_EQ(save(), InterventionSaveOutcome::Saved);
    }

    InterventionSaveOutcome save()
    {
        return records::saveIntervention(input, work,
                                         {{u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs}});
    }

    // What the start says.
    QStringList start()
    {
        dialogs->messages.clear();
        EXPECT_TRUE(home::checkProgramFolder(nullptr, home::Accueil::DesignCaption.toString()));
        return dialogs->messageTexts();
    }

    // In a child without privileges: the save's words, whether it made a
    // journal, or left one, then what the start says, a line each.
    std::optional<QString> savedAsTheUser(const std::function<bool()> &refuse)
    {
        return textInChild([&] { return givenToTheUser(m_folder.path()) && refuse() && withoutPrivileges(); },
                           [this] {
                               const storage::DiskCallTrace calls;
                               const InterventionSaveOutcome outcome = save();
                               const QString words = outcome == InterventionSaveOutcome::Saved
                                                         ? u"enregistré"_qs
                                                         : records::saveMessage(outcome);
                               const bool journalMade =
                                   std::count(calls.calls().begin(), calls.calls().end(), storage::DiskCall::JournalWrite) > 0;
                               const QString journal =
                                   QFile::exists(storage::saveJournalPath()) ? u"un journal laissé"_qs
                                   : journalMade                             ? u"un journal fait"_qs
                                                                             : u"aucun journal"_qs;
                               return QStringList{words, journal, start().join(u" | ")}.join(u'\n');
                           });
    }

    records::InterventionInput input = interventionfixture::harrowingInput();
    records::InterventionWork work = interventionfixture::harrowingWork();
};

const char *const FailedText = "Les fichiers des Interventions n'ont pas pu être écrits entièrement (";

} // namespace

TEST_F(DataFileRightsTest, AFileTheAccountCannotWriteRefusesTheSaveWithNothingWrittenAndNoJournal)
{
    const QString records = path(u"Enreg/K7Inter.fic");
    const QByteArray encoded = QFile::encodeName(records);
    const QString user = QString::fromLatin1("nobody");
    const struct {
        const char *name;
        std::function<bool()> refuse;
        std::function<bool()> giveBack;
        QString cause;
        QString wayOut;
    } cases[] = {
        {"owned by the administrator", [&] { return ::chown(encoded.constData(), 0, 0) == 0; },
         [&] { return ::chown(encoded.constData(), UnprivilegedId, UnprivilegedId) == 0; },
         u"Droits d'écriture insuffisants : "_qs + records + u", qui appartient à l'utilisateur « root »"_qs,
         u"Ce fichier ne peut pas être modifié depuis votre compte : rendez-le à votre compte (par exemple avec la "
         u"commande « sudo chown "_qs
             + user + u' ' + records + u" »), puis enregistrez de nouveau."_qs},
        {"read-only by its mode", [&] { return ::chmod(encoded.constData(), 0444) == 0; },
         [&] { return ::chmod(encoded.constData(), 0644) == 0; }, u"Droits d'écriture insuffisants : "_qs + records,
         u"Ce fichier ne peut pas être modifié : ses droits ne le permettent pas. Rendez-le modifiable par votre "
         u"compte (par exemple avec la commande « chmod u+w "_qs
             + records + u" »), puis enregistrez de nouveau."_qs},
        {"immutable",
         [&] { return QProcess::execute(u"/usr/bin/chattr"_qs, {u"+i"_qs, records}) == 0 && storage::isImmutable(records); },
         [&] { return QProcess::execute(u"/usr/bin/chattr"_qs, {u"-i"_qs, records}) == 0; },
         u"Fichier protégé en écriture : "_qs + records,
         u"Ce fichier est verrouillé contre toute modification (attribut immuable) : retirez ce verrou (par exemple "
         u"avec la commande « sudo chattr -i "_qs
             + records + u" »), puis enregistrez de nouveau."_qs},
    };
    const auto before = folderContents(m_folder.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> refused = savedAsTheUser(c.refuse);
        if (!refused)
            GTEST_SKIP() << "the test does not run as the administrator, or the file system keeps no such right";
        EXPECT_EQ(refused->split(u'\n'),
                  (QStringList{QString::fromUtf8(FailedText) + c.cause + u"). Rien n'a été enregistré. "_qs + c.wayOut,
                               u"aucun journal"_qs, QString()}));
        EXPECT_FALSE(refused->contains(u"n'ont pas pu être remis")) << refused->toStdString();
        ASSERT_TRUE(c.giveBack());
        EXPECT_EQ(folderContents(m_folder.path()), before) << "nothing written";
        const std::optional<QString> saved = savedAsTheUser([] { return true; });
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->split(u'\n'), (QStringList{u"enregistré"_qs, u"un journal fait"_qs, QString()}));
        ASSERT_EQ(::chown(QFile::encodeName(m_folder.path()).constData(), 0, 0), 0);
        putFolderBack(m_folder.path(), before);
    }
}

// A killed save's journal whose put-back meets a data file the account
// cannot write, but as the journal's entry kept it (the save had not reached
// it): the start puts the rest back, writes nothing to that file, and the
// journal goes.
TEST_F(DataFileRightsTest, APutBackNeedsNoRightToAFileAlreadyAsItsEntryKeptIt)
{
    const auto before = folderContents(m_folder.path());
    // Killed at its first data write: the records.
    ASSERT_FALSE(runInChild([this] { save(); }, journalOnTheDisk(4) + 1));
    const QByteArray records = QFile::encodeName(path(u"Enreg/K7Inter.fic"));
    const std::optional<QString> told = textInChild(
        [&] {
            return givenToTheUser(m_folder.path()) && ::chown(records.constData(), 0, 0) == 0
                   && ::chmod(records.constData(), 0444) == 0 && withoutPrivileges();
        },
        [this] {
            const QStringList said = start();
            return said.join(u" | ") + (QFile::exists(storage::saveJournalPath()) ? u" | un journal"_qs : QString());
        });
    if (!told)
        GTEST_SKIP() << "the test does not run as the administrator";
    EXPECT_EQ(*told, QString()) << "nothing to put back but what was as its entry kept it";
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// The whole farm made read-only by its modes (chmod -R a-w), a killed save's
// journal in it: the start names the folder's rights and says how to give
// them back, never that the journal cannot be read, nor the restore that the
// folder refuses; once writable again, the save is put back.
TEST_F(DataFileRightsTest, AFarmReadOnlyByItsModesWithAKilledSavesJournalSaysWhatToDo)
{
    const auto before = folderSnapshot(m_folder.path());
    ASSERT_FALSE(runInChild([this] { save(); }, journalOnTheDisk(4) + 4));
    const QString folder = m_folder.path();
    const std::optional<QString> told = textInChild(
        [&] {
            if (!givenToTheUser(folder))
                return false;
            for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDirIterator::Subdirectories);
                 entries.hasNext();) {
                const QString entry = entries.next();
                ::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0555 : 0444);
            }
            return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0 && withoutPrivileges();
        },
        [this] { return start().join(u" | "); });
    if (!told)
        GTEST_SKIP() << "the test does not run as the administrator";
    EXPECT_EQ(*told,
              u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de données n'ont pas pu être "
              u"remis dans leur état d'avant : le dossier du programme, "_qs
                  + folder
                  + u", ne peut pas être modifié depuis votre compte : ses droits ne le permettent pas. Rien n'a été "
                    u"remis en place ; son journal, "_qs
                  + storage::saveJournalPath()
                  + u", est conservé. Aucun enregistrement n'est possible tant que ce journal est présent. Rendez le "
                    u"dossier du programme, ses dossiers et ses fichiers modifiables par votre compte (par exemple "
                    u"avec la commande « chmod -R u+w "_qs
                  + folder + u" »), puis relancez le programme pour que les fichiers soient remis dans leur état d'avant."_qs);
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString entry = entries.next();
        ::chmod(QFile::encodeName(entry).constData(), QFileInfo(entry).isDir() ? 0755 : 0644);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(start().size(), 1u) << "put back";
    EXPECT_EQ(folderSnapshot(m_folder.path()), before);
}
