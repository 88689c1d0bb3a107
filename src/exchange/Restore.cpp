#include "exchange/Restore.h"

#include "exchange/ZipArchive.h"
#include "storage/DataPath.h"
#include "storage/WriteFault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace exchange {

namespace {

const QString NewFolder = QStringLiteral("nouveau");
const QString OldFolder = QStringLiteral("ancien");

QString damaged(const QString &why)
{
    return QStringLiteral("Sauvegarde invalide : ") + why;
}

// The path under the staging folder an archive path stands for
// ("ORVA3/Enreg/a.fic" gives "Enreg/a.fic"; "ORVA3/" gives ""), or nothing
// for a path outside the three data folders or one that could leave them.
std::optional<QString> stagedEntry(const QString &archivePath)
{
    QStringList parts = archivePath.split(u'/');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    if (parts.isEmpty() || parts.first().compare(BackupTopFolder, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    parts.removeFirst();
    for (const QString &part : parts)
        if (part.isEmpty() || part == u"." || part == u".." || part.contains(u'\\'))
            return std::nullopt;
    if (parts.isEmpty())
        return QString();
    for (QStringView folder : BackedUpFolders)
        if (parts.first().compare(folder, Qt::CaseInsensitive) == 0) {
            parts.first() = folder.toString();
            return parts.join(u'/').normalized(QString::NormalizationForm_C);
        }
    return std::nullopt;
}

bool haveRoomFor(qint64 bytes)
{
    const QStorageInfo disk(storage::programFolder());
    return disk.bytesAvailable() < 0 || disk.bytesAvailable() > bytes;
}

bool renamed(const QString &from, const QString &to)
{
    return storage::writeMayProceed()
           && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Copies the bytes a reader gives into a new file, counting them.
template <typename Read>
bool copyInto(const QString &path, Read read, qint64 &copied, const std::function<bool()> &tick)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    for (;;) {
        if (!read(chunk))
            return false;
        if (chunk.isEmpty())
            return file.flush();
        if (file.write(chunk) != chunk.size())
            return false;
        copied += chunk.size();
        if (!tick())
            return false;
    }
}

struct Staged {
    QString error;
    bool cancelled = false;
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
        if (const QString fault = checkHeaders(source, total); !fault.isEmpty())
            return {fault};
        m_total = total;
        ZipReader reader(source);
        ZipEntry entry;
        for (;;) {
            const ZipReader::Step step = reader.next(entry);
            if (step == ZipReader::End)
                return {};
            if (step == ZipReader::Failed)
                return {damaged(reader.error())};
            const QString inside = *stagedEntry(entry.path);
            if (entry.kind == ZipEntry::Folder) {
                if (!QDir().mkpath(m_target(inside)))
                    return {QStringLiteral("Impossible de créer ") + m_target(inside)};
                continue;
            }
            qint64 copied = 0;
            const bool done = copyInto(
                m_target(inside), [&](QByteArray &chunk) { return reader.read(chunk); }, copied,
                [&] { return tick(copied); });
            if (m_cancelled)
                return {{}, true};
            if (!done)
                return {reader.error().isEmpty() ? QStringLiteral("Écriture impossible : ") + inside
                                                 : damaged(reader.error())};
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
        QDirIterator walk(source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo info = walk.nextFileInfo();
            const QString path = BackupTopFolder + u'/' + QDir(source).relativeFilePath(info.filePath());
            const std::optional<QString> inside = stagedEntry(path);
            if (info.isSymLink() || !(info.isFile() || info.isDir()))
                return {damaged(QStringLiteral("entrée qui n'est ni un dossier ni un fichier : ") + path)};
            if (!inside) // other folders beside the three data folders are not part of a restore
                continue;
            items.push_back({info, *inside});
            total += info.isFile() ? info.size() : 0;
        }
        if (!haveRoomFor(total))
            return {QStringLiteral("Place insuffisante sur le disque")};
        m_total = total;
        for (const Item &item : items) {
            if (item.info.isDir()) {
                if (!QDir().mkpath(m_target(item.inside)))
                    return {QStringLiteral("Impossible de créer ") + m_target(item.inside)};
                continue;
            }
            QFile file(item.info.filePath());
            if (!file.open(QIODevice::ReadOnly))
                return {item.info.filePath() + QStringLiteral(" : ") + file.errorString()};
            qint64 copied = 0;
            const bool done = copyInto(
                m_target(item.inside),
                [&](QByteArray &chunk) {
                    chunk = file.read(1 << 20);
                    return file.error() == QFile::NoError;
                },
                copied, [&] { return tick(copied); });
            if (m_cancelled)
                return {{}, true};
            if (!done)
                return {QStringLiteral("Copie impossible : ") + item.info.filePath()};
            m_done += copied;
        }
        return {};
    }

private:
    // Every entry checked before anything is copied: kinds, paths, room.
    static QString checkHeaders(const QString &source, qint64 &total)
    {
        ZipReader reader(source);
        ZipEntry entry;
        for (;;) {
            const ZipReader::Step step = reader.next(entry);
            if (step == ZipReader::End)
                break;
            if (step == ZipReader::Failed)
                return damaged(reader.error());
            if (entry.kind == ZipEntry::Other)
                return damaged(QStringLiteral("entrée qui n'est ni un dossier ni un fichier : ") + entry.path);
            if (!stagedEntry(entry.path))
                return damaged(QStringLiteral("chemin refusé : ") + entry.path);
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
    qint64 m_total = 0;
    qint64 m_done = 0;
    bool m_cancelled = false;
};

} // namespace

QString restoreSource(const QString &place)
{
    const QDir folder(place);
    const QStringList backups =
        folder.entryList(QStringList{BackupTopFolder + QStringLiteral("-*.zip")}, QDir::Files, QDir::Name);
    if (!backups.isEmpty())
        return folder.filePath(backups.last());
    const QStringList windowsBackups = folder.entryList(
        QStringList{BackupTopFolder}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    return windowsBackups.isEmpty() ? QString() : folder.filePath(windowsBackups.first());
}

RestoreStaging::RestoreStaging() : m_folder(storage::programFolder() + QStringLiteral("/.ORVA3-restauration-XXXXXX"))
{
}

QString RestoreStaging::stagedPath(QStringView inside) const
{
    return m_folder.path() + u'/' + NewFolder + (inside.isEmpty() ? QString() : u'/' + inside.toString());
}

CopyOutcome RestoreStaging::stage(const QString &source, const CopyProgress &progress)
{
    CopyOutcome outcome;
    if (!m_folder.isValid())
        return outcome.cause = m_folder.errorString(), outcome;
    Copier copier([this](QStringView inside) { return stagedPath(inside); }, progress);
    const Staged staged = QFileInfo(source).isDir() ? copier.fromFolder(source) : copier.fromZip(source);
    if (staged.cancelled)
        return outcome.status = CopyOutcome::Cancelled, outcome;
    if (!staged.error.isEmpty())
        return outcome.cause = staged.error, outcome;
    for (QStringView folder : BackedUpFolders)
        if (!QFileInfo(stagedPath(folder)).isDir())
            return outcome.cause = damaged(QStringLiteral("dossier absent : ") + folder.toString()), outcome;
    const int descriptor = ::open(QFile::encodeName(m_folder.path()).constData(), O_RDONLY);
    const bool flushed = descriptor >= 0 && ::syncfs(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!flushed)
        return outcome.cause = QStringLiteral("Écriture sur le disque impossible"), outcome;
    outcome.status = CopyOutcome::Done;
    outcome.path = source;
    return outcome;
}

CopyOutcome RestoreStaging::swapIn()
{
    struct Move {
        QString from, to;
    };
    std::vector<Move> moves;
    const QString old = m_folder.path() + u'/' + OldFolder;
    bool swapped = QDir().mkpath(old);
    for (QStringView name : BackedUpFolders) {
        if (!swapped)
            break;
        const QString folder = name.toString();
        const QString current = storage::dataPath(folder);
        const QString target = storage::programFolder() + u'/' + folder;
        swapped = !current.isEmpty();
        if (swapped && QFileInfo(current).isDir()) {
            swapped = renamed(current, old + u'/' + folder);
            if (swapped)
                moves.push_back({current, old + u'/' + folder});
        }
        if (swapped) {
            swapped = renamed(stagedPath(folder), target);
            if (swapped)
                moves.push_back({stagedPath(folder), target});
        }
    }
    CopyOutcome outcome;
    if (swapped) {
        outcome.status = CopyOutcome::Done;
        return outcome;
    }
    outcome.cause = QStringLiteral("Remplacement des dossiers de données impossible");
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
        if (std::rename(QFile::encodeName(move->to).constData(), QFile::encodeName(move->from).constData())
            != 0) {
            // The old data stay in the hidden folder rather than be removed with it.
            m_folder.setAutoRemove(false);
            outcome.cause += QStringLiteral(" ; les anciens dossiers restent dans ") + old;
        }
    return outcome;
}

} // namespace exchange
