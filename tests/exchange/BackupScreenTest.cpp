#include "app/Accueil.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "app/StartUp.h"
#include "exchange/BackupScreen.h"
#include "exchange/Restore.h"
#include "exchange/Screens.h"
#include "support/ProgramFolderTest.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using exchange::BackupScreen;

class BackupScreenTest : public ProgramFolderTest {
protected:
    BackupScreenTest()
    {
        exchange::registerScreens();
        app::state() = {};
        writeBytes(u"Enreg/K7Journal.fic", QByteArray(300, 'j'));
        writeBytes(u"Propos/K7Sem.fic", "semences");
        makeFolder(u"Registre");
    }
    ~BackupScreenTest() override
    {
        app::screens().unload(exchange::K7_Sauvegarde::Name);
        app::screens().unload(exchange::K7_Recup::Name);
        app::screens().unload(app::Accueil::Name);
    }

    // Opens a screen from the home screen's tools menu.
    BackupScreen *openFromHome(const char *entry, QStringView name)
    {
        app::Accueil *home = app::screens().show<app::Accueil>();
        home->MenuFlotOutils->findChild<QAction *>(QString::fromLatin1(entry))->trigger();
        return static_cast<BackupScreen *>(app::screens().find(name));
    }

    static bool closed(QStringView name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return app::screens().find(name) == nullptr;
    }

    static void choose(BackupScreen *screen, const QString &place)
    {
        screen->DriveList->setPlaces({QStringLiteral("/"), place});
        screen->DriveList->setListIndex(1);
    }

    QStringList backups() const { return QDir(m_place.path()).entryList({"ORVA3-*.zip"}, QDir::Files); }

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

    QTest::mouseClick(screen->LabelSauve, Qt::LeftButton);
    EXPECT_EQ(screen->LabelSauve->Caption(), QString());
    EXPECT_TRUE(screen->CommandSauve->isHidden());
}

TEST_F(BackupScreenTest, TheRestoreLabelShowsTheNewestBackupElseTheWindowsFolder)
{
    BackupScreen *screen = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->LabelEncours->Caption(), QStringLiteral("Sauvegarde en cours"));
    choose(screen, m_place.path());
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3"));

    QDir(m_place.path()).mkdir("ORVA3");
    screen->DriveList->setListIndex(0);
    choose(screen, m_place.path());
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3"));

    for (const char *name : {"ORVA3-20250101-120000.zip", "ORVA3-20260101-080000.zip", "ORVA3-20251231-235959.zip"}) {
        QFile file(m_place.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    screen->DriveList->setListIndex(0);
    choose(screen, m_place.path());
    EXPECT_EQ(screen->LabelSauve->Caption(), m_place.filePath("ORVA3-20260101-080000.zip"));
}

TEST_F(BackupScreenTest, ARestoreFromAPlaceWithoutBackupSaysSoAndChangesNothing)
{
    BackupScreen *screen = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(screen, m_place.path());
    screen->CommandSauve_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, QStringLiteral("Ce dossier n'existe pas"));
    EXPECT_EQ(dialogs->messages[0].title, QStringLiteral("Récupération des Fichiers") + m_place.filePath("ORVA3"));
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "semences");
    EXPECT_FALSE(exists(u"Sauvegardes"));
}

TEST_F(BackupScreenTest, BackUpChangeAndRestoreFromTheHomeScreen)
{
    BackupScreen *backup = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    choose(backup, m_place.path());
    backup->CommandSauve_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(backup->ProgressSauve->value(), backup->ProgressSauve->maximum());
    EXPECT_TRUE(closed(exchange::K7_Sauvegarde::Name));

    writeBytes(u"Propos/K7Sem.fic", "changé");
    writeBytes(u"Enreg/K7Semis.fic", "nouveau");

    BackupScreen *restore = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(restore, m_place.path());
    dialogs->answerMessage(platform::MsgAnswer::No);
    restore->CommandSauve_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              QStringLiteral("Les fichiers actuels seront remplacés par ceux de la sauvegarde. Continuer ?"));
    EXPECT_EQ(dialogs->messages[0].defaultAnswer(), platform::MsgAnswer::No);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "changé");

    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "semences");
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic"), QByteArray(300, 'j'));
    EXPECT_FALSE(exists(u"Enreg/K7Semis.fic"));
    EXPECT_TRUE(closed(exchange::K7_Recup::Name));

    // The files as they were before the restore are in the automatic backup.
    const QStringList automatic = QDir(path(u"Sauvegardes")).entryList({"ORVA3-*.zip"}, QDir::Files);
    ASSERT_EQ(automatic.size(), 1);
    exchange::RestoreStaging staging;
    ASSERT_TRUE(staging.stage(path(u"Sauvegardes/") + automatic[0]).ok());
    ASSERT_TRUE(staging.swapIn().ok());
    EXPECT_EQ(readBytes(u"Enreg/K7Semis.fic"), "nouveau");
}

// The restored farm and campaign show on the home screen at once, and in the
// title of every screen opened afterwards.
TEST_F(BackupScreenTest, TheHomeScreenShowsTheRestoredFarmAndCampaign)
{
    const auto identity = [](const char *farm) {
        return QByteArray("\"") + farm + "\"" + QByteArray(62, ',') + "\r\n";
    };
    writeBytes(u"Propos/K7ExplAdmin.fic", identity("EARL Martin"));
    app::state().CurrentCampaign = 2024;
    ASSERT_TRUE(app::writeParametersFile());
    BackupScreen *backup = openFromHome("MenuSaveFic", exchange::K7_Sauvegarde::Name);
    choose(backup, m_place.path());
    backup->CommandSauve_Click();
    ASSERT_EQ(backups().size(), 1);

    writeBytes(u"Propos/K7ExplAdmin.fic", identity("GAEC Durand"));
    app::state().CurrentCampaign = 2026;
    ASSERT_TRUE(app::writeParametersFile());
    app::screens().unload(app::Accueil::Name);
    app::Accueil *home = app::screens().show<app::Accueil>();
    ASSERT_TRUE(home->Caption().contains(QStringLiteral("GAEC Durand")));

    BackupScreen *restore = openFromHome("MenuRecup", exchange::K7_Recup::Name);
    choose(restore, m_place.path());
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    EXPECT_TRUE(home->Caption().contains(QStringLiteral("EARL Martin"))) << home->Caption().toStdString();
    EXPECT_EQ(home->LabelCampagne->Caption(), QStringLiteral("2024"));
    EXPECT_TRUE(app::farmCaption(QStringLiteral("Registre")).contains(QStringLiteral("EARL Martin")));
}
