#pragma once

#include <QString>

#include <functional>

namespace exchange {

// What the export run asks of its screen.
struct HandheldExportView {
    std::function<void(const QString &)> progress; // a line of the progress list
    std::function<void()> pending;                  // lets the window live during the search
    // Asked when the handheld's current folder holds returned rows the
    // transfer to the PC has not integrated: true to delete them.
    std::function<bool()> clearReturnedFiles;
};

enum class HandheldExportOutcome {
    Done,
    FolderNotFound,  // no synchronised folder, or one without Encours, Prop and Histo
    Kept,            // the handheld's returned files were kept: nothing written
    WriteFailed,     // the run stopped at a file it could not write
};

// The export to the handheld: finds the synchronised folder (remembered, else
// searched for on `place`), remembers it, clears the handheld's current
// folder and writes the campaign, crop-plan, history, plan and catalogue
// files, then copies the images. Every file is written whole or the run stops.
HandheldExportOutcome runHandheldExport(const QString &place, qint16 campaign, const HandheldExportView &view);

} // namespace exchange
