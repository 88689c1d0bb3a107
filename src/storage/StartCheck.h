#pragma once

#include "storage/FailedCall.h"
#include "storage/FolderIdentity.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace storage {

// At start, before anything reads the data: a save that the process did not
// finish is put back, then one pass over the program folder and its folders
// removes what saves cut short left behind and finds the symbolic links that
// lead out of the program folder. Nothing is written or flushed unless a
// save is put back, or a restore cut short is completed.
//
// Whose a journal left behind is decides whether it is put back:
// - a journal names the identity of the folder it was written for
//   (FolderIdentity.h): where the identity file was made in this folder, it
//   is put back only if it names that identity, and only while the files it
//   names are as its save left them (PutBackCheck.h);
// - where the identity file cannot tell (missing, unreadable, made in
//   another folder), the journal's own checksums decide alone: it is put
//   back only if every file it wrote is as its save left it and it undoes
//   no move, and the folder's identity is then made anew;
// - a journal of the format before names no folder and kept no checksums:
//   only the version before can have left it, before this version ever ran
//   in the folder. It is put back only where no identity file stands: this
//   version makes one by the first save that needs it, or as it ends
//   (identifyFolderAsTheProgramEnds), so that one stands in every folder it
//   has changed anything in; elsewhere it is another folder's.
// - a journal whose header is torn while whole entries follow it tells
//   neither how far it reached the disk nor whose it is: its files alone
//   decide, as above.
// A journal cut short inside its header, in any format, nothing but zeros
// after it, holds nothing to put back (SaveJournal::cutInItsHeader): it goes,
// whoever's it is. One with an entry that does not read whole where whole
// entries follow it is kept, said damaged with the files those name
// (JournalReading.cpp).
// A journal that is not put back is kept as it is, with what saves left
// beside it, and no save is made while it waits (SaveJournal::append). Each
// journal a restore set aside comes back in its turn, the latest first, once
// the one at its place is done with (JournalAside.h).
enum class InterruptedSave {
    None,
    PutBack,
    NotPutBack, // the journal and the kept files stay, for the next start
    // The data files are as before the save (put back, or never written),
    // but the journal could not be removed: it stays, and so do the kept files.
    JournalNotRemoved,
    // The journal is kept as it is and nothing is changed:
    Damaged,      // damaged, or not within what a save can have done
    OtherFolder,  // written for another program folder
    FileChanged,  // a file it names is no longer as its save left it
    Unverifiable, // judged by its files alone, it would undo a move no checksum vouches for
    ReadOnly,     // the disk of the program folder cannot be written
    // The program folder's own rights keep this account from changing it,
    // the journal with it:
    FolderNotWritable,
    Inaccessible, // the journal's own rights keep it from being read or written
    FolderInUse,  // another running program holds the program folder: nothing was touched
};
struct StartCheck {
    InterruptedSave save = InterruptedSave::None;
    // FileChanged: the first file found changed; Unverifiable: where the move
    // it would undo went. A sub-path.
    QString changedFile;
    // FileChanged and Unverifiable: how the identity file stood, when the
    // journal's files alone were judged; MadeHere when its identity was.
    IdentityFile identity = IdentityFile::MadeHere;
    // NotPutBack, JournalNotRemoved, ReadOnly, Inaccessible, and Damaged when
    // the system failed a read: the call that failed; an error of 0 when none
    // did.
    FailedCall failed;
    // Inaccessible: the user the journal belongs to, FolderNotWritable: the
    // one the program folder belongs to, when it is another than the
    // program's; whether the journal could be read all the same.
    QString owner;
    bool journalReadable = false;
    // FileChanged, Unverifiable, Damaged: the journal's header is torn, so
    // that its files alone were judged.
    bool headerTorn = false;
    // Damaged: one of the journal's entries does not read whole, and the
    // files its whole entries name, which its save may have changed, as
    // sub-paths.
    bool entryTorn = false;
    QStringList filesOfWholeEntries;
    // A restore was stopped before it was made: the start found what it had
    // copied of the backup, and the data folders as before it.
    bool restoreUndone = false;
    // The entries of the program folder, and of its folders, that are links
    // leading out of it, as sub-paths; none looked for when the folder is in
    // use. What a save left behind stays with a journal that is kept.
    QStringList linksOut;
};
StartCheck checkProgramFolderAtStart();

// The journal waiting in the program folder and why it is kept: the start's
// verdict; NotPutBack for one a save left since, or found without a start
// of this folder; None when no journal waits.
StartCheck waitingJournal();

// A save that replaces the data folders whole (a restore) is the way out of
// a journal kept: runs `writes` as one save, as save() does (Save.h), and
// where a journal waits, sets it aside (JournalAside.h), then, as a change
// of that same save, moves it and every other journal set aside to a name
// that says so ("…/.enregistrement-interrompu-mis-de-cote-…"), given in
// `setAside`, beside the identity file it was judged against when the save
// replaced that one ("….identite"). Not made, the journal waits again as
// before, judged as before: where its save made the folder's identity, the
// identity file as it stood comes back with it, at once or, for a process
// ended on the way, at the next start, once its own journal is put back.
// True when the save was made. The call that failed is noted (FailedCall.h).
bool saveSettingWaitingJournalAside(const std::function<bool()> &writes, QStringList &setAside);

// For SaveUndo: a save that could not be put back left its journal.
void noteJournalLeftBehind();

} // namespace storage
