#pragma once

#include "storage/SubPaths.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

namespace storage {

// The one save sequence of the program: `writes` makes every change of one
// save (records, counters, lines, files, moves, removals), and the save is
// one step whatever stops it (SaveUndo). When `writes` returns true, what it
// wrote reaches the disk behind the save's journal; when it returns false,
// or a write fails, everything it changed is put back, and the folders it
// made go, those still empty then. A process ended during the save leaves
// its journal, and the next start puts back what it changed, but the
// folders it made stay. True when the save was made. A save made whose
// journal's removal could not be confirmed on the disk is made (its data are
// complete): the person is told so (Notices::saveNotConfirmed), and the
// caller goes on as after any save made. A save run within another is a step of it: made, its changes go
// with the other; not made, its own are put back and the other goes on.
[[nodiscard]] bool save(const std::function<bool()> &writes);

// The data folders of the program folder, the ones a backup saves. Its
// other folders hold documents, pictures and backups, and the folders the
// person chooses lie anywhere.
inline constexpr std::array<QStringView, 3> DataFolders{subpath::RecordsFolder, subpath::CataloguesFolder,
                                                        subpath::RegisterFolder};

// Whether a sub-path of the program folder names a data folder or an entry
// in one; whether it names one of the files of LoneFiles.h.
bool isDataSubPath(QStringView subPath);
bool isLoneFile(QStringView subPath);

// The gate, for the writers of storage: whether the entry at `path` may
// change now, judged as the entry the write reaches (links and "." or ".."
// names resolved). A data folder and what it holds change in a save only,
// unless a FixtureWriteScope is alive; nothing else is a save's concern.
// A refusal is a fault of the program, never of the disk: see RefusedWrite.
bool mayChange(const QString &path);
// The same for a file replaced alone, whole and atomically (a temporary
// file flushed, then renamed over it): outside a save too, for the files
// of LoneFiles.h.
bool mayReplaceAlone(const QString &path);

// A write the gate refused: code that forgot its save. The refusal is
// logged (qCritical) with the file and the calls that led to it, kept for
// the message of the failure it causes (takeRefusedWrite), and handed to
// the hook; without a hook, a debug build stops on it.
struct RefusedWrite {
    QString path;
    QString caller; // the calls that led to the write, innermost first
};
// For the tests' main: what a refusal does besides failing its write.
void setWriteRefusalHook(std::function<void(const RefusedWrite &)> hook);
// The write last refused, given once: the failure it caused is an internal
// fault, not the disk's.
std::optional<RefusedWrite> takeRefusedWrite();

// Replaces a file the person chose to write, such as a document saved where
// they said: in a data folder, within a save of its own, journaled as any
// change there; elsewhere, replaced alone. False when it was not written.
bool replaceChosenFile(const QString &path, QByteArrayView bytes);

} // namespace storage
