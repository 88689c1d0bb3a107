#pragma once

#include "exchange/HandheldHistoryFiles.h"

#include <QString>

#include <functional>
#include <vector>

namespace exchange {

// What the export run asks of its screen.
struct HandheldExportView {
    std::function<void(const QString &)> progress; // a line of the progress list
    std::function<void()> pending;                  // lets the window live during the search
    // Asked when the handheld's current folder holds returned rows the
    // transfer to the PC has not integrated: true to delete them.
    std::function<bool()> clearReturnedFiles;
    // The current export's catalogue files are written, its images not yet
    // copied: the screen says the files are there (its OK button, a beep).
    std::function<void()> cataloguesWritten;
};

enum class HandheldExportOutcome {
    Done,
    CampaignNotFound, // the previous version's period file names no campaign
    FolderNotFound,  // no synchronised folder, or one without Encours, Prop and Histo
    Kept,            // the handheld's returned files were kept: nothing written
    WriteFailed,     // the run stopped at a file it could not write
};

// The export to the handheld: finds the synchronised folder (remembered, else
// searched for on `place`), remembers it, clears the handheld's current
// folder and writes the campaign, crop-plan, history, plan and catalogue
// files, then copies the images. Every file is written whole or the run stops.
HandheldExportOutcome runHandheldExport(const QString &place, qint16 campaign, const HandheldExportView &view);

// The export of the previous version's files (Fichiers/, Apports/) for its
// campaign (Fichiers/Periode.fic), which the current campaign does not follow:
// the synchronised folder is searched for in the home folder each time and
// never remembered.
HandheldExportOutcome runPreviousVersionExport(const HandheldExportView &view);

// One step of an export run: the line announcing it (none when empty), its
// files, then as many "OK" lines, then what the screen is told of it.
struct HandheldExportStep {
    QString announce;
    std::function<std::vector<HandheldFile>()> files;
    int oks = 1;
    std::function<void()> written{};
};

struct HandheldCropPlanFiles;

// The first steps of both exports: Campagne.txt, then "Assolements" and the
// crop plan's files, built by `cropPlan` when their step comes.
std::vector<HandheldExportStep> cropPlanSteps(qint16 campaign, std::function<HandheldCropPlanFiles()> cropPlan);

// The run both exports share once the synchronised folder is searched for:
// checks the folder, asks before deleting returned files, remembers the
// folder when `remember`, clears the handheld's current folder, writes the
// steps' files and copies the images; the run stops at the first failure.
HandheldExportOutcome runExportSteps(const QString &folder, bool remember, const std::vector<HandheldExportStep> &steps,
                                     const HandheldExportView &view);

} // namespace exchange
