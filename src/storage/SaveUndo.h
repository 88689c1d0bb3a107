#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace storage {

// Makes a save one step, whatever stops it, a power cut included. While one
// is alive, the files it writes are held in memory (whole text files, and
// the slots written over record files), and reads see them. When it commits,
// what each held write replaces is recorded in the save's journal
// (SaveJournal), the journal and its entry in the program folder reach the
// disk, its header telling so, then the writes are made, each file's data and the entries of the
// folders the save changed reach the disk, all flushed together (neither
// needs the other there first: the journal puts back a file new or
// written, whatever of it reached the disk), and the journal goes, its
// going made sure on the disk too. A whole-file replacement, deletion or move
// made during the save is recorded, and the journal on the disk, before it is
// made, a kept copy's entry with it. Every flush is of what the save wrote,
// by a descriptor of its own (DiskFlush.h), never of the whole file system,
// so that another program's writes never make a save wait.
// Unless committed, the destructor puts every change back, last first, then
// removes the folders the save made that are empty again (makeFolders); a
// process that ends during a save leaves its journal, and the next start
// puts it back (checkProgramFolderAtStart, StartCheck.h), but not the folders it made. What
// is put back reaches the disk, file by file and folder by folder, before it
// leaves the journal.
// Putting back needs no new disk space: slots are rewritten in place and
// their file cut to its old length, a replaced or deleted file comes back by
// rename from a link kept to its old content (a copy where the file system
// has no links).
//
// An undo made while another is alive is a step of that save: committed, its
// changes go with the save; not committed, its own changes are put back.
// The program's saves open one through storage::save (Save.h) only.
class SaveUndo {
public:
    SaveUndo();
    ~SaveUndo();
    SaveUndo(const SaveUndo &) = delete;
    SaveUndo &operator=(const SaveUndo &) = delete;

    // The save is complete: its held files are written, everything reaches
    // the disk, and nothing will be put back. False when a write failed (the
    // destructor then puts everything back).
    [[nodiscard]] bool commit();
    // After a commit: whether the journal's removal was made sure on the
    // disk. When it was not, the data are complete, but a power cut before
    // the folder reaches the disk may bring the journal back, and with it
    // the save's put-back at the next start.
    bool confirmedOnDisk() const { return m_confirmed; }

private:
    bool m_committed = false;
    bool m_confirmed = true;
};

// True while a SaveUndo is alive.
bool saveUnderWay();

// The writes a save holds until it commits: the whole content of a file, or
// bytes over part of it. False when the file may not be written.
bool holdFile(const QString &path, const QByteArray &bytes);
bool holdSlots(const QString &path, qint64 offset, QByteArrayView bytes);
// The whole content held for a file, if any.
const QByteArray *heldFile(const QString &path);
// True when the save holds writes of the file.
bool isHeld(const QString &path);
// Forgets what is held for a file replaced or deleted.
void dropHeldFile(const QString &path);

// For the readers of files: what a read at `offset` sees of a file once its
// held writes are laid over it. `data` holds the `fromDisk` bytes read there
// and has room for `room`; returns how many bytes the file holds there.
qint64 readHeld(const QString &path, qint64 offset, char *data, qint64 fromDisk, qint64 room);
// The size the file has with its held writes.
qint64 heldSize(const QString &path, qint64 sizeOnDisk);

// Makes a folder and those missing above it; in a save, those it made go
// when the save is put back in the process, the ones still empty.
bool makeFolders(const QString &path);
// Renames a file or folder, or deletes files (the journal on the disk once
// for all of them); in a save, the change is put back with it. A rename
// within one folder reaches the disk whole with that folder's flush; one
// between two folders only where the file system makes a rename whole, so
// the program's stay within one folder.
bool moveEntry(const QString &from, const QString &to);
bool removeFile(const QString &path);
bool removeFiles(const QStringList &paths);

// Where a save records its changes, and where they stay when they could not
// be put back.
QString saveJournalPath();

} // namespace storage
