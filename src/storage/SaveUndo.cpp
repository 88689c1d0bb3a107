#include "storage/SaveUndo.h"

#include "storage/DamagedFile.h"
#include "storage/DataPath.h"
#include "storage/DiskFlush.h"
#include "storage/FileWrite.h"
#include "storage/Notices.h"
#include "storage/SaveJournal.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace storage {

namespace {

// A SaveUndo alive: the changes before it, the held files as they were.
struct Step {
    std::size_t firstChange;
    std::vector<FileBytes> heldBefore;
};

struct Save {
    std::vector<Step> steps;
    std::vector<SaveJournal::Recorded> changes;
    std::vector<FileBytes> held;
    SaveJournal journal;
    // Changes made since the last flush to disk.
    bool unflushed = false;
    // A change could not be put back: only the next start can.
    bool broken = false;
};

Save &save()
{
    static Save value;
    return value;
}

bool record(Save &s, UndoEntry entry)
{
    const qint64 offset = s.journal.end();
    if (!s.journal.append(entry))
        return false;
    s.changes.push_back({offset, std::move(entry)});
    s.unflushed = true;
    return true;
}

// Puts back the changes from `first` on, last first, each forgotten by the
// journal once back, so that a put-back cut short goes on from there.
bool putBackFrom(SaveJournal &journal, std::vector<SaveJournal::Recorded> &changes, std::size_t first)
{
    while (changes.size() > first) {
        const SaveJournal::Recorded &last = changes.back();
        if (!putBack(last.entry) || !journal.cutTo(last.offset))
            return false;
        changes.pop_back();
    }
    return true;
}

// The kept copies of a committed save are of no more use.
void forgetKeptFiles(const std::vector<SaveJournal::Recorded> &changes)
{
    for (const SaveJournal::Recorded &change : changes)
        if (const auto *file = std::get_if<KeptFile>(&change.entry); file && !file->keptPath.isEmpty())
            QFile::remove(file->keptPath);
}

// A second link to the file's content under a free hidden name beside it
// (link never replaces an entry, so a taken name only means trying the
// next), or a copy on a file system without links. Empty on failure.
QString keptContent(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray source = QFile::encodeName(path);
    static int sequence = 0;
    bool linksWork = true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = keptContentName(info, ++sequence);
        if (linksWork) {
            if (::link(source.constData(), QFile::encodeName(candidate).constData()) == 0)
                return candidate;
            linksWork = errno == EEXIST;
            if (linksWork)
                continue;
        }
        if (QFile::copy(path, candidate))
            return candidate;
        if (QFileInfo::exists(candidate))
            continue;
        return {};
    }
    return {};
}

// The held files go over their old content in place, each one's old bytes
// recorded first and the journal on the disk before any is changed: no new
// file, link or rename each, which on a save of hundreds of small files (a
// carry-over's colour files) cost far more than the writes. A file that
// already holds its bytes is left as it is.
bool writeHeldInPlace(Save &s, const std::vector<FileBytes> &held)
{
    std::vector<const FileBytes *> changed;
    std::vector<bool> created;
    for (const FileBytes &file : held) {
        QFile old(file.path);
        const bool existed = old.open(QIODevice::ReadOnly);
        // A file there but unreadable would be taken for a new one.
        if (!existed && old.exists())
            return false;
        const QByteArray oldBytes = existed ? old.readAll() : QByteArray();
        if (existed && (old.error() != QFileDevice::NoError || oldBytes.size() != old.size()))
            return false;
        if (existed && oldBytes == file.bytes)
            continue;
        if (!record(s, KeptSlots{file.path, 0, oldBytes, existed ? oldBytes.size() : -1}))
            return false;
        changed.push_back(&file);
        created.push_back(!existed);
    }
    if (changed.empty())
        return true;
    if (!s.journal.flushToDisk())
        return false;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        QFile file(changed[i]->path);
        const qint64 size = changed[i]->bytes.size();
        if (!file.open(QIODevice::ReadWrite) || !writeAll(file, changed[i]->bytes) || !flushAll(file)
            || (file.size() > size && !file.resize(size)))
            return false;
        if (created[i])
            noteFileCreated(changed[i]->path);
    }
    return true;
}

FileBytes *findHeld(const QString &path)
{
    for (FileBytes &file : save().held)
        if (file.path == path)
            return &file;
    return nullptr;
}

} // namespace

SaveUndo::SaveUndo()
{
    Save &s = save();
    s.steps.push_back({s.changes.size(), s.held});
}

SaveUndo::~SaveUndo()
{
    Save &s = save();
    Step step = std::move(s.steps.back());
    s.steps.pop_back();
    if (!m_committed) {
        if (!s.broken)
            s.broken = !putBackFrom(s.journal, s.changes, step.firstChange);
        s.held = std::move(step.heldBefore);
    }
    if (!s.steps.empty())
        return;
    const bool broken = s.broken;
    // Unless a change could not be put back: then the journal stays, with
    // what the files held, for the next start.
    if (broken)
        s.journal.leave();
    else
        s.journal.remove();
    s.changes.clear();
    s.held.clear();
    s.unflushed = false;
    s.broken = false;
    if (broken && notices().saveNotPutBack)
        notices().saveNotPutBack(saveJournalPath());
}

bool SaveUndo::commit()
{
    Save &s = save();
    if (s.broken)
        return false;
    if (s.steps.size() > 1) {
        m_committed = true;
        return true;
    }
    // The held files reach the disk with everything else the save wrote;
    // without them, the slots written still must before the journal goes.
    std::vector<FileBytes> held = std::move(s.held);
    s.held.clear();
    if (!writeHeldInPlace(s, held) || (s.unflushed && !flushFileSystemToDisk(programFolder())))
        return false;
    // The commit: once the journal is gone, nothing is put back.
    if (!s.journal.remove())
        return false;
    forgetKeptFiles(s.changes);
    s.changes.clear();
    m_committed = true;
    return true;
}

bool saveUnderWay()
{
    return !save().steps.empty();
}

bool keepSlotsBeforeWrite(const QString &path, qint64 offset, qint64 length)
{
    Save &s = save();
    if (s.steps.empty())
        return true;
    if (isRefusedAsDamaged(path))
        return false;
    QFile file(path);
    if (!file.exists())
        return record(s, KeptSlots{path, offset, {}, -1});
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    QByteArray bytes;
    if (offset < size && file.seek(offset))
        bytes = file.read(std::min(length, size - offset));
    return record(s, KeptSlots{path, offset, bytes, size});
}

bool keepFileBeforeChange(const QString &path)
{
    Save &s = save();
    if (s.steps.empty())
        return true;
    if (isRefusedAsDamaged(path))
        return false;
    if (!QFileInfo::exists(path))
        return record(s, KeptFile{path, {}});
    const QString kept = keptContent(path);
    if (kept.isEmpty())
        return false;
    if (record(s, KeptFile{path, kept}))
        return true;
    QFile::remove(kept);
    return false;
}

bool flushSaveToDisk(const QString &fileSystem)
{
    Save &s = save();
    if (fileSystem.isEmpty())
        return s.journal.flushToDisk();
    if (!flushFileSystemToDisk(fileSystem))
        return false;
    s.unflushed = false;
    // The journal lies in the program folder: flushed with it.
    if (fileSystem.startsWith(programFolder() + u'/'))
        s.journal.markFlushed();
    return s.journal.flushToDisk();
}

bool holdFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || isRefusedAsDamaged(path))
        return false;
    if (FileBytes *held = findHeld(path))
        held->bytes = bytes;
    else
        save().held.push_back({path, bytes});
    return true;
}

const QByteArray *heldFile(const QString &path)
{
    const FileBytes *held = findHeld(path);
    return held ? &held->bytes : nullptr;
}

void dropHeldFile(const QString &path)
{
    std::erase_if(save().held, [&path](const FileBytes &file) { return file.path == path; });
}

bool moveEntry(const QString &from, const QString &to)
{
    if (!writeMayProceed())
        return false;
    Save &s = save();
    if (!s.steps.empty() && (!record(s, MovedEntry{from, to}) || !flushSaveToDisk()))
        return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

InterruptedSave putBackInterruptedSave()
{
    if (!QFileInfo::exists(SaveJournal::path())) {
        removeSaveLeftovers();
        return InterruptedSave::None;
    }
    SaveJournal journal;
    std::optional<std::vector<SaveJournal::Recorded>> changes = journal.openLeftBehind();
    if (!changes)
        return InterruptedSave::NotPutBack;
    const bool changed = !changes->empty();
    if (!putBackFrom(journal, *changes, 0) || !journal.remove())
        return InterruptedSave::NotPutBack;
    removeSaveLeftovers();
    return changed ? InterruptedSave::PutBack : InterruptedSave::None;
}

QString saveJournalPath()
{
    return SaveJournal::path();
}

} // namespace storage
