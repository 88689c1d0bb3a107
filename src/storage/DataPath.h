#pragma once

#include "storage/ProgramFolder.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace storage {

// The full path of a sub-path of the program folder ("Enreg/K7Semis.fic").
// Data copied from Windows may differ in letter case or Unicode form: when
// the exact name is missing, an existing entry whose name matches without
// regard to either is used; otherwise the name stays as given, for creation.
// A path that a symbolic link leads out of the program folder (or a link
// whose target is missing) is refused: the result is empty, so that nothing
// is read, written or deleted through it.
QString dataPath(QStringView subPath);
// The full paths of many sub-paths, each as dataPath gives it, for a save
// that writes many files: the folders are found and checked once.
QStringList dataPaths(const QStringList &subPaths);
// Storage's writers report the files they create, so that the next lookup
// of a file not yet there needs no new listing of its folder.
void noteFilesCreated(const QStringList &paths);

bool fileExists(QStringView subPath);
bool folderExists(QStringView subPath);
// True when the folder exists afterwards.
bool createFolder(QStringView subPath);
// True when the file is gone afterwards; a refused path is never gone.
bool deleteFile(QStringView subPath);
// Deletes the files directly in the folder, keeping its subfolders, its
// links and its hidden files; true when every file could be deleted.
bool deleteFilesIn(QStringView subPath);

} // namespace storage
