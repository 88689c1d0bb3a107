/*
 * Drives the export to the handheld as a list of steps run in order. A step holds functions
 * instead of finished files, so its data are read when its turn comes, after its announcement.
 * runHandheldExport finds the folder and adds its own steps to the shared first ones;
 * runExportSteps does the checks, the clearing and the writing. Nothing already deleted or written
 * is undone on a failure.
 */
#include "exchange/HandheldExport.h"

#include "exchange/HandheldCatalogueFiles.h"
#include "exchange/HandheldCropPlanFiles.h"
#include "exchange/HandheldExchangeFile.h"
#include "exchange/HandheldHistoryFiles.h"
#include "exchange/HandheldPlanFile.h"
#include "exchange/ReturnedOperations.h"
#include "exchange/SyncFolderSearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace exchange {

namespace {

const QString Ok = QStringLiteral("OK");

bool hasHandheldFolders(const QString &folder)
{
    // The empty text is ruled out first, because QDir takes an empty path for the working
    // directory.
    return !folder.isEmpty() && subfolder(folder, handheld::Encours) && subfolder(folder, handheld::Prop)
           && subfolder(folder, handheld::Histo);
}

// Takes the subfolder without testing for it, so hasHandheldFolders must have accepted the folder
// before.
QFileInfoList currentFiles(const QString &folder)
{
    return QDir(*subfolder(folder, handheld::Encours)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
}

bool clearCurrentFiles(const QString &folder)
{
    // Stops at the first file that cannot be removed; those before it are gone.
    for (const QFileInfo &file : currentFiles(folder))
        if (!QFile::remove(file.filePath()))
            return false;
    return true;
}

} // namespace

std::vector<HandheldExportStep> cropPlanSteps(qint16 campaign, std::function<HandheldCropPlanFiles()> cropPlan)
{
    // The functions hold their own copies of the campaign and of cropPlan, as they run after this
    // function has returned.
    return {
        {{}, [campaign] { return std::vector<HandheldFile>{{handheld::Encours, QStringLiteral("Campagne.txt"), campaignFileBytes(campaign)}}; }, 1},
        {QStringLiteral("Assolements"),
         [cropPlan = std::move(cropPlan)] {
             const HandheldCropPlanFiles plan = cropPlan();
             return std::vector<HandheldFile>{{handheld::Histo, QStringLiteral("ParcAssol.txt"), plan.parcelList},
                                              {handheld::Prop, QStringLiteral("Cultures.txt"), plan.cropList},
                                              {handheld::Prop, QStringLiteral("AssolRecap.txt"), plan.cropRecap}};
         },
         1},
    };
}

HandheldExportOutcome runExportSteps(const QString &folder, bool remember, const std::vector<HandheldExportStep> &steps,
                                     const HandheldExportView &view)
{
    if (!hasHandheldFolders(folder)) {
        view.progress(QStringLiteral("Dossier introuvable"));
        return HandheldExportOutcome::FolderNotFound;
    }
    // Rows the import has integrated may go; others only when the user says so.
    if (holdsUnintegratedRows(*subfolder(folder, handheld::Encours)) && !view.clearReturnedFiles())
        return HandheldExportOutcome::Kept;
    view.progress(folder);

    // The folder is remembered before the deletion, so a failed save stops the run with the
    // handheld's files still there. Clearing must come before the steps, since the first shared
    // one writes Campagne.txt into the same subfolder.
    if ((remember && !writeSyncFolder(folder)) || !clearCurrentFiles(folder)) {
        view.progress(QStringLiteral("Écriture impossible : ") + folder);
        return HandheldExportOutcome::WriteFailed;
    }
    for (const HandheldExportStep &step : steps) {
        if (!step.announce.isEmpty())
            view.progress(step.announce);
        // The step builds its whole set of files before the first of them is written.
        for (const HandheldFile &file : step.files())
            if (!writeHandheldFile(folder, file.folder, file.name, file.bytes)) {
                view.progress(QStringLiteral("Écriture impossible : ") + file.folder.toString() + u'/' + file.name);
                return HandheldExportOutcome::WriteFailed;
            }
        for (int i = 0; i < step.oks; ++i)
            view.progress(Ok);
        // A step may leave this function empty, and calling an empty std::function would throw.
        if (step.written)
            step.written();
    }
    view.progress(QStringLiteral("Images : Dedod, Cartes, Photos"));
    if (!copyHandheldImages(folder)) {
        view.progress(QStringLiteral("Écriture impossible : images"));
        return HandheldExportOutcome::WriteFailed;
    }
    view.progress(Ok);
    view.progress(QStringLiteral("Transcription terminée"));
    return HandheldExportOutcome::Done;
}

HandheldExportOutcome runHandheldExport(const QString &place, qint16 campaign, const HandheldExportView &view)
{
    view.progress(QStringLiteral("Recherche des Dossiers de synchronisation"));
    // An empty result needs no test here, as runExportSteps reports it as a folder not found.
    const QString folder = findSyncFolder(place, view.progress, view.pending);
    std::vector<HandheldExportStep> steps = cropPlanSteps(campaign, [campaign] { return handheldCropPlanFiles(campaign); });
    // The number in each step is its count of OK lines: two for the operation histories, none for
    // the forecast plans. The plan step captures campaign by reference, which holds because the
    // steps run before this function returns.
    steps.insert(steps.end(), {
        {QStringLiteral("Historique Général des Interventions et Apports"),
         [] { return std::vector<HandheldFile>{journalHistory()}; }, 1},
        {QStringLiteral("Fichiers des Interventions et Apports"), operationHistories, 2},
        {QStringLiteral("Dedod prévisionnels de fertilisation"),
         [&] { return std::vector<HandheldFile>{spreadingSummary(campaign), handheldPlanFile(campaign)}; }, 0},
        {QStringLiteral("Propositions : Listes des Interventions et Produits utilisés"), handheldCatalogueFiles, 1,
         view.cataloguesWritten},
    });
    return runExportSteps(folder, true, steps, view);
}

} // namespace exchange
