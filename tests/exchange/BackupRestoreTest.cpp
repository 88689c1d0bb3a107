#include "ZipFixture.h"

#include "app/SystemCause.h"
#include "exchange/Backup.h"
#include "exchange/Restore.h"
#include "storage/FileWrite.h"
#include "storage/FolderRemoval.h"
#include "storage/HiddenNames.h"
#include "storage/WriteFault.h"
#include "support/ChildProcess.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <unistd.h>
#include <csignal>
#include <sys/file.h>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace {

using Tree = QMap<QString, QByteArray>;

const QDateTime When(QDate(2026, 3, 9), QTime(7, 5, 4));

class BackupRestoreTest : public ProgramFolderTest {
protected:
    BackupRestoreTest()
    {
        writeBytes(u"Enreg/K7Journal.fic", QByteArray(600, '\0'));
        writeBytes(u"Enreg/K7CourJournal.fic", "\"3\"\r\n");
        writeBytes(u"Propos/K7MatosPulvés.fic", QByteArray("pulv\x92risateur", 12));
        writeBytes(u"Registre/Plans/Ilot1.txt", "plan");
        makeFolder(u"Registre/Vide");
        writeBytes(u"images/logo.txt", "pas sauvegardé");
    }

    // Every file under the program folder with its bytes, hidden ones apart.
    Tree tree() const
    {
        Tree files;
        QDirIterator walk(m_folder.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo info = walk.nextFileInfo();
            const QString inside = QDir(m_folder.path()).relativeFilePath(info.filePath());
            files.insert(inside + (info.isDir() ? QStringLiteral("/") : QString()), info.isDir() ? QByteArray() : readBytes(inside));
        }
        return files;
    }

    // What the restore left beside the data folders.
    QStringList hiddenLeftovers() const
    {
        storage::waitForFolderRemovals();
        QStringList left = QDir(m_folder.path()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot);
        left.removeIf([this](const QString &name) {
            const storage::HiddenName *hidden = storage::hiddenNameOf(QFileInfo(path(name)), true);
            return !hidden || hidden->settledBy != storage::StartStep::LeftoversRemoved;
        });
        return left;
    }

    exchange::CopyOutcome restore(const QString &source)
    {
        exchange::RestoreStaging staging;
        const exchange::CopyOutcome staged = staging.stage(source);
        return staged.ok() ? staging.swapIn() : staged;
    }

    QString writeZip(const std::vector<ZipFixtureEntry> &entries)
    {
        const QString file = m_place.filePath(QStringLiteral("ORVA3-20260101-000000.zip"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(zipFixture(entries));
        return file;
    }

    // The three data folders of a backup and one more entry.
    static std::vector<ZipFixtureEntry> with(ZipFixtureEntry entry)
    {
        std::vector<ZipFixtureEntry> entries{{"ORVA3/Enreg/", {}, 040755}, {"ORVA3/Propos/", {}, 040755},
                                             {"ORVA3/Registre/", {}, 040755}};
        entries.push_back(std::move(entry));
        return entries;
    }

    // As the backup screen goes: the place readied, then the backup; the
    // cause it says, empty when done.
    static QString backUp(const QString &place)
    {
        const QString fault = exchange::backupPlaceFault(place);
        return fault.isEmpty() ? exchange::writeBackup(place, When).cause : fault;
    }

    QTemporaryDir m_place;
};

TEST_F(BackupRestoreTest, RoundTripGivesBackEveryByteAndDropsNewerFiles)
{
    const Tree before = tree();
    std::vector<std::pair<qint64, qint64>> steps;
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), When, [&](qint64 done, qint64 total) {
        steps.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    EXPECT_EQ(backup.path, m_place.filePath(QStringLiteral("ORVA3-20260309-070504.zip")));
    EXPECT_EQ(QDir(m_place.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ORVA3-20260309-070504.zip"});
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), std::make_pair(qint64(621), qint64(621)));

    writeBytes(u"Enreg/K7Journal.fic", "changé");
    writeBytes(u"Enreg/K7Semis.fic", "postérieur à la sauvegarde");
    QFile::remove(path(u"Propos/K7MatosPulvés.fic"));

    EXPECT_EQ(exchange::restoreSources(m_place.path()), QStringList{backup.path});
    const exchange::CopyOutcome restored = restore(backup.path);
    ASSERT_TRUE(restored.ok()) << restored.cause.toStdString();
    EXPECT_EQ(tree(), before);
    EXPECT_TRUE(hiddenLeftovers().isEmpty());
}

TEST_F(BackupRestoreTest, BackupNeverTakesAnExistingName)
{
    QFile existing(m_place.filePath(exchange::backupFileName(When)));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("autre");
    existing.close();
    EXPECT_FALSE(exchange::writeBackup(m_place.path(), When).ok());
    EXPECT_EQ(QDir(m_place.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(existing.size(), 5);
}

// A backup is done only once its archive, then its name, are on the disk:
// no success before the flush of its folder.
TEST_F(BackupRestoreTest, ABackupIsDoneOnlyOnceItsNameIsOnTheDisk)
{
    using storage::DiskCall;
    const storage::DiskCallTrace trace;
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), When);
    ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
    EXPECT_EQ(trace.calls(), (std::vector{DiskCall::DataFlush, DiskCall::DataWrite, DiskCall::DataFlush}));
}

// The calls of a backup into a missing place, in their order: the last
// level of the place made, then flushed in its folder; the archive made,
// written, flushed; its name given, its folder flushed.
enum class BackupCall { MakePlace, MakeArchive, WriteArchive, NameArchive, Flush };

// Every cause of a failed write the system gives, at each call of a backup
// where the system can give it (a full disk and a write error anywhere; a
// read-only disk, a protected folder, a folder without write permission where
// an entry is made or named, and the disk turned read-only at a flush too),
// is said as such, naming the place; the backup stops there, tries no other
// name, and leaves nothing that a restore would offer.
TEST_F(BackupRestoreTest, EveryCauseOfAFailedWriteAtEachCallIsSaidAndLeavesNoBackup)
{
    using enum BackupCall;
    const std::set<BackupCall> entries{MakePlace, MakeArchive, NameArchive};
    const std::set<BackupCall> everywhere{MakePlace, MakeArchive, WriteArchive, NameArchive, Flush};
    const struct {
        int error;
        QString cause;
        std::set<BackupCall> calls;
    } errors[] = {
        {ENOSPC, QStringLiteral("Place insuffisante sur le disque : "), everywhere},
        {EIO, QStringLiteral("Erreur de lecture ou d'écriture sur le support : "), everywhere},
        {EROFS, QStringLiteral("Le support est protégé en écriture : "), {MakePlace, MakeArchive, NameArchive, Flush}},
        {EPERM, QStringLiteral("Dossier protégé en écriture : "), entries},
        {EACCES, QStringLiteral("Droits d'écriture insuffisants : "), entries},
        {EDQUOT, QStringLiteral("Quota de disque dépassé : "), everywhere},
        {EFBIG, QStringLiteral("Fichier trop gros pour ce support : "), {WriteArchive}},
        {ENAMETOOLONG, QStringLiteral("Nom de fichier trop long : "), entries},
        {ELOOP, QStringLiteral("Lien symbolique refusé : "), entries},
        {EBUSY, QStringLiteral("Fichier ou dossier occupé par le système : "), {MakePlace, NameArchive}},
        {EXDEV, QStringLiteral("Déplacement impossible d'un disque à un autre : "), {NameArchive}},
        {ENOTEMPTY, QStringLiteral("Le dossier n'est pas vide : "), {NameArchive}},
        {EEXIST, QStringLiteral("Un fichier ou un dossier de ce nom existe déjà : "), {MakePlace}},
    };
    int writes = 0;
    {
        const QTemporaryDir drive;
        const storage::WriteFaultScope counted(std::numeric_limits<int>::max());
        ASSERT_EQ(backUp(drive.filePath(QStringLiteral("ORVA3"))), QString());
        writes = counted.writesAttempted();
    }
    // The place's mkdir, the archive's creation, one write at least, the rename.
    ASSERT_GE(writes, 4);
    const auto callOf = [writes](int write) {
        return write == 1 ? MakePlace : write == 2 ? MakeArchive : write == writes ? NameArchive : WriteArchive;
    };
    for (const auto &e : errors) {
        SCOPED_TRACE(e.error);
        const auto expectNoBackup = [&](const QString &place, const QString &cause) {
            EXPECT_EQ(cause, e.cause + place);
            EXPECT_EQ(exchange::restoreSources(place), QStringList());
            EXPECT_EQ(QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        };
        for (int failing = 1; failing <= writes; ++failing) {
            if (!e.calls.contains(callOf(failing)))
                continue;
            SCOPED_TRACE(testing::Message() << "write " << failing);
            const QTemporaryDir drive;
            const QString place = drive.filePath(QStringLiteral("ORVA3"));
            const storage::WriteFaultScope fault(failing, failing, storage::WriteFault::Fails, e.error);
            expectNoBackup(place, backUp(place));
            EXPECT_EQ(fault.writesAttempted(), failing) << "a write after the one that failed";
        }
        for (int nth = 1; e.calls.contains(Flush) && nth <= 3; ++nth) {
            SCOPED_TRACE(testing::Message() << "flush " << nth);
            const QTemporaryDir drive;
            const QString place = drive.filePath(QStringLiteral("ORVA3"));
            const storage::WriteFaultScope fault(storage::DiskCall::DataFlush, nth, e.error);
            expectNoBackup(place, backUp(place));
        }
    }
}

// A disk that refuses whatever reaches it from one call of the backup on (a
// full disk, a write error), its flushes included: a backup that says it
// failed leaves nothing that a restore offers; one whose name could neither
// be made sure on the disk nor removed is whole, as checked, and is done,
// saying so.
TEST_F(BackupRestoreTest, ADiskRefusingEveryCallFromAnyOnLeavesNothingOfferedWhereTheBackupFailed)
{
    for (const int error : {ENOSPC, EIO}) {
        int notices = 0;
        for (int failing = 1;; ++failing) {
            SCOPED_TRACE(testing::Message() << std::strerror(error) << " from call " << failing);
            const QTemporaryDir drive;
            exchange::CopyOutcome outcome;
            int attempted = 0;
            {
                const storage::WriteFaultScope fault(failing, std::numeric_limits<int>::max(),
                                                     storage::WriteFault::FailsWithFlushes, error);
                outcome = exchange::writeBackup(drive.path(), When);
                attempted = fault.writesAttempted();
            }
            const QStringList offered = exchange::restoreSources(drive.path());
            if (!outcome.ok()) {
                EXPECT_EQ(offered, QStringList()) << outcome.cause.toStdString();
                EXPECT_FALSE(outcome.cause.isEmpty());
                continue;
            }
            EXPECT_EQ(offered, QStringList{outcome.path});
            if (attempted < failing) {
                EXPECT_EQ(outcome.notice, QString());
                break;
            }
            EXPECT_TRUE(outcome.notice.startsWith(u"La sauvegarde "_qs + outcome.path
                                                  + u" est complète, mais elle n'a pas pu être confirmée sur le disque ("_qs))
                << outcome.notice.toStdString();
            ++notices;
        }
        EXPECT_EQ(notices, 1) << "from its name's flush on";
    }
}

// On a file system without the no-replace rename, or without hard links
// either, the backup takes its name and the restore sets a kept journal aside
// all the same, never over a name that stands.
TEST_F(BackupRestoreTest, WithoutTheNoReplaceRenameTheBackupAndTheRestoreWork)
{
    const Tree before = tree();
    const std::pair<int, int> refusals[] = {{EINVAL, 0}, {ENOSYS, 0}, {EOPNOTSUPP, 0}, {EINVAL, EPERM}, {EINVAL, EOPNOTSUPP}};
    for (const auto &[refusal, linkRefusal] : refusals) {
        SCOPED_TRACE(testing::Message() << std::strerror(refusal) << ", links: " << linkRefusal);
        const QTemporaryDir drive;
        const storage::NoReplaceRenameRefusedScope refused(refusal, linkRefusal);
        const exchange::CopyOutcome backup = exchange::writeBackup(drive.path(), When);
        ASSERT_TRUE(backup.ok()) << backup.cause.toStdString();
        EXPECT_EQ(exchange::writeBackup(drive.path(), When).cause,
                  u"Une sauvegarde de ce nom existe déjà : "_qs + backup.path);
        writeBytes(u"Enreg/K7Journal.fic", "changé");
        writeBytes(u".enregistrement-en-cours", "un journal gardé");
        const exchange::CopyOutcome restored = restore(backup.path);
        storage::waitForFolderRemovals();
        ASSERT_TRUE(restored.ok()) << restored.cause.toStdString();
        EXPECT_EQ(tree(), before);
        EXPECT_FALSE(exists(u".enregistrement-en-cours"));
        for (const QString &aside :
             QDir(m_folder.path()).entryList({u".enregistrement-interrompu-mis-de-cote-*"_qs}, QDir::Hidden | QDir::Files)) {
            EXPECT_EQ(readBytes(aside), "un journal gardé");
            QFile::remove(path(aside));
        }
    }
}

// The second step of the rename without the flag (the old name's removal
// after the second link, the rename over the claim) failing with a write
// error or a full disk: a backup that says it failed leaves nothing that a
// restore offers, and one done is offered once.
TEST_F(BackupRestoreTest, ARenameWithoutTheFlagFailingHalfwayLeavesNothingOfferedWhereTheBackupFailed)
{
    for (const int linkRefusal : {0, EPERM}) {
        for (const int error : {EIO, ENOSPC}) {
            int failures = 0;
            for (int failing = 1;; ++failing) {
                SCOPED_TRACE(testing::Message() << (linkRefusal ? "a claim" : "a second link") << ", "
                                                << std::strerror(error) << " at data write " << failing);
                const QTemporaryDir drive;
                const storage::NoReplaceRenameRefusedScope refused(EINVAL, linkRefusal);
                exchange::CopyOutcome outcome;
                int attempted = 0;
                {
                    const storage::WriteFaultScope fault(storage::DiskCall::DataWrite, failing, error);
                    outcome = exchange::writeBackup(drive.path(), When);
                    attempted = fault.writesAttempted();
                }
                const QStringList offered = exchange::restoreSources(drive.path());
                if (attempted < failing) {
                    ASSERT_TRUE(outcome.ok()) << outcome.cause.toStdString();
                    EXPECT_EQ(offered, QStringList{outcome.path});
                    break;
                }
                if (outcome.ok()) {
                    EXPECT_EQ(offered, QStringList{outcome.path});
                    continue;
                }
                ++failures;
                EXPECT_EQ(offered, QStringList()) << outcome.cause.toStdString();
                EXPECT_EQ(QDir(drive.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList());
                EXPECT_EQ(outcome.cause, app::systemCause(error, app::FileUse::Writing) + u" : "_qs + drive.path());
            }
            EXPECT_GE(failures, 2) << "the rename's first steps and its second";
        }
    }
}

// Where the system itself refuses to write, the backup says why, the place
// it chose made or not: /proc, which takes no new entry though it stands; a
// drive mounted read-only; a folder without write permission, which stops a
// user (root, for whom permission bits do not, goes on as nobody), as does a
// folder it cannot reach; and a data folder or file it cannot read, whose
// files would otherwise be left out unseen. A case the machine cannot stage
// is left out, saying so.
TEST_F(BackupRestoreTest, ARealRefusalToWriteIsSaidAsTheSystemGaveIt)
{
    const QTemporaryDir drive(anyUserTemporaryFolder() + u"/drive-XXXXXX"_qs);
    const QString readied = drive.filePath(QStringLiteral("Sauvegardes"));
    const QString noPermission = drive.filePath(QStringLiteral("Protégé"));
    const QString unreachable = drive.filePath(QStringLiteral("Privé/Clé/ORVA3"));
    ASSERT_TRUE(QDir().mkpath(readied) && QDir().mkpath(noPermission) && QDir().mkpath(QFileInfo(unreachable).path()));
    ASSERT_TRUE(QFile::setPermissions(drive.filePath(QStringLiteral("Privé")), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(drive.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(noPermission,
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString open = drive.filePath(QStringLiteral("Ouvert"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::WriteOther | QFile::ExeOther));
    const auto none = [] { return true; };
    const auto readOnly = [&] { return mountReadOnlyHere(drive.path()); };
    // The program folder open to nobody but for one of its data files or folders.
    const auto unreadable = [&](const QString &closed) {
        return [this, closed] {
            return QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                              | QFile::ReadOther | QFile::ExeOther)
                   && QDir().mkpath(QFileInfo(closed).path()) && (QFileInfo::exists(closed) || QDir().mkdir(closed))
                   && QFile::setPermissions(closed, {}) && withoutPrivileges();
        };
    };
    const QString closedFolder = path(u"Registre/Fermé");
    const QString proc = QStringLiteral("/proc");
    const struct {
        const char *name;
        std::function<bool()> stage;
        QString place;
        QString cause;
    } cases[] = {
        {"into /proc", none, proc, QStringLiteral("Écriture impossible dans le dossier /proc")},
        {"a folder made in /proc", none, proc + QStringLiteral("/ORVA3"),
         QStringLiteral("Impossible de créer le dossier /proc/ORVA3")},
        {"into a read-only drive", readOnly, readied, QStringLiteral("Le support est protégé en écriture : ") + readied},
        {"a folder made in a read-only drive", readOnly, drive.filePath(QStringLiteral("ORVA3")),
         QStringLiteral("Le support est protégé en écriture : ") + drive.filePath(QStringLiteral("ORVA3"))},
        {"into a folder without write permission", withoutPrivileges, noPermission,
         QStringLiteral("Droits d'écriture insuffisants : ") + noPermission},
        {"a folder made in one without write permission", withoutPrivileges, noPermission + QStringLiteral("/ORVA3"),
         QStringLiteral("Droits d'écriture insuffisants : ") + noPermission + QStringLiteral("/ORVA3")},
        {"a folder made in one that cannot be reached", withoutPrivileges, unreachable,
         QStringLiteral("Accès refusé : ") + unreachable},
        {"a data folder without read permission", unreadable(closedFolder), open,
         QStringLiteral("Accès refusé : ") + closedFolder},
        {"a data file without read permission", unreadable(path(u"Enreg/K7Journal.fic")), open,
         QStringLiteral("Accès refusé : ") + path(u"Enreg/K7Journal.fic")},
    };
    ASSERT_TRUE(QFileInfo(proc + QStringLiteral("/self")).exists()) << "/proc is not mounted";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> cause = textInChild(c.stage, [&] { return backUp(c.place); });
        if (!cause) {
            std::printf("[ SKIPPED  ] %s: cannot be staged on this machine\n", c.name);
            continue;
        }
        EXPECT_EQ(*cause, c.cause);
        EXPECT_EQ(QDir(c.place).entryList({QStringLiteral("ORVA3*"), QStringLiteral(".ORVA3*")},
                                          QDir::AllEntries | QDir::Hidden),
                  QStringList());
    }
    // The automatic backup before a restore or an import, in a program
    // folder on a read-only drive.
    const std::optional<QString> automatic = textInChild([&] { return mountReadOnlyHere(m_folder.path()); },
                                                          [] { return exchange::writeAutomaticBackup(When).cause; });
    if (!automatic)
        std::printf("[ SKIPPED  ] the automatic backup on a read-only drive: cannot be staged on this machine\n");
    else
        EXPECT_EQ(*automatic, QStringLiteral("Le support est protégé en écriture : ") + path(u"Sauvegardes"));
    // Its owner, unprivileged, may then remove the drive.
    QFile::setPermissions(drive.filePath(QStringLiteral("Privé")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(BackupRestoreTest, CancelledBackupLeavesNoFile)
{
    const exchange::CopyOutcome backup =
        exchange::writeBackup(m_place.path(), When, [](qint64, qint64) { return false; });
    EXPECT_EQ(backup.status, exchange::CopyOutcome::Cancelled);
    EXPECT_TRUE(QDir(m_place.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A backup killed on the way leaves its hidden archive in the place; the next
// backup there removes it, never one that a live backup is writing.
TEST_F(BackupRestoreTest, AKilledBackupsArchiveGoesWithTheNextBackupThere)
{
    const auto partials = [this] {
        return QDir(m_place.path()).entryList({QStringLiteral(".ORVA3-*.part")}, QDir::Files | QDir::Hidden);
    };
    ASSERT_FALSE(runInChild([this] {
        exchange::writeBackup(m_place.path(), When, [](qint64, qint64) { return ::raise(SIGKILL) == 0; });
    }));
    ASSERT_EQ(partials().size(), 1);
    QFile live(m_place.filePath(QStringLiteral(".ORVA3-vivant.part")));
    ASSERT_TRUE(live.open(QIODevice::WriteOnly));
    ASSERT_EQ(::flock(live.handle(), LOCK_EX), 0);

    ASSERT_TRUE(exchange::writeBackup(m_place.path(), When).ok());
    EXPECT_EQ(partials(), QStringList{QStringLiteral(".ORVA3-vivant.part")});
}

// On a medium without the no-replace rename nor links, a backup stopped at
// any call leaves nothing the restore offers but a whole backup, and the
// next backup there takes away what it left: its partial archive, and the
// claim of its name the rename never took.
TEST_F(BackupRestoreTest, ABackupStoppedAtAnyCallOnAMediumWithoutLinksLeavesNothingOfferedNorLeftByTheNext)
{
    const storage::SkipDiskFlushScope noFlush;
    for (int stopping = 1;; ++stopping) {
        SCOPED_TRACE(testing::Message() << "stopped at call " << stopping);
        const QTemporaryDir drive;
        const bool completed = runInChild(
            [&] {
                const storage::NoReplaceRenameRefusedScope refused(EINVAL, EPERM);
                (void)exchange::writeBackup(drive.path(), When);
            },
            stopping);
        const QString name = drive.filePath(exchange::backupFileName(When));
        const QStringList offered = exchange::restoreSources(drive.path());
        EXPECT_EQ(offered, completed || QFileInfo(name).size() > 0 ? QStringList{name} : QStringList());
        const storage::NoReplaceRenameRefusedScope refused(EINVAL, EPERM);
        const exchange::CopyOutcome next = exchange::writeBackup(drive.path(), When.addSecs(1));
        ASSERT_TRUE(next.ok()) << next.cause.toStdString();
        QStringList expected = offered;
        expected.prepend(next.path);
        EXPECT_EQ(exchange::restoreSources(drive.path()), expected);
        QStringList left = QDir(drive.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (QString &entry : left)
            entry = drive.filePath(entry);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected) << "nothing but whole backups";
        ASSERT_FALSE(testing::Test::HasFailure());
        if (completed)
            break;
    }
}

TEST_F(BackupRestoreTest, RestoresAWindowsBackupFolder)
{
    const QString windows = m_place.filePath(QStringLiteral("ORVA3"));
    for (const char *folder : {"Enreg", "Propos", "Registre"})
        QDir().mkpath(windows + u'/' + QLatin1String(folder));
    QFile journal(windows + QStringLiteral("/Enreg/K7Journal.fic"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("ancien");
    journal.close();

    EXPECT_EQ(exchange::restoreSources(m_place.path()), QStringList{windows});
    ASSERT_TRUE(restore(windows).ok());
    EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic"), "ancien");
    EXPECT_FALSE(exists(u"Propos/K7MatosPulvés.fic"));
    EXPECT_TRUE(exists(u"images/logo.txt"));
}

TEST_F(BackupRestoreTest, NoSourceInAnEmptyPlace)
{
    EXPECT_TRUE(exchange::restoreSources(m_place.path()).isEmpty());
}

TEST_F(BackupRestoreTest, HostileArchivesChangeNothing)
{
    // A name no other test uses, for the files an escape would create.
    const QByteArray evading = QFileInfo(m_folder.path()).fileName().toUtf8() + "-evade";
    const QByteArray parentPath = "ORVA3/Enreg/../../" + evading;
    const QByteArray plainParent = "../" + evading;
    const QByteArray absolutePath = QFile::encodeName(QDir::tempPath()) + '/' + evading;
    const struct {
        const char *name;
        std::vector<ZipFixtureEntry> entries;
        int cutTo = 0;
    } cases[] = {
        {"symbolic link", with({"ORVA3/Enreg/K7Journal.fic", "/etc/passwd", 0120777})},
        {"parent path", with({parentPath.constData(), "x"})},
        {"plain parent", with({plainParent.constData(), "x"})},
        {"absolute path", with({absolutePath.constData(), "x"})},
        {"outside the top folder", with({"images/x", "x"})},
        {"file as the top folder", with({"ORVA3", "x"})},
        {"bad CRC", with({"ORVA3/Enreg/K7Journal.fic", "abcdef", 0100644, 0x12345678u})},
        {"longer than declared", with({"ORVA3/Enreg/K7Journal.fic", "abcdefghij", 0100644, {}, 3u})},
        {"missing folder", {{"ORVA3/Enreg/", {}, 040755}, {"ORVA3/Propos/", {}, 040755}}},
        {"truncated", with({"ORVA3/Enreg/K7Journal.fic", QByteArray(400, 'j')}), 300},
    };
    const Tree before = tree();
    for (const auto &hostile : cases) {
        SCOPED_TRACE(hostile.name);
        const QString file = writeZip(hostile.entries);
        if (hostile.cutTo)
            QFile::resize(file, hostile.cutTo);
        const exchange::CopyOutcome outcome = restore(file);
        EXPECT_FALSE(outcome.ok());
        EXPECT_FALSE(outcome.cause.isEmpty());
        EXPECT_EQ(tree(), before);
        EXPECT_TRUE(hiddenLeftovers().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(absolutePath)));
        EXPECT_FALSE(QFileInfo::exists(m_folder.path() + QStringLiteral("/../") + QString::fromUtf8(evading)));
    }
}

// A Windows backup with desktop.ini and Thumbs.db beside its data folders
// restores the same, as a folder or zipped: those files are left out and
// counted, and so is a folder of other files beside the data.
TEST_F(BackupRestoreTest, FilesBesideTheDataFoldersAreLeftOutOfZipAndFolderAlike)
{
    const std::vector<ZipFixtureEntry> entries{
        {"ORVA3/", {}, 040755},          {"ORVA3/desktop.ini", "[.ShellClassInfo]"},
        {"ORVA3/Enreg/", {}, 040755},    {"ORVA3/Enreg/K7Journal.fic", "ancien"},
        {"ORVA3/Propos/", {}, 040755},   {"ORVA3/Registre/", {}, 040755},
        {"ORVA3/Thumbs.db", "vignettes"}, {"ORVA3/Photos/", {}, 040755},
        {"ORVA3/Photos/champ.jpg", "jpeg"}};
    const QString windows = m_place.filePath(QStringLiteral("ORVA3"));
    for (const ZipFixtureEntry &entry : entries) {
        const QString onDisk = m_place.filePath(entry.name);
        if (entry.mode == 040755) {
            ASSERT_TRUE(QDir().mkpath(onDisk));
            continue;
        }
        QFile file(onDisk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry.data);
    }
    for (const QString &source : {writeZip(entries), windows}) {
        SCOPED_TRACE(source.toStdString());
        writeBytes(u"Enreg/K7Journal.fic", "changé");
        exchange::RestoreStaging staging;
        const exchange::CopyOutcome staged = staging.stage(source);
        ASSERT_TRUE(staged.ok()) << staged.cause.toStdString();
        EXPECT_EQ(staged.skipped, 3);
        ASSERT_TRUE(staging.swapIn().ok());
        EXPECT_EQ(readBytes(u"Enreg/K7Journal.fic"), "ancien");
        EXPECT_FALSE(exists(u"desktop.ini"));
        EXPECT_FALSE(exists(u"Photos"));
    }
}

// Every cause the user reads is French, the archive library's included.
TEST_F(BackupRestoreTest, TheCausesOfAFailedCopyAreFrench)
{
    const struct {
        const char *name;
        std::function<QString()> source;
        QString cause;
    } cases[] = {
        {"truncated",
         [&] {
             const QString file = writeZip(with({"ORVA3/Enreg/K7Journal.fic", QByteArray(400, 'j')}));
             QFile::resize(file, 300);
             return file;
         },
         QStringLiteral("Sauvegarde invalide : L'archive est incomplète")},
        {"not an archive",
         [&] {
             const QString file = writeZip({}); // then overwritten
             QFile out(file);
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             out.write("Ceci n'est pas une archive, mais une lettre assez longue pour être lue.");
             return file;
         },
         QStringLiteral("Sauvegarde invalide : Ce fichier n'est pas une archive de sauvegarde")},
        {"bad CRC", [&] { return writeZip(with({"ORVA3/Enreg/K7Journal.fic", "abcdef", 0100644, 0x12345678u})); },
         QStringLiteral("Sauvegarde invalide : L'archive est endommagée")},
        {"gone", [&] { return m_place.filePath(QStringLiteral("ORVA3-disparue.zip")); },
         u"Le support n'a pas pu être lu (Ce fichier n'existe pas : "_qs + m_place.filePath(u"ORVA3-disparue.zip"_qs)
             + u") : rien n'a été récupéré. Rebranchez-le, puis refaites la récupération."_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restore(c.source()).cause, c.cause);
    }
    EXPECT_EQ(exchange::writeBackup(m_place.filePath(QStringLiteral("absent")), When).cause,
              QStringLiteral("Ce dossier n'existe pas : ") + m_place.filePath(QStringLiteral("absent")));
    const QString file = writeZip({});
    EXPECT_EQ(exchange::backupPlaceFault(file), QStringLiteral("Un fichier de ce nom existe déjà : ") + file);
}

// The restore offers every zip whose entries lie in one ORVA3 folder, ours
// or made by hand, newest first, then the Windows program's folder.
TEST_F(BackupRestoreTest, EveryZipOfOneBackupFolderIsOfferedNewestFirst)
{
    const auto zipAt = [&](const char *name, const char *entry, int daysAgo) {
        const QString file = m_place.filePath(QString::fromLatin1(name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::ReadWrite));
        out.write(zipFixture({{entry, "x"}}));
        out.flush(); // the time set last
        EXPECT_TRUE(out.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                                    QFileDevice::FileModificationTime));
        return file;
    };
    const QString ours = zipAt("ORVA3-20260101-000000.zip", "ORVA3/Enreg/K7Journal.fic", 3);
    const QString byHand = zipAt("ORVA3.zip", "ORVA3/Enreg/K7Journal.fic", 1);
    const QString renamed = zipAt("sauvegarde de mars.ZIP", "orva3/Propos/K7Sem.fic", 2);
    zipAt("photos.zip", "DCIM/champ.jpg", 0);
    QFile empty(m_place.filePath(QStringLiteral("vide.zip")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    QDir(m_place.path()).mkdir(QStringLiteral("ORVA3"));
    EXPECT_EQ(exchange::restoreSources(m_place.path()),
              (QStringList{byHand, renamed, ours, m_place.filePath(QStringLiteral("ORVA3"))}));
}

TEST_F(BackupRestoreTest, AFailedSwapPutsEveryFolderBack)
{
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), When);
    ASSERT_TRUE(backup.ok());
    writeBytes(u"Enreg/K7Journal.fic", "changé");
    const Tree before = tree();
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE(failing);
        exchange::RestoreStaging staging;
        ASSERT_TRUE(staging.stage(backup.path).ok());
        storage::WriteFaultScope fault(failing, failing);
        EXPECT_FALSE(staging.swapIn().ok());
        EXPECT_EQ(tree(), before);
    }
    EXPECT_TRUE(hiddenLeftovers().isEmpty());
}

TEST_F(BackupRestoreTest, CancelledRestoreChangesNothing)
{
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), When);
    ASSERT_TRUE(backup.ok());
    writeBytes(u"Enreg/K7Journal.fic", "changé");
    const Tree before = tree();
    exchange::RestoreStaging staging;
    EXPECT_EQ(staging.stage(backup.path, [](qint64, qint64) { return false; }).status,
              exchange::CopyOutcome::Cancelled);
    EXPECT_EQ(tree(), before);
}

} // namespace

TEST_F(BackupRestoreTest, AccentedNamesSurviveWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const exchange::CopyOutcome backup = exchange::writeBackup(m_place.path(), When);
    writeBytes(u"Propos/K7MatosPulvés.fic", "changé");
    const exchange::CopyOutcome restored = backup.ok() ? restore(backup.path) : backup;
    std::setlocale(LC_CTYPE, previous.c_str());
    ASSERT_TRUE(restored.ok()) << restored.cause.toStdString();
    EXPECT_EQ(readBytes(u"Propos/K7MatosPulvés.fic"), QByteArray("pulv\x92risateur", 12));
}
