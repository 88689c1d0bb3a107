#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>

namespace exchange {

// The folder at the top of every backup, as the Windows program names it.
inline const QString BackupTopFolder = QStringLiteral("ORVA3");
// Where the automatic backups before an import or a restore go.
inline const QString AutomaticBackupFolder = QStringLiteral("Sauvegardes");

// Reports the bytes copied so far out of the total; returning false cancels.
using CopyProgress = std::function<bool(qint64 done, qint64 total)>;

struct CopyOutcome {
    enum Status { Done, Cancelled, Failed };
    Status status = Failed;
    QString path;  // the backup written
    QString cause; // why it failed, in French
    // Done, but not all as it should: what the person must know, in French.
    QString notice;
    int skipped = 0; // files of a restored backup beside its data folders, left out
    bool ok() const { return status == Done; }
};

// Readies the place a backup goes: a missing last level is created, its
// entry flushed to disk; a place missing further up (a drive taken out, a
// folder moved) is refused rather than made anew elsewhere. The French
// cause, empty when ready.
QString backupPlaceFault(const QString &place);

// "ORVA3-AAAAMMJJ-HHMMSS.zip"; from the second backup of the same second
// on, "ORVA3-AAAAMMJJ-HHMMSS-2.zip" and so on.
QString backupFileName(const QDateTime &when, int rank = 1);

// Zips the program folder's three data folders into `place`, under the top
// folder ORVA3. The archive is written under a hidden name and read back as
// it is written; once whole it must read back whole, every file in it
// holding what its data file then holds (compared by size and CRC-32); only
// then is it given its name, never over an existing file, and it is done
// once that name is on the disk (`place` flushed); a name that cannot be
// made sure there nor removed leaves it done, with a notice that says so.
// A failure or a cancel leaves nothing in `place` that a restore offers; a
// failure says its cause from the system's
// error it met (a full disk, a write error, the folder gone...) with the
// place, and a new name is tried only for a name taken. A backup stopped on
// the way (a kill, a power cut) leaves its hidden archive, which the next
// backup to `place` removes.
// Symbolic links inside the data folders are not followed or stored.
CopyOutcome writeBackup(const QString &place, const QDateTime &when,
                        const CopyProgress &progress = {});

// A backup into the program folder's automatic backup folder, under the
// first name of that second still free: two restores in one second each
// keep the data they replaced.
CopyOutcome writeAutomaticBackup(const QDateTime &when);

} // namespace exchange
