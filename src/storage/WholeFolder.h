#pragma once

#include "storage/FileWrite.h"

#include <QStringView>

#include <vector>

namespace storage {

// Outside any save, the one way to make a folder of many files in a single
// step, for a folder not there yet (the first start's catalogues): the files
// are written into a hidden work folder beside it, every write checked, each
// file flushed to disk, then the work folder's entries, and only then does
// the work folder take the folder's name, that rename flushed too. A process stopped on the way leaves no
// folder, only the work folder. `files` name each file by its name in the
// folder. False, with no folder made, when the folder is there already or a
// write fails; false too when the folder has taken its name, whole, but its
// rename could not be made sure on the disk: a power cut may then bring
// back the work folder in its place (wholeFolderCutShort).
bool createWholeFolder(QStringView subPath, const std::vector<FileBytes> &files);

// True when a creation of the folder was cut short: its work folder is there
// and the folder is not. A work folder beside a folder that is there is of
// no more use, and goes.
bool wholeFolderCutShort(QStringView subPath);

} // namespace storage
