#pragma once

#include "exchange/Restore.h"
#include "storage/FolderRemoval.h"

#include <QString>

// The backup restored as the restore screen restores it, staged then
// swapped in, the old folders' removal, on its own thread, done with.
inline exchange::CopyOutcome restoredFrom(const QString &backup)
{
    exchange::CopyOutcome outcome;
    {
        exchange::RestoreStaging staging;
        outcome = staging.stage(backup);
        if (outcome.ok())
            outcome = staging.swapIn();
    }
    storage::waitForFolderRemovals();
    return outcome;
}
