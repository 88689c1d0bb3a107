#include "exchange/Backup.h"

#include "app/SystemCause.h"
#include "exchange/BackupReadBack.h"
#include "exchange/ZipArchive.h"
#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/NoReplaceRename.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/WriteFault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

#include <vector>

namespace exchange {

namespace {

constexpr qint64 ChunkSize = 1 << 20;

struct SourceEntry {
    QString source;  // full path on disk; empty for a data folder missing
    QString archive; // path in the archive
    bool folder = false;
    qint64 size = 0;
    qint64 modified = 0;
};

// The folders and files of the data folders, links left out.
std::vector<SourceEntry> sourceEntries()
{
    std::vector<SourceEntry> entries;
    for (QStringView folder : storage::DataFolders) {
        const QString top = BackupTopFolder + u'/' + folder.toString();
        entries.push_back({{}, top, true});
        const QString onDisk = storage::dataPath(folder);
        if (onDisk.isEmpty() || !QFileInfo(onDisk).isDir())
            continue;
        entries.back().source = onDisk;
        QDirIterator walk(onDisk, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo info = walk.nextFileInfo();
            if (info.isSymLink() || !(info.isFile() || info.isDir()))
                continue;
            const QString inside = top + u'/' + QDir(onDisk).relativeFilePath(info.filePath());
            entries.push_back({info.filePath(), inside, info.isDir(), info.isDir() ? 0 : info.size(),
                               info.lastModified().toSecsSinceEpoch()});
        }
    }
    return entries;
}

// A file as it went into the archive.
struct WrittenFile {
    QString archive;
    QString source;
    qint64 size = 0;
};

// A data file or folder that cannot be read says why, as a write does.
QString unreadableText(int error, const QString &path)
{
    const QString system = app::systemCause(error, app::FileUse::Reading);
    return (system.isEmpty() ? QStringLiteral("Lecture impossible") : system) + QStringLiteral(" : ") + path;
}

// The archive's medium refused to give it back: that says nothing of the
// backup, which the same backup made again checks anew. The folder is named:
// the archive has no name there yet.
QString unreadBackText(const storage::FailedCall &call)
{
    return app::unreadMediumText({QFileInfo(call.path).path(), call.error})
           + QStringLiteral(" : la sauvegarde n'a pas pu être relue. Rebranchez-le, puis refaites la sauvegarde.");
}

// A file's bytes as they are now: their CRC-32 and size, else the system's
// error that stopped their read.
struct FileNow {
    std::optional<BackedUpEntry> entry;
    int error = 0;
};

// A file as it is now, through a buffer kept from file to file.
FileNow asItIsNow(const WrittenFile &file, QByteArray &chunk)
{
    const storage::Descriptor source(::open(QFile::encodeName(file.source).constData(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen())
        return {std::nullopt, errno};
    BackedUpEntry now{file.archive};
    uLong crc = crc32_z(0, nullptr, 0);
    for (;;) {
        const ssize_t got = ::read(source.get(), chunk.data(), std::size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {std::nullopt, errno};
        if (got == 0)
            break;
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(chunk.constData()), std::size_t(got));
        now.size += got;
    }
    now.crc = quint32(crc);
    return {now};
}

// Every file as it is now, on this thread and one more: both cores of a
// small machine, once the compression is over.
std::vector<FileNow> filesAsTheyAreNow(const std::vector<WrittenFile> &files)
{
    std::vector<FileNow> now(files.size());
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        QByteArray chunk(ChunkSize, Qt::Uninitialized);
        for (std::size_t i; (i = next++) < files.size();)
            now[i] = asItIsNow(files[i], chunk);
    };
    std::thread other(take);
    take();
    other.join();
    return now;
}

// The check a backup keeps before it is given its name. The archive, as the
// file system gives it back, reads back whole: every entry, read as it was
// written, decodes to the size and CRC stored with it, and the central
// directory, which unzip and a restore go by, lists the same entries with
// the same sizes and CRCs, each found at its place. And every file it holds
// is what its data file holds once the backup is written, byte for byte up
// to their CRC-32 (zip's own check): a file changed meanwhile leaves no
// backup. `readBack` is what BackupReadBack read.
QString checkWritten(const QString &path, const std::vector<WrittenFile> &files,
                     const std::vector<BackedUpEntry> &readBack)
{
    const QString incomplete = QStringLiteral("La sauvegarde relue est incomplète");
    std::optional<storage::FailedCall> unread;
    const std::optional<std::vector<ZipListed>> listed = centralDirectory(path, &unread);
    if (unread)
        return unreadBackText(*unread);
    if (!listed || listed->size() != readBack.size())
        return incomplete;
    std::vector<const BackedUpEntry *> read;
    for (std::size_t i = 0; i < readBack.size(); ++i) {
        const BackedUpEntry &entry = readBack[i];
        const ZipListed &list = (*listed)[i];
        if (list.path.chopped(list.path.endsWith(u'/') ? 1 : 0) != entry.path.chopped(entry.path.endsWith(u'/') ? 1 : 0)
            || (entry.kind == ZipEntry::File && (list.size != entry.size || list.crc != entry.crc)))
            return incomplete;
        if (entry.kind == ZipEntry::File)
            read.push_back(&entry);
    }
    if (read.size() != files.size())
        return incomplete;
    const std::vector<FileNow> now = filesAsTheyAreNow(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!now[i].entry)
            return unreadableText(now[i].error, files[i].source);
        if (read[i]->path != files[i].archive || read[i]->size != files[i].size || *now[i].entry != *read[i])
            return QStringLiteral("La sauvegarde relue diffère des fichiers : ") + files[i].archive;
    }
    // Each entry at the place the directory gives, its local header there.
    ZipReader directory(path);
    ZipEntry entry;
    for (ZipReader::Step step; (step = directory.next(entry)) != ZipReader::End;)
        if (step == ZipReader::Failed)
            return directory.unread() ? unreadBackText(*directory.unread()) : directory.error();
    return {};
}

// Why a call of the backup into `place` failed, from the system's error it
// met: a full disk, a write error, a read-only disk, a protected folder, a
// folder without write permission, the folder gone are named as such; any
// other error is `otherwise`. "No such file" is said missing only when the
// folder the call wrote in, `place` or the one it was being made in, is gone:
// some file systems (/proc) refuse a new entry so.
QString causeOf(int error, const QString &place, const QString &otherwise, const QString &writtenIn = {})
{
    if ((error == ENOENT || error == ENOTDIR) && QFileInfo(writtenIn.isEmpty() ? place : writtenIn).isDir())
        return otherwise;
    const QString system = app::systemCause(error, app::FileUse::Writing);
    return system.isEmpty() ? otherwise : system + QStringLiteral(" : ") + place;
}

// The archive of a backup while it is written: a hidden file of its place
// under a free name, locked so that no other backup takes it for abandoned,
// removed when it goes unless kept. Another name is tried only when one is
// taken: no other error is cured by a new name.
class PartialArchive {
public:
    explicit PartialArchive(const QString &place)
    {
        for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
            m_path = QDir(place).filePath(
                QStringLiteral(".ORVA3-%1.part").arg(QRandomGenerator::global()->generate(), 0, 36));
            m_descriptor = storage::writeMayProceed()
                               ? ::open(QFile::encodeName(m_path).constData(),
                                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)
                               : -1;
            m_error = m_descriptor < 0 ? errno : 0;
            if (m_error != EEXIST)
                break;
        }
        // On a file system without locks, no backup can tell it abandoned
        // either, and none removes it.
        if (m_descriptor >= 0)
            ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    }
    ~PartialArchive()
    {
        if (m_descriptor < 0)
            return;
        if (!m_kept)
            ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_descriptor);
    }
    PartialArchive(const PartialArchive &) = delete;
    PartialArchive &operator=(const PartialArchive &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // The system's error when it could not be made.
    int error() const { return m_error; }
    const QString &path() const { return m_path; }
    int descriptor() const { return m_descriptor; }
    // It has taken its name: it stays.
    void keep() { m_kept = true; }

private:
    QString m_path;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_kept = false;
};

// A backup locks its archive while it writes it: one that no live backup
// holds was left by a backup stopped on the way (a kill, a power cut). So is
// an empty file of a backup's name: the claim of that name on a medium
// without the no-replace rename, where the stop came before the rename.
void removeAbandonedArchives(const QString &place)
{
    const QDir folder(place);
    for (const QFileInfo &claim : folder.entryInfoList({BackupTopFolder + QStringLiteral("-*.zip")},
                                                       QDir::Files | QDir::NoSymLinks))
        if (claim.size() == 0)
            QFile::remove(claim.filePath());
    const QStringList partials = folder.entryList({QStringLiteral(".ORVA3-*.part")},
                                                  QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : partials) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

} // namespace

QString backupPlaceFault(const QString &place)
{
    const QFileInfo info(place);
    if (info.isDir())
        return {};
    // The folder it is made in: missing only when the system says so, not
    // when it cannot be reached.
    struct stat above {};
    if (::stat(QFile::encodeName(info.absolutePath()).constData(), &above) != 0 && errno != ENOENT
        && errno != ENOTDIR) {
        const QString system = app::systemCause(errno, app::FileUse::Reading);
        return (system.isEmpty() ? QStringLiteral("Impossible de créer le dossier") : system) + QStringLiteral(" : ")
               + place;
    }
    if (!info.dir().exists())
        return QStringLiteral("Ce dossier n'existe pas : ") + place;
    if (info.exists())
        return QStringLiteral("Un fichier de ce nom existe déjà : ") + place;
    // Made, its entry on the disk with the backup it will hold.
    if (!storage::writeMayProceed() || ::mkdir(QFile::encodeName(place).constData(), 0777) != 0
        || !storage::flushFolderToDisk(info.absolutePath()))
        return causeOf(errno, place, QStringLiteral("Impossible de créer le dossier ") + place, info.absolutePath());
    return {};
}

QString backupFileName(const QDateTime &when, int rank)
{
    const QString ranked = rank > 1 ? QStringLiteral("-%1").arg(rank) : QString();
    return BackupTopFolder + when.toString(u"-yyyyMMdd-HHmmss") + ranked + QStringLiteral(".zip");
}

namespace {

CopyOutcome writeBackupNamed(const QString &place, const QString &fileName, const CopyProgress &progress)
{
    CopyOutcome outcome;
    const QString target = QDir(place).filePath(fileName);
    const QString nameTaken = QStringLiteral("Une sauvegarde de ce nom existe déjà : ") + target;
    if (QFileInfo::exists(target)) {
        outcome.cause = nameTaken;
        return outcome;
    }
    removeAbandonedArchives(place);
    PartialArchive written(place);
    if (!written.isOpen()) {
        outcome.cause =
            causeOf(written.error(), place, QStringLiteral("Écriture impossible dans le dossier ") + place);
        return outcome;
    }
    const auto zipFailed = [&](const ZipWriter &zip) {
        outcome.cause =
            causeOf(zip.systemError(), place, QStringLiteral("Écriture de l'archive impossible : ") + place);
        return outcome;
    };
    const std::vector<SourceEntry> entries = sourceEntries();
    qint64 total = 0;
    for (const SourceEntry &entry : entries)
        total += entry.size;
    qint64 done = 0;
    std::vector<WrittenFile> files;
    const auto unreadable = [&](int error, const QString &path) {
        outcome.cause = unreadableText(error, path);
        return outcome;
    };
    // Read back on a thread of its own as it is written.
    BackupReadBack readBack(written.path());
    {
        ZipWriter zip(written.path(), [&readBack](qint64 length) { readBack.grew(length); });
        // Every file goes through this one buffer, chunk by chunk: a file read
        // whole into fresh memory costs more in page faults than its deflate.
        QByteArray chunk(ChunkSize, Qt::Uninitialized);
        for (const SourceEntry &entry : entries) {
            if (entry.folder) {
                // A folder that cannot be listed would leave its files out unseen.
                if (!entry.source.isEmpty()
                    && ::faccessat(AT_FDCWD, QFile::encodeName(entry.source).constData(), R_OK | X_OK, AT_EACCESS) != 0)
                    return unreadable(errno, entry.source);
                if (!zip.addFolder(entry.archive))
                    return zipFailed(zip);
                continue;
            }
            const storage::Descriptor file(
                ::open(QFile::encodeName(entry.source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            struct stat status {};
            if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
                return unreadable(errno, entry.source);
            // The size as the file is opened; bytes added later are found
            // by the read-back, bytes gone make the file unreadable.
            const qint64 size = status.st_size;
            if (!zip.startFile(entry.archive, size, entry.modified))
                return zipFailed(zip);
            for (qint64 left = size; left > 0;) {
                const ssize_t got = ::read(file.get(), chunk.data(), std::size_t(std::min<qint64>(left, chunk.size())));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    return unreadable(got < 0 ? errno : 0, entry.source);
                if (!zip.write(chunk.constData(), got))
                    return zipFailed(zip);
                left -= got;
                done += got;
                if (progress && !progress(done, total))
                    return outcome.status = CopyOutcome::Cancelled, outcome;
            }
            files.push_back({entry.archive, entry.source, size});
        }
        if (!zip.close())
            return zipFailed(zip);
    }
    const QString notOnTheDisk = QStringLiteral("Écriture sur le disque impossible");
    if (!storage::flushFileToDisk(written.descriptor()))
        return outcome.cause = causeOf(errno, place, notOnTheDisk), outcome;
    std::vector<BackedUpEntry> readBackEntries;
    QString fault = readBack.readToTheEnd(readBackEntries);
    if (readBack.unread())
        fault = unreadBackText(*readBack.unread());
    if (fault.isEmpty())
        fault = checkWritten(written.path(), files, readBackEntries);
    if (!fault.isEmpty())
        return outcome.cause = fault, outcome;
    if (!storage::renameWithoutReplacing(written.path(), target)) {
        outcome.cause = errno == EEXIST
                            ? nameTaken
                            : causeOf(errno, place, QStringLiteral("Impossible de nommer la sauvegarde ") + target);
        return outcome;
    }
    written.keep();
    // Done only once its name is on the disk too: a drive pulled out just
    // after a backup said done must hold it. Otherwise it goes, so that no
    // restore offers what the backup said it failed to make; where it cannot
    // go, it is whole, as checked, and said so.
    if (!storage::flushFolderToDisk(place)) {
        const QString cause = causeOf(errno, place, notOnTheDisk);
        if (storage::writeMayProceed() && ::unlink(QFile::encodeName(target).constData()) == 0) {
            outcome.cause = cause;
            return outcome;
        }
        outcome.notice = QStringLiteral("La sauvegarde ") + target
                         + QStringLiteral(" est complète, mais elle n'a pas pu être confirmée sur le disque (") + cause
                         + QStringLiteral(") : elle pourrait être perdue si le support est retiré maintenant.");
    }
    if (progress)
        progress(total, total);
    outcome.status = CopyOutcome::Done;
    outcome.path = target;
    return outcome;
}

} // namespace

CopyOutcome writeBackup(const QString &place, const QDateTime &when, const CopyProgress &progress)
{
    return writeBackupNamed(place, backupFileName(when), progress);
}

CopyOutcome writeAutomaticBackup(const QDateTime &when)
{
    const QDir place(storage::dataPath(AutomaticBackupFolder));
    errno = 0;
    if (!storage::createFolder(AutomaticBackupFolder)) {
        CopyOutcome outcome;
        outcome.cause = causeOf(errno, place.path(),
                                QStringLiteral("Impossible de créer le dossier ") + AutomaticBackupFolder,
                                storage::programFolder());
        return outcome;
    }
    int rank = 1;
    while (place.exists(backupFileName(when, rank)))
        ++rank;
    return writeBackupNamed(place.path(), backupFileName(when, rank), {});
}

} // namespace exchange
