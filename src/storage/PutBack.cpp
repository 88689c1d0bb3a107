#include "storage/PutBack.h"

#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/WriteFault.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// The folder that holds a path of the program folder, opened from the
// program folder down without following a link, and the path's last name.
class ParentFolder {
public:
    explicit ParentFolder(const QString &path) : m_path(path)
    {
        if (!namesInsideProgramFolder(path)) {
            m_error = EINVAL;
            return;
        }
        const QStringList names = path.sliced(programFolder().size() + 1).split(u'/');
        m_name = QFile::encodeName(names.last());
        int folder = ::open(QFile::encodeName(programFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (qsizetype i = 0; folder >= 0 && i + 1 < names.size(); ++i) {
            const int next = ::openat(folder, QFile::encodeName(names[i]).constData(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            m_error = next < 0 ? errno : 0;
            ::close(folder);
            folder = next;
        }
        if (folder < 0 && m_error == 0)
            m_error = errno;
        m_folder = folder;
    }
    ~ParentFolder()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    ParentFolder(const ParentFolder &) = delete;
    ParentFolder &operator=(const ParentFolder &) = delete;

    bool isOpen() const { return m_folder >= 0; }
    // Notes the call on the path that failed, errno as it left it, or the
    // folder on the way that could not be opened; false.
    bool failed() const { return failedCall(m_path, isOpen() ? errno : m_error); }
    // A folder on the way is missing: so is the path.
    bool isMissing() const { return m_error == ENOENT; }
    int folder() const { return m_folder; }
    const char *name() const { return m_name.constData(); }

    enum class Entry { Missing, File, Folder, Other, Unknown };
    // What the path names, a link being Other.
    Entry entry() const
    {
        if (isMissing())
            return Entry::Missing;
        struct stat status {};
        if (!isOpen())
            return Entry::Unknown;
        if (!statusOf(status))
            return errno == ENOENT ? Entry::Missing : Entry::Unknown;
        if (S_ISREG(status.st_mode))
            return Entry::File;
        return S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Other;
    }
    // The entry itself, a link not followed.
    bool statusOf(struct stat &status) const
    {
        return isOpen() && ::fstatat(m_folder, name(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    }
    int openFile(int flags) const
    {
        return isOpen() ? ::openat(m_folder, name(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    }

private:
    QString m_path;
    int m_folder = -1;
    int m_error = 0;
    QByteArray m_name;
};

bool renamedBack(const ParentFolder &from, const ParentFolder &to, bool &changed)
{
    if (!from.isOpen())
        return from.failed();
    if (!to.isOpen())
        return to.failed();
    if (!putBackMayProceed() || ::renameat(from.folder(), from.name(), to.folder(), to.name()) != 0)
        return from.failed();
    changed = true;
    return true;
}

// A file the save created is removed; never a folder, a link or a device.
bool removedFile(const QString &path, bool &changed)
{
    const ParentFolder file(path);
    switch (file.entry()) {
    case ParentFolder::Entry::Missing: return true;
    case ParentFolder::Entry::File: break;
    default: return file.failed();
    }
    if (!putBackMayProceed() || ::unlinkat(file.folder(), file.name(), 0) != 0)
        return file.failed();
    changed = true;
    return true;
}

// The old bytes go back where they were, and the file back to its old
// length. A file read first: one already as the entry kept it is not
// written again, and needs no right to be written.
bool putBackSlots(const KeptSlots &kept, bool &changed)
{
    if (kept.oldSize < 0)
        return removedFile(kept.path, changed);
    const ParentFolder parent(kept.path);
    if (!parent.isOpen())
        return parent.failed();
    Descriptor file(parent.openFile(O_RDONLY));
    bool writable = false;
    if (!file.isOpen() && errno == ENOENT) {
        if (!putBackMayProceed())
            return parent.failed();
        file = Descriptor(::openat(parent.folder(), parent.name(),
                                   O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        writable = file.isOpen();
        changed = changed || writable;
    }
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        return parent.failed();
    if (!S_ISREG(status.st_mode))
        return failedCall(kept.path, EISDIR);
    const bool bytesBack = kept.bytes.isEmpty() || readAt(file.get(), kept.offset, kept.bytes.size()) == kept.bytes;
    const bool sizeBack = status.st_size <= kept.oldSize;
    if (bytesBack && sizeBack)
        return true;
    if (!writable)
        file = Descriptor(parent.openFile(O_RDWR));
    if (!file.isOpen())
        return parent.failed();
    if (!bytesBack) {
        if (!putBackMayProceed() || !writeAt(file.get(), kept.offset, kept.bytes))
            return parent.failed();
        changed = true;
    }
    if (!sizeBack) {
        if (!putBackMayProceed() || ::ftruncate(file.get(), kept.oldSize) != 0)
            return parent.failed();
        changed = true;
    }
    return true;
}

// True when the kept copy holds what the file holds: it is the file itself
// (a save stopped just before its own rename) or a copy of the same bytes.
bool holdsTheSame(const ParentFolder &kept, const ParentFolder &file)
{
    struct stat keptStatus {};
    struct stat fileStatus {};
    if (!kept.statusOf(keptStatus) || !file.statusOf(fileStatus))
        return false;
    if (keptStatus.st_dev == fileStatus.st_dev && keptStatus.st_ino == fileStatus.st_ino)
        return true;
    if (keptStatus.st_size != fileStatus.st_size)
        return false;
    const Descriptor keptBytes(kept.openFile(O_RDONLY));
    const Descriptor fileBytes(file.openFile(O_RDONLY));
    if (!keptBytes.isOpen() || !fileBytes.isOpen())
        return false;
    constexpr qint64 Block = qint64(1) << 20;
    for (qint64 offset = 0; offset < keptStatus.st_size; offset += Block) {
        const std::optional<QByteArray> first = readAt(keptBytes.get(), offset, Block);
        if (!first || first != readAt(fileBytes.get(), offset, Block))
            return false;
    }
    return true;
}

bool putBackFile(const KeptFile &kept, bool &changed)
{
    if (kept.keptPath.isEmpty())
        return ParentFolder(kept.path).entry() == ParentFolder::Entry::Missing;
    const ParentFolder keptFile(kept.keptPath);
    const ParentFolder file(kept.path);
    switch (keptFile.entry()) {
    case ParentFolder::Entry::Missing: return true; // it already took its place again
    case ParentFolder::Entry::File: break;
    default: return false;
    }
    const ParentFolder::Entry replaced = file.entry();
    if (replaced != ParentFolder::Entry::Missing && replaced != ParentFolder::Entry::File)
        return false;
    if (replaced == ParentFolder::Entry::File && holdsTheSame(keptFile, file)) {
        // Nothing to put back: the copy goes, and no byte of the file changes.
        return (putBackMayProceed() && ::unlinkat(keptFile.folder(), keptFile.name(), 0) == 0) || keptFile.failed();
    }
    return renamedBack(keptFile, file, changed);
}

bool putBackMove(const MovedEntry &moved, bool &changed)
{
    const ParentFolder to(moved.to);
    const ParentFolder from(moved.from);
    switch (to.entry()) {
    case ParentFolder::Entry::Missing: return true;
    case ParentFolder::Entry::File:
    case ParentFolder::Entry::Folder: break;
    case ParentFolder::Entry::Other:
        if (movesAHiddenEntry(moved))
            break;
        return false;
    default: return false;
    }
    return from.entry() == ParentFolder::Entry::Missing && renamedBack(to, from, changed);
}

// The path of an entry recorded in the journal: inside the program folder,
// reached through no link.
std::optional<QString> recordedPath(const QString &path)
{
    std::optional<QString> resolved = linkFreePathInside(path);
    if (!resolved || !namesInsideProgramFolder(*resolved))
        return std::nullopt;
    return resolved;
}

} // namespace

std::optional<UndoEntry> withoutLinks(const UndoEntry &entry)
{
    if (const auto *kept = std::get_if<KeptSlots>(&entry)) {
        const std::optional<QString> path = recordedPath(kept->path);
        if (!path)
            return std::nullopt;
        KeptSlots resolved = *kept;
        resolved.path = *path;
        return resolved;
    }
    if (const auto *file = std::get_if<KeptFile>(&entry)) {
        const std::optional<QString> path = recordedPath(file->path);
        const std::optional<QString> keptPath =
            file->keptPath.isEmpty() ? std::optional<QString>(QString()) : recordedPath(file->keptPath);
        if (!path || !keptPath)
            return std::nullopt;
        return KeptFile{*path, *keptPath};
    }
    // A rename acts on the entry named, a link not followed: the folder it
    // lies in is resolved, never its last name.
    const auto &moved = std::get<MovedEntry>(entry);
    const auto movedPath = [](const QString &path) -> std::optional<QString> {
        const qsizetype slash = path.lastIndexOf(u'/');
        const std::optional<QString> folder = linkFreePathInside(path.first(slash));
        if (!folder)
            return std::nullopt;
        const QString resolved = *folder + path.sliced(slash);
        return namesInsideProgramFolder(resolved) ? std::optional(resolved) : std::nullopt;
    };
    const std::optional<QString> from = movedPath(moved.from);
    const std::optional<QString> to = movedPath(moved.to);
    if (!from || !to)
        return std::nullopt;
    return MovedEntry{*from, *to};
}

QStringList pathsOf(const UndoEntry &entry)
{
    if (const auto *kept = std::get_if<KeptSlots>(&entry))
        return {kept->path};
    if (const auto *file = std::get_if<KeptFile>(&entry))
        return file->keptPath.isEmpty() ? QStringList{file->path} : QStringList{file->path, file->keptPath};
    const auto &moved = std::get<MovedEntry>(entry);
    return {moved.from, moved.to};
}

void noteKeptCopy(const UndoEntry &entry, KeptCopies &copies)
{
    if (const auto *file = std::get_if<KeptFile>(&entry); file && !file->keptPath.isEmpty())
        copies[file->path].append(file->keptPath);
}

bool stillTheFileDeleted(const KeptSlots &kept, const KeptCopies &copies,
                         const std::function<bool(const QString &copy, const QString &path)> &sameFile)
{
    if (kept.oldSize >= 0)
        return false;
    const QStringList keptHere = copies.value(kept.path);
    return std::any_of(keptHere.cbegin(), keptHere.cend(),
                       [&](const QString &copy) { return sameFile(copy, kept.path); });
}

bool putBack(const UndoEntry &entry, bool &changed)
{
    if (const auto *kept = std::get_if<KeptSlots>(&entry))
        return putBackSlots(*kept, changed);
    if (const auto *file = std::get_if<KeptFile>(&entry))
        return putBackFile(*file, changed);
    return putBackMove(std::get<MovedEntry>(entry), changed);
}

bool holdTheSame(const QString &first, const QString &second)
{
    return holdsTheSame(ParentFolder(first), ParentFolder(second));
}

bool isHiddenName(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1).startsWith(u'.');
}

bool movesAHiddenEntry(const MovedEntry &moved)
{
    return isHiddenName(moved.from) && isHiddenName(moved.to);
}

bool renamesBack(const UndoEntry &entry)
{
    if (const auto *file = std::get_if<KeptFile>(&entry))
        return !file->keptPath.isEmpty();
    return std::holds_alternative<MovedEntry>(entry);
}

namespace {

// What putting the entry back changes on the disk: the file it writes its
// bytes back into, the folders where it renames, removes or makes an entry.
void addPutBackOf(const UndoEntry &entry, UnflushedChanges &changes)
{
    if (const auto *kept = std::get_if<KeptSlots>(&entry)) {
        changes.addFile(kept->path);
        changes.addEntryOf(kept->path);
    } else if (const auto *file = std::get_if<KeptFile>(&entry)) {
        changes.addEntryOf(file->path);
        if (!file->keptPath.isEmpty())
            changes.addEntryOf(file->keptPath);
    } else {
        const auto &moved = std::get<MovedEntry>(entry);
        changes.addEntryOf(moved.from);
        changes.addEntryOf(moved.to);
    }
}

} // namespace

bool putBackEntries(SaveJournal &journal, const std::vector<qint64> &offsets, std::size_t first,
                    const EntryAt &entryAt, bool &changed)
{
    KeptCopies copies;
    for (std::size_t i = first; i < offsets.size(); ++i) {
        const std::optional<UndoEntry> entry = entryAt(i);
        if (!entry)
            return failedCall(SaveJournal::path(), EIO);
        noteKeptCopy(*entry, copies);
    }
    UnflushedChanges putBackSinceFlush;
    std::size_t inJournal = offsets.size();
    for (std::size_t i = offsets.size(); i-- > first;) {
        const std::optional<UndoEntry> entry = entryAt(i);
        if (!entry)
            return failedCall(SaveJournal::path(), EIO);
        if (renamesBack(*entry) && i + 1 < inJournal) {
            if (!putBackSinceFlush.flush() || !journal.cutTo(offsets[i + 1]) || !journal.flushToDisk())
                return false;
            inJournal = i + 1;
        }
        if (const auto *kept = std::get_if<KeptSlots>(&*entry); kept && stillTheFileDeleted(*kept, copies, holdTheSame))
            continue;
        if (!putBack(*entry, changed))
            return false;
        addPutBackOf(*entry, putBackSinceFlush);
    }
    return putBackSinceFlush.flush();
}

} // namespace storage
