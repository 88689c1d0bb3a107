// The reading of a journal left behind, at the start. What it trusts:
//
// - The journal is untrusted input: opened without following a link and
//   without waiting on a pipe or a device, a regular file of at most
//   MaxJournalBytes, read one entry at a time, never held whole.
// - Its header tells how far the journal had reached the disk at its last
//   flush (the flushed length), and whose it is. The save writes that
//   length only once its entries are on the disk, and has it there too
//   before it changes a data byte; a power cut before then, an older
//   journal, or a medium that does not honour flushes, may leave it short
//   of what was flushed, never past it.
// - Every entry before the told flush is on the disk whole: one that does
//   not read whole there is damage.
// - Past it, an entry that does not read whole (cut short, or zero bytes
//   where a file system kept the journal's size but not its last bytes) is
//   the end of a journal a stop cut short, never acted on, since every
//   change waits for the flush that takes it to the disk: it and what
//   follows are left out, but only where nothing whole follows it. Whole
//   entries after it mean the disk lost what it had flushed (a lost sector,
//   a medium that does not honour flushes): the entries past it were acted
//   on and the one lost cannot be put back, so the journal is kept, said
//   damaged, naming the files its whole entries name.
// - Where the header tells no flush (the first format, or a torn header),
//   only an entry running past the journal's end may be such a last entry.
// - A header torn (its text cut, or its flushed length or identity reading
//   as zeros) with nothing but zeros after it wrote nothing of its save: it
//   gives no entry. One followed by whole entries is judged by them and by
//   its files alone; one followed by bytes that read as no entry is damage.
// - Any entry naming a path outside the program folder, or holding old
//   bytes past the old size it gives, is damage.
// Whether the files are still as the save left them is judged apart
// (PutBackCheck.h), and whose the journal is by the start (StartCheck.h).
#include "storage/SaveJournal.h"

#include "storage/DescriptorIo.h"
#include "storage/JournalBytes.h"
#include "storage/ProgramFolder.h"
#include "storage/PutBack.h"
#include "storage/ZeroBytes.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// A journal shorter than this ends inside its header, whatever its format.
constexpr qint64 ShortestHeader =
    std::min_element(JournalHeaderFormats.begin(), JournalHeaderFormats.end(),
                     [](const JournalHeaderFormat &a, const JournalHeaderFormat &b) { return a.size < b.size; })
        ->size;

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
    JournalFormat format = JournalFormat::Current;
    qint64 entries = 0;
    qint64 flushedEnd = 0;
    std::optional<QByteArray> folderIdentity;
    bool torn = false;
};

// Whether the bytes are a beginning of a header's text followed by zero
// bytes only, or nothing.
bool beginningOfAText(QByteArrayView head)
{
    return std::any_of(JournalHeaderFormats.begin(), JournalHeaderFormats.end(), [&](const JournalHeaderFormat &header) {
        qsizetype matched = 0;
        while (matched < head.size() && matched < header.text.size() && head[matched] == header.text[matched])
            ++matched;
        return allZero(head.sliced(matched));
    });
}

std::optional<HeaderRead> readHeader(const QByteArray &head, qint64 size)
{
    const auto torn = [](const JournalHeaderFormat &header, std::optional<QByteArray> identity = std::nullopt) {
        return HeaderRead{header.format, header.size, header.size, std::move(identity), true};
    };
    for (const JournalHeaderFormat &header : JournalHeaderFormats) {
        if (!head.startsWith(header.text))
            continue;
        if (head.size() < header.size)
            return torn(header);
        if (header.format == JournalFormat::First)
            return HeaderRead{header.format, header.size, header.size, std::nullopt};
        quint64 flushedEnd = 0;
        QDataStream(head.sliced(header.text.size(), 8)) >> flushedEnd;
        std::optional<QByteArray> identity;
        if (header.format == JournalFormat::Current)
            identity = head.sliced(header.text.size() + 8, FolderIdentitySize);
        if (identity && allZero(*identity))
            return torn(header);
        if (flushedEnd == 0)
            return torn(header, std::move(identity));
        if (flushedEnd < quint64(header.size) || flushedEnd > quint64(size))
            return std::nullopt;
        return HeaderRead{header.format, header.size, qint64(flushedEnd), std::move(identity)};
    }
    return beginningOfAText(head) ? std::optional(torn(JournalHeaderFormats.front())) : std::nullopt;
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

// How the bytes at a place of a journal read as an entry.
struct EntryRead {
    enum class Kind { Whole, NotWhole, Unread };
    Kind kind = Kind::NotWhole;
    // Whole: where it begins and ends, and the entry.
    qint64 begin = 0;
    qint64 end = 0;
    std::optional<UndoEntry> entry;
    // NotWhole: its frame runs past the journal's end, as a last entry cut
    // short does.
    bool runsPastEnd = false;
};

// A read the system failed.
EntryRead unreadEntry()
{
    EntryRead read;
    read.kind = EntryRead::Kind::Unread;
    return read;
}

EntryRead entryRead(int descriptor, qint64 position, qint64 size, bool keepsWrittenBytes)
{
    EntryRead read;
    if (size - position < FrameHead) {
        read.runsPastEnd = true;
        return read;
    }
    const std::optional<QByteArray> head = readAt(descriptor, position, FrameHead);
    if (!head)
        return unreadEntry();
    if (head->size() != FrameHead)
        return read;
    const Frame frame = frameAt(*head);
    // A length no entry has says nothing of where the journal ends.
    if (frame.length > MaxEntryBytes)
        return read;
    const qint64 end = position + FrameHead + frame.length;
    if (end > size) {
        read.runsPastEnd = true;
        return read;
    }
    const std::optional<QByteArray> payload = readAt(descriptor, position + FrameHead, frame.length);
    if (!payload)
        return unreadEntry();
    if (payload->size() != qint64(frame.length) || qChecksum(*payload) != frame.checksum)
        return read;
    read.entry = decodedEntry(*payload, keepsWrittenBytes);
    if (!read.entry)
        return read;
    read.kind = EntryRead::Kind::Whole;
    read.begin = position;
    read.end = end;
    return read;
}

// The first whole entry at or after `from`, found by the mark every entry
// holds at the same place of its frame; NotWhole when none follows.
EntryRead nextWholeEntry(int descriptor, qint64 from, qint64 size, bool keepsWrittenBytes)
{
    constexpr qint64 Block = qint64(1) << 20;
    // Each block read again from a little before its end, so that no mark is
    // cut in two.
    for (qint64 at = from + EntryMarkAt; at + EntryMark.size() <= size; at += Block - EntryMark.size() + 1) {
        const std::optional<QByteArray> bytes = readAt(descriptor, at, std::min(Block, size - at));
        if (!bytes)
            return unreadEntry();
        for (qsizetype mark = bytes->indexOf(EntryMark); mark >= 0; mark = bytes->indexOf(EntryMark, mark + 1))
            if (EntryRead read = entryRead(descriptor, at + mark - EntryMarkAt, size, keepsWrittenBytes);
                read.kind != EntryRead::Kind::NotWhole)
                return read;
        if (bytes->size() < Block)
            break;
    }
    return {};
}

// The files a whole entry names, the program's own hidden entries left out,
// as sub-paths, each once.
void addFilesNamed(const UndoEntry &entry, QStringList &files)
{
    for (const QString &path : pathsOf(entry))
        if (const QString inside = path.sliced(programFolder().size() + 1);
            !isHiddenName(path) && !files.contains(inside))
            files.append(inside);
}

} // namespace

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
    const std::optional<QByteArray> headerBytes = readAt(m_descriptor, 0, JournalHeaderSize);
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
    const bool keepsWrittenBytes = header->format == JournalFormat::Current;
    // Damage at an entry: the files the whole entries before and after it
    // name are told.
    const auto damagedAt = [&](qint64 position,
                               const std::vector<qint64> &before) -> std::optional<std::vector<qint64>> {
        QStringList files;
        for (const qint64 offset : before) {
            const EntryRead read = entryRead(m_descriptor, offset, size, keepsWrittenBytes);
            if (read.kind == EntryRead::Kind::Unread)
                return unread();
            if (read.entry)
                addFilesNamed(*read.entry, files);
        }
        for (qint64 at = position + 1;;) {
            const EntryRead read = nextWholeEntry(m_descriptor, at, size, keepsWrittenBytes);
            if (read.kind == EntryRead::Kind::Unread)
                return unread();
            if (read.kind == EntryRead::Kind::NotWhole)
                break;
            addFilesNamed(*read.entry, files);
            at = read.end;
        }
        leave();
        m_entryTorn = true;
        m_filesOfWholeEntries = files;
        return std::nullopt;
    };
    std::vector<qint64> offsets;
    qint64 position = header->entries;
    const bool flushTold = header->format != JournalFormat::First && !header->torn;
    while (position < size) {
        const bool flushed = position < header->flushedEnd;
        const EntryRead read = entryRead(m_descriptor, position, size, keepsWrittenBytes);
        if (read.kind == EntryRead::Kind::Unread)
            return unread();
        if (read.kind == EntryRead::Kind::Whole) {
            // The last flush told ends between two entries.
            if (flushed && read.end > header->flushedEnd)
                return damaged();
            offsets.push_back(position);
            position = read.end;
            continue;
        }
        if (flushed || (!flushTold && !read.runsPastEnd))
            return damagedAt(position, offsets);
        // Only where nothing whole follows is it the journal's end.
        const EntryRead next = nextWholeEntry(m_descriptor, position + 1, size, keepsWrittenBytes);
        if (next.kind == EntryRead::Kind::Unread)
            return unread();
        if (next.kind == EntryRead::Kind::Whole)
            return damagedAt(position, offsets);
        break;
    }
    // A torn header's entries are all a journal has to show for itself.
    if (header->torn && offsets.empty())
        return damaged();
    m_end = position;
    m_flushedEnd = position;
    m_folderFlushed = true;
    m_recordedFlushedEnd = header->flushedEnd;
    m_recordsFlushes = header->format != JournalFormat::First;
    m_keepsWrittenBytes = keepsWrittenBytes;
    m_folderIdentity = header->folderIdentity;
    m_headerTorn = header->torn;
    return offsets;
}

std::optional<UndoEntry> SaveJournal::entryAt(qint64 offset) const
{
    // Every entry read ends within what was read of the journal.
    return entryRead(m_descriptor, offset, m_end, m_keepsWrittenBytes).entry;
}

} // namespace storage
