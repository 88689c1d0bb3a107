#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace storage {

// Whether an entry stands at the full path `path`, a link not followed; one
// that cannot be looked at counts as standing.
bool entryStands(const QString &path);

// What a save writes over part of a file, as its journal keeps it: how many
// bytes from the entry's offset, and a checksum of each piece of them, the
// pieces cut at every multiple of WrittenPieceSize of the file (the most a
// disk may leave half written), so that the start can tell piece by piece
// whether the file still holds what the save left, even after a power cut
// that let only some of its pieces reach the disk.
inline constexpr qint64 WrittenPieceSize = 512;
inline constexpr qsizetype PieceChecksumSize = 8;
struct WrittenBytes {
    qint64 length = 0;
    QByteArray checksums; // PieceChecksumSize bytes a piece, in order
};
WrittenBytes writtenBytes(qint64 offset, QByteArrayView bytes);
// Where the piece that holds the byte at `at` ends.
inline qint64 pieceEnd(qint64 at)
{
    return (at / WrittenPieceSize + 1) * WrittenPieceSize;
}
QByteArray pieceChecksum(QByteArrayView piece);

// What a save changed, as needed to put it back. Every path lies inside the
// program folder, reached through no symbolic link.
struct KeptSlots { // bytes of a file written over in place
    QString path;
    qint64 offset = 0;
    QByteArray bytes;    // the part of the file that existed before
    qint64 oldSize = -1; // -1: the file did not exist
    // What the save writes from `offset`; none in a journal of the format
    // before, which did not keep it.
    std::optional<WrittenBytes> written;
};
struct KeptFile { // a whole file replaced or deleted
    QString path;
    QString keptPath; // a hidden file holding its old content; empty: it did not exist
};
struct MovedEntry { // a file or folder renamed
    QString from;
    QString to;
};
using UndoEntry = std::variant<KeptSlots, KeptFile, MovedEntry>;

// The most old bytes one entry keeps (a larger change is kept by several),
// and the most a journal holds: a journal left behind is read as untrusted
// input, one entry at a time.
inline constexpr qint64 MaxKeptBytesPerEntry = qint64(1) << 20;
inline constexpr qint64 MaxJournalBytes = qint64(256) << 20;

// The hidden file of the program folder where a save records each change
// before making it. Left behind by a process that ended during a save, it is
// what the next start puts back.
class SaveJournal {
public:
    SaveJournal() = default;
    ~SaveJournal();
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;

    static QString path();
    // The places a journal left behind waits at: its own, and those a
    // restore sets it aside at (JournalAside.h).
    static QStringList waitingPaths();
    // Whether a journal left behind waits in the program folder, at any of
    // its places.
    static bool waits();

    // Records an entry, creating the journal with the first, which names the
    // program folder's identity, made first when it must be; false when it
    // could not be recorded (the change must then not be made): a path
    // outside the program folder, a journal grown to its bound, a journal
    // left behind still there (at any of its places; only at its own while a
    // SettingAsideScope lives), the program folder held by another program,
    // no identity that could be written. Creating the journal, writing its
    // header and each entry are writes of storage (WriteFault.h). The call
    // that failed is noted (FailedCall.h).
    bool append(const UndoEntry &entry);
    // Whether a save may record its changes: the program folder held, no
    // journal left behind waiting, the folder's identity made when it must
    // be; the call that failed noted when not. What a save checks before it
    // opens a file to write it, the journal yet to be made.
    bool mayRecord();
    // Where the next entry will begin.
    qint64 end() const { return m_end; }
    // Whether the journal exists: the save recorded a change.
    bool isOpen() const { return m_descriptor >= 0; }
    // The entries recorded so far reach the disk, with the journal's own
    // entry in its folder, then its header telling so reaches it too.
    bool flushToDisk();
    // Forgets the entries from `end` on, once they are put back.
    bool cutTo(qint64 end);
    // The save is over: the journal goes, and its going reaches the disk.
    // Nothing is put back after this. Still open when it could not go, the
    // call noted on the program folder when its rights or its disk refused
    // (FailedCall.h); false too when its going could not be made sure on the
    // disk.
    bool remove();
    // Closes the journal and leaves it for the next start to put back.
    void leave();

    // Opens a journal left behind and reads it through, by the rules stated
    // at the top of JournalReading.cpp: where each entry begins, a last
    // entry cut short past the last flush its header gives left out. No
    // value when the journal must be kept as it is: not a regular file of at
    // most MaxJournalBytes, a damaged header, an entry that does not read
    // whole where it cannot be a last one cut short (entryTorn), or a torn
    // header followed by no whole entry but by bytes other than zeros; or it
    // could not be opened for writing or read, the system's error then in
    // openError(). A journal cut in its header, zero bytes only after it,
    // gives no entry, even one that can only be read (cutInItsHeader).
    std::optional<std::vector<qint64>> openLeftBehind();
    // The system's error that kept the journal left behind from being opened
    // for writing, or read; 0 when none did.
    int openError() const { return m_openError; }
    // Of a journal that could not be opened for writing: whether it could be
    // read.
    bool readable() const { return m_readable; }
    // The entry that begins at `offset` of the journal opened.
    std::optional<UndoEntry> entryAt(qint64 offset) const;
    // The identity of the program folder the journal opened was written for
    // (FolderIdentity.h); none in a journal of a format before it was kept,
    // nor where its header is torn there.
    const std::optional<QByteArray> &folderIdentity() const { return m_folderIdentity; }
    // Whether its entries say what the save wrote (the current format).
    bool keepsWrittenBytes() const { return m_keepsWrittenBytes; }
    // Whether the journal opened ends, or stops being written, inside its
    // header, in any format, with nothing but zero bytes after it: it has no
    // entry, and nothing of its save can have been written, since every
    // change waits for its first flush.
    bool cutInItsHeader() const { return m_cutInItsHeader; }
    // Whether its header is torn while whole entries follow it: they are
    // judged by the files they name.
    bool headerTorn() const { return m_headerTorn; }
    // Of a journal kept as damaged: whether one of its entries does not read
    // whole, and the files its whole entries name then (sub-paths, the
    // program's own hidden entries left out), which its save may have
    // changed.
    bool entryTorn() const { return m_entryTorn; }
    const QStringList &filesOfWholeEntries() const { return m_filesOfWholeEntries; }

private:
    bool create();
    void markFlushed();
    // The header tells the flush just made, on the disk.
    bool flushTold();

    int m_descriptor = -1;
    qint64 m_end = 0;
    // What the disk holds for sure: the journal's length at its last flush,
    // and whether its entry in its folder reached the disk.
    qint64 m_flushedEnd = 0;
    bool m_folderFlushed = false;
    // Entries recorded, or cut, since the last flush.
    bool m_unflushed = false;
    // The flushed length the journal's header gives, when its format has it.
    qint64 m_recordedFlushedEnd = 0;
    bool m_recordsFlushes = false;
    // Of a journal left behind: whether its entries say what the save wrote,
    // and the folder it names.
    bool m_keepsWrittenBytes = true;
    std::optional<QByteArray> m_folderIdentity;
    int m_openError = 0;
    bool m_cutInItsHeader = false;
    bool m_headerTorn = false;
    bool m_entryTorn = false;
    QStringList m_filesOfWholeEntries;
    bool m_readable = false;
    // The program folder's identity, for the journal about to be made.
    std::optional<QByteArray> m_identity;
};

// While one lives, a save records its journal though a journal left behind
// waits at a place of its own being set aside: the save that sets it aside.
class SettingAsideScope {
public:
    SettingAsideScope();
    ~SettingAsideScope();
    SettingAsideScope(const SettingAsideScope &) = delete;
    SettingAsideScope &operator=(const SettingAsideScope &) = delete;
};

} // namespace storage
