#include "app/InterruptedSaveText.h"

#include "app/SystemCause.h"
#include "storage/ProgramFolder.h"
#include "storage/SaveUndo.h"

#include <QFileInfo>

#include <cerrno>

namespace app {

namespace {

using storage::InterruptedSave;

const QString NotPutBack = QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin et les fichiers "
                                          "de données n'ont pas pu être remis dans leur état d'avant");
const QString NoSaveMeanwhile =
    QStringLiteral(" Aucun enregistrement n'est possible tant que ce journal est présent.");

QString journalPath()
{
    return storage::saveJournalPath();
}

QString keptAsItIs()
{
    return QStringLiteral(" Rien n'a été remis en place ; son journal, ") + journalPath()
           + QStringLiteral(", est conservé.");
}

const QString RestoreBackup =
    QStringLiteral("récupérez une sauvegarde faite avant cet enregistrement (menu Outils, « Récupération des "
                   "Fichiers ») : les fichiers actuels sont d'abord sauvegardés dans le dossier Sauvegardes, puis le "
                   "journal est mis de côté.");

// Whether the journal could not be removed because of the program folder's
// rights or disk.
bool folderRefusedTheRemoval(const storage::StartCheck &check)
{
    const int error = check.failed.error;
    return error == EACCES || error == EPERM || error == EROFS;
}

// What the person can do while the journal waits, by why it is kept.
QString wayOut(const storage::StartCheck &check)
{
    switch (check.save) {
    case InterruptedSave::ReadOnly:
        return QStringLiteral(" Rendez le dossier accessible en écriture, puis relancez le programme pour que les "
                              "fichiers soient remis dans leur état d'avant.");
    case InterruptedSave::JournalNotRemoved:
        return folderRefusedTheRemoval(check)
                   ? QStringLiteral(" Rendez le dossier du programme accessible en écriture, puis relancez le "
                                    "programme.")
                   : QStringLiteral(" Relancez le programme ; si ce journal ne peut toujours pas être supprimé, "
                                    "supprimez-le : les fichiers de données n'en ont plus besoin.");
    case InterruptedSave::Inaccessible:
        return QStringLiteral(" Pour que les fichiers soient remis dans leur état d'avant, rendez ce journal lisible "
                              "et modifiable par votre compte, puis relancez le programme ; sinon, pour enregistrer "
                              "de nouveau, ")
               + RestoreBackup;
    case InterruptedSave::NotPutBack: return QStringLiteral(" Si cela échoue encore, ") + RestoreBackup;
    case InterruptedSave::OtherFolder:
        return QStringLiteral(" Les fichiers de ce dossier n'ont pas été modifiés par cet enregistrement : pour "
                              "enregistrer de nouveau, faites une sauvegarde des fichiers, puis récupérez-la (menu "
                              "Outils, « Sauvegarde des Fichiers », puis « Récupération des Fichiers ») ; le journal "
                              "est alors mis de côté.");
    default: return QStringLiteral(" Pour enregistrer de nouveau, ") + RestoreBackup;
    }
}

// Why the journal cannot be read and written with the program's rights.
QString inaccessibleText(const storage::StartCheck &check)
{
    const QString cause = systemCause(check.failed.error, FileUse::Reading);
    return check.owner.isEmpty()
               ? QStringLiteral(", n'est pas accessible en lecture et en écriture à votre compte (") + cause + u')'
               : QStringLiteral(", appartient à l'utilisateur « ") + check.owner
                     + QStringLiteral(" » et ne peut être ni lu ni modifié depuis votre compte");
}

// Why the journal's files alone were judged.
QString identityText(storage::IdentityFile identity)
{
    const QString file = QStringLiteral("le fichier d'identité du dossier, ")
                         + QFileInfo(storage::folderIdentityPath()).fileName() + QStringLiteral(", ");
    switch (identity) {
    case storage::IdentityFile::Missing: return file + QStringLiteral("est absent");
    case storage::IdentityFile::Unreadable: return file + QStringLiteral("est illisible");
    case storage::IdentityFile::MadeElsewhere: return file + QStringLiteral("est celui d'un autre dossier");
    case storage::IdentityFile::MadeHere: break;
    }
    return {};
}

QString identityAnd(storage::IdentityFile identity)
{
    return identity == storage::IdentityFile::MadeHere ? QString() : identityText(identity) + QStringLiteral(", et ");
}

} // namespace

QString keptCopiesText(const QString &journal)
{
    return QStringLiteral(" Ce qu'ils contenaient avant est conservé dans ") + journal
           + QStringLiteral(" et dans les fichiers cachés « .ancien » de leurs dossiers ; ils seront remis en place "
                            "au prochain démarrage du programme.");
}

QString interruptedSaveText(const storage::StartCheck &check)
{
    switch (check.save) {
    case InterruptedSave::None:
    case InterruptedSave::FolderInUse: return {};
    case InterruptedSave::PutBack:
        return QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données ont "
                              "été remis dans leur état d'avant cet enregistrement.");
    case InterruptedSave::JournalNotRemoved:
        return QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données sont "
                              "dans leur état d'avant cet enregistrement, mais son journal, ")
               + journalPath() + QStringLiteral(", n'a pas pu être supprimé (") + failedCallText(check.failed)
               + QStringLiteral(").") + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::Inaccessible:
        return NotPutBack + QStringLiteral(" : son journal, ") + journalPath() + inaccessibleText(check)
               + QStringLiteral(". Rien n'a été remis en place.") + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::NotPutBack:
        return NotPutBack
               + (check.failed.error != 0 ? QStringLiteral(" (") + failedCallText(check.failed) + u')' : QString())
               + u'.' + keptCopiesText(journalPath()) + wayOut(check);
    case InterruptedSave::Damaged:
        return NotPutBack + QStringLiteral(" : son journal, ") + journalPath()
               + (check.failed.error != 0
                      ? QStringLiteral(", n'a pas pu être lu (") + failedCallText(check.failed) + u')'
                      : QStringLiteral(", est endommagé"))
               + QStringLiteral(". Ce qu'ils contenaient avant est conservé dans ce journal et dans les fichiers "
                                "cachés « .ancien » de leurs dossiers.")
               + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::OtherFolder:
        return NotPutBack + QStringLiteral(" : cet enregistrement a été fait dans un autre dossier du programme.")
               + keptAsItIs() + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::FileChanged:
        return NotPutBack + QStringLiteral(" : ") + identityAnd(check.identity) + QStringLiteral("le fichier ")
               + check.changedFile + QStringLiteral(" n'est plus tel que cet enregistrement l'a laissé.")
               + keptAsItIs() + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::Unverifiable:
        return NotPutBack + QStringLiteral(" : ") + identityAnd(check.identity)
               + QStringLiteral("cet enregistrement a déplacé ") + check.changedFile
               + QStringLiteral(", ce que son journal ne permet pas de vérifier.") + keptAsItIs()
               + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::ReadOnly:
        return NotPutBack + QStringLiteral(" : le dossier du programme, ") + storage::programFolder()
               + QStringLiteral(", est en lecture seule (")
               + systemCause(check.failed.error, FileUse::Writing) + QStringLiteral(").") + keptAsItIs()
               + wayOut(check);
    }
    return {};
}

QString waitingJournalText()
{
    const storage::StartCheck waiting = storage::waitingJournal();
    if (waiting.save == InterruptedSave::JournalNotRemoved)
        return QStringLiteral("le journal d'un enregistrement précédent, interrompu, ") + journalPath()
               + QStringLiteral(", n'a pas pu être supprimé, et aucun enregistrement n'est possible tant qu'il est "
                                "présent.")
               + wayOut(waiting);
    return QStringLiteral("un enregistrement précédent, interrompu, n'a pas pu être remis dans son état d'avant, et "
                          "aucun enregistrement n'est possible tant que son journal, ")
           + journalPath() + QStringLiteral(", est présent.")
           + (waiting.save == InterruptedSave::NotPutBack
                  ? QStringLiteral(" Relancez le programme pour qu'il remette les fichiers en place.")
                  : QString())
           + wayOut(waiting);
}

} // namespace app
