// A medium that refuses a read (a stick pulled out, its FUSE process gone, a
// read error of the medium) is said as a medium that could not be read, with
// the cause and the file, and what to do, never as a backup or a file found
// damaged: the restore, the backup's read-back and the handheld import. The
// stick put back, the same restore is made. A save on a farm whose stick was
// pulled says the stick is no longer there.
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "app/SystemCause.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/K7_MobileLecture.h"
#include "exchange/K7_MobileTransfert.h"
#include "exchange/Restore.h"
#include "exchange/Screens.h"
#include "records/InterventionFixture.h"
#include "records/InterventionSave.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
#include "storage/ProgramFolder.h"

#include "support/ExfatMedium.h"
#include "support/MediumCalls.h"
#include "support/ProgramFolderTest.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QDateTime BackupTime(QDate(2026, 3, 9), QTime(7, 5, 4));
const QString CopyFailed = u"Erreur API SHFileOperation()\n"_qs;

// What the restore says of a backup its medium would not give.
QString restoreRefused(const QString &zip, int error)
{
    return u"Le support n'a pas pu être lu ("_qs + app::systemCause(error, app::FileUse::Reading) + u" : "_qs + zip
           + u") : rien n'a été récupéré. Rebranchez-le, puis refaites la récupération."_qs;
}

class PulledMediumTest : public ProgramFolderTest {
protected:
    PulledMediumTest()
    {
        exchange::registerScreens();
        app::state() = {};
    }

    // A restore through the screen from the backup `zip`, every question
    // answered yes: the messages it showed.
    QStringList restoredThroughTheScreen(const QString &zip, const std::function<void(qint64 kilobytes)> &read = {})
    {
        dialogs->messages.clear();
        auto *restore = app::screens().show<exchange::K7_Recup>();
        restore->DriveList->setPlaces({QStringLiteral("/"), QFileInfo(zip).path()});
        restore->DriveList->setListIndex(1);
        EXPECT_EQ(restore->LabelSauve->Caption(), zip);
        if (read)
            QObject::connect(restore->ProgressSauve, &QProgressBar::valueChanged, read);
        dialogs->answerMessage(platform::MsgAnswer::Yes);
        restore->CommandSauve_Click();
        storage::waitForFolderRemovals();
        app::screens().unload(exchange::K7_Recup::Name);
        return dialogs->messageTexts();
    }
};

// A farm's backup of 40 MB on a real exFAT stick; the stick pulled out (its
// FUSE process killed) once the restore has read its first megabytes.
TEST_F(PulledMediumTest, ARestoreFromAStickPulledWhileItReadsSaysTheStickAndIsMadeOnceItIsBack)
{
    ExfatMedium stick;
    if (!stick.why().isEmpty())
        GTEST_SKIP() << stick.why().toStdString();
    QByteArray journal(40 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(journal.data()), journal.size() / 4);
    writeBytes(u"Enreg/K7Journal.fic", journal);
    writeBytes(u"Propos/K7Sem.fic", "sauvegardé");
    makeFolder(u"Registre");
    const QString place = stick.path() + u"/ORVA3"_qs;
    ASSERT_EQ(exchange::backupPlaceFault(place), QString());
    const exchange::CopyOutcome backup = exchange::writeBackup(place, BackupTime);
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    ASSERT_GT(QFileInfo(backup.path).size(), 40 << 20);
    writeBytes(u"Propos/K7Sem.fic", "changé depuis");
    // Taken away and put back since, as on another day: nothing of it is
    // in memory any more, and the restore reads it from the stick.
    ASSERT_EQ(stick.pull(), QString());
    ASSERT_EQ(stick.putBack(), QString());

    qint64 readWhenPulled = 0;
    const QStringList said = restoredThroughTheScreen(backup.path, [&](qint64 kilobytes) {
        if (readWhenPulled == 0 && kilobytes > 0) {
            readWhenPulled = kilobytes;
            EXPECT_EQ(stick.pull(), QString());
        }
    });
    ASSERT_GT(readWhenPulled, 0);
    ASSERT_LT(readWhenPulled, 40 << 10) << "pulled while it read";
    ASSERT_EQ(said.size(), 2) << said.join(u" / ").toStdString();
    EXPECT_EQ(said[1], CopyFailed + restoreRefused(backup.path, ENOTCONN));
    for (const char16_t *damage : {u"endommagée", u"incomplète", u"invalide"})
        EXPECT_FALSE(said[1].contains(QStringView(damage))) << said[1].toStdString();
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "changé depuis");

    ASSERT_EQ(stick.putBack(), QString());
    const QStringList again = restoredThroughTheScreen(backup.path);
    EXPECT_EQ(again.size(), 1) << again.join(u" / ").toStdString();
    EXPECT_EQ(readBytes(u"Propos/K7Sem.fic"), "sauvegardé");
    EXPECT_TRUE(readBytes(u"Enreg/K7Journal.fic") == journal);
}

// A backup folder of the Windows program on a stick pulled out before the
// restore: no folder the system shows, which is no backup found wrong.
TEST_F(PulledMediumTest, AWindowsBackupFolderOnAPulledStickIsSaidUnread)
{
    ExfatMedium stick;
    if (!stick.why().isEmpty())
        GTEST_SKIP() << stick.why().toStdString();
    const QString folder = stick.path() + u"/ORVA3"_qs;
    for (const char *data : {"Enreg", "Propos", "Registre"})
        ASSERT_TRUE(QDir().mkpath(folder + u'/' + QString::fromLatin1(data)));
    ASSERT_EQ(stick.pull(), QString());
    exchange::RestoreStaging staging;
    EXPECT_EQ(staging.stage(folder).cause, restoreRefused(folder, ENOTCONN));
}

// The farm itself on the stick, pulled between two saves.
TEST_F(PulledMediumTest, ASaveOnAFarmWhoseStickIsPulledSaysTheStickIsNoLongerThere)
{
    ExfatMedium stick;
    if (!stick.why().isEmpty())
        GTEST_SKIP() << stick.why().toStdString();
    const QString farm = stick.path() + u"/ferme"_qs;
    for (const char *folder : {"Enreg", "Propos"})
        ASSERT_TRUE(QDir().mkpath(farm + u'/' + QString::fromLatin1(folder)));
    storage::setProgramFolder(farm);
    records::InterventionInput input = interventionfixture::harrowingInput();
    records::InterventionWork work = interventionfixture::harrowingWork();
    const std::vector<records::RetainedParcel> parcel{
        {u"001"_qs, u"001"_qs, u"Parcelle 001"_qs, u"Blé"_qs, u"Céréales"_qs, u"2.50"_qs}};
    EXPECT_EQ(records::saveIntervention(input, work, parcel), records::InterventionSaveOutcome::Saved);

    ASSERT_EQ(stick.pull(), QString());
    const QString message = records::saveMessage(records::saveIntervention(input, work, parcel));
    EXPECT_EQ(message, u"Les fichiers des Interventions n'ont pas pu être écrits entièrement (Ce support n'est plus "
                       u"branché : "_qs
                           + farm + u"/Enreg/K7Inter.fic)"_qs);
    storage::releaseProgramFolder();
    storage::setProgramFolder(m_folder.path());
}

// The handheld's folder as it returns an intervention.
void writeReturnedIntervention(const QString &place)
{
    const QString handheld = place + u"/Users/ferme/ORVAMobile/"_qs;
    for (const char *folder : {"EnCours", "Prop", "Histo"})
        ASSERT_TRUE(QDir().mkpath(handheld + QString::fromLatin1(folder)));
    const std::pair<const char *, QByteArray> files[] = {
        {"EnCours/Campagne.txt", "2009\r\n"},
        {"EnCours/Journal2.txt", "x|12/04/2009|001_002 P|Inter|Blé|1|2009|\r\n"},
        {"EnCours/Inter.txt", "1|12/04/2009||P|Herse|1|30|2|\r\n"},
    };
    for (const auto &[name, bytes] : files) {
        QFile file(handheld + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

// For each error a medium refuses a read with, in a child whose reads of the
// backup, of the backup's archive as it is written and of the handheld's
// intervention file fail so (a shim preloaded).
TEST_F(PulledMediumTest, AReadTheMediumRefusesIsSaidAsSuchNeverAsDamage)
{
    const QTemporaryDir place;
    writeBytes(u"Enreg/K7Journal.fic", "journal");
    const QString unreadable = place.filePath(u"illisible"_qs);
    ASSERT_EQ(exchange::backupPlaceFault(unreadable), QString());
    const exchange::CopyOutcome backup = exchange::writeBackup(unreadable, BackupTime);
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    const QString readBack = place.filePath(u"relue"_qs);
    ASSERT_TRUE(QDir().mkdir(readBack));
    writeReturnedIntervention(place.path());
    const QString intervention = place.filePath(u"Users/ferme/ORVAMobile/EnCours/Inter.txt"_qs);

    for (const int error : {EIO, ENODEV, ENXIO}) {
        SCOPED_TRACE(std::strerror(error));
        QProcessEnvironment environment =
            unreadableEnvironment({unreadable + u"/*.zip"_qs, readBack + u"/.ORVA3-*.part"_qs, intervention}, error);
        environment.insert(u"ORVA_CHILD_PLACE"_qs, place.path());
        const QStringList said =
            childTestSays(u"UnreadableMediumChild.DISABLED_SaysWhatItsMediumRefuses"_qs, environment);
        const QString cause = app::systemCause(error, app::FileUse::Reading);
        EXPECT_EQ(said, (QStringList{
                             u"récupération : Erreur API SHFileOperation()|"_qs + restoreRefused(backup.path, error),
                             u"ferme : inchangée"_qs,
                             u"sauvegarde : Erreur API SHFileOperation()|Le support n'a pas pu être lu ("_qs + cause
                                 + u" : "_qs + readBack
                                 + u") : la sauvegarde n'a pas pu être relue. Rebranchez-le, puis refaites la "
                                   u"sauvegarde."_qs,
                             u"proposées : "_qs,
                             u"Mobile : Le support n'a pas pu être lu ("_qs + cause + u" : "_qs + intervention
                                 + u") : aucune opération n'a été récupérée. Rebranchez-le, puis relancez la "
                                   u"récupération."_qs,
                             u"interventions enregistrées : 0"_qs,
                             u"bouton OK : caché"_qs,
                             u"transfert : Des opérations du Mobile n'ont pas été récupérées. Les effacer ?"_qs,
                         }));
        EXPECT_TRUE(QFile::exists(intervention));
    }
}

// The child of the test above: a restore from the backup, a backup, the
// handheld's import then its export, through their screens, each saying the
// last message it showed.
class UnreadableMediumChild : public ProgramFolderTest {};

TEST_F(UnreadableMediumChild, DISABLED_SaysWhatItsMediumRefuses)
{
    const QString place = qEnvironmentVariable("ORVA_CHILD_PLACE");
    ASSERT_FALSE(place.isEmpty());
    const auto say = [](const QString &what, QString text) {
        std::printf("» %s : %s\n", qPrintable(what), text.replace(u'\n', u'|').toUtf8().constData());
    };
    exchange::registerScreens();
    app::state() = {};
    writeBytes(u"Propos/K7Sem.fic", "avant");
    for (const char *folder : {"Enreg", "Registre"})
        makeFolder(QString::fromLatin1(folder));
    const auto lastMessage = [&] { return dialogs->messages.empty() ? QString() : dialogs->messages.back().text; };

    auto *restore = app::screens().show<exchange::K7_Recup>();
    restore->DriveList->setPlaces({QStringLiteral("/"), place + u"/illisible"_qs});
    restore->DriveList->setListIndex(1);
    dialogs->answerMessage(platform::MsgAnswer::Yes);
    restore->CommandSauve_Click();
    storage::waitForFolderRemovals();
    say(u"récupération"_qs, lastMessage());
    say(u"ferme"_qs, readBytes(u"Propos/K7Sem.fic") == "avant" ? u"inchangée"_qs : u"changée"_qs);

    auto *backup = app::screens().show<exchange::K7_Sauvegarde>();
    backup->DriveList->setPlaces({QStringLiteral("/"), place + u"/relue"_qs});
    backup->DriveList->setListIndex(1);
    backup->CommandSauve_Click();
    say(u"sauvegarde"_qs, lastMessage());
    say(u"proposées"_qs, exchange::restoreSources(place + u"/relue"_qs).join(u", "));

    auto *import = app::screens().show<exchange::K7_MobileLecture>();
    import->DriveList->setPlaces({place});
    import->Command1_Click();
    say(u"Mobile"_qs, lastMessage());
    say(u"interventions enregistrées"_qs, QString::number(QFileInfo(path(u"Enreg/K7Inter.fic")).size()));
    say(u"bouton OK"_qs, import->Command2->isVisibleTo(import) ? u"montré"_qs : u"caché"_qs);

    auto *exportScreen = app::screens().show<exchange::K7_MobileTransfert>();
    exportScreen->DriveList->setPlaces({place});
    dialogs->answerMessage(platform::MsgAnswer::No);
    exportScreen->Command1_Click();
    say(u"transfert"_qs, lastMessage());
}

} // namespace
