#pragma once

#include "exchange/Backup.h"

#include <QStringList>

namespace exchange {

// What a restore in `place` may take, newest first: every zip whose entries
// lie in one ORVA3 folder, then its ORVA3 folder (a backup made by the
// Windows program); empty when none.
QStringList restoreSources(const QString &place);

// A restore in two stages, so that a failure at any point leaves the data
// folders as they were: each data folder of the backup is first copied into
// a hidden folder beside it in the program folder, and checked whole, then
// each data folder is replaced by its copy, the old one moved aside under a
// hidden name beside it too. Once the restore is over, the old folders are
// removed on a thread of their own, the person meanwhile working on the
// restored data; what the program's end cuts short, the next start removes.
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
    // replaced (at the next start for the latter). A journal kept in the
    // program folder goes aside with that save (setAsideJournals).
    CopyOutcome swapIn();
    // Where the journals kept went, once swapped in; none when none was.
    const QStringList &setAsideJournals() const { return m_setAside; }

private:
    // A data folder's copy from the backup, and the folder it replaces.
    enum class Role { Copy, Replaced };
    QString besidePath(QStringView folder, Role role) const;
    // Where a path of the backup's data, from its data folder on
    // ("Enreg/a.fic"), is copied.
    QString stagedPath(QStringView inside) const;
    // What the staging folder holds, each file and folder, and its own
    // entry, flushed to disk.
    bool flushStaged() const;
    // Once swapped in: the copies and old folders other restores left.
    void removeEarlierRestoresLeftovers() const;

    // What makes the hidden names this restore's own.
    QString m_tag;
    // The old data stay: a swap that could not be put back.
    bool m_keep = false;
    QStringList m_setAside;
};

} // namespace exchange
