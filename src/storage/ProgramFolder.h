#pragma once

#include <QString>

#include <optional>

namespace storage {

// The program folder: every data path is built from it, never from the
// process's current directory.
void setProgramFolder(const QString &folder);
const QString &programFolder();

// The one rule of what storage reads, writes, records in a save's journal
// and puts back: an entry inside the program folder, reached through no
// symbolic link that leads out of it. Data paths, the writers, the journal
// and the put-back all go by these three.

// True when the path names an entry inside the program folder by plain
// names: no empty name, no "." or "..". The program folder itself is not an
// entry inside it.
bool namesInsideProgramFolder(const QString &path);

// True when the path names an entry inside by plain names and no name of it
// below the program folder is a symbolic link; a name that does not exist
// ends the walk (nothing past it can be a link either). False when a name on
// the way cannot be looked at (the system's refusal then noted, FailedCall.h,
// unless it is for want of a folder), or is no folder.
bool reachedThroughNoLink(const QString &path);

// The path by which the entry is reached through no link: the path itself
// when it names an entry inside by plain names and passes no link, the
// links on its way resolved otherwise. None when it leads out of the program
// folder, or through a link whose target is missing, or is not absolute. The
// program folder itself is its own path.
std::optional<QString> linkFreePathInside(const QString &path);

} // namespace storage
