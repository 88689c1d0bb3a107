/*
 * Turns the previous version's data into a list of named steps, each with a function that returns
 * handheld files, and returns what runExportSteps makes of them. The campaign is read first: with
 * none, the function reports it and leaves before the folder search.
 */
#include "exchange/HandheldExport.h"

#include "exchange/OldHandheldFiles.h"
#include "exchange/SyncFolderSearch.h"

#include <QDir>

namespace exchange {

HandheldExportOutcome runPreviousVersionExport(const HandheldExportView &view)
{
    const std::optional<qint16> campaign = oldCampaign();
    if (!campaign) {
        view.progress(QStringLiteral("Campagne introuvable"));
        return HandheldExportOutcome::CampaignNotFound;
    }
    view.progress(QStringLiteral("Recherche des Dossiers de synchronisation"));
    const QString folder = searchSyncFolder(QDir::homePath(), view.pending);
    const qint16 year = *campaign;
    // The crop plan steps come first in the list. The lambdas copy `year`, so they hold no
    // reference to this scope.
    std::vector<HandheldExportStep> steps = cropPlanSteps(year, [year] { return oldCropPlanFiles(year); });
    steps.insert(steps.end(), {
        {QStringLiteral("Dedod prévisionnels de fertilisation"),
         [=] { return std::vector<HandheldFile>{oldSpreadingSummary(year), oldPlanFile(year)}; }, 1},
        {QStringLiteral("Historique Général des Interventions et Apports"),
         [] { return std::vector<HandheldFile>{oldJournalHistory()}; }, 1},
        {QStringLiteral("Fichiers des Interventions et Apports"), oldOperationHistories, 1},
        {QStringLiteral("Propositions : Listes des Interventions et Produits utilisés"), oldCatalogueFiles, 1},
    });
    return runExportSteps(folder, false, steps, view);
}

} // namespace exchange
