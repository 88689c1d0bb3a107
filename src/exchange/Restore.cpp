#include "exchange/Restore.h"

#include "app/SystemCause.h"
#include "exchange/ZipArchive.h"
#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/FolderRemoval.h"
#include "storage/WriteFault.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace exchange {

namespace {

constexpr qsizetype FolderChunkSize = 1 << 20;

QString damaged(const QString &why)
{
    return QStringLiteral("Sauvegarde invalide : ") + why;
}

// The backup's medium refused a read: that says nothing of the backup, which
// the same restore reads whole once the medium is back.
QString unreadSourceText(const storage::FailedCall &call)
{
    return app::unreadMediumText(call)
           + QStringLiteral(" : rien n'a été récupéré. Rebranchez-le, puis refaites la récupération.");
}

// Why a zip could not be read: its medium, or the archive found wrong.
QString readFault(const ZipReader &reader)
{
    return reader.unread() ? unreadSourceText(*reader.unread()) : damaged(reader.error());
}

// Where a path of a backup, from its top folder on, leads a restore: into
// a data folder, at the path under the staging folder it stands for
// ("ORVA3/Enreg/a.fic" gives "Enreg/a.fic"; "ORVA3/" gives ""); beside the
// data folders under the top folder (a Windows desktop.ini or Thumbs.db),
// left out; or anywhere else, refused (another top folder, a path that
// could leave its folder). A zip and a folder get the same verdict.
struct EntryPlace {
    enum Kind { Data, Beside, Refused };
    Kind kind = Refused;
    QString inside;
};

EntryPlace placeOf(const QString &backupPath)
{
    QStringList parts = backupPath.split(u'/');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    if (parts.isEmpty() || parts.first().compare(BackupTopFolder, Qt::CaseInsensitive) != 0)
        return {};
    parts.removeFirst();
    for (const QString &part : parts)
        if (part.isEmpty() || part == u"." || part == u".." || part.contains(u'\\'))
            return {};
    if (parts.isEmpty())
        return {EntryPlace::Data, QString()};
    for (QStringView folder : storage::DataFolders)
        if (parts.first().compare(folder, Qt::CaseInsensitive) == 0) {
            parts.first() = folder.toString();
            return {EntryPlace::Data, parts.join(u'/').normalized(QString::NormalizationForm_C)};
        }
    return {EntryPlace::Beside, QString()};
}

bool haveRoomFor(qint64 bytes)
{
    const QStorageInfo disk(storage::programFolder());
    return disk.bytesAvailable() < 0 || disk.bytesAvailable() > bytes;
}

// What a call of the restore met on `path`: `what` failed, and why.
QString failedOn(const QString &what, const QString &path, int error)
{
    return what + QStringLiteral(" (") + app::failedCallText({path, error}) + u')';
}

// Makes the folder and those missing above it; 0, or the system's error.
int madeFolder(const QString &path)
{
    QString made;
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts)) {
        made += u'/' + name;
        if (QFileInfo(made).isDir())
            continue;
        if (!storage::writeMayProceed(storage::DiskCall::DataWrite)
            || (::mkdir(QFile::encodeName(made).constData(), 0777) != 0 && errno != EEXIST))
            return errno;
    }
    return 0;
}

// Copies the bytes a reader gives, through `chunk`, into a new file,
// counting them. False with `error` the system's error a call on the new file
// met, or 0 when the reader failed or the copy was cancelled.
template <typename Read>
bool copyInto(const QString &path, QByteArray &chunk, Read read, qint64 &copied,
              const std::function<bool()> &tick, int &error)
{
    error = madeFolder(QFileInfo(path).path());
    if (error != 0)
        return false;
    if (!storage::writeMayProceed(storage::DiskCall::DataWrite))
        return error = errno, false;
    const storage::Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.isOpen())
        return error = errno, false;
    for (qint64 at = 0;;) {
        if (!read(chunk))
            return false;
        if (chunk.isEmpty())
            return true;
        if (!storage::writeMayProceed(storage::DiskCall::DataWrite) || !storage::writeAt(file.get(), at, chunk))
            return error = errno != 0 ? errno : EIO, false;
        at += chunk.size();
        copied += chunk.size();
        if (!tick())
            return false;
    }
}

struct Staged {
    QString error;
    bool cancelled = false;
    int skipped = 0; // files beside the data folders
};

class Copier {
public:
    Copier(const std::function<QString(QStringView)> &target, const CopyProgress &progress)
        : m_target(target), m_progress(progress)
    {
    }

    Staged fromZip(const QString &source)
    {
        qint64 total = 0;
        int skipped = 0;
        if (const QString fault = checkHeaders(source, total, skipped); !fault.isEmpty())
            return {fault};
        m_total = total;
        ZipReader reader(source);
        ZipEntry entry;
        for (;;) {
            const ZipReader::Step step = reader.next(entry);
            if (step == ZipReader::End)
                return {{}, false, skipped};
            if (step == ZipReader::Failed)
                return {readFault(reader)};
            const EntryPlace place = placeOf(entry.path);
            if (place.kind == EntryPlace::Beside)
                continue;
            const QString &inside = place.inside;
            if (entry.kind == ZipEntry::Folder) {
                if (const int error = madeFolder(m_target(inside)); error != 0)
                    return {failedOn(QStringLiteral("Impossible de créer un dossier"), m_target(inside), error)};
                continue;
            }
            qint64 copied = 0;
            int error = 0;
            const bool done = copyInto(
                m_target(inside), m_chunk, [&](QByteArray &chunk) { return reader.read(chunk); }, copied,
                [&] { return tick(copied); }, error);
            if (m_cancelled)
                return {{}, true};
            if (!done)
                return {error != 0 ? failedOn(QStringLiteral("Écriture impossible"), m_target(inside), error)
                                   : readFault(reader)};
            if (entry.declaredSize >= 0 && copied != entry.declaredSize)
                return {damaged(QStringLiteral("taille fausse pour ") + entry.path)};
            m_done += copied;
        }
    }

    Staged fromFolder(const QString &source)
    {
        struct Item {
            QFileInfo info;
            QString inside;
        };
        std::vector<Item> items;
        qint64 total = 0;
        int skipped = 0;
        QDirIterator walk(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo info = walk.nextFileInfo();
            const QString path = BackupTopFolder + u'/' + QDir(source).relativeFilePath(info.filePath());
            if (info.isSymLink() || !(info.isFile() || info.isDir()))
                return {damaged(QStringLiteral("entrée qui n'est ni un dossier ni un fichier : ") + path)};
            const EntryPlace place = placeOf(path);
            if (place.kind == EntryPlace::Refused)
                return {damaged(QStringLiteral("chemin refusé : ") + path)};
            if (place.kind == EntryPlace::Beside) {
                skipped += info.isFile() ? 1 : 0;
                continue;
            }
            items.push_back({info, place.inside});
            total += info.isFile() ? info.size() : 0;
        }
        if (!haveRoomFor(total))
            return {QStringLiteral("Place insuffisante sur le disque")};
        m_total = total;
        for (const Item &item : items) {
            if (item.info.isDir()) {
                if (const int error = madeFolder(m_target(item.inside)); error != 0)
                    return {failedOn(QStringLiteral("Impossible de créer un dossier"), m_target(item.inside), error)};
                continue;
            }
            const QString source = item.info.filePath();
            const storage::Descriptor file(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
            if (!file.isOpen())
                return {unreadSourceText({source, errno})};
            qint64 copied = 0;
            int readError = 0;
            int error = 0;
            const bool done = copyInto(
                m_target(item.inside), m_chunk,
                [&](QByteArray &chunk) {
                    chunk.resize(FolderChunkSize);
                    ssize_t got = 0;
                    do
                        got = ::read(file.get(), chunk.data(), std::size_t(chunk.size()));
                    while (got < 0 && errno == EINTR);
                    readError = got < 0 ? errno : 0;
                    chunk.resize(std::max<qint64>(got, 0));
                    return got >= 0;
                },
                copied, [&] { return tick(copied); }, error);
            if (m_cancelled)
                return {{}, true};
            if (!done)
                return {error != 0 ? failedOn(QStringLiteral("Écriture impossible"), m_target(item.inside), error)
                                   : unreadSourceText({source, readError})};
            m_done += copied;
        }
        return {{}, false, skipped};
    }

private:
    // Every entry checked before anything is copied: kinds, paths, room;
    // the files beside the data folders counted.
    static QString checkHeaders(const QString &source, qint64 &total, int &skipped)
    {
        ZipReader reader(source);
        ZipEntry entry;
        for (;;) {
            const ZipReader::Step step = reader.next(entry);
            if (step == ZipReader::End)
                break;
            if (step == ZipReader::Failed)
                return readFault(reader);
            if (entry.kind == ZipEntry::Other)
                return damaged(QStringLiteral("entrée qui n'est ni un dossier ni un fichier : ") + entry.path);
            const EntryPlace place = placeOf(entry.path);
            // The top folder itself can only be a folder.
            if (place.kind == EntryPlace::Refused
                || (place.kind == EntryPlace::Data && place.inside.isEmpty() && entry.kind == ZipEntry::File))
                return damaged(QStringLiteral("chemin refusé : ") + entry.path);
            if (place.kind == EntryPlace::Beside) {
                skipped += entry.kind == ZipEntry::File ? 1 : 0;
                continue;
            }
            total += std::max<qint64>(entry.declaredSize, 0);
        }
        return haveRoomFor(total) ? QString() : QStringLiteral("Place insuffisante sur le disque");
    }

    bool tick(qint64 copied)
    {
        if (m_progress && !m_progress(m_done + copied, m_total))
            m_cancelled = true;
        return !m_cancelled;
    }

    std::function<QString(QStringView)> m_target;
    CopyProgress m_progress;
    // Every file's bytes pass through this one buffer: a buffer taken afresh
    // for each file costs its page faults again.
    QByteArray m_chunk;
    qint64 m_total = 0;
    qint64 m_done = 0;
    bool m_cancelled = false;
};

} // namespace

namespace {

// A zip whose entries, as far as they can be read, all lie in one ORVA3
// folder: ours, or one made by hand with a common zip tool. A damaged one is
// offered all the same, so that the restore says what is wrong with it, and
// so is one its medium would not give, so that the restore says that.
bool holdsABackup(const QString &zip)
{
    ZipReader reader(zip);
    ZipEntry entry;
    bool any = false;
    while (reader.next(entry) == ZipReader::Entry) {
        if (entry.path.section(u'/', 0, 0).compare(BackupTopFolder, Qt::CaseInsensitive) != 0)
            return false;
        any = true;
    }
    return any || reader.unread();
}

} // namespace

QStringList restoreSources(const QString &place)
{
    const QDir folder(place);
    QStringList sources;
    for (const QFileInfo &zip :
         folder.entryInfoList(QStringList{QStringLiteral("*.zip")}, QDir::Files, QDir::Time))
        if (holdsABackup(zip.filePath()))
            sources.append(zip.filePath());
    const QStringList windowsBackups = folder.entryList(
        QStringList{BackupTopFolder}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    if (!windowsBackups.isEmpty())
        sources.append(folder.filePath(windowsBackups.first()));
    return sources;
}

// The hidden names are those of a save's new and old content, so that the
// start after a restore cut short removes them.
RestoreStaging::RestoreStaging()
{
    const auto taken = [this] {
        for (QStringView folder : storage::DataFolders)
            for (const Role role : {Role::Copy, Role::Replaced})
                if (QFileInfo::exists(besidePath(folder, role)))
                    return true;
        return false;
    };
    do
        m_tag = QString::number(QRandomGenerator::global()->generate(), 36);
    while (taken());
}

RestoreStaging::~RestoreStaging()
{
    if (m_keep)
        return;
    for (QStringView folder : storage::DataFolders)
        for (const Role role : {Role::Copy, Role::Replaced})
            if (const QString path = besidePath(folder, role); QFileInfo::exists(path))
                storage::removeFolderTreeLater(path);
}

QString RestoreStaging::besidePath(QStringView folder, Role role) const
{
    return storage::programFolder() + QStringLiteral("/.") + folder.toString()
           + (role == Role::Copy ? QStringLiteral(".nouveau-") : QStringLiteral(".ancien-")) + m_tag;
}

void RestoreStaging::removeEarlierRestoresLeftovers() const
{
    // What a restore stopped before kept beside its journal: every journal is
    // set aside now, and nothing will put those back.
    const QDir top(storage::programFolder());
    for (QStringView folder : storage::DataFolders)
        for (const Role role : {Role::Copy, Role::Replaced})
            for (const QString &name : top.entryList({QFileInfo(besidePath(folder, role)).fileName().chopped(m_tag.size()) + u'*'},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
                if (const QString path = top.filePath(name); path != besidePath(folder, role))
                    storage::removeFolderTreeLater(path);
}

bool RestoreStaging::flushStaged() const
{
    storage::UnflushedChanges staged;
    for (QStringView folder : storage::DataFolders) {
        const QString copy = besidePath(folder, Role::Copy);
        for (QDirIterator walk(copy, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             walk.hasNext();) {
            const QFileInfo entry = walk.nextFileInfo();
            if (entry.isDir())
                staged.addFolder(entry.filePath());
            else
                staged.addFile(entry.filePath());
        }
        staged.addFolder(copy);
    }
    staged.addFolder(storage::programFolder());
    return staged.flush();
}

QString RestoreStaging::stagedPath(QStringView inside) const
{
    // The backup's top folder stands for the program folder.
    if (inside.isEmpty())
        return storage::programFolder();
    const qsizetype slash = inside.indexOf(u'/');
    return besidePath(slash < 0 ? inside : inside.first(slash), Role::Copy)
           + (slash < 0 ? QString() : inside.sliced(slash).toString());
}

CopyOutcome RestoreStaging::stage(const QString &source, const CopyProgress &progress)
{
    CopyOutcome outcome;
    Copier copier([this](QStringView inside) { return stagedPath(inside); }, progress);
    const Staged staged = QFileInfo(source).isDir() ? copier.fromFolder(source) : copier.fromZip(source);
    if (staged.cancelled)
        return outcome.status = CopyOutcome::Cancelled, outcome;
    if (!staged.error.isEmpty())
        return outcome.cause = staged.error, outcome;
    outcome.skipped = staged.skipped;
    for (QStringView folder : storage::DataFolders)
        if (!QFileInfo(stagedPath(folder)).isDir())
            return outcome.cause = damaged(QStringLiteral("dossier absent : ") + folder.toString()), outcome;
    storage::forgetFailedCall();
    if (!flushStaged()) {
        const std::optional<storage::FailedCall> call = storage::takeFailedCall();
        outcome.cause = QStringLiteral("Écriture sur le disque impossible");
        if (call)
            outcome.cause = failedOn(outcome.cause, call->path, call->error);
        return outcome;
    }
    outcome.status = CopyOutcome::Done;
    outcome.path = source;
    return outcome;
}

CopyOutcome RestoreStaging::swapIn()
{
    CopyOutcome outcome;
    // One save: a failure, or the process ended on the way, puts every
    // folder back; never a data folder missing. Every move is made within the
    // program folder, which one flush puts on the disk whole. A journal kept
    // (a save cut short that could not be put back) goes aside with it: the
    // data it was about are replaced whole.
    const bool swapped = storage::saveSettingWaitingJournalAside(
        [&] {
            for (QStringView folder : storage::DataFolders) {
                const QString current = storage::dataPath(folder);
                if (current.isEmpty()
                    || (QFileInfo(current).isDir()
                        && !storage::moveEntry(current, besidePath(folder, Role::Replaced)))
                    || !storage::moveEntry(besidePath(folder, Role::Copy),
                                           storage::programFolder() + u'/' + folder.toString()))
                    return false;
            }
            return true;
        },
        m_setAside);
    if (swapped) {
        removeEarlierRestoresLeftovers();
        outcome.status = CopyOutcome::Done;
        return outcome;
    }
    outcome.cause = QStringLiteral("Remplacement des dossiers de données impossible");
    if (const std::optional<storage::FailedCall> call = storage::takeFailedCall())
        outcome.cause = failedOn(outcome.cause, call->path, call->error);
    // Folders still aside: the swap could not be put back, and its journal
    // puts them back at the next start, the copies with them.
    QStringList old;
    for (QStringView folder : storage::DataFolders)
        if (const QString path = besidePath(folder, Role::Replaced); QFileInfo::exists(path))
            old.append(path);
    if (!old.isEmpty()) {
        m_keep = true;
        outcome.cause += QStringLiteral(" ; les anciens dossiers restent dans ") + old.join(u", ")
                         + QStringLiteral(", et seront remis en place au prochain démarrage du programme");
    }
    return outcome;
}

} // namespace exchange
