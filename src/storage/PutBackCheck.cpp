#include "storage/PutBackCheck.h"

#include "storage/DescriptorIo.h"
#include "storage/ProgramFolder.h"
#include "storage/PutBack.h"
#include "storage/ZeroBytes.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace storage {

namespace {

constexpr qint64 Missing = -1;

// What the put-back may act on: a file, a folder or nothing, reached through
// no link; a link itself too, where it is only renamed between the program's
// own hidden names.
bool plainEntry(const QString &path, bool linkRenamed)
{
    const QString reached = linkRenamed ? path.first(path.lastIndexOf(u'/')) : path;
    if (reached != programFolder() && !reachedThroughNoLink(reached))
        return false;
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) || (linkRenamed && S_ISLNK(status.st_mode));
}

// The sizes of the files while the put-back is played, last entry first.
// What is on the disk is known by its path when the put-back begins; a
// rename makes its destination, and what lies below it, stand for what its
// source held, and leaves the source empty. The bytes put back so far are
// noted by where they lie on the disk as found.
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
    // Where what stands at `path` lies on the disk as found; empty when
    // nothing from the disk stands there.
    QString onDisk(const QString &path) const
    {
        QString at = origin(path);
        return at.startsWith(u'/') ? at : QString();
    }
    // Whether bytes from `start` to `end` of the file at `onDisk`, or any
    // when `end` is -1, are put back already.
    bool putBackOver(const QString &onDisk, qint64 start = 0, qint64 end = -1) const
    {
        const auto runs = m_putBack.constFind(onDisk);
        return runs != m_putBack.cend() && std::any_of(runs->cbegin(), runs->cend(), [&](const auto &run) {
                   return end < 0 || (run.first < end && start < run.second);
               });
    }
    void notePutBack(const QString &onDisk, qint64 start, qint64 end) { m_putBack[onDisk].emplace_back(start, end); }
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
    QHash<QString, std::vector<std::pair<qint64, qint64>>> m_putBack;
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
    if (const QString onDisk = folder.onDisk(kept.path); !onDisk.isEmpty())
        folder.notePutBack(onDisk, kept.offset,
                           kept.offset + std::max(length, kept.written ? kept.written->length : 0));
    if (kept.oldSize < 0) {
        folder.setSize(kept.path, Missing);
        return true;
    }
    folder.setSize(kept.path, std::min(std::max(size, length > 0 ? kept.offset + length : 0), kept.oldSize));
    return true;
}

// The bytes from `start`, at most `length` of them, as many as there are.
QByteArrayView partOf(QByteArrayView bytes, qint64 start, qint64 length)
{
    const qint64 from = std::clamp<qint64>(start, 0, bytes.size());
    return bytes.sliced(from, std::min(length, bytes.size() - from));
}

// Whether a piece the save wrote, from `start` to `end`, holds what it wrote
// or what was there before: the old bytes up to the old end, nothing or
// zeros past it (a file made longer whose bytes never reached the disk).
bool pieceAsTheSaveLeft(const KeptSlots &kept, QByteArrayView piece, qint64 start, qint64 end, qsizetype rank)
{
    if (piece.size() == end - start
        && pieceChecksum(piece) == QByteArrayView(kept.written->checksums).sliced(rank * PieceChecksumSize, PieceChecksumSize))
        return true;
    const qint64 oldLength = std::clamp<qint64>(kept.oldSize - start, 0, end - start);
    return piece.size() >= oldLength && piece.first(oldLength) == partOf(kept.bytes, start - kept.offset, oldLength)
           && allZero(piece.sliced(oldLength));
}

// Whether the file an entry of the save's writes names is still as the save
// left it there: missing only if the save made it, no larger than the save
// made it (`largest`), each piece the save wrote as pieceAsTheSaveLeft says,
// and the bytes the save cut away there as before or gone. The pieces that
// entries played before put back are theirs to judge.
bool slotsAsTheSaveLeft(const PlayedFolder &folder, const KeptSlots &kept, qint64 largest)
{
    const qint64 size = folder.size(kept.path);
    const QString onDisk = folder.onDisk(kept.path);
    if (size == Missing)
        return kept.oldSize < 0;
    if (onDisk.isEmpty())
        return true;
    if (!folder.putBackOver(onDisk) && size > largest)
        return false;
    const Descriptor file(::open(QFile::encodeName(onDisk).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return false;
    const qint64 written = kept.written->length;
    const std::optional<QByteArray> bytes =
        readAt(file.get(), kept.offset, std::max<qint64>(written, kept.bytes.size()));
    if (!bytes)
        return false;
    qsizetype rank = 0;
    for (qint64 start = kept.offset; start < kept.offset + written; ++rank) {
        const qint64 end = std::min(pieceEnd(start), kept.offset + written);
        if (!folder.putBackOver(onDisk, start, end)
            && !pieceAsTheSaveLeft(kept, partOf(*bytes, start - kept.offset, end - start), start, end, rank))
            return false;
        start = end;
    }
    const QByteArrayView cutAway = partOf(*bytes, written, bytes->size());
    return cutAway.isEmpty() || folder.putBackOver(onDisk, kept.offset + written, kept.offset + kept.bytes.size())
           || cutAway == partOf(kept.bytes, written, kept.bytes.size());
}

// Whether two paths hold the same file as the put-back plays them.
bool sameOnDisk(const PlayedFolder &folder, const QString &first, const QString &second)
{
    const QString firstOnDisk = folder.onDisk(first);
    const QString secondOnDisk = folder.onDisk(second);
    return !firstOnDisk.isEmpty() && !secondOnDisk.isEmpty() && holdTheSame(firstOnDisk, secondOnDisk);
}

} // namespace

PutBackCheck checkPutBack(std::size_t count, const EntryAt &entryAt, bool byFilesAlone)
{
    using Verdict = PutBackCheck::Verdict;
    const auto changed = [](const QString &path) { return PutBackCheck{Verdict::FileChanged, path}; };
    // The old bytes the journal holds for each path, and the largest size
    // the save gives each file it writes.
    QHash<QString, qint64> held;
    QHash<QString, qint64> largest;
    // Where the save moved an entry aside, to a hidden name.
    QHash<QString, QString> movedAside;
    KeptCopies keptCopies;
    // The first path that no longer names what the save left there.
    QString notPlain;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<UndoEntry> entry = entryAt(i);
        if (!entry)
            return {Verdict::Damaged, {}};
        const auto *moved = std::get_if<MovedEntry>(&*entry);
        const bool linkRenamed = moved && movesAHiddenEntry(*moved);
        const QStringList paths = pathsOf(*entry);
        if (const auto path = std::find_if_not(paths.cbegin(), paths.cend(),
                                               [linkRenamed](const QString &path) { return plainEntry(path, linkRenamed); });
            path != paths.cend() && notPlain.isEmpty())
            notPlain = *path;
        if (moved && isHiddenName(moved->to))
            movedAside.insert(moved->from, moved->to);
        noteKeptCopy(*entry, keptCopies);
        if (const auto *kept = std::get_if<KeptSlots>(&*entry)) {
            held[kept->path] += kept->bytes.size();
            if (kept->written)
                largest[kept->path] =
                    std::max({largest.value(kept->path, Missing), kept->oldSize, kept->offset + kept->written->length});
        }
    }
    if (!notPlain.isEmpty())
        return changed(notPlain);
    PlayedFolder folder;
    for (std::size_t i = count; i-- > 0;) {
        const std::optional<UndoEntry> entry = entryAt(i);
        if (!entry)
            return {Verdict::Damaged, {}};
        if (const auto *kept = std::get_if<KeptSlots>(&*entry)) {
            if (stillTheFileDeleted(*kept, keptCopies, [&](const QString &copy, const QString &path) {
                    return sameOnDisk(folder, copy, path);
                }))
                continue;
            if (kept->written && !slotsAsTheSaveLeft(folder, *kept, largest.value(kept->path)))
                return changed(kept->path);
            if (!playSlots(folder, *kept, held[kept->path]))
                return {Verdict::Damaged, {}};
        } else if (const auto *file = std::get_if<KeptFile>(&*entry)) {
            // Where the save found no file, none stands; where it deleted one,
            // none stands but that one.
            const bool standing = folder.size(file->path) != Missing;
            if (file->keptPath.isEmpty()) {
                if (standing)
                    return changed(file->path);
            } else if (folder.size(file->keptPath) != Missing) {
                if (standing && !sameOnDisk(folder, file->keptPath, file->path))
                    return changed(file->path);
                folder.rename(file->keptPath, file->path);
            }
        } else if (const auto &moved = std::get<MovedEntry>(*entry); folder.size(moved.to) != Missing) {
            const bool vouchedFor =
                isHiddenName(moved.to)
                || (movedAside.contains(moved.to) && folder.size(movedAside.value(moved.to)) != Missing);
            if (byFilesAlone && !vouchedFor)
                return {Verdict::Unverifiable, moved.to};
            // Nothing stands where it goes back to.
            if (folder.size(moved.from) != Missing)
                return changed(moved.from);
            folder.rename(moved.to, moved.from);
        }
    }
    return {};
}

} // namespace storage
