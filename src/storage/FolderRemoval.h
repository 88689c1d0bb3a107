#pragma once

#include <QString>

namespace storage {

// Removes a folder and everything under it, links not followed. The walk
// takes each entry's kind from its folder's listing and unlinks it where it
// stands: no stat of each file, no second listing. True when nothing is
// left.
bool removeFolderTree(const QString &path);

// The same, on a thread of its own, for a folder nothing reads any more (the
// data folders a restore replaced): the person goes on working meanwhile. A
// removal the program's end cuts short is left for the next start, which
// removes what saves left behind.
void removeFolderTreeLater(const QString &path);

// Returns once every removal started by removeFolderTreeLater has ended.
void waitForFolderRemovals();

} // namespace storage
