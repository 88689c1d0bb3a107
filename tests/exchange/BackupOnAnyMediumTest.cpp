// A backup goes to any medium the farmer can write to, an exFAT stick
// mounted through FUSE among them, which has neither the no-replace rename
// nor hard links: the archive takes its name by a claim of it, is offered by
// the restore and restored, and never replaces a name that stands there, even
// one another process makes between the check and the rename. A farm on such
// a stick is restored too, its automatic backup made there and a kept journal
// set aside.
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/Restore.h"
#include "exchange/Screens.h"
#include "storage/DataPath.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include "RestoreRun.h"
#include "support/ExfatMedium.h"
#include "support/MediumCalls.h"
#include "support/ProgramFolderTest.h"
#include "support/QStringPrinting.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

const QDateTime StickBackupTime(QDate(2026, 3, 9), QTime(7, 5, 4));

// The farm's data folders, and a journal a start kept.
void writeStickFarm(const QString &folder, const QByteArray &content)
{
    for (const char *file : {"Enreg/K7Journal.fic", "Propos/K7Sem.fic", "Registre/K7Parcelles.fic"}) {
        const QString path = folder + u'/' + QString::fromLatin1(file);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }
}

const char *const StickKeptJournal = "un journal gardé";

void writeKeptStickJournal(const QString &folder)
{
    QFile journal(folder + u"/.enregistrement-en-cours"_qs);
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(StickKeptJournal);
}

// The journals a restore set aside in a folder, with what they hold.
QStringList setAsideOnStick(const QString &folder)
{
    QStringList held;
    const QDir top(folder);
    for (const QString &name : top.entryList({u".enregistrement-interrompu-mis-de-cote-*"_qs}, QDir::Files | QDir::Hidden)) {
        QFile file(top.filePath(name));
        held.append(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<illisible>"_qs);
    }
    return held;
}

class BackupOnAnyMediumTest : public ProgramFolderTest {
protected:
    BackupOnAnyMediumTest() { writeStickFarm(m_folder.path(), "sauvegardé"); }

    // Backs up into `place`, then changes the farm: the backup, its cause
    // when it failed.
    exchange::CopyOutcome backUpThenChange(const QString &place)
    {
        const QString fault = exchange::backupPlaceFault(place);
        EXPECT_EQ(fault, QString());
        const exchange::CopyOutcome backup = exchange::writeBackup(place, StickBackupTime);
        writeStickFarm(m_folder.path(), "changé depuis");
        return backup;
    }
    QByteArray farmFile() const { return readBytes(u"Propos/K7Sem.fic"); }
};

TEST_F(BackupOnAnyMediumTest, OnARealExfatStickABackupIsMadeOfferedRestoredAndNeverReplacesAName)
{
    const ExfatMedium stick;
    if (!stick.why().isEmpty())
        GTEST_SKIP() << stick.why().toStdString();
    const QString place = stick.path() + u"/ORVA3"_qs;
    const exchange::CopyOutcome backup = backUpThenChange(place);
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    EXPECT_EQ(exchange::restoreSources(place), QStringList{backup.path});
    writeKeptStickJournal(m_folder.path());
    const exchange::CopyOutcome restore = restoredFrom(backup.path);
    ASSERT_TRUE(restore.ok()) << restore.cause.toStdString();
    EXPECT_EQ(farmFile(), "sauvegardé");
    EXPECT_EQ(setAsideOnStick(m_folder.path()), QStringList{QString::fromUtf8(StickKeptJournal)});

    // The same name again, standing before, or made by another process just
    // before each call that would give it.
    EXPECT_EQ(exchange::writeBackup(place, StickBackupTime).cause, u"Une sauvegarde de ce nom existe déjà : "_qs + backup.path);
    ASSERT_TRUE(QFile::remove(backup.path));
    for (int call = 1;; ++call) {
        SCOPED_TRACE(testing::Message() << "the name made before naming call " << call);
        int calls = 0;
        bool made = false;
        exchange::CopyOutcome again;
        {
            const storage::NamingWatch watch([&](const QString &to) {
                if (++calls != call)
                    return;
                QFile other(to);
                other.remove();
                ASSERT_TRUE(other.open(QIODevice::WriteOnly));
                other.write("à un autre");
                made = true;
            });
            again = exchange::writeBackup(place, StickBackupTime);
        }
        if (!made) {
            EXPECT_TRUE(again.ok()) << again.cause.toStdString();
            break;
        }
        EXPECT_EQ(again.cause, u"Une sauvegarde de ce nom existe déjà : "_qs + backup.path);
        QFile other(backup.path);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_EQ(other.readAll(), "à un autre");
        other.close();
        EXPECT_EQ(exchange::restoreSources(place), QStringList()) << "nothing offered but backups";
        ASSERT_TRUE(QFile::remove(backup.path));
    }
}

// The farm itself on the stick: the restore through its screen makes its
// automatic backup in the farm's own folder of backups, sets the kept journal
// aside, and the farm saves again.
TEST_F(BackupOnAnyMediumTest, AFarmOnARealExfatStickIsRestoredThroughTheScreen)
{
    const ExfatMedium stick;
    if (!stick.why().isEmpty())
        GTEST_SKIP() << stick.why().toStdString();
    const QString farm = stick.path() + u"/ferme"_qs;
    ASSERT_TRUE(QDir().mkdir(farm));
    storage::setProgramFolder(farm);
    writeStickFarm(farm, "sauvegardé");
    const QString place = stick.path() + u"/cle"_qs;
    ASSERT_EQ(exchange::backupPlaceFault(place), QString());
    const exchange::CopyOutcome backup = exchange::writeBackup(place, StickBackupTime);
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    writeStickFarm(farm, "changé depuis");
    writeKeptStickJournal(farm);

    exchange::registerScreens();
    app::state() = {};
    auto *restore = app::screens().show<exchange::K7_Recup>();
    restore->DriveList->setPlaces({QStringLiteral("/"), place});
    restore->DriveList->setListIndex(1);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    storage::waitForFolderRemovals();
    app::screens().unload(exchange::K7_Recup::Name);

    QFile restoredFile(farm + u"/Propos/K7Sem.fic"_qs);
    ASSERT_TRUE(restoredFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(restoredFile.readAll(), "sauvegardé");
    EXPECT_EQ(exchange::restoreSources(farm + u"/Sauvegardes"_qs).size(), 1) << "its automatic backup";
    EXPECT_EQ(setAsideOnStick(farm), QStringList{QString::fromUtf8(StickKeptJournal)});
    EXPECT_FALSE(QFile::exists(farm + u"/.enregistrement-en-cours"_qs));
    EXPECT_TRUE(storage::save([] { return storage::createFolder(u"Registre/Plans"); }));
    // The stick goes once nothing holds it.
    storage::releaseProgramFolder();
    storage::setProgramFolder(m_folder.path());
}

// What the child below says of its backup and restore, one line each.
QStringList linklessChildSays(const QString &folder, const QString &place)
{
    QProcessEnvironment environment = linklessEnvironment();
    environment.insert(u"ORVA_CHILD_FOLDER"_qs, folder);
    environment.insert(u"ORVA_CHILD_PLACE"_qs, place);
    return childTestSays(u"BackupOnAMediumWithoutLinks.DISABLED_BacksUpAndRestoresWhereItIsTold"_qs, environment);
}

// In a child for which no medium has the no-replace rename nor hard links (a
// shim preloaded), the backup is made, refuses its name the second time, is
// offered, restored, and the restore sets the kept journal aside beside its
// automatic backup.
TEST_F(BackupOnAnyMediumTest, UnderAShimRefusingTheFlagAndLinksTheBackupAndTheRestoreWork)
{
    const QTemporaryDir drive;
    const QString place = drive.filePath(u"ORVA3"_qs);
    writeKeptStickJournal(m_folder.path());
    const QStringList said = linklessChildSays(m_folder.path(), place);
    const QString name = place + u'/' + exchange::backupFileName(StickBackupTime);
    EXPECT_EQ(said, (QStringList{u"sauvegarde : "_qs + name, u"encore : Une sauvegarde de ce nom existe déjà : "_qs + name,
                                u"proposées : "_qs + name, u"sauvegarde automatique : faite"_qs,
                                u"récupération : faite"_qs}));
    EXPECT_EQ(farmFile(), "sauvegardé");
    EXPECT_EQ(setAsideOnStick(m_folder.path()), QStringList{QString::fromUtf8(StickKeptJournal)});
    EXPECT_FALSE(exists(u".enregistrement-en-cours"));
}

} // namespace

// The child of the test above, started under the shim: it backs the farm up,
// changes it, and restores it, saying each outcome.
TEST(BackupOnAMediumWithoutLinks, DISABLED_BacksUpAndRestoresWhereItIsTold)
{
    const QString folder = qEnvironmentVariable("ORVA_CHILD_FOLDER");
    const QString place = qEnvironmentVariable("ORVA_CHILD_PLACE");
    ASSERT_FALSE(folder.isEmpty() || place.isEmpty());
    storage::setProgramFolder(folder);
    const auto say = [](const QString &what, const QString &outcome) {
        std::printf("» %s : %s\n", qPrintable(what), outcome.toUtf8().constData());
    };
    ASSERT_EQ(exchange::backupPlaceFault(place), QString());
    const exchange::CopyOutcome backup = exchange::writeBackup(place, StickBackupTime);
    say(u"sauvegarde"_qs, backup.ok() ? backup.path : backup.cause);
    say(u"encore"_qs, exchange::writeBackup(place, StickBackupTime).cause);
    say(u"proposées"_qs, exchange::restoreSources(place).join(u", "));
    writeStickFarm(folder, "changé depuis");
    const exchange::CopyOutcome automatic = exchange::writeAutomaticBackup(StickBackupTime);
    say(u"sauvegarde automatique"_qs, automatic.ok() ? u"faite"_qs : automatic.cause);
    const exchange::CopyOutcome restore = restoredFrom(backup.path);
    say(u"récupération"_qs, restore.ok() ? u"faite"_qs : restore.cause);
}
