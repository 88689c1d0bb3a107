/*
 * Offers the previous version's export on the shared export screen; with no drive list, run()
 * passes on only the view it receives.
 */
#include "exchange/MobileTransfertVista.h"

namespace exchange {

MobileTransfertVista::MobileTransfertVista()
    : HandheldExportScreen(Name, QStringLiteral("ORVA - Transfert Mobile"),
                           QStringLiteral("Lancer la transcription des fichiers vers le Pocket PC (Windows Vista)"))
{
}

HandheldExportOutcome MobileTransfertVista::run(const HandheldExportView &view)
{
    return runPreviousVersionExport(view);
}

} // namespace exchange
