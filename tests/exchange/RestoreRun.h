#pragma once

#include "app/ScreenRegistry.h"
#include "exchange/BackupScreen.h"
#include "exchange/Restore.h"
#include "platform/ScriptedDialogs.h"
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

// The restore of the backup found in `place` through its screen, its
// question answered yes, the messages shown before it forgotten: the farm's
// files saved in Sauvegardes first, then replaced, the old folders' removal
// done with.
inline void restoredThroughTheScreen(const QString &place, platform::ScriptedDialogs &dialogs)
{
    auto *screen = app::screens().show<exchange::K7_Recup>();
    screen->DriveList->setPlaces({QStringLiteral("/"), place});
    screen->DriveList->setListIndex(1);
    dialogs.messages.clear();
    dialogs.answerMessage(platform::MsgAnswer::Yes);
    screen->CommandSauve_Click();
    storage::waitForFolderRemovals();
}
