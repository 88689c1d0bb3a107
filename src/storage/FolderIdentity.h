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
// another folder, and gets an identity of its own when it is next made
// current.
inline constexpr qsizetype FolderIdentitySize = 16;

QString folderIdentityPath();

// The identity the file holds; none when it is missing, or is not a plain
// file holding one.
std::optional<QByteArray> recordedFolderIdentity();

// The identity of the program folder as it is now: the one recorded, or, when
// there is none or it was made in another folder, a new one, its file
// replaced whole and flushed to the disk first. None when it could not be
// written. Never called while a journal left behind is kept: that journal
// names the identity recorded.
std::optional<QByteArray> currentFolderIdentity();

} // namespace storage
