/*
 * Drives the backup and restore screens the way a user does: a test opens one from the home
 * screen's tools menu, picks a place in its drive list, clicks, then checks the recorded messages
 * and the files on disk. The fixture fills a program folder with known bytes, and a temporary
 * folder plays the backup medium. Answers to questions are given before the click that asks them,
 * because the click handler runs to its end before the test resumes. Screens and application state
 * are shared by the whole process, so the fixture resets the state on entry and unloads the
 * screens on exit.
 */
#include "app/ParametersFile.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/Restore.h"
#include "exchange/Screens.h"
#include "home/Accueil.h"
#include "platform/DriveList.h"
#include "storage/WriteFault.h"
#include "support/ProgramFolderTest.h"

#include "ZipFixture.h"

#include <QAction>
#include <QMenu>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using exchange::BackupScreen;

class BackupScreenTest : public ProgramFolderTest {
protected:
    BackupScreenTest()
    {
        // The menu entries and lookups by name below depend on the screens being registered, so
        // this comes before anything is opened.
        exchange::registerScreens();
        app::state() = {};
        // Known contents to compare after a restore: 300 bytes in Enreg, a short text in Propos,
        // and Registre left empty. These are the three data folders that the restore's message
        // names.
        writeBytes(u"Enreg/K7Journal.fic", QByteArray(300, 'j'));
        writeBytes(u"Propos/K7Sem.fic", "semences");
        makeFolder(u"Registre");
    }
    ~BackupScreenTest() override
    {
        // Runs before m_place and the base fixture are destroyed, so no screen opened by a test
        // outlives the folders it was working on or shows up in the next test.
        app::screens().unload(exchange::K7_Sauvegarde::Name);
        app::screens().unload(exchange::K7_Recup::Name);
        app::screens().unload(home::Accueil::Name);
    }

    // Opens a screen from the home screen's tools menu.
    BackupScreen *openFromHome(const char *entry, QStringView name)
    {
        // Triggering the action runs its slot at once, so the screen can be looked up on the next
        // line. An entry name that matches no action would make findChild return null and crash
        // here.
        home::Accueil *home = app::screens().show<home::Accueil>();
        home->MenuFlotOutils->findChild<QAction *>(QString::fromLatin1(entry))->trigger();
        // The cast is unchecked: pass only the name of the backup or the restore screen. A screen
        // that did not open comes back as null, which the first tests assert against.
        return static_cast<BackupScreen *>(app::screens().find(name));
    }

    // Qt holds deferred deletions until an event loop runs, and none runs between test steps, so
    // they are delivered by hand before the lookup. Read what is needed from a screen before
    // calling this: once it returns true, the earlier pointer must not be used.
    static bool closed(QStringView name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return app::screens().find(name) == nullptr;
    }

    // Offers two places and selects the second, index 1, so the selection moves off the root entry
    // and the screen reacts as it would to a user's choice.
    static void choose(BackupScreen *screen, const QString &place)
    {
        screen->DriveList->setPlaces({QStringLiteral("/"), place});
        screen->DriveList->setListIndex(1);
    }

    // The pattern requires the dash, so this counts archives named with a date and leaves out a
    // plain ORVA3.zip or an ORVA3 folder.
    QStringList backups() const { return QDir(m_place.path()).entryList({"ORVA3-*.zip"}, QDir::Files); }

    // A fresh folder for each test, since the fixture is built anew each time; it is deleted with
    // its contents at the end.
    QTemporaryDir m_place;
};

TEST_F(BackupScreenTest, TheLabelShowsThePlaceChosenAndAClickWithdrawsIt)
{
    BackupScreen *screen = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->LabelSauve->Caption(), QString());
    EXPECT_TRUE(screen->CommandSauve->isHidden());
    EXPECT_EQ(screen->CommandSauve->Caption(), QStringLiteral("Lancer la Sauvegarde "));

    choose(screen, m_place.path());
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.path());
    EXPECT_FALSE(screen->CommandSauve->isHidden());

    // A click on the label undoes the choice: the caption empties and the start button hides
    // again, so no backup can be started without a place.
    QTest::mouseClick(screen->LabelSauve, Qt::LeftButton);
    EXPECT_EQ(screen->LabelSauve->Caption(), QString());
    EXPECT_TRUE(screen->CommandSauve->isHidden());
}

TEST_F(BackupScreenTest, TheRestoreOffersEveryBackupNewestFirstElseTheWindowsFolder)
{
    BackupScreen *screen = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->LabelEncours->Caption(), QStringLiteral("Sauvegarde en cours"));
    choose(screen, m_place.path());
    // With no archive in the place, the label falls back to the ORVA3 folder inside it, even
    // though that folder does not exist yet. The combo stays hidden because there is nothing to
    // choose between.
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3"));
    EXPECT_TRUE(screen->ComboSauve->isHidden());

    QDir(m_place.path()).mkdir("ORVA3");
    // Back to the first place, so that the next choose selects the test folder anew and the screen
    // looks again at what it now contains.
    screen->DriveList->setListIndex(0);
    choose(screen, m_place.path());
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3"));

    // Named by their dates, written a day apart; the last one made by hand.
    const char *names[] = {"ORVA3-20250101-120000.zip", "ORVA3-20251231-235959.zip", "ORVA3.zip"};
    // The ages run from oldest to newest: index 0 is dated three days ago, index 1 two days ago,
    // index 2 yesterday. ORVA3.zip is thus the newest file although its name carries no date,
    // which shows that the order follows the file time.
    for (int age = 0; age < 3; ++age) {
        QFile file(m_place.filePath(names[age]));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(zipFixture({{"ORVA3/Enreg/K7Journal.fic", "j"}}));
        file.flush(); // the time set last
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(age - 3),
                                     QFileDevice::FileModificationTime));
    }
    screen->DriveList->setListIndex(0);
    choose(screen, m_place.path());
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3.zip"));
    ASSERT_FALSE(screen->ComboSauve->isHidden());
    QStringList offered;
    for (int i = 0; i < screen->ComboSauve->ListCount(); ++i)
        offered << screen->ComboSauve->List(i);
    // The ORVA3 folder closes the list although it was created during this test, later than the
    // times given to the three archives: archives come first, whatever the folder's age.
    EXPECT_EQ(offered, (QStringList{"ORVA3.zip", "ORVA3-20251231-235959.zip", "ORVA3-20250101-120000.zip", "ORVA3"}));

    QTest::mouseClick(screen->LabelSauve, Qt::LeftButton);
    // Index 2 is the oldest archive. Picking it after the label was cleared brings back both the
    // caption and the button, so the combo alone is enough to make a choice again.
    screen->ComboSauve->setListIndex(2);
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3-20250101-120000.zip"));
    EXPECT_FALSE(screen->CommandSauve->isHidden());
}

// The backup creates the last level of a place that is missing; a place
// missing further up, or a removable drive taken out since it was listed,
// is refused with a message and nothing is written anywhere.
TEST_F(BackupScreenTest, ABackupCreatesOneMissingLevelAndRefusesAPlaceGone)
{
    const QString oneLevel = m_place.filePath("Sauvegardes");
    const QString twoLevels = m_place.filePath("Clé/ORVA");
    // The third case lacks just one level, like the first, which succeeds. Only its volume mark
    // makes the difference: a missing folder is created, a missing drive is refused with its own
    // message.
    const struct {
        const char *name;
        QString place;
        bool volume;
        QString message; // empty: written
    } cases[] = {
        {"one missing level", oneLevel, false, {}},
        {"missing further up", twoLevels, false,
         QStringLiteral("Erreur API SHFileOperation()\nCe dossier n'existe pas : ") + twoLevels},
        {"drive taken out", m_place.filePath("Clé"), true,
         QStringLiteral("Erreur API SHFileOperation()\nCe support n'est plus branché : ") + m_place.filePath("Clé")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->messages.clear();
        BackupScreen *screen = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
        // Does the work of choose, but also passes the place in the second list when the case
        // stands for a drive.
        screen->DriveList->setPlaces({QStringLiteral("/"), c.place}, c.volume ? QStringList{c.place} : QStringList{});
        screen->DriveList->setListIndex(1);
        screen->CommandSauve_Click();
        // The screen closes after a refusal as well as after a success, which lets the next case
        // open a new one.
        EXPECT_TRUE(closed(exchange::K7_Sauvegarde::Name));
        if (c.message.isEmpty()) {
            // The archive's name depends on the time of the backup, so it is read from the disk
            // and then used to build the expected message.
            const QStringList made = QDir(c.place).entryList({"ORVA3-*.zip"}, QDir::Files);
            ASSERT_EQ(made.size(), 1);
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text, u"La sauvegarde "_qs + made[0] + u" a été faite dans le dossier "_qs
                                                     + c.place + u" (support "_qs + platform::mediumOf(c.place)
                                                     + u")."_qs);
            continue;
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.message);
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Exclamation);
        // In the last case this also shows that the refusal before it left no Clé folder behind,
        // since that folder is the parent of the second case's place.
        EXPECT_FALSE(QFileInfo::exists(c.place));
    }
}

// A backup whose name could not be put on the disk is a failed backup: the
// farmer is told why, and no archive is left that a restore would offer.
TEST_F(BackupScreenTest, ABackupWhoseNameIsNotOnTheDiskIsSaidFailed)
{
    BackupScreen *screen = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    choose(screen, m_place.path());
    const QString place = screen->LabelSauve->Caption();
    {
        // The archive, then the backup folder.
        storage::WriteFaultScope folderFlushFails(storage::DiskCall::DataFlush, 2, EIO);
        // The first data flush, the archive's, succeeds and the second fails with EIO, so the
        // failure arrives when the archive's contents are already written. The braces end the
        // fault before the checks read the disk.
        screen->CommandSauve_Click();
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Erreur API SHFileOperation()\nErreur de lecture ou d'écriture sur le support : "_qs + place);
    // Hidden files are listed too, so a leftover working file would fail the test just as a
    // leftover archive would.
    EXPECT_TRUE(QDir(m_place.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A Windows backup folder with its desktop.ini restores, and the restore
// says how many files beside the data folders it left out.
TEST_F(BackupScreenTest, TheRestoreCountsTheFilesItLeftOut)
{
    for (const char *folder : {"ORVA3/Enreg", "ORVA3/Propos", "ORVA3/Registre"})
        QDir(m_place.path()).mkpath(folder);
    // One file lies directly in ORVA3 and one in a data folder. The first is to be counted and
    // left out, the second restored over the program's own K7Sem.fic.
    for (const char *name : {"ORVA3/desktop.ini", "ORVA3/Propos/K7Sem.fic"}) {
        QFile file(m_place.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("windows");
    }
    BackupScreen *restore = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(restore, m_place.path());
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    // The first message is the question answered Yes, the second the count of files left out.
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].text,
              QStringLiteral("Fichiers laissés de côté, hors des dossiers Enreg, Propos et Registre : 1"));
    EXPECT_EQ(dialogs->messages[1].title, QStringLiteral("Récupération des Fichiers"));
    EXPECT_EQ(dialogs->messages[1].icon, platform::MsgIcon::Information);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "windows");
    EXPECT_FALSE(exists(u"desktop.ini"));
}

TEST_F(BackupScreenTest, ARestoreFromAPlaceWithoutBackupSaysSoAndChangesNothing)
{
    BackupScreen *screen = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(screen, m_place.path());
    screen->CommandSauve_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("Ce dossier n'existe pas"));
    // The path follows the title directly, with no separator between them.
    EXPECT_EQ(dialogs->messages[0].title, QStringLiteral("Récupération des Fichiers") + m_place.filePath("ORVA3"));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "semences");
    // No automatic backup folder appears, so the missing backup is noticed before the current
    // files are saved aside. The single message shows that the confirmation was not asked either.
    EXPECT_FALSE(exists(u"Sauvegardes"));
}

TEST_F(BackupScreenTest, BackUpChangeAndRestoreFromTheHomeScreen)
{
    BackupScreen *backup = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    choose(backup, m_place.path());
    backup->CommandSauve_Click();
    ASSERT_EQ(backups().size(), 1);
    ASSERT_EQ(dialogs->messages.size(), 1u) << "its end";
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Information);
    // Read before closed(), which deletes the screen and its progress bar.
    EXPECT_EQ(backup->ProgressSauve->value(), backup->ProgressSauve->maximum());
    EXPECT_TRUE(closed(exchange::K7_Sauvegarde::Name));
    dialogs->messages.clear();

    // One file is changed and one is added, to tell a restore that replaces the data folders from
    // one that merely copies files over them.
    writeBytes(u"Propos/K7Sem.fic", "changé");
    writeBytes(u"Enreg/K7Semis.fic", "nouveau");

    BackupScreen *restore = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(restore, m_place.path());
    // Refusing leaves the files alone and keeps the screen open, so the same screen can be clicked
    // again below with the other answer.
    dialogs->answerMessage(platform::MsgAnswer::No);
    restore->CommandSauve_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              QStringLiteral("Les fichiers actuels seront remplacés par ceux de la sauvegarde. Continuer ?"));
    EXPECT_EQ(dialogs->messages[0].defaultAnswer(), platform::MsgAnswer::No);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "changé");

    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    // Two questions and nothing else: an archive made by the program holds no file outside the
    // data folders, so no count follows.
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "semences");
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic"), QByteArray(300, 'j'));
    // The added file is gone, because the restore puts back the folder as it was saved and does
    // not merge.
    EXPECT_FALSE(exists(u"Enreg/K7Semis.fic"));
    EXPECT_TRUE(closed(exchange::K7_Recup::Name));

    // The files as they were before the restore are in the automatic backup.
    const QStringList automatic = QDir(path(u"Sauvegardes")).entryList({"ORVA3-*.zip"}, QDir::Files);
    // Exactly one: the refused attempt made no automatic backup, otherwise there would be two.
    ASSERT_EQ(automatic.size(), 1);
    // Restores the automatic backup without the screen: stage prepares the archive's files, then
    // swapIn puts them in place. K7Semis.fic coming back proves that the backup was taken before
    // the files were replaced.
    exchange::RestoreStaging staging;
    ASSERT_TRUE(staging.stage(path(u"Sauvegardes/") + automatic[0]).ok());
    ASSERT_TRUE(staging.swapIn().ok());
    EXPECT_EQ(readBytes(u"Enreg/K7Semis.fic"), "nouveau");
}

// Two restores one after the other, within one second: each keeps the files
// it replaced in an automatic backup of its own, and both succeed.
TEST_F(BackupScreenTest, TwoRestoresInOneSecondBothSucceed)
{
    BackupScreen *backup = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    choose(backup, m_place.path());
    backup->CommandSauve_Click();
    ASSERT_EQ(backups().size(), 1);
    dialogs->messages.clear();

    for (const QByteArray &changed : {QByteArray("avant la première"), QByteArray("avant la seconde")}) {
        // Different contents before each restore, both brought back to the same backup. The
        // automatic backups go to the program folder's Sauvegardes, so the place chosen still
        // offers just the one archive.
        writeBytes(u"Propos/K7Sem.fic", changed);
        BackupScreen *restore = openFromHome("MenuRecup", exchange::K7_Recup::Name);
        choose(restore, m_place.path());
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        restore->CommandSauve_Click();
        EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "semences");
        EXPECT_TRUE(closed(exchange::K7_Recup::Name));
    }
    EXPECT_EQ(dialogs->messages.size(), 2u) << "one question each, no failure";
    EXPECT_EQ(QDir(path(u"Sauvegardes")).entryList({"ORVA3-*.zip"}, QDir::Files).size(), 2);

    // Within one second for certain: the second takes the next name.
    const QDateTime when(QDate(2026, 12, 18), QTime(10, 30, 5));
    // Both calls get the same time, 18/12/2026 10:30:05, which gives the name 20261218-103005. The
    // first archive takes it as it is, the second adds -2 instead of overwriting it.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(exchange::writeAutomaticBackup(when).ok());
    EXPECT_TRUE(exists(u"Sauvegardes/ORVA3-20261218-103005.zip"));
    EXPECT_TRUE(exists(u"Sauvegardes/ORVA3-20261218-103005-2.zip"));
}

// The restored farm and campaign show on the home screen at once, and in the
// title of every screen opened afterwards.
TEST_F(BackupScreenTest, TheHomeScreenShowsTheRestoredFarmAndCampaign)
{
    // One quoted name followed by 62 commas makes a line of 63 fields, of which only the first is
    // filled.
    const auto identity = [](const char *farm) {
        return QByteArray("\"") + farm + "\"" + QByteArray(62, ',') + "\r\n";
    };
    writeBytes(u"Propos/K7ExplAdmin.fic", identity("EARL Martin"));
    // The campaign lives in memory and in the parameters file. It must be written out before the
    // backup, which copies files, for 2024 to be in the archive.
    app::state().CurrentCampaign = 2024;
    ASSERT_TRUE(app::writeParametersFile());
    BackupScreen *backup = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    choose(backup, m_place.path());
    backup->CommandSauve_Click();
    ASSERT_EQ(backups().size(), 1);

    writeBytes(u"Propos/K7ExplAdmin.fic", identity("GAEC Durand"));
    app::state().CurrentCampaign = 2026;
    ASSERT_TRUE(app::writeParametersFile());
    // The home screen is unloaded so that the new one reads the second farm. The check on its
    // title makes sure that the restore really has something to change.
    app::screens().unload(home::Accueil::Name);
    home::Accueil *home = app::screens().show<home::Accueil>();
    ASSERT_TRUE(home->Caption().contains(QStringLiteral("GAEC Durand")));

    BackupScreen *restore = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(restore, m_place.path());
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    // The same home screen has stayed open throughout, so its caption shows that the restore
    // refreshes it in place. The campaign label goes from 2026 back to 2024 for the same reason.
    EXPECT_TRUE(home->Caption().contains(QStringLiteral("EARL Martin"))) << home->Caption().toStdString();
    EXPECT_EQ(home->LabelCampagne->Caption(), QStringLiteral("2024"));
    EXPECT_TRUE(app::farmCaption(QStringLiteral("Registre")).contains(QStringLiteral("EARL Martin")));
}
