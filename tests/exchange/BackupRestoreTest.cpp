#include "ZipFixture.h"

#include "exchange/Backup.h"
#include "exchange/Restore.h"
#include "storage/FolderRemoval.h"
#include "storage/SaveJournal.h"
#include "storage/WriteFault.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <clocale>
#include <csignal>
#include <sys/file.h>
#include <functional>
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
        left.removeIf([](const QString &name) { return !storage::isSaveLeftover(name); });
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

// A full disk or a write error at any call of a backup (the last level of
// its place made, then flushed in its folder; its archive made, each write of
// it, its flush, its name, the flush of its folder) is said as such, naming
// the place; the backup stops there, tries no other name, and leaves nothing
// that a restore would offer.
TEST_F(BackupRestoreTest, AFullDiskOrAWriteErrorAtAnyCallIsSaidAndLeavesNoBackup)
{
    const struct {
        int error;
        QString cause;
    } errors[] = {{ENOSPC, QStringLiteral("Place insuffisante sur le disque : ")},
                  {EIO, QStringLiteral("Erreur de lecture ou d'écriture sur le support : ")}};
    // As the backup screen goes: the place readied, then the backup.
    const auto backUp = [](const QString &place) {
        const QString fault = exchange::backupPlaceFault(place);
        return fault.isEmpty() ? exchange::writeBackup(place, When).cause : fault;
    };
    for (const auto &e : errors) {
        SCOPED_TRACE(e.error);
        const auto expectNoBackup = [&](const QString &place, const QString &cause) {
            EXPECT_EQ(cause, e.cause + place);
            EXPECT_EQ(exchange::restoreSources(place), QStringList());
            EXPECT_EQ(QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        };
        int writes = 0;
        for (int failing = 1; writes == 0; ++failing) {
            SCOPED_TRACE(testing::Message() << "write " << failing);
            const QTemporaryDir drive;
            const QString place = drive.filePath(QStringLiteral("ORVA3"));
            const storage::WriteFaultScope fault(failing, failing, storage::WriteFault::Fails, e.error);
            const QString cause = backUp(place);
            if (fault.writesAttempted() < failing) {
                EXPECT_EQ(cause, QString());
                writes = failing - 1;
                continue;
            }
            expectNoBackup(place, cause);
            EXPECT_EQ(fault.writesAttempted(), failing) << "a write after the one that failed";
        }
        // The place's mkdir, the archive's creation, one write at least, the rename.
        EXPECT_GE(writes, 4);
        for (int nth = 1; nth <= 3; ++nth) {
            SCOPED_TRACE(testing::Message() << "flush " << nth);
            const QTemporaryDir drive;
            const QString place = drive.filePath(QStringLiteral("ORVA3"));
            const storage::WriteFaultScope fault(storage::DiskCall::DataFlush, nth, e.error);
            expectNoBackup(place, backUp(place));
        }
    }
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
         QStringLiteral("Sauvegarde invalide : Ce fichier n'existe pas")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restore(c.source()).cause, c.cause);
    }
    EXPECT_EQ(exchange::writeBackup(m_place.filePath(QStringLiteral("absent")), When).cause,
              QStringLiteral("Ce dossier n'existe pas : ") + m_place.filePath(QStringLiteral("absent")));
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
