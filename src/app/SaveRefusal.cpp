/*
 * Builds the sentence shown when a save fails. failedSaveText asks storage for three kinds of
 * failure in a fixed order: a refused write, a value unfit for its field, then a failed call. The
 * first one found decides the text and the later ones are not asked for; with none, the caller's
 * own text is shown. A failed call goes on to failedSaveCause, which adds the cause and, where
 * there is one, the way out.
 */
#include "app/SaveRefusal.h"

#include "app/InterruptedSaveText.h"
#include "app/SystemCause.h"
#include "storage/FailedCall.h"
#include "storage/FolderIdentity.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/SaveJournal.h"
#include "storage/StoredText.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <cerrno>

namespace app {

QString unfitValueText(const storage::FieldText &refused)
{
    // The character is tested before the width, so a value that is both too long and not encodable
    // is reported for its character.
    if (const std::optional<QString> foreign = storage::firstUnencodableCharacter(refused.text))
        return QStringLiteral("La valeur %1 contient le caractère %2 que le fichier ne peut pas garder")
            .arg(refused.text, *foreign);
    return QStringLiteral("La valeur %1 ne tient pas dans son champ de %2 caractères")
        .arg(refused.text)
        .arg(refused.field.width);
}

namespace {

// Why the save failed, from the call that failed in it.
QString failedSaveCause(QStringView writeFailed, const storage::FailedCall &call)
{
    // The save's own text, then its cause, then its full stop if it had one.
    const bool stops = writeFailed.endsWith(u'.');
    // The cause goes inside the sentence, so "Échec." becomes "Échec (cause).": the full stop is
    // cut here and put back at the end.
    const QString text = (stops ? writeFailed.chopped(1) : writeFailed).toString();
    const QString stop = stops ? QStringLiteral(".") : QString();
    // EEXIST alone may concern any path; only a path among the waiting journals gets the journal's
    // explanation.
    const bool journalWaits = call.error == EEXIST && storage::SaveJournal::waitingPaths().contains(call.path);
    if (journalWaits)
        return text + QStringLiteral(" : ") + waitingJournalText();
    if (call.path == storage::programFolder() && call.error == EWOULDBLOCK)
        return text + QStringLiteral(" : le dossier du programme, ") + call.path
               + QStringLiteral(", est utilisé par un autre programme en cours d'exécution.");
    if (call.path == storage::folderIdentityPath())
        return text + QStringLiteral(" : l'identité du dossier du programme n'a pas pu être écrite (")
               + failedCallText(call) + u')' + stop;
    const QString wayOut = refusedFileWayOut(call, u"puis enregistrez de nouveau");
    // The way out ends with its own full stop, so the saved one is added only when there is no way
    // out.
    return text + QStringLiteral(" (") + failedCallText(call) + u')'
           + (wayOut.isEmpty() ? stop : QStringLiteral(". Rien n'a été enregistré. ") + wayOut);
}

} // namespace

QString failedSaveText(QStringView writeFailed)
{
    if (const std::optional<storage::RefusedWrite> refusedWrite = storage::takeRefusedWrite())
        return QStringLiteral("L'enregistrement n'a pas pu être fait à cause d'une erreur interne du programme "
                              "(le disque n'est pas en cause) : le fichier %1 n'a pas été modifié")
            .arg(refusedWrite->path);
    if (const std::optional<storage::FieldText> refused = storage::takeRefusedText())
        return unfitValueText(*refused) + QStringLiteral(", enregistrement impossible");
    if (const std::optional<storage::FailedCall> call = storage::takeFailedCall())
        return failedSaveCause(writeFailed, *call);
    return writeFailed.toString();
}

} // namespace app
