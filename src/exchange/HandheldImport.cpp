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
    if (encours)
        run.files = readReturnedFiles(*encours);
    if (!run.files.journalFound) {
        view.progress(QStringLiteral("Aucun fichier en cours - Pas de transfert"));
        run.outcome = HandheldImportOutcome::NoJournal;
        return run;
    }
    for (const ReturnedRefusal &refusal : run.files.refusals)
        view.progress(refusalLine(refusal));
    run.refused = int(run.files.refusals.size());
    for (const ReturnedOperation &operation : run.files.operations) {
        const IntegrationResult result = integrateOperation(operation);
        if (result.outcome == IntegrationOutcome::WriteFailed) {
            run.outcome = HandheldImportOutcome::WriteFailed;
            return run;
        }
        if (result.outcome == IntegrationOutcome::Refused) {
            view.progress(refusalLine({operation.journal, result.reason}));
            ++run.refused;
        } else {
            ++run.integrated;
        }
    }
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
    for (const ReadFile &file : files)
        if (readReturnedFile(file.path) == file.bytes && !QFile::remove(file.path))
            cleared = false;
    return cleared;
}

} // namespace exchange
