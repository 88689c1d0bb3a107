#include "storage/PutBackCheck.h"

#include "storage/ProgramFolder.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace storage {

namespace {

constexpr qint64 Missing = -1;

QStringList pathsOf(const UndoEntry &entry)
{
    if (const auto *kept = std::get_if<KeptSlots>(&entry))
        return {kept->path};
    if (const auto *file = std::get_if<KeptFile>(&entry))
        return file->keptPath.isEmpty() ? QStringList{file->path} : QStringList{file->path, file->keptPath};
    const auto &moved = std::get<MovedEntry>(entry);
    return {moved.from, moved.to};
}

// What the put-back may act on: a file, a folder or nothing, reached through
// no link.
bool plainEntry(const QString &path)
{
    if (!reachedThroughNoLink(path))
        return false;
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
}

// The sizes of the files while the put-back is played, last entry first.
// What is on the disk is known by its path when the put-back begins; a
// rename makes its destination, and what lies below it, stand for what its
// source held, and leaves the source empty.
class PlayedFolder {
public:
    // -1 when nothing is there; a folder counts 0.
    qint64 size(const QString &path) const
    {
        const QString at = origin(path);
        if (const auto known = m_sizes.constFind(at); known != m_sizes.cend())
            return *known;
        struct stat status {};
        if (!at.startsWith(u'/') || ::lstat(QFile::encodeName(at).constData(), &status) != 0)
            return Missing;
        return S_ISREG(status.st_mode) ? qint64(status.st_size) : 0;
    }
    void setSize(const QString &path, qint64 size) { m_sizes.insert(origin(path), size); }
    void rename(const QString &from, const QString &to)
    {
        ++m_time;
        m_standing.insert(to, {origin(from), m_time});
        // Never a path: nothing on the disk stands there any more.
        m_standing.insert(from, {u'\x01' + QString::number(m_time), m_time});
    }

private:
    struct Standing {
        QString origin;
        quint64 since;
    };

    // Where what stands at `path` was when the put-back began: the latest
    // rename of the path, or of a folder above it, decides.
    QString origin(const QString &path) const
    {
        if (m_standing.isEmpty())
            return path;
        const Standing *latest = nullptr;
        qsizetype latestLength = 0;
        for (qsizetype length = path.size(); length > programFolder().size();
             length = path.lastIndexOf(u'/', length - 1)) {
            const auto standing = m_standing.constFind(path.left(length));
            if (standing != m_standing.cend() && (!latest || standing->since > latest->since)) {
                latest = &*standing;
                latestLength = length;
            }
        }
        return latest ? latest->origin + path.sliced(latestLength) : path;
    }

    QHash<QString, Standing> m_standing;
    QHash<QString, qint64> m_sizes;
    quint64 m_time = 0;
};

// Old bytes written back may reach past the file's end, as a save that cut
// the file shorter leaves it, but never further than the old bytes the
// journal still holds for it; nor was the file ever larger than that before
// the save. Nothing a save did makes a file grow more when put back.
bool playSlots(PlayedFolder &folder, const KeptSlots &kept, qint64 &held)
{
    const qint64 size = std::max<qint64>(folder.size(kept.path), 0);
    const qint64 length = kept.bytes.size();
    if ((length > 0 && kept.offset > size + held - length) || kept.oldSize > size + held)
        return false;
    held -= length;
    if (kept.oldSize < 0) {
        folder.setSize(kept.path, Missing);
        return true;
    }
    folder.setSize(kept.path, std::min(std::max(size, length > 0 ? kept.offset + length : 0), kept.oldSize));
    return true;
}

} // namespace

bool mayPutBack(std::size_t count, const EntryAt &entryAt)
{
    // The old bytes the journal holds for each path.
    QHash<QString, qint64> held;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<UndoEntry> entry = entryAt(i);
        if (!entry)
            return false;
        const QStringList paths = pathsOf(*entry);
        if (!std::all_of(paths.cbegin(), paths.cend(), plainEntry))
            return false;
        if (const auto *kept = std::get_if<KeptSlots>(&*entry))
            held[kept->path] += kept->bytes.size();
    }
    PlayedFolder folder;
    for (std::size_t i = count; i-- > 0;) {
        const std::optional<UndoEntry> entry = entryAt(i);
        if (!entry)
            return false;
        if (const auto *kept = std::get_if<KeptSlots>(&*entry)) {
            if (!playSlots(folder, *kept, held[kept->path]))
                return false;
        } else if (const auto *file = std::get_if<KeptFile>(&*entry)) {
            if (file->keptPath.isEmpty())
                folder.setSize(file->path, Missing);
            else if (folder.size(file->keptPath) != Missing)
                folder.rename(file->keptPath, file->path);
        } else if (const auto &moved = std::get<MovedEntry>(*entry);
                   folder.size(moved.to) != Missing && folder.size(moved.from) == Missing) {
            folder.rename(moved.to, moved.from);
        }
    }
    return true;
}

} // namespace storage
