/*
 * Adds a drive list to the shared export screen and, when that screen calls run(), exports the
 * current campaign to the chosen place.
 */
#include "exchange/K7_MobileTransfert.h"

#include "app/ProcessState.h"

#include <QGridLayout>

namespace exchange {

K7_MobileTransfert::K7_MobileTransfert()
    : HandheldExportScreen(Name, QStringLiteral("Verdane - ORVA3 - Transfert Mobile"),
                           QStringLiteral("Lancer la transcription des fichiers vers le Pocket PC (Windows XP)"))
{
    DriveList = new platform::DriveList(this);
    DriveList->setObjectName(QStringLiteral("DriveList"));
    m_layout->addWidget(DriveList, 0, 1);
}

HandheldExportOutcome K7_MobileTransfert::run(const HandheldExportView &view)
{
    // Drive and campaign are both read at each run, so a change made between two runs counts.
    return runHandheldExport(DriveList->place(), app::state().CurrentCampaign, view);
}

} // namespace exchange
