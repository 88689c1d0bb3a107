#pragma once

#include <QByteArray>
#include <QString>

namespace storage {

// Makes a save one step, whatever stops it. While one is alive, every slot
// write, whole-file write, file deletion and move of storage is first
// recorded with what it replaces in the save's journal (SaveJournal), and
// the whole text files the save writes are held, then written together over
// their old content when it commits, with one flush to disk for the whole
// save. Unless committed,
// the destructor puts every change back, last first; a process that ends
// during a save leaves its journal, and the next start puts it back
// (putBackInterruptedSave). Putting back needs no new disk space: slots are
// rewritten in place and their file cut to its old length, a replaced or
// deleted file comes back by rename from a link kept to its old content (a
// copy where the file system has no links).
//
// An undo made while another is alive is a step of that save: committed, its
// changes go with the save; not committed, its own changes are put back.
class SaveUndo {
public:
    SaveUndo();
    ~SaveUndo();
    SaveUndo(const SaveUndo &) = delete;
    SaveUndo &operator=(const SaveUndo &) = delete;

    // The save is complete: its held files are written, everything reaches
    // the disk, and nothing will be put back. False when a write failed; the
    // destructor then puts everything back.
    [[nodiscard]] bool commit();

private:
    bool m_committed = false;
};

// True while a SaveUndo is alive.
bool saveUnderWay();

// The hooks the writers of storage call before they write, replace or delete.
// False when what would be replaced could not be kept, or when the file was
// refused as damaged: the change must not go ahead.
bool keepSlotsBeforeWrite(const QString &path, qint64 offset, qint64 length);
bool keepFileBeforeChange(const QString &path);
// What the save recorded reaches the disk: before a change that takes effect
// at once (a rename, a deletion), with every file written so far when
// `fileSystem` names a path of theirs.
bool flushSaveToDisk(const QString &fileSystem = {});

// The whole files a save writes are held until it commits; reads of such a
// file see the held bytes. False when the file may not be written.
bool holdFile(const QString &path, const QByteArray &bytes);
const QByteArray *heldFile(const QString &path);
void dropHeldFile(const QString &path);

// Renames a file or folder; in a save, the move is put back with it.
bool moveEntry(const QString &from, const QString &to);

// At start, before anything reads the data: a save that the process did not
// finish is put back, then what saves cut short left behind is removed.
enum class InterruptedSave {
    None,
    PutBack,
    NotPutBack, // the journal and the kept files stay, for the next start
};
InterruptedSave putBackInterruptedSave();

// Where a save records its changes, and where they stay when they could not
// be put back.
QString saveJournalPath();

} // namespace storage
