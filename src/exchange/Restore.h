#pragma once

#include "exchange/Backup.h"

#include <QStringList>
#include <QTemporaryDir>

namespace exchange {

// What a restore in `place` may take, newest first: every zip whose entries
// lie in one ORVA3 folder, then its ORVA3 folder (a backup made by the
// Windows program); empty when none.
QStringList restoreSources(const QString &place);

// A restore in two stages, so that a failure at any point leaves the data
// folders as they were: the backup is first copied into a hidden folder
// beside the data and checked whole, then each data folder is replaced by
// its copy, the old ones moved aside into that hidden folder. Once the
// restore is over, the hidden folder is removed on a thread of its own, the
// person meanwhile working on the restored data; what the program's end cuts
// short, the next start removes.
class RestoreStaging {
public:
    RestoreStaging();
    ~RestoreStaging();
    RestoreStaging(const RestoreStaging &) = delete;
    RestoreStaging &operator=(const RestoreStaging &) = delete;

    // Copies the backup `source` (a zip or an ORVA3 folder) and checks it:
    // the three data folders present, only folders and regular files, no
    // path leaving its folder, every size and CRC right, room on the disk;
    // every file and folder copied is then on the disk. Files beside the
    // data folders are left out and counted in `skipped`.
    CopyOutcome stage(const QString &source, const CopyProgress &progress = {});
    // Replaces the data folders by the staged ones, as one save: a failure,
    // or the process ended on the way, puts back every folder already
    // replaced (at the next start for the latter).
    CopyOutcome swapIn();

private:
    QString stagedPath(QStringView inside) const;
    // The staging folder's folders and its own entry, each flushed to disk.
    bool flushStagedFolders() const;

    QTemporaryDir m_folder;
    // The old data stay there: a swap that could not be put back.
    bool m_keep = false;
};

} // namespace exchange
