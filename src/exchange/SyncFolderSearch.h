#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace exchange {

// The three searches the export tries in turn on the chosen place, each with
// the line it shows ("Recherche 1" under "Documents and Settings", "Recherche
// 2" under "Users", "Recherche 3" the place itself).
struct SyncFolderRoot {
    QString caption;
    QString root;
};
QList<SyncFolderRoot> syncFolderRoots(const QString &place);

// The folder under `root` (the root included) whose ORVAMobile/EnCours folder
// holds a regular file, as `root`/.../ORVAMobile/ ending with "/"; the last
// one met when several do, the walk going into a folder's subfolders, in name
// order, after the folder itself. The walk follows no link, enters no hidden
// folder and goes at most 8 levels below the root; `pending` runs before each
// folder so the window stays alive. Empty when none is found.
QString searchSyncFolder(const QString &root, const std::function<void()> &pending = {});

// The remembered folder (RepMobile.fic), else the first of the searches on
// `place` that finds one, each announced through `progress`; empty when none.
QString findSyncFolder(const QString &place, const std::function<void(const QString &)> &progress,
                       const std::function<void()> &pending = {});

} // namespace exchange
