#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace storage {

// What a save changed, as needed to put it back.
struct KeptSlots { // bytes of a file written over in place
    QString path;
    qint64 offset = 0;
    QByteArray bytes;    // the part of the file that existed before
    qint64 oldSize = -1; // -1: the file did not exist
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

// Puts one change back; true once it is back, or when it was never made.
// Running it again changes nothing more, so a put-back cut short can be run
// once more from the same entry.
bool putBack(const UndoEntry &entry);

// The hidden names a save gives the files it leaves beside a data file while
// it runs: the new content before it takes the file's place (a pattern for
// QTemporaryFile), and the old content kept to put it back.
QString newContentPattern(const QFileInfo &file);
QString keptContentName(const QFileInfo &file, int attempt);
// Removes what saves cut short left behind: the hidden files named above,
// and hidden work folders named as new content, in the program folder and
// its folders.
void removeSaveLeftovers();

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

    // Records an entry, creating the journal with the first; false when it
    // could not be recorded (the change must then not be made) or when a
    // journal left behind is still there.
    bool append(const UndoEntry &entry);
    // Where the next entry will begin.
    qint64 end() const { return m_end; }
    // The entries recorded so far reach the disk.
    bool flushToDisk();
    // They did, with their whole file system.
    void markFlushed() { m_unflushed = false; }
    // Forgets the entries from `end` on, once they are put back.
    bool cutTo(qint64 end);
    // The save is over: the journal goes. Nothing is put back after this.
    bool remove();
    // Closes the journal and leaves it for the next start to put back.
    void leave();

    // Opens a journal left behind, with its entries and where each begins;
    // no value when it cannot be opened. A last entry cut short was never
    // acted on and is left out.
    struct Recorded {
        qint64 offset;
        UndoEntry entry;
    };
    std::optional<std::vector<Recorded>> openLeftBehind();

private:
    int m_descriptor = -1;
    qint64 m_end = 0;
    bool m_unflushed = false;
};

} // namespace storage
