#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace storage {

// What tells one program folder from another, whatever its path: random
// bytes kept in a small hidden file at the top of the program folder, so
// that a save's journal names the folder it was written for, and a folder
// moved or renamed is still the same one. The file is no data file: no
// backup carries it and no restore replaces it. It also names the folder it
// was made in (its device and inode): a copy of the whole program folder is
// another folder, and gets an identity of its own from its first save.
// The start never writes it: a folder copied in, restored or copied to a
// key starts without waiting for the disk.
inline constexpr qsizetype FolderIdentitySize = 16;

QString folderIdentityPath();

// How the identity file stands in the program folder: made in it, missing,
// not a plain file holding an identity (empty, damaged, a link, a folder,
// unreadable), or made in another folder (a copy's, or copied over it).
enum class IdentityFile { MadeHere, Missing, Unreadable, MadeElsewhere };
struct FoundIdentity {
    IdentityFile file = IdentityFile::Missing;
    QByteArray identity; // MadeHere and MadeElsewhere: the one it records
};
FoundIdentity findFolderIdentity();

// The identity of the program folder for a save's journal: the one made in
// it, or else a new one, its file replaced whole and flushed to the disk
// first (an empty folder standing in its place removed). None when it could
// not be written, the call that failed noted (FailedCall.h). Never called
// while a journal left behind waits: that journal is checked against the
// file as it stands.
std::optional<QByteArray> currentFolderIdentity();

// As the program ends, in a program folder it holds where no journal waits:
// a folder without an identity made in it gets one, so that a journal of the
// format before found in it later is known not to be its own (only the
// version before, which kept none, can have left one, before this version
// ever ran here). A run ended by a kill before any save changed nothing here.
void identifyFolderAsTheProgramEnds();

} // namespace storage
