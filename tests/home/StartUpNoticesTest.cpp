/*
 * Checks what the person is told when a start, a save or a read meets trouble, and what state the
 * files are left in. Several cases interrupt a save of two files, a record file and its counter,
 * then start again through the home screen or home::checkProgramFolder, and compare the messages
 * gathered in dialogs and the folder's contents with those expected. The trouble comes from a
 * killed child process, a simulated lost device, a damaged journal, a second program on the folder
 * or oversized files.
 */
#include "app/ColumnVisibilityFile.h"
#include "app/FarmIdentityFile.h"
#include "app/ParametersFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/PickListFile.h"
#include "app/SystemCause.h"
#include "home/Accueil.h"
#include "home/StartUp.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/DataPath.h"
#include "storage/FolderLock.h"
#include "storage/Notices.h"
#include "storage/RecordFile.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include "support/FileErrors.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QFile>

#include <QFileInfo>

#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::MsgIcon;

// Each test starts from one 4-byte record, "AAAA", and a counter of 1 that agrees with it. A
// second record therefore goes to bytes 4 to 7 and needs the counter at 2; one without the other
// is the disagreement that the put-back must remove.
class StartUpNoticesTest : public ProgramFolderTest {
protected:
    StartUpNoticesTest()
    {
        app::state() = {};
        makeFolder(u"Propos");
        makeFolder(u"Enreg");
        writeBytes(u"Enreg/K7Inter.fic", "AAAA");
        writeBytes(u"Enreg/K7CourInter.fic", "1\r\n");
    }
    // The home screen and the notices are registered for the whole process, so they are taken away
    // here and do not reach the next test.
    ~StartUpNoticesTest() override
    {
        app::screens().unload(u"Accueil");
        storage::setNotices({});
    }

    // A record and its counter, then the save of a second one killed at its
    // counter's write: the record written, the counter not.
    void leaveACutSave()
    {
        // The save runs in a child so that the kill ends the child alone and leaves its
        // half-written folder to the test. A false result means that it was stopped before its
        // end, as wanted. The stop is counted in writes: those of a journal for two files, then
        // one for the record and one for the counter.
        ASSERT_FALSE(runInChild(
            [] {
                storage::SaveUndo undo;
                storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(2, storage::Record::fromBytes("BBBB"));
                storage::writeCount(u"Enreg/K7CourInter.fic", 2);
                (void)undo.commit();
            },
            journalOnTheDisk(2) + 2));
    }
};

TEST_F(StartUpNoticesTest, ASaveTheProcessDidNotFinishIsPutBackBeforeTheHomeScreenShows)
{
    // Taken before the cut save, since the start must bring back this state and not the one the
    // kill left.
    const auto before = folderContents(m_folder.path());
    leaveACutSave();

    app::screens().show<home::Accueil>();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const platform::Message &told = dialogs->messages.front();
    EXPECT_EQ(told.text, u"Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données ont "
                         u"été remis dans leur état d'avant cet enregistrement.");
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_EQ(told.title, home::Accueil::DesignCaption);
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A device gone read-only during a save fails its put-back too: the person
// is told the files could not be put back and where their content is kept,
// and the next start puts them back.
TEST_F(StartUpNoticesTest, ASaveThatCannotBePutBackSaysWhereTheFilesAreKept)
{
    const auto before = folderContents(m_folder.path());
    // The message expected here comes from the failing commit and not from a start, so the storage
    // notices must be connected to the dialogs beforehand.
    home::showStorageNotices();
    {
        // The journal's writes, the record and the counter still go through, so both calls below
        // succeed and the loss is met in the commit. The fault then lasts without limit, which
        // makes the put-back fail as well. It is declared before undo, hence destroyed after it:
        // undo's whole life ends while the device is still lost.
        storage::WriteFaultScope lost(journalWrites(2) + 2, std::numeric_limits<int>::max(),
                                      storage::WriteFault::DeviceLost);
        storage::SaveUndo undo;
        ASSERT_TRUE(storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(2, storage::Record::fromBytes("BBBB")));
        ASSERT_TRUE(storage::writeCount(u"Enreg/K7CourInter.fic", 2));
        EXPECT_FALSE(undo.commit());
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"L'enregistrement a échoué et les fichiers de données n'ont pas pu être remis dans leur état "
              u"d'avant. Ce qu'ils contenaient avant est conservé dans "_qs
                  + storage::saveJournalPath()
                  + u" et dans les fichiers cachés « .ancien » de leurs dossiers ; ils seront remis en place au "
                    u"prochain démarrage du programme."_qs);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement");

    // The fault is over, so this start can put the files back. The earlier message is still in the
    // list, which is why the last one is looked at.
    app::screens().show<home::Accueil>();
    EXPECT_EQ(dialogs->messages.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(folderContents(m_folder.path()), before);
}

// A start whose put-back meets a device gone read-only says so with the file
// it met, keeps the journal and what it kept, and the next start puts back.
TEST_F(StartUpNoticesTest, AStartThatCannotPutBackSaysTheCauseItMet)
{
    const auto before = folderContents(m_folder.path());
    leaveACutSave();
    {
        // The device already gone read-only: from before its first write.
        const storage::WriteFaultScope lost(0, std::numeric_limits<int>::max(), storage::WriteFault::DeviceLost);
        // A failed put-back does not stop the start: the check returns true and the trouble is
        // told by a message. That differs from a folder in use by another program, where the check
        // returns false.
        EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    }
    const QString journal = storage::saveJournalPath();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de données n'ont pas pu être "
              u"remis dans leur état d'avant (Le support est protégé en écriture : "_qs
                  + path(u"Enreg/K7Inter.fic") + u"). Ce qu'ils contenaient avant est conservé dans "_qs + journal
                  + u" et dans les fichiers cachés « .ancien » de leurs dossiers ; ils seront remis en place au "
                    u"prochain démarrage du programme. Si cela échoue encore, récupérez une sauvegarde faite avant "
                    u"cet enregistrement (menu Outils, « Récupération des Fichiers ») : les fichiers actuels sont "
                    u"d'abord sauvegardés dans le dossier Sauvegardes, puis le journal est mis de côté."_qs);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(QFileInfo::exists(journal));
    // With the device back, the same journal serves for a second attempt, which succeeds. This is
    // why the failed start must leave the journal and the kept contents where they are.
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    EXPECT_EQ(folderContents(m_folder.path()), before);

    // Whatever error of the system the put-back meets, in words.
    for (const int error : FileErrors) {
        SCOPED_TRACE(std::strerror(error));
        // Each round needs a fresh cut save, because the one before ended with the folder put back
        // and no interrupted save left to find.
        leaveACutSave();
        dialogs->messages.clear();
        {
            const storage::WriteFaultScope lost(0, std::numeric_limits<int>::max(), storage::WriteFault::DeviceLost,
                                                error);
            EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        // The cause is looked for between " (" and " : ", the place it has in the full message
        // checked above, where the path of the file follows it.
        EXPECT_TRUE(dialogs->messages[0].text.contains(u" ("_qs + app::systemCause(error, app::FileUse::Writing) + u" : "_qs))
            << dialogs->messages[0].text.toStdString();
        // These words must not appear: the codes listed in FileErrors each need a cause worded for
        // the person.
        EXPECT_FALSE(dialogs->messages[0].text.contains(u"Erreur du système"));
        EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
        EXPECT_EQ(folderContents(m_folder.path()), before);
    }
}

// A journal that is no journal of this folder (here a pipe) is kept as it
// is: the person is told that the files could not be put back, and where.
TEST_F(StartUpNoticesTest, AJournalThatCannotBeReadIsKeptAndSaid)
{
    const QString journal = storage::saveJournalPath();
    // A pipe stands at the journal's path with nobody writing to it. A plain blocking open for
    // reading would wait there without end, so the start has to recognise that it is no regular
    // file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
    app::screens().show<home::Accueil>();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Le dernier enregistrement a été interrompu avant sa fin et les fichiers de données n'ont pas pu être "
              u"remis dans leur état d'avant : son journal, "_qs
                  + journal
                  + u", est endommagé. Ce qu'ils contenaient avant est conservé dans ce journal et dans les fichiers "
                    u"cachés « .ancien » de leurs dossiers. Aucun enregistrement n'est possible tant que ce journal "
                    u"est présent. Pour enregistrer de nouveau, récupérez une sauvegarde faite avant cet "
                    u"enregistrement (menu Outils, « Récupération des Fichiers ») : les fichiers actuels sont "
                    u"d'abord sauvegardés dans le dossier Sauvegardes, puis le journal est mis de côté."_qs);
    EXPECT_EQ(dialogs->messages[0].icon, MsgIcon::Critical);
    // The pipe must still be there after the start: a journal that cannot be read is neither
    // deleted nor replaced.
    EXPECT_TRUE(QFileInfo(journal).exists());
}

// A second program started on the folder while the first saves: it says the
// folder is in use, puts nothing back and saves nothing; the first one's save
// completes, its files agreeing. Each program is a process of its own.
TEST_F(StartUpNoticesTest, ASecondProgramOnTheFolderLeavesTheFirstOnesSaveAlone)
{
    writeBytes(u"Enreg/K7Ancien.fic", "old");
    const QString title = home::Accueil::DesignCaption.toString();
    // Two pipes keep the programs in step. The first program writes to firstSaving once its
    // journal exists, and waits on secondDone before it commits, so the second one runs entirely
    // in the middle of the first one's save.
    int firstSaving[2];
    int secondDone[2];
    ASSERT_EQ(::pipe(firstSaving), 0);
    ASSERT_EQ(::pipe(secondDone), 0);
    char signal = 0;
    const pid_t first = fork();
    if (first == 0) {
        // The child begins as a copy of the test process, so it lets go of the program folder
        // first and then takes it through checkProgramFolder, as a program started by itself
        // would.
        storage::releaseProgramFolder();
        bool saved = home::checkProgramFolder(nullptr, title);
        {
            storage::SaveUndo undo;
            saved = saved && storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(2, storage::Record::fromBytes("BBBB"))
                    && storage::writeCount(u"Enreg/K7CourInter.fic", 2) && storage::deleteFile(u"Enreg/K7Ancien.fic")
                    && QFile::exists(storage::saveJournalPath());
            // The journal is there: the second program starts now.
            saved = ::write(firstSaving[1], "s", 1) == 1 && ::read(secondDone[0], &signal, 1) == 1 && saved
                    && undo.commit();
        }
        // _exit ends the child on the spot, without unwinding the test or running the fixture's
        // destructor, which belongs to the test process. The result travels in the exit status: 0
        // for success.
        _exit(saved ? 0 : 1);
    }
    ASSERT_EQ(::read(firstSaving[0], &signal, 1), 1);
    const pid_t second = fork();
    if (second == 0) {
        storage::releaseProgramFolder();
        // Both calls are expected to fail, so the second one is reached and each gives its
        // message, which accounts for the two counted below. Had the hold succeeded, the check
        // would have been skipped and started would be true.
        const bool started = home::holdProgramFolder(nullptr, title) || home::checkProgramFolder(nullptr, title);
        bool saved = true;
        {
            storage::SaveUndo undo;
            // The second program tries to save in spite of the refusal. The attempt must fail, or
            // "CCCC" would land behind the first program's record.
            saved = storage::RecordFile(u"Enreg/K7Inter.fic", 4).write(3, storage::Record::fromBytes("CCCC"))
                    && undo.commit();
        }
        const QString inUse = u"Le dossier du programme "_qs + m_folder.path()
                               + u" est déjà utilisé par un autre programme en cours d'exécution. Ce programme n'y "
                                 u"modifiera rien : fermez l'autre programme avant de le relancer."_qs;
        const bool told = dialogs->messages.size() == 2 && dialogs->messages[0].text == inUse
                          && dialogs->messages[1].text == inUse && dialogs->messages[0].title == title;
        // The journal is looked for as well: the second program must not take the running save for
        // an interrupted one and remove its journal.
        _exit(!started && !saved && told && QFile::exists(storage::saveJournalPath()) ? 0 : 1);
    }
    int status = -1;
    // The second program has to be over before the first is told to go on; otherwise its attempt
    // might fall after the commit, when nothing is left to disturb.
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second program";
    ASSERT_EQ(::write(secondDone[1], "d", 1), 1);
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first program's save";
    // The record, the counter and the deletion agree: two records of 4 bytes, a counter of 2, the
    // old file gone. The missing journal shows that the save was completed and leaves nothing for
    // the next start to put back.
    EXPECT_EQ(readBytes(u"Enreg/K7Inter.fic"), "AAAABBBB");
    EXPECT_EQ(readBytes(u"Enreg/K7CourInter.fic"), "2\r\n");
    EXPECT_FALSE(exists(u"Enreg/K7Ancien.fic"));
    EXPECT_FALSE(QFile::exists(storage::saveJournalPath()));
}

// A name list, a pick list, the farm identity, a counter, the parameters and
// the column file of 500 MB each give the message of a file that cannot be
// read, and are never read whole.
TEST_F(StartUpNoticesTest, AHugeSmallFileGivesTheDamagedFileMessage)
{
    home::showStorageNotices();
    // Each entry pairs a file with the function that reads it. The results are ignored, as only
    // the message and the memory used are checked.
    const struct {
        const char16_t *file;
        std::function<void()> read;
    } cases[] = {
        {u"Propos/K7ListeEngrais.fic", [] { storage::readNameList(u"Propos/K7ListeEngrais.fic"); }},
        {u"Propos/K7PropStade.fic",
         [] { catalogues::readPickList(u"Propos/K7PropStade.fic", catalogues::PickListRule::LiveItems); }},
        {u"Propos/K7ExplAdmin.fic", [] { app::readFarmIdentity(); }},
        {u"Propos/K7ListeSem.fic", [] { storage::readCount(u"Propos/K7ListeSem.fic"); }},
        {u"Enreg/K7Parametres.fic", [] { app::readParametersFile(); }},
        {u"Propos/K7AffichGridCol.fic", [] { app::ColumnVisibilityFile::read(10); }},
    };
    for (const auto &c : cases) {
        const QString file = QString::fromUtf16(c.file);
        writeBytes(file, "1");
        // The file is written first because resize by name needs one that exists. It is then
        // extended to 500 << 20 = 524,288,000 bytes without that much data being written.
        QFile(path(file)).resize(qint64(500) << 20);
        dialogs->messages.clear();
        c.read();
        ASSERT_EQ(dialogs->messages.size(), 1u) << file.toStdString();
        EXPECT_EQ(dialogs->messages.front().text, u"Erreur lors de la lecture du fichier "_qs + path(file));
        EXPECT_EQ(dialogs->messages.front().title, QString());
        EXPECT_EQ(dialogs->messages.front().icon, MsgIcon::None);
    }
    // On Linux ru_maxrss is the peak memory of the process in kilobytes, so the division gives
    // megabytes. A single file read whole would take about 500 and pass the limit of 200. Being a
    // peak, it also counts memory that was freed since, and whatever earlier tests in the same
    // process used.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss / 1024, 200) << "MB at most";
}
