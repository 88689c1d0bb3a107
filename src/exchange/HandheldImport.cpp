/*
 * Carries out an import from the handheld as a chain of steps, each of which can end the run early
 * with its own outcome. The folder is found first, then its returned files are read, and the
 * accepted operations are integrated last. Progress and refusals go to the view as they occur,
 * while the counts stay in the result. Deleting the files is a separate call, clearReadFiles, fed
 * with what was read.
 */
#include "exchange/HandheldImport.h"

#include "exchange/HandheldExchangeFile.h"
#include "exchange/ReturnedIntegration.h"
#include "exchange/ReturnedLines.h"
#include "exchange/SyncFolderSearch.h"

#include <QFile>

namespace exchange {

HandheldImport runHandheldImport(const QString &place, const HandheldImportView &view)
{
    HandheldImport run;
    view.progress(QStringLiteral("Recherche des Dossiers de synchronisation"));
    const QString folder = findSyncFolder(place, view.progress, view.pending);
    if (folder.isEmpty()) {
        view.progress(QStringLiteral("Dossier introuvable"));
        run.outcome = HandheldImportOutcome::FolderNotFound;
        return run;
    }
    view.progress(folder);
    const std::optional<QString> encours = subfolder(folder, handheld::Encours);
    // Without the subfolder, run.files keeps its initial state, and the tests below decide on
    // that.
    if (encours)
        run.files = readReturnedFiles(*encours);
    // Tested before journalFound, so that a file the system refused to read is not reported as a
    // missing journal.
    if (run.files.unread) {
        run.outcome = HandheldImportOutcome::ReadFailed;
        return run;
    }
    if (!run.files.journalFound) {
        view.progress(QStringLiteral("Aucun fichier en cours - Pas de transfert"));
        run.outcome = HandheldImportOutcome::NoJournal;
        return run;
    }
    for (const ReturnedRefusal &refusal : run.files.refusals)
        view.progress(refusalLine(refusal));
    // Refusals come from two places: 2 rows refused at reading and 1 by integrateOperations make
    // 3.
    run.refused = int(run.files.refusals.size());
    const std::optional<int> integrated =
        integrateOperations(run.files.operations, [&](const ReturnedOperation &operation, const QString &reason) {
            view.progress(refusalLine({operation.journal, reason}));
            ++run.refused;
        });
    // An empty result means a failed write; a result of 0 is a success and goes on to the counts.
    if (!integrated) {
        run.outcome = HandheldImportOutcome::WriteFailed;
        return run;
    }
    run.integrated = *integrated;
    view.progress(QStringLiteral(" "));
    view.progress(QStringLiteral("Récupération terminée"));
    view.progress(QStringLiteral("Opérations récupérées : ") + QString::number(run.integrated));
    view.progress(QStringLiteral("Déjà récupérées : ") + QString::number(run.files.alreadyIntegrated));
    view.progress(QStringLiteral("Refusées : ") + QString::number(run.refused));
    return run;
}

bool clearReadFiles(const std::vector<ReadFile> &files)
{
    bool cleared = true;
    // A file whose content has changed is left in place and does not count as a failure. A failed
    // removal does not stop the loop, so the remaining files are still tried.
    for (const ReadFile &file : files)
        if (readReturnedFile(file.path) == file.bytes && !QFile::remove(file.path))
            cleared = false;
    return cleared;
}

} // namespace exchange
