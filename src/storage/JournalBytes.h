#pragma once

#include "storage/FolderIdentity.h"
#include "storage/SaveJournal.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

namespace storage {

// The bytes of a save's journal, as SaveJournal writes them and reads them
// back at the start (JournalReading.cpp).
//
// The header says what the file is, then how far the journal had reached
// the disk at its last flush, then the identity of the program folder it
// was written for. Each entry follows it framed: its length, a checksum of
// it, then the entry, its paths kept relative to the program folder.
inline constexpr QByteArrayView JournalHeaderText = "Orvalandrie 3 : enregistrement en cours 3\n";
inline constexpr qint64 JournalHeaderSize = JournalHeaderText.size() + 8 + FolderIdentitySize;

// The formats before, still read: a journal of theirs can only have been
// left by a save of the version before that it did not finish. The second
// named no folder and kept only the old bytes of a file written over; the
// first recorded no flushes either, and reads as flushed up to its header.
enum class JournalFormat { First, Second, Current };
struct JournalHeaderFormat {
    QByteArrayView text;
    qint64 size;
    JournalFormat format;
};
inline constexpr std::array<JournalHeaderFormat, 3> JournalHeaderFormats{{
    {JournalHeaderText, JournalHeaderSize, JournalFormat::Current},
    {"Orvalandrie 3 : enregistrement en cours 2\n", JournalHeaderText.size() + 8, JournalFormat::Second},
    {"Orvalandrie 3 : enregistrement en cours 1\n", JournalHeaderText.size(), JournalFormat::First},
}};

// The header's field that tells how far the journal reached the disk.
QByteArray flushedField(qint64 flushedEnd);

// Before each entry: its length (4 bytes), then its checksum (2 bytes).
inline constexpr int FrameHead = 6;
struct Frame {
    quint32 length = 0;
    quint16 checksum = 0;
};
Frame frameAt(const QByteArray &head);
// The most one entry's frame says it holds: its kept bytes, its paths and
// its fields beside them.
inline constexpr qint64 MaxEntryBytes = MaxKeptBytesPerEntry + (qint64(64) << 10);

// The entry framed, none when it cannot be recorded: a path outside the
// program folder, more bytes than one entry keeps.
std::optional<QByteArray> encodedFrame(const UndoEntry &entry);
// An entry of a journal of that format; none when it is not one a save
// writes (a path outside the program folder, old bytes past the old size
// it gives, fields that do not end with it).
std::optional<UndoEntry> decodedEntry(const QByteArray &payload, bool keepsWrittenBytes);

// What every entry holds at the same place of its frame: its first path
// begins there, "@/" in UTF-16, so that an entry can be found again past
// bytes that read as none.
inline constexpr QByteArrayView EntryMark{"\0@\0/", 4};
inline constexpr qint64 EntryMarkAt = FrameHead + 1 + 4;

} // namespace storage
