#pragma once

#include <QFileInfo>
#include <QLatin1StringView>
#include <QString>

#include <span>

namespace storage {

// The hidden names of the program folder: every entry the program keeps
// beside the data, for the time of one piece of work or for good, known by
// its name. For each, the table says who makes it, who takes it away, what a
// stop (a kill, a power cut) leaves of it, and the step of the next start
// that settles what a stop left: the start's pass over the program folder
// finds by it what it removes and what it says (StartCheck.cpp), and the
// tests walk it, stopping every piece of work that makes one of its names.
// Each maker builds its names with the function the table gives, or checks
// its own against the table in the tests. Not listed: the print's PDF,
// written under a hidden name until whole (platform/DevicePrinter.cpp), in
// the folder the person chose.

// Which name it is.
enum class HiddenKind {
    Journal,                 // the save's journal, at its place
    JournalAside,            // a journal a restore set aside, by rank
    IdentityBesideAside,     // the identity file a journal set aside is judged against
    IdentityAsideBefore,     // the same, as the restore of the version before named it
    JournalKeptAside,        // a journal a restore's save set aside for good
    IdentityBesideKeptAside, // the identity file beside it
    FolderIdentity,          // the program folder's identity
    RestoreCopy,             // a restore's copy of a data folder from its backup
    RestoreReplaced,         // a data folder a restore replaced
    NewContent,              // a file's new content before it takes the file's place
    KeptContent,             // a file's old content a save keeps to put it back
    WholeFolderWork,         // a folder being made whole before it takes its name
    PartialArchive,          // a backup's archive while it is written, in its place
    ArchiveClaim,            // an empty file of a backup's name, claiming it
};

// Where a name lies.
enum class HiddenPlace {
    Top,         // at the top of the program folder
    Folders,     // there or in one of its folders
    BackupPlace, // in a folder a backup goes to (Sauvegardes, a stick)
};

// The step of the next start that settles what a stop left of a name, in
// the order the start takes them.
enum class StartStep {
    None,             // none: it stays for good, or till the next backup in its place
    HalfDoneSettled,  // a set-aside stopped half done is settled (settleWhatARestoreLeftHalfDone)
    PutBack,          // the journal at its place is put back, or kept and said
    BroughtBack,      // each journal set aside comes back in its turn and is judged
    LeftoversRemoved, // the pass over the folders removes it, unless a journal is kept
    FolderMadeAgain,  // the first run makes the folder whole again (WholeFolder.h)
};

struct HiddenName {
    HiddenKind kind;
    QLatin1StringView name; // how it reads, <…> standing for what varies
    HiddenPlace place;
    StartStep settledBy;
    const char *madeBy;
    const char *takenAwayBy;
    const char *aStopLeaves;
};

// Every hidden name, the most particular first.
std::span<const HiddenName> hiddenNames();
// The row of the table that names the entry, as it lies at the top of the
// program folder or in a folder (one of the program folder's, a backup's
// place); none for any other.
const HiddenName *hiddenNameOf(const QFileInfo &entry, bool atTop);

// The names built.
inline constexpr QLatin1StringView JournalKeptAsidePrefix(".enregistrement-interrompu-mis-de-cote-");
// A file's new content (a pattern for QTemporaryFile), and its old content
// kept to put it back.
QString newContentPattern(const QFileInfo &file);
QString keptContentName(const QFileInfo &file, int attempt);

} // namespace storage
