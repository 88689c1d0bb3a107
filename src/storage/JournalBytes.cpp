/*
 * Turns one undo entry into the framed bytes a journal stores, and such bytes back into an entry.
 * Encoding makes paths relative to the program folder, writes a kind byte and the fields, then
 * puts length and checksum in front. Decoding runs the same field order in reverse and refuses
 * whatever breaks the bounds or leaves the folder. The two sides share no state, so a change in
 * field order or width must be made in both.
 */
#include "storage/JournalBytes.h"

#include "storage/DataPath.h"
#include "storage/ProgramFolder.h"

#include <QDataStream>

#include <limits>

namespace storage {

namespace {

enum class EntryKind : quint8 { Slots = 1, File = 2, Moved = 3 };

// Paths are kept relative to the program folder, so that a folder moved
// before the next start is still put back; none leads out of it.
std::optional<QString> storedPath(const QString &path)
{
    // An empty result makes encodedFrame refuse the whole entry.
    if (!namesInsideProgramFolder(path))
        return std::nullopt;
    // The folder and its slash are dropped: with the folder /a/prog, /a/prog/x/y is stored as
    // @/x/y.
    return QStringLiteral("@/") + path.mid(programFolder().size() + 1);
}

std::optional<QString> livePath(const QString &stored)
{
    if (!stored.startsWith(u"@/"))
        return std::nullopt;
    const QString path = programFolder() + u'/' + stored.mid(2);
    // The joined path is judged afresh, since text read from the disk may hold steps that climb
    // out of the folder.
    if (!namesInsideProgramFolder(path))
        return std::nullopt;
    return path;
}

// A kept file's path, or nothing for a file that did not exist.
std::optional<QString> storedKeptPath(const QString &path)
{
    // An empty path is kept as an empty string, a value of its own, so that callers can tell it
    // from a refused path.
    return path.isEmpty() ? std::optional<QString>(QString()) : storedPath(path);
}

std::optional<QString> liveKeptPath(const QString &stored)
{
    return stored.isEmpty() ? std::optional<QString>(QString()) : livePath(stored);
}

// How many pieces hold the bytes written from `offset`.
qint64 pieceCount(qint64 offset, qint64 length)
{
    // Pieces lie on multiples of WrittenPieceSize from the file's start, not from the offset: two
    // bytes written from the last byte of a piece touch two pieces.
    return length == 0 ? 0 : (offset + length - 1) / WrittenPieceSize - offset / WrittenPieceSize + 1;
}

// What a save writes is within what one entry keeps, a checksum for each
// of its pieces.
bool writtenWithinOneEntry(const KeptSlots &kept)
{
    const WrittenBytes &written = *kept.written;
    // The length and the offset are bounded first, so that the sum inside pieceCount cannot
    // overflow.
    return written.length >= 0 && written.length <= MaxKeptBytesPerEntry
           && kept.offset <= std::numeric_limits<qint64>::max() - MaxKeptBytesPerEntry
           && written.checksums.size() == PieceChecksumSize * pieceCount(kept.offset, written.length);
}

} // namespace

QByteArray flushedField(qint64 flushedEnd)
{
    QByteArray field;
    QDataStream(&field, QIODevice::WriteOnly) << quint64(flushedEnd);
    return field;
}

Frame frameAt(const QByteArray &head)
{
    Frame frame;
    QDataStream in(head);
    in >> frame.length >> frame.checksum;
    return frame;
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
        // The path comes right after the kind byte and its own 4-byte length, which is where
        // EntryMarkAt expects the mark.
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
    // The casts fix the widths: 4 bytes of length and 2 of checksum make up FrameHead. Both cover
    // the payload alone.
    head << quint32(payload.size()) << qChecksum(payload);
    return frame + payload;
}

std::optional<UndoEntry> decodedEntry(const QByteArray &payload, bool keepsWrittenBytes)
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
        // Entries of the older formats end at the kept bytes; written then stays without a value.
        if (keepsWrittenBytes) {
            kept.written.emplace();
            in >> kept.written->length >> kept.written->checksums;
        }
        // The test below subtracts, so that a huge offset cannot overflow: with an old size of 10
        // and 4 kept bytes, offset 6 passes and 7 is refused. An old size of -1 passes only with
        // no kept bytes.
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
    // One test serves every kind: the status catches fields cut short, atEnd catches bytes left
    // over.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return entry;
}

} // namespace storage
