#include "storage/SaveJournal.h"

#include "storage/DataPath.h"
#include "storage/DescriptorIo.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/FolderIdentity.h"
#include "storage/FolderLock.h"
#include "storage/JournalAside.h"
#include "storage/WriteFault.h"
#include "storage/ZeroBytes.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// The header says what the file is, then how far the journal had reached
// the disk at its last flush (an entry before that point that cannot be
// read whole is damage, and only one past it may be a last entry cut
// short), then the identity of the program folder it was written for.
constexpr QByteArrayView HeaderText = "Orvalandrie 3 : enregistrement en cours 3\n";
constexpr qint64 HeaderSize = HeaderText.size() + 8 + FolderIdentitySize;

// The formats before, still read: a journal of theirs can only have been
// left by a save of the version before that it did not finish. The second
// named no folder and kept only the old bytes of a file written over; the
// first recorded no flushes either, and reads as flushed up to its header.
enum class Format { First, Second, Current };
struct HeaderFormat {
    QByteArrayView text;
    qint64 size;
    Format format;
};
constexpr std::array<HeaderFormat, 3> HeaderFormats{{
    {HeaderText, HeaderSize, Format::Current},
    {"Orvalandrie 3 : enregistrement en cours 2\n", HeaderText.size() + 8, Format::Second},
    {"Orvalandrie 3 : enregistrement en cours 1\n", HeaderText.size(), Format::First},
}};
// A journal shorter than this ends inside its header, whatever its format.
constexpr qint64 ShortestHeader = std::min_element(HeaderFormats.begin(), HeaderFormats.end(),
                                                   [](const HeaderFormat &a, const HeaderFormat &b) {
                                                       return a.size < b.size;
                                                   })->size;
// Each entry: its length, a checksum, then the entry.
constexpr int FrameHead = 6;
// An entry's paths and fields beside its kept bytes.
constexpr qint64 MaxEntryBytes = MaxKeptBytesPerEntry + (qint64(64) << 10);

enum class EntryKind : quint8 { Slots = 1, File = 2, Moved = 3 };

bool settingAside = false;

// What refused the journal's removal: its folder, for a refusal of the
// folder's rights or disk; the journal, for any other.
QString removalRefusedBy(int error)
{
    return error == EACCES || error == EPERM || error == EROFS ? programFolder() : SaveJournal::path();
}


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

std::optional<QByteArray> encodedFrame(const UndoEntry &entry)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    if (const auto *kept = std::get_if<KeptSlots>(&entry)) {
        const std::optional<QString> path = storedPath(kept->path);
        if (!path || kept->bytes.size() > MaxKeptBytesPerEntry || !kept->written
            || kept->written->length > MaxKeptBytesPerEntry)
            return std::nullopt;
        out << quint8(EntryKind::Slots) << *path << kept->offset << kept->oldSize << kept->bytes << kept->written->length
            << kept->written->checksums;
    } else if (const auto *file = std::get_if<KeptFile>(&entry)) {
        const std::optional<QString> path = storedPath(file->path);
        const std::optional<QString> keptPath = storedKeptPath(file->keptPath);
        if (!path || !keptPath)
            return std::nullopt;
        out << quint8(EntryKind::File) << *path << *keptPath;
    } else {
        const auto &moved = std::get<MovedEntry>(entry);
        const std::optional<QString> from = storedPath(moved.from);
        const std::optional<QString> to = storedPath(moved.to);
        if (!from || !to)
            return std::nullopt;
        out << quint8(EntryKind::Moved) << *from << *to;
    }
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(payload.size()) << qChecksum(payload);
    return frame + payload;
}

// How many pieces hold the bytes written from `offset`.
qint64 pieceCount(qint64 offset, qint64 length)
{
    return length == 0 ? 0 : (offset + length - 1) / WrittenPieceSize - offset / WrittenPieceSize + 1;
}

// What a save writes is within what one entry keeps, a checksum for each
// of its pieces.
bool writtenWithinOneEntry(const KeptSlots &kept)
{
    const WrittenBytes &written = *kept.written;
    return written.length >= 0 && written.length <= MaxKeptBytesPerEntry
           && kept.offset <= std::numeric_limits<qint64>::max() - MaxKeptBytesPerEntry
           && written.checksums.size() == PieceChecksumSize * pieceCount(kept.offset, written.length);
}

// An entry of a journal of that format.
std::optional<UndoEntry> decoded(const QByteArray &payload, bool keepsWrittenBytes)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint8 kind = 0;
    in >> kind;
    UndoEntry entry;
    QString first, second;
    switch (EntryKind(kind)) {
    case EntryKind::Slots: {
        KeptSlots kept;
        in >> first >> kept.offset >> kept.oldSize >> kept.bytes;
        if (keepsWrittenBytes) {
            kept.written.emplace();
            in >> kept.written->length >> kept.written->checksums;
        }
        const std::optional<QString> path = livePath(first);
        // A save keeps only bytes the file held: within its old size.
        if (!path || kept.offset < 0 || kept.oldSize < -1
            || (!kept.bytes.isEmpty() && kept.offset > kept.oldSize - kept.bytes.size())
            || (kept.written && !writtenWithinOneEntry(kept)))
            return std::nullopt;
        kept.path = *path;
        entry = std::move(kept);
        break;
    }
    case EntryKind::File: {
        in >> first >> second;
        const std::optional<QString> path = livePath(first);
        const std::optional<QString> keptPath = liveKeptPath(second);
        if (!path || !keptPath)
            return std::nullopt;
        entry = KeptFile{*path, *keptPath};
        break;
    }
    case EntryKind::Moved: {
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

QByteArray flushedField(qint64 flushedEnd)
{
    QByteArray field;
    QDataStream(&field, QIODevice::WriteOnly) << quint64(flushedEnd);
    return field;
}

// How a journal left behind begins: its format, where its entries start,
// how far it was flushed and the folder it names; no value when its header
// is damaged. A header torn (the file ends inside it, or only zero bytes
// follow a beginning of its text, or its flushed length, or the identity it
// names, reads as zero: what a stop before its first flush leaves on the
// disk, or a disk that lost what it held) tells neither how far the journal
// reached the disk nor, but for its flushed length alone, whose it is: its
// entries, if any follow, are read from where its format puts them, none
// taken as flushed; a text torn is of the current format.
struct HeaderRead {
    Format format = Format::Current;
    qint64 entries = 0;
    qint64 flushedEnd = 0;
    std::optional<QByteArray> folderIdentity;
    bool torn = false;
};

// Whether the bytes are a beginning of a header's text followed by zero
// bytes only, or nothing.
bool beginningOfAText(QByteArrayView head)
{
    return std::any_of(HeaderFormats.begin(), HeaderFormats.end(), [&](const HeaderFormat &header) {
        qsizetype matched = 0;
        while (matched < head.size() && matched < header.text.size() && head[matched] == header.text[matched])
            ++matched;
        return allZero(head.sliced(matched));
    });
}

std::optional<HeaderRead> readHeader(const QByteArray &head, qint64 size)
{
    const auto torn = [](const HeaderFormat &header, std::optional<QByteArray> identity = std::nullopt) {
        return HeaderRead{header.format, header.size, header.size, std::move(identity), true};
    };
    for (const HeaderFormat &header : HeaderFormats) {
        if (!head.startsWith(header.text))
            continue;
        if (head.size() < header.size)
            return torn(header);
        if (header.format == Format::First)
            return HeaderRead{header.format, header.size, header.size, std::nullopt};
        quint64 flushedEnd = 0;
        QDataStream(head.sliced(header.text.size(), 8)) >> flushedEnd;
        std::optional<QByteArray> identity;
        if (header.format == Format::Current)
            identity = head.sliced(header.text.size() + 8, FolderIdentitySize);
        if (identity && allZero(*identity))
            return torn(header);
        if (flushedEnd == 0)
            return torn(header, std::move(identity));
        if (flushedEnd < quint64(header.size) || flushedEnd > quint64(size))
            return std::nullopt;
        return HeaderRead{header.format, header.size, qint64(flushedEnd), std::move(identity)};
    }
    return beginningOfAText(head) ? std::optional(torn(HeaderFormats.front())) : std::nullopt;
}

// Whether the file holds only zero bytes from `from` to `size`; no value on
// a read error.
std::optional<bool> zerosFrom(int descriptor, qint64 from, qint64 size)
{
    constexpr qint64 Block = qint64(64) << 10;
    for (qint64 at = from; at < size; at += Block) {
        const std::optional<QByteArray> bytes = readAt(descriptor, at, std::min(Block, size - at));
        if (!bytes)
            return std::nullopt;
        if (!allZero(*bytes))
            return false;
    }
    return true;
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

} // namespace

bool entryStands(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 || errno != ENOENT;
}

WrittenBytes writtenBytes(qint64 offset, QByteArrayView bytes)
{
    WrittenBytes written{bytes.size(), {}};
    for (qint64 at = offset; at < offset + bytes.size();) {
        const qint64 end = std::min(pieceEnd(at), offset + bytes.size());
        written.checksums += pieceChecksum(bytes.sliced(at - offset, end - at));
        at = end;
    }
    return written;
}

QByteArray pieceChecksum(QByteArrayView piece)
{
    return QCryptographicHash::hash(piece, QCryptographicHash::Blake2b_256).first(PieceChecksumSize);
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

bool isSaveLeftover(const QString &name)
{
    static const QRegularExpression leftover(QStringLiteral(R"(^\..+\.(nouveau|ancien)-[A-Za-z0-9-]+$)"));
    // Most names are no hidden ones: the pattern is not tried on them.
    return name.startsWith(u'.') && leftover.match(name).hasMatch();
}

SaveJournal::~SaveJournal()
{
    leave();
}

QString SaveJournal::path()
{
    return programFolder() + QStringLiteral("/.enregistrement-en-cours");
}

QStringList SaveJournal::waitingPaths()
{
    QStringList places{path()};
    for (const JournalAside &aside : journalsSetAside())
        places.append(aside.path);
    return places;
}

bool SaveJournal::waits()
{
    return entryStands(path()) || !journalsSetAside().empty();
}

SettingAsideScope::SettingAsideScope()
{
    settingAside = true;
}

SettingAsideScope::~SettingAsideScope()
{
    settingAside = false;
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
    m_recordedFlushedEnd = 0;
    m_recordsFlushes = false;
    m_keepsWrittenBytes = true;
    m_folderIdentity.reset();
    m_openError = 0;
    m_cutInItsHeader = false;
    m_headerTorn = false;
    m_readable = false;
    m_identity.reset();
}

bool SaveJournal::append(const UndoEntry &entry)
{
    const std::optional<QByteArray> frame = encodedFrame(entry);
    if (!frame || m_end + frame->size() > MaxJournalBytes)
        return false;
    if (m_descriptor < 0 && !create())
        return false;
    if (!writeMayProceed(DiskCall::JournalWrite) || !writeAt(m_descriptor, m_end, *frame)) {
        failedCall(path());
        // What was cut short is not an entry.
        if (putBackMayProceed(DiskCall::JournalWrite))
            ::ftruncate(m_descriptor, m_end);
        return false;
    }
    m_end += frame->size();
    m_unflushed = true;
    return true;
}

bool SaveJournal::mayRecord()
{
    if (m_descriptor >= 0 || m_identity)
        return true;
    if (!holdProgramFolder())
        return failedCall(programFolder(), EWOULDBLOCK);
    // Never over a journal left behind: that one is the next start's.
    if (entryStands(path()))
        return failedCall(path(), EEXIST);
    if (const std::vector<JournalAside> asides = journalsSetAside(); !settingAside && !asides.empty())
        return failedCall(asides.back().path, EEXIST);
    // The identity is made, when it must be, before the journal exists: a
    // save stopped while it is made leaves no journal, and no save waits on
    // its flushes once its journal is there.
    m_identity = currentFolderIdentity();
    return m_identity.has_value();
}

bool SaveJournal::create()
{
    if (!mayRecord())
        return false;
    const QByteArray identity = *m_identity;
    if (!writeMayProceed(DiskCall::JournalWrite))
        return failedCall(path());
    m_descriptor = ::open(QFile::encodeName(path()).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_descriptor < 0)
        return failedCall(path());
    if (!writeMayProceed(DiskCall::JournalWrite)
        || !writeAt(m_descriptor, 0, HeaderText.toByteArray() + flushedField(HeaderSize) + identity)) {
        failedCall(path());
        if (putBackMayProceed(DiskCall::JournalWrite))
            ::unlink(QFile::encodeName(path()).constData());
        leave();
        return false;
    }
    m_end = HeaderSize;
    m_recordedFlushedEnd = HeaderSize;
    m_recordsFlushes = true;
    return true;
}

bool SaveJournal::flushToDisk()
{
    if (m_descriptor < 0 || (!m_unflushed && m_folderFlushed))
        return true;
    if (!flushJournalToDisk(m_descriptor))
        return failedCall(path());
    if (!m_folderFlushed && !flushFolderToDisk(programFolder()))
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
    // Said once the entries are on the disk, never before: lost in a power
    // cut, the header only says less than is there. It takes no room.
    if (m_recordsFlushes && m_recordedFlushedEnd != m_end && putBackMayProceed(DiskCall::JournalHeader)
        && writeAt(m_descriptor, HeaderText.size(), flushedField(m_end)))
        m_recordedFlushedEnd = m_end;
}

bool SaveJournal::cutTo(qint64 end)
{
    if (m_descriptor < 0)
        return false;
    // The header stops counting what goes before it goes: a header reaching
    // past the end would make the entries recorded next look damaged.
    if (m_recordsFlushes && end < m_recordedFlushedEnd) {
        if (!putBackMayProceed(DiskCall::JournalHeader) || !writeAt(m_descriptor, HeaderText.size(), flushedField(end))
            || !flushJournalToDisk(m_descriptor))
            return failedCall(path());
        m_recordedFlushedEnd = end;
    }
    if (!putBackMayProceed(DiskCall::JournalWrite) || ::ftruncate(m_descriptor, end) != 0)
        return failedCall(path());
    m_end = end;
    m_flushedEnd = std::min(m_flushedEnd, end);
    m_unflushed = true;
    return true;
}

bool SaveJournal::remove()
{
    if (m_descriptor < 0)
        return true;
    if (!putBackMayProceed(DiskCall::JournalRemoved) || ::unlink(QFile::encodeName(path()).constData()) != 0) {
        const int error = errno;
        return failedCall(removalRefusedBy(error), error);
    }
    leave();
    return flushFolderToDisk(programFolder());
}

std::optional<std::vector<qint64>> SaveJournal::openLeftBehind()
{
    leave();
    const QByteArray name = QFile::encodeName(path());
    // Never through a link, never waiting on a pipe or a device.
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    m_descriptor = ::open(name.constData(), O_RDWR | Flags);
    // A link or a folder is no journal; any other error is the system's.
    const int openError = m_descriptor < 0 && errno != ELOOP && errno != EISDIR ? errno : 0;
    // One that cannot be written may still tell that it holds nothing: by
    // its header, or by its size where even reading it is refused.
    const bool readOnly = openError == EROFS || openError == EACCES || openError == EPERM;
    if (readOnly)
        m_descriptor = ::open(name.constData(), O_RDONLY | Flags);
    const bool unreadable = readOnly && m_descriptor < 0;
    if (unreadable)
        m_descriptor = ::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    const int statError = m_descriptor >= 0 && ::fstat(m_descriptor, &status) != 0 ? errno : 0;
    if (m_descriptor < 0 || statError != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxJournalBytes) {
        leave();
        m_openError = openError != 0 ? openError : statError;
        return std::nullopt;
    }
    const qint64 size = status.st_size;
    if (unreadable) {
        m_cutInItsHeader = size < ShortestHeader;
        if (!m_cutInItsHeader) {
            leave();
            m_openError = openError;
            return std::nullopt;
        }
        return std::vector<qint64>{};
    }
    const auto damaged = [this] {
        leave();
        return std::nullopt;
    };
    // A read the system failed says nothing of the journal.
    const auto unread = [this] {
        const int error = errno;
        leave();
        m_openError = error;
        return std::nullopt;
    };
    const std::optional<QByteArray> headerBytes = readAt(m_descriptor, 0, HeaderSize);
    if (!headerBytes)
        return unread();
    const std::optional<HeaderRead> header = readHeader(*headerBytes, size);
    // A torn header with nothing but zeros after it: no change of its save
    // can have been made, since every change waits for the first flush.
    if (header && header->torn) {
        const std::optional<bool> zerosOnly = zerosFrom(m_descriptor, header->entries, size);
        if (!zerosOnly)
            return unread();
        if (*zerosOnly) {
            m_cutInItsHeader = true;
            return std::vector<qint64>{};
        }
    }
    if (readOnly) {
        leave();
        m_openError = openError;
        m_readable = true;
        return std::nullopt;
    }
    if (!header)
        return damaged();
    std::vector<qint64> offsets;
    qint64 position = header->entries;
    // An entry before the last flush the header gives is on the disk whole;
    // the first one past it that does not read whole (cut short, or zero
    // bytes where a file system kept the journal's size but not its last
    // bytes) was never acted on, nor anything after it, since every flush
    // takes all the entries before it to the disk. Where the header tells no
    // flush (the first format, or a torn header), only an entry running past
    // the journal's end may be such a one.
    const bool flushTold = header->format != Format::First && !header->torn;
    while (position < size) {
        const bool flushed = position < header->flushedEnd;
        if (size - position < FrameHead) {
            if (flushed)
                return damaged();
            break;
        }
        const std::optional<QByteArray> head = readAt(m_descriptor, position, FrameHead);
        if (!head)
            return unread();
        if (head->size() != FrameHead)
            return damaged();
        const Frame frame = frameAt(*head);
        const qint64 end = position + FrameHead + frame.length;
        const bool tooLong = frame.length > MaxEntryBytes;
        if (tooLong || end > size) {
            if (flushed || (tooLong && !flushTold))
                return damaged();
            break;
        }
        const std::optional<QByteArray> payload = readAt(m_descriptor, position + FrameHead, frame.length);
        if (!payload)
            return unread();
        const bool whole = payload->size() == qint64(frame.length) && qChecksum(*payload) == frame.checksum
                           && decoded(*payload, header->format == Format::Current);
        if ((flushed && end > header->flushedEnd) || (!whole && (flushed || !flushTold)))
            return damaged();
        if (!whole)
            break;
        offsets.push_back(position);
        position = end;
    }
    // A torn header's entries are all a journal has to show for itself.
    if (header->torn && offsets.empty())
        return damaged();
    m_end = position;
    m_flushedEnd = position;
    m_folderFlushed = true;
    m_recordedFlushedEnd = header->flushedEnd;
    m_recordsFlushes = header->format != Format::First;
    m_keepsWrittenBytes = header->format == Format::Current;
    m_folderIdentity = header->folderIdentity;
    m_headerTorn = header->torn;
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
    return decoded(*payload, m_keepsWrittenBytes);
}

} // namespace storage
