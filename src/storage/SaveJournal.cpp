#include "storage/SaveJournal.h"

#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FolderLock.h"
#include "storage/FolderRemoval.h"
#include "storage/WriteFault.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

constexpr QByteArrayView Header = "Orvalandrie 3 : enregistrement en cours 1\n";
// Each entry: its length, a checksum, then the entry.
constexpr int FrameHead = 6;
// An entry's paths and fields beside its kept bytes.
constexpr qint64 MaxEntryBytes = MaxKeptBytesPerEntry + (qint64(64) << 10);

enum class Kind : quint8 { Slots = 1, File = 2, Moved = 3 };

// Paths are kept relative to the program folder, so that a folder moved
// before the next start is still put back; none leads out of it.
std::optional<QString> storedPath(const QString &path)
{
    if (!namesInsideProgramFolder(path))
        return std::nullopt;
    return QStringLiteral("@/") + path.mid(programFolder().size() + 1);
}

std::optional<QString> livePath(const QString &stored)
{
    if (!stored.startsWith(u"@/"))
        return std::nullopt;
    const QString path = programFolder() + u'/' + stored.mid(2);
    if (!namesInsideProgramFolder(path))
        return std::nullopt;
    return path;
}

// A kept file's path, or nothing for a file that did not exist.
std::optional<QString> storedKeptPath(const QString &path)
{
    return path.isEmpty() ? std::optional<QString>(QString()) : storedPath(path);
}

std::optional<QString> liveKeptPath(const QString &stored)
{
    return stored.isEmpty() ? std::optional<QString>(QString()) : livePath(stored);
}

std::optional<QByteArray> encoded(const UndoEntry &entry)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    if (const auto *kept = std::get_if<KeptSlots>(&entry)) {
        const std::optional<QString> path = storedPath(kept->path);
        if (!path || kept->bytes.size() > MaxKeptBytesPerEntry)
            return std::nullopt;
        out << quint8(Kind::Slots) << *path << kept->offset << kept->oldSize << kept->bytes;
    } else if (const auto *file = std::get_if<KeptFile>(&entry)) {
        const std::optional<QString> path = storedPath(file->path);
        const std::optional<QString> keptPath = storedKeptPath(file->keptPath);
        if (!path || !keptPath)
            return std::nullopt;
        out << quint8(Kind::File) << *path << *keptPath;
    } else {
        const auto &moved = std::get<MovedEntry>(entry);
        const std::optional<QString> from = storedPath(moved.from);
        const std::optional<QString> to = storedPath(moved.to);
        if (!from || !to)
            return std::nullopt;
        out << quint8(Kind::Moved) << *from << *to;
    }
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(payload.size()) << qChecksum(payload);
    return frame + payload;
}

std::optional<UndoEntry> decoded(const QByteArray &payload)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint8 kind = 0;
    in >> kind;
    UndoEntry entry;
    QString first, second;
    switch (Kind(kind)) {
    case Kind::Slots: {
        KeptSlots kept;
        in >> first >> kept.offset >> kept.oldSize >> kept.bytes;
        const std::optional<QString> path = livePath(first);
        if (!path || kept.offset < 0 || kept.oldSize < -1)
            return std::nullopt;
        kept.path = *path;
        entry = std::move(kept);
        break;
    }
    case Kind::File: {
        in >> first >> second;
        const std::optional<QString> path = livePath(first);
        const std::optional<QString> keptPath = liveKeptPath(second);
        if (!path || !keptPath)
            return std::nullopt;
        entry = KeptFile{*path, *keptPath};
        break;
    }
    case Kind::Moved: {
        in >> first >> second;
        const std::optional<QString> from = livePath(first);
        const std::optional<QString> to = livePath(second);
        if (!from || !to)
            return std::nullopt;
        entry = MovedEntry{*from, *to};
        break;
    }
    default: return std::nullopt;
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return entry;
}

struct Frame {
    quint32 length = 0;
    quint16 checksum = 0;
};

Frame frameAt(const QByteArray &head)
{
    Frame frame;
    QDataStream in(head);
    in >> frame.length >> frame.checksum;
    return frame;
}

const QRegularExpression &leftoverName()
{
    static const QRegularExpression name(QStringLiteral(R"(^\..+\.(nouveau|ancien)-[A-Za-z0-9-]+$)"));
    return name;
}

SaveJournal *&journalBeingWritten()
{
    static SaveJournal *journal = nullptr;
    return journal;
}

} // namespace

bool namesInsideProgramFolder(const QString &path)
{
    const QString &root = programFolder();
    if (root.isEmpty() || path.size() <= root.size() + 1 || !path.startsWith(root) || path[root.size()] != u'/')
        return false;
    for (const QStringView name : QStringView(path).sliced(root.size() + 1).tokenize(u'/'))
        if (name.isEmpty() || name == u"." || name == u".." || name.contains(QChar(0)))
            return false;
    return true;
}

QString newContentPattern(const QFileInfo &file)
{
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".nouveau-XXXXXX");
}

QString keptContentName(const QFileInfo &file, int attempt)
{
    return file.absolutePath() + QStringLiteral("/.") + file.fileName()
           + QStringLiteral(".ancien-%1-%2").arg(::getpid()).arg(attempt);
}

void removeSaveLeftovers()
{
    const QDir root(programFolder());
    QList<QDir> folders{root};
    for (const QFileInfo &folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!folder.isSymLink() && !leftoverName().match(folder.fileName()).hasMatch())
            folders.append(QDir(folder.filePath()));
    for (const QDir &folder : folders)
        for (const QFileInfo &entry :
             folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (!leftoverName().match(entry.fileName()).hasMatch())
                continue;
            if (entry.isDir() && !entry.isSymLink())
                removeFolderTree(entry.filePath());
            else
                QFile::remove(entry.filePath());
        }
}

SaveJournal::~SaveJournal()
{
    leave();
}

QString SaveJournal::path()
{
    return programFolder() + QStringLiteral("/.enregistrement-en-cours");
}

void SaveJournal::leave()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_end = 0;
    m_flushedEnd = 0;
    m_folderFlushed = false;
    m_unflushed = false;
    if (journalBeingWritten() == this)
        journalBeingWritten() = nullptr;
}

bool SaveJournal::append(const UndoEntry &entry)
{
    const std::optional<QByteArray> frame = encoded(entry);
    if (!frame || m_end + frame->size() > MaxJournalBytes)
        return false;
    if (m_descriptor < 0) {
        if (!holdProgramFolder())
            return false;
        // Never over a journal left behind: that one is the next start's.
        m_descriptor = ::open(QFile::encodeName(path()).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_descriptor < 0)
            return false;
        journalBeingWritten() = this;
        if (!writeAt(m_descriptor, 0, Header)) {
            ::unlink(QFile::encodeName(path()).constData());
            leave();
            return false;
        }
        m_end = Header.size();
    }
    noteDiskCall(DiskCall::JournalWrite);
    if (!writeAt(m_descriptor, m_end, *frame)) {
        // What was cut short is not an entry.
        ::ftruncate(m_descriptor, m_end);
        return false;
    }
    m_end += frame->size();
    m_unflushed = true;
    return true;
}

bool SaveJournal::flushToDisk()
{
    if (m_descriptor < 0 || (!m_unflushed && m_folderFlushed))
        return true;
    if (!flushDataToDisk(m_descriptor) || (!m_folderFlushed && !flushFolderToDisk(programFolder())))
        return false;
    markFlushed();
    return true;
}

void SaveJournal::markFlushed()
{
    if (m_descriptor < 0)
        return;
    m_flushedEnd = m_end;
    m_folderFlushed = true;
    m_unflushed = false;
    noteDiskCall(DiskCall::JournalFlush);
}

bool SaveJournal::cutTo(qint64 end)
{
    if (m_descriptor < 0 || ::ftruncate(m_descriptor, end) != 0)
        return false;
    m_end = end;
    m_flushedEnd = std::min(m_flushedEnd, end);
    m_unflushed = true;
    return true;
}

bool SaveJournal::remove()
{
    if (m_descriptor < 0)
        return true;
    noteDiskCall(DiskCall::JournalRemoved);
    if (::unlink(QFile::encodeName(path()).constData()) != 0)
        return false;
    leave();
    return flushFolderToDisk(programFolder());
}

std::optional<std::vector<qint64>> SaveJournal::openLeftBehind()
{
    leave();
    // Never through a link, never waiting on a pipe or a device.
    m_descriptor =
        ::open(QFile::encodeName(path()).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > MaxJournalBytes) {
        leave();
        return std::nullopt;
    }
    const qint64 size = status.st_size;
    const std::optional<QByteArray> header = readAt(m_descriptor, 0, Header.size());
    if (!header || !Header.startsWith(*header)) {
        leave();
        return std::nullopt;
    }
    std::vector<qint64> offsets;
    qint64 position = header->size();
    // Only the last entry may be cut short: what a process or a power cut
    // stopped while it was being recorded, never acted on.
    while (header->size() == Header.size() && size - position >= FrameHead) {
        const std::optional<QByteArray> head = readAt(m_descriptor, position, FrameHead);
        if (!head || head->size() != FrameHead) {
            leave();
            return std::nullopt;
        }
        const Frame frame = frameAt(*head);
        if (frame.length > MaxEntryBytes) {
            leave();
            return std::nullopt;
        }
        if (size - position - FrameHead < qint64(frame.length))
            break;
        const std::optional<QByteArray> payload = readAt(m_descriptor, position + FrameHead, frame.length);
        if (!payload || payload->size() != qint64(frame.length) || qChecksum(*payload) != frame.checksum
            || !decoded(*payload)) {
            leave();
            return std::nullopt;
        }
        offsets.push_back(position);
        position += FrameHead + frame.length;
    }
    m_end = position;
    m_flushedEnd = position;
    m_folderFlushed = true;
    return offsets;
}

std::optional<UndoEntry> SaveJournal::entryAt(qint64 offset) const
{
    const std::optional<QByteArray> head = readAt(m_descriptor, offset, FrameHead);
    if (!head || head->size() != FrameHead)
        return std::nullopt;
    const Frame frame = frameAt(*head);
    if (frame.length > MaxEntryBytes)
        return std::nullopt;
    const std::optional<QByteArray> payload = readAt(m_descriptor, offset + FrameHead, frame.length);
    if (!payload || payload->size() != qint64(frame.length) || qChecksum(*payload) != frame.checksum)
        return std::nullopt;
    return decoded(*payload);
}

void loseJournalPastItsLastFlush()
{
    const SaveJournal *journal = journalBeingWritten();
    if (!journal || journal->m_descriptor < 0)
        return;
    if (journal->m_folderFlushed)
        ::ftruncate(journal->m_descriptor, journal->m_flushedEnd);
    else
        ::unlink(QFile::encodeName(SaveJournal::path()).constData());
}

} // namespace storage
