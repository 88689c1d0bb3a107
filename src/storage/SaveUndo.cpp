#include "storage/SaveUndo.h"

#include "storage/DamagedFile.h"
#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/FileWrite.h"
#include "storage/HeldRuns.h"
#include "storage/HiddenNames.h"
#include "storage/NoReplaceRename.h"
#include "storage/Notices.h"
#include "storage/PutBack.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/StartCheck.h"
#include "storage/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// A file a save writes, held until it commits: its whole new content, or
// runs of bytes over what it holds.
struct HeldFile {
    QString path;
    std::optional<QByteArray> whole;
    HeldRuns runs;
};

// The held files in the order first written, which is the order their
// writes are made in.
class Held {
public:
    HeldFile *find(const QString &path)
    {
        const auto at = m_index.constFind(path);
        return at == m_index.cend() ? nullptr : &m_files[*at];
    }
    HeldFile &at(const QString &path)
    {
        if (HeldFile *file = find(path))
            return *file;
        m_index.insert(path, m_files.size());
        return m_files.emplace_back(HeldFile{path, std::nullopt, {}});
    }
    void drop(const QString &path)
    {
        if (!find(path))
            return;
        std::erase_if(m_files, [&path](const HeldFile &file) { return file.path == path; });
        m_index.clear();
        for (std::size_t i = 0; i < m_files.size(); ++i)
            m_index.insert(m_files[i].path, i);
    }
    const std::vector<HeldFile> &files() const { return m_files; }

private:
    std::vector<HeldFile> m_files;
    QHash<QString, std::size_t> m_index;
};

struct Recorded {
    qint64 offset;
    UndoEntry entry;
};

// A SaveUndo alive: the changes and folders made before it, the held files
// as they were.
struct Step {
    std::size_t firstChange;
    qsizetype firstFolder;
    Held heldBefore;
};

struct Save {
    std::vector<Step> steps;
    std::vector<Recorded> changes;
    Held held;
    // The folders the save made, in order: not in the journal, they go when
    // the save is put back in the process, if empty then.
    QStringList madeFolders;
    // What the save changed since its last flush: the files it wrote, the
    // folders whose entries it changed (new files, kept copies, renames,
    // deletions, folders made).
    UnflushedChanges unflushed;
    SaveJournal journal;
    // A change could not be put back: only the next start can.
    bool broken = false;
};

Save &currentSave()
{
    static Save value;
    return value;
}

bool record(Save &s, const UndoEntry &entry)
{
    std::optional<UndoEntry> resolved = withoutLinks(entry);
    const qint64 offset = s.journal.end();
    if (!resolved || !s.journal.append(*resolved))
        return false;
    s.changes.push_back({offset, std::move(*resolved)});
    return true;
}

// The old bytes of a file from `offset` and what the save writes there, by
// entries of bounded size.
bool recordOldBytes(Save &s, const QString &path, qint64 offset, const QByteArray &bytes, QByteArrayView written,
                    qint64 oldSize)
{
    qsizetype at = 0;
    do {
        const qsizetype from = std::min(at, written.size());
        const QByteArrayView writtenHere = written.sliced(from, std::min(MaxKeptBytesPerEntry, written.size() - from));
        if (!record(s, KeptSlots{path, offset + at, bytes.mid(at, MaxKeptBytesPerEntry), oldSize,
                                 writtenBytes(offset + at, writtenHere)}))
            return false;
        at += MaxKeptBytesPerEntry;
    } while (at < std::max(bytes.size(), written.size()));
    return true;
}

// A step's changes go back, and reach the disk before they leave the
// journal.
bool putBackStep(Save &s, std::size_t first)
{
    if (first == s.changes.size())
        return true;
    std::vector<qint64> offsets;
    for (const Recorded &change : s.changes)
        offsets.push_back(change.offset);
    bool changed = false;
    if (!putBackEntries(s.journal, offsets, first, [&s](std::size_t i) { return s.changes[i].entry; }, changed)
        || !s.journal.cutTo(offsets[first]))
        return false;
    s.changes.resize(first);
    return true;
}

// The folders made from `first` on, last first, those still empty; a folder
// that holds something stays.
void removeMadeFolders(Save &s, qsizetype first)
{
    for (qsizetype i = s.madeFolders.size(); i-- > first;)
        if (putBackMayProceed())
            ::rmdir(QFile::encodeName(s.madeFolders[i]).constData());
    s.madeFolders.resize(first);
}

// The kept copies of a committed save are of no more use. The save is made:
// a stop here leaves them to the next start, as what a save left behind.
void forgetKeptFiles(const std::vector<Recorded> &changes)
{
    for (const Recorded &change : changes)
        if (const auto *file = std::get_if<KeptFile>(&change.entry); file && !file->keptPath.isEmpty())
            QFile::remove(file->keptPath);
}

// A second link to the file's content under a free hidden name beside it
// (link never replaces an entry, so a taken name only means trying the
// next), or a copy on a file system without links, its bytes flushed to the
// disk. Empty on failure.
QString keptContent(const QString &path)
{
    const QFileInfo info(path);
    static int sequence = 0;
    bool linksWork = true;
    // What made the link fail, the copy's cause unless it says otherwise.
    int error = EIO;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = keptContentName(info, ++sequence);
        if (!writeMayProceed(DiskCall::DataWrite))
            return failedCall(candidate), QString();
        if (linksWork) {
            if (linkedUnder(path, candidate))
                return candidate;
            error = errno;
            linksWork = error == EEXIST;
            if (linksWork)
                continue;
        }
        if (QFile::copy(path, candidate)) {
            if (flushFileToDisk(candidate))
                return candidate;
            QFile::remove(candidate);
            return {};
        }
        if (QFileInfo::exists(candidate))
            continue;
        failedCall(candidate, error);
        return {};
    }
    return {};
}

// One write of the commit: bytes at an offset, the file then cut to
// `cutTo` unless it is -1.
struct HeldWrite {
    qint64 offset;
    QByteArray bytes;
    qint64 cutTo;
};

// A held file as the commit writes it: open for writing from before its
// journal has a word of it (none for a new file), and what it changes.
struct PlannedFile {
    const HeldFile *held;
    Descriptor file;
    std::vector<HeldWrite> writes;
};

// The held file opened for writing, before any change of the save is
// recorded: a file that cannot be written (another user's, read-only,
// immutable, a folder) fails the save with nothing written and no journal;
// a missing one is made by its write.
std::optional<PlannedFile> openedForWriting(const HeldFile &held)
{
    Descriptor file(::open(QFile::encodeName(held.path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen() && errno != ENOENT)
        return failedCall(held.path), std::nullopt;
    struct stat status {};
    if (file.isOpen() && ::fstat(file.get(), &status) != 0)
        return failedCall(held.path), std::nullopt;
    if (file.isOpen() && !S_ISREG(status.st_mode))
        return failedCall(held.path, EISDIR), std::nullopt;
    return PlannedFile{&held, std::move(file), {}};
}

// What the held file changes, its old bytes recorded: a whole file from its
// first changed byte, runs that change what the file holds.
bool planHeldFile(Save &s, PlannedFile &planned)
{
    const HeldFile &held = *planned.held;
    const bool existed = planned.file.isOpen();
    struct stat status {};
    if (existed && ::fstat(planned.file.get(), &status) != 0)
        return failedCall(held.path);
    const qint64 oldSize = existed ? status.st_size : -1;
    const auto oldBytes = [&](qint64 offset, qint64 length) -> std::optional<QByteArray> {
        if (!existed || offset >= oldSize)
            return QByteArray();
        const qint64 wanted = std::min(length, oldSize - offset);
        std::optional<QByteArray> bytes = readAt(planned.file.get(), offset, wanted);
        if (!bytes || bytes->size() != wanted)
            return failedCall(held.path, bytes ? EIO : errno), std::nullopt;
        return bytes;
    };
    if (held.whole) {
        const std::optional<QByteArray> before = oldBytes(0, oldSize);
        if (!before)
            return false;
        if (existed && *before == *held.whole)
            return true;
        const qint64 same =
            std::mismatch(before->cbegin(), before->cend(), held.whole->cbegin(), held.whole->cend()).first
            - before->cbegin();
        if (!recordOldBytes(s, held.path, same, before->sliced(same), held.whole->sliced(same), oldSize))
            return false;
        const qint64 newSize = held.whole->size();
        planned.writes.push_back({same, held.whole->sliced(same), oldSize > newSize ? newSize : -1});
        return true;
    }
    for (const auto &[offset, bytes] : held.runs.runs()) {
        const std::optional<QByteArray> before = oldBytes(offset, bytes.size());
        if (!before)
            return false;
        if (*before == bytes)
            continue;
        if (!recordOldBytes(s, held.path, offset, *before, bytes, oldSize))
            return false;
        planned.writes.push_back({offset, bytes, -1});
    }
    return true;
}

// The held writes are made: every file opened for writing first, then every
// write's old bytes recorded, then the journal on the disk, once, then the
// writes; the files and the entries of those it makes are left to the save's
// next flush.
bool writeHeld(Save &s)
{
    // A journal waiting refuses the save before any file is looked at.
    if (!s.held.files().empty() && !s.journal.mayRecord())
        return false;
    std::vector<PlannedFile> planned;
    for (const HeldFile &held : s.held.files()) {
        std::optional<PlannedFile> file = openedForWriting(held);
        if (!file)
            return false;
        planned.push_back(std::move(*file));
    }
    for (PlannedFile &file : planned)
        if (!planHeldFile(s, file))
            return false;
    // Reads see the disk from here on; the planned files still point into
    // what was held, which a move leaves where it lies.
    const Held written = std::move(s.held);
    s.held = {};
    std::erase_if(planned, [](const PlannedFile &file) { return file.writes.empty(); });
    if (planned.empty())
        return true;
    if (!s.journal.flushToDisk())
        return false;
    QStringList created;
    for (PlannedFile &file : planned) {
        const QString &path = file.held->path;
        if (!file.file.isOpen()) {
            if (!writeMayProceed(DiskCall::DataWrite))
                return failedCall(path);
            file.file = Descriptor(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
            if (!file.file.isOpen())
                return failedCall(path);
            created.append(path);
            s.unflushed.addEntryOf(path);
        }
        s.unflushed.addFile(path);
        for (const HeldWrite &write : file.writes)
            if (!writeMayProceed(DiskCall::DataWrite) || !writeAt(file.file.get(), write.offset, write.bytes)
                || (write.cutTo >= 0 && ::ftruncate(file.file.get(), write.cutTo) != 0))
                return failedCall(path);
    }
    noteFilesCreated(created);
    return true;
}

} // namespace

SaveUndo::SaveUndo()
{
    Save &s = currentSave();
    if (s.steps.empty())
        forgetFailedCall();
    s.steps.push_back({s.changes.size(), s.madeFolders.size(), s.held});
}

SaveUndo::~SaveUndo()
{
    Save &s = currentSave();
    Step step = std::move(s.steps.back());
    s.steps.pop_back();
    if (!m_committed) {
        if (!s.broken)
            s.broken = !putBackStep(s, step.firstChange);
        // A change not put back may need its folder at the next start.
        if (!s.broken)
            removeMadeFolders(s, step.firstFolder);
        s.held = std::move(step.heldBefore);
    }
    if (!s.steps.empty())
        return;
    // Unless a change could not be put back, the journal goes; otherwise it
    // stays, with what the files held, for the next start.
    if (!s.broken)
        s.journal.remove();
    const bool broken = s.journal.isOpen();
    s.journal.leave();
    s.changes.clear();
    s.madeFolders.clear();
    s.unflushed = {};
    s.held = {};
    s.broken = false;
    if (broken)
        noteJournalLeftBehind();
    if (broken && notices().saveNotPutBack)
        notices().saveNotPutBack(saveJournalPath());
}

bool SaveUndo::commit()
{
    Save &s = currentSave();
    if (s.broken)
        return false;
    if (s.steps.size() > 1) {
        m_committed = true;
        return true;
    }
    // The data and the entries of the folders the save changed reach the
    // disk before the journal goes.
    if (!writeHeld(s) || !s.unflushed.flush())
        return false;
    // The commit: once the journal is gone, nothing is put back.
    m_confirmed = s.journal.remove();
    if (s.journal.isOpen())
        return false;
    // Unconfirmed, the journal may come back after a power cut, and its
    // put-back needs the kept copies: the next start removes them as what
    // a save left behind.
    if (m_confirmed)
        forgetKeptFiles(s.changes);
    s.changes.clear();
    s.madeFolders.clear();
    m_committed = true;
    return true;
}

bool saveUnderWay()
{
    return !currentSave().steps.empty();
}

namespace {

// Before a file is deleted in a save: what it holds is kept. False when it
// could not be kept, or when the file was refused as damaged: the deletion
// must not go ahead.
bool keepFileBeforeChange(const QString &path)
{
    Save &s = currentSave();
    if (s.steps.empty())
        return true;
    if (isRefusedAsDamaged(path))
        return false;
    if (!QFileInfo::exists(path))
        return record(s, KeptFile{path, {}});
    const QString kept = keptContent(path);
    if (kept.isEmpty())
        return false;
    s.unflushed.addEntryOf(kept);
    if (record(s, KeptFile{path, kept}))
        return true;
    if (putBackMayProceed())
        QFile::remove(kept);
    return false;
}

// What the save recorded reaches the disk, and the entries it made in
// folders so far (the kept copies among them): before a change that takes
// effect at once (a rename, a deletion).
bool flushSaveToDisk()
{
    Save &s = currentSave();
    return s.steps.empty() || (s.unflushed.flush() && s.journal.flushToDisk());
}

} // namespace

bool holdFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || isRefusedAsDamaged(path))
        return false;
    HeldFile &held = currentSave().held.at(path);
    held.whole = bytes;
    held.runs = {};
    return true;
}

bool holdSlots(const QString &path, qint64 offset, QByteArrayView bytes)
{
    if (path.isEmpty() || isRefusedAsDamaged(path))
        return false;
    HeldFile &held = currentSave().held.at(path);
    if (!held.whole) {
        held.runs.write(offset, bytes);
        return true;
    }
    QByteArray &whole = *held.whole;
    if (whole.size() < offset + bytes.size())
        whole.resize(offset + bytes.size(), '\0');
    std::memcpy(whole.data() + offset, bytes.data(), std::size_t(bytes.size()));
    return true;
}

const QByteArray *heldFile(const QString &path)
{
    const HeldFile *held = currentSave().held.find(path);
    return held && held->whole ? &*held->whole : nullptr;
}

bool isHeld(const QString &path)
{
    return currentSave().held.find(path) != nullptr;
}

void dropHeldFile(const QString &path)
{
    currentSave().held.drop(path);
}

qint64 readHeld(const QString &path, qint64 offset, char *data, qint64 fromDisk, qint64 room)
{
    const HeldFile *held = saveUnderWay() ? currentSave().held.find(path) : nullptr;
    if (!held)
        return fromDisk;
    if (held->whole) {
        const qint64 size = std::clamp<qint64>(held->whole->size() - offset, 0, room);
        std::memcpy(data, held->whole->constData() + std::min<qint64>(offset, held->whole->size()), std::size_t(size));
        return size;
    }
    const qint64 size = std::max(fromDisk, std::min(room, held->runs.end() - offset));
    if (size > fromDisk)
        std::memset(data + fromDisk, 0, std::size_t(size - fromDisk));
    held->runs.layOver(offset, data, size);
    return size;
}

qint64 heldSize(const QString &path, qint64 sizeOnDisk)
{
    const HeldFile *held = saveUnderWay() ? currentSave().held.find(path) : nullptr;
    if (!held)
        return sizeOnDisk;
    return held->whole ? held->whole->size() : std::max(sizeOnDisk, held->runs.end());
}

bool moveEntry(const QString &from, const QString &to)
{
    Save &s = currentSave();
    if (!mayChange(from) || !mayChange(to))
        return false;
    // The held writes are made first: they name the paths as they are now.
    if (!s.steps.empty() && (!writeHeld(s) || !record(s, MovedEntry{from, to}) || !flushSaveToDisk()))
        return false;
    if (!writeMayProceed(DiskCall::DataWrite))
        return failedCall(from);
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return failedCall(from);
    if (!s.steps.empty()) {
        s.unflushed.addEntryOf(from);
        s.unflushed.addEntryOf(to);
    }
    return true;
}

bool makeFolders(const QString &path)
{
    if (!QDir::isAbsolutePath(path) || !mayChange(path))
        return false;
    QStringList missing;
    for (QFileInfo folder(path); !folder.exists() && !folder.isRoot(); folder = QFileInfo(folder.path()))
        missing.prepend(folder.filePath());
    Save &s = currentSave();
    for (const QString &folder : missing) {
        if (!writeMayProceed(DiskCall::DataWrite) || ::mkdir(QFile::encodeName(folder).constData(), 0777) != 0)
            return failedCall(folder);
        if (!s.steps.empty()) {
            s.madeFolders.append(folder);
            s.unflushed.addEntryOf(folder);
        }
    }
    return QFileInfo(path).isDir();
}

bool removeFile(const QString &path)
{
    return removeFiles({path});
}

bool removeFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return true;
    for (const QString &path : paths)
        if (!mayChange(path) || !keepFileBeforeChange(path))
            return false;
    // The kept links' entries in their folders reach the disk with the
    // journal, once for all.
    if (!flushSaveToDisk())
        return false;
    for (const QString &path : paths) {
        if (!writeMayProceed(DiskCall::DataWrite))
            return failedCall(path);
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            return failedCall(path);
        if (saveUnderWay())
            currentSave().unflushed.addEntryOf(path);
    }
    return true;
}

QString saveJournalPath()
{
    return SaveJournal::path();
}

} // namespace storage
