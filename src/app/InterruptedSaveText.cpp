/*
 * Turns the verdict on an interrupted save into French sentences for the user. interruptedSaveText
 * switches on the verdict and mostly follows one pattern: what happened, why, what became of the
 * journal, then the remedy wayOut gives for the same verdict. The fragments carry their own
 * leading space or comma and their own full stop, so they are joined as they are, and changing one
 * affects every message that uses it. waitingJournalText reuses wayOut, but asks storage for the
 * current verdict instead of receiving one.
 */
#include "app/InterruptedSaveText.h"

#include "app/SystemCause.h"
#include "storage/EntryRights.h"
#include "storage/ProgramFolder.h"
#include "storage/SaveUndo.h"

#include <QFileInfo>

#include <cerrno>

namespace app {

namespace {

using storage::InterruptedSave;

// Has no final punctuation, because each use goes on with a colon, a bracket or a full stop.
const QString NotPutBack = QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin et les fichiers "
                                          "de données n'ont pas pu être remis dans leur état d'avant");
const QString NoSaveMeanwhile =
    QStringLiteral(" Aucun enregistrement n'est possible tant que ce journal est présent.");

QString journalPath()
{
    return storage::saveJournalPath();
}

// Says that nothing was put back, so it suits only verdicts where no file was touched. NotPutBack
// uses keptCopiesText instead.
QString keptAsItIs()
{
    return QStringLiteral(" Rien n'a été remis en place ; son journal, ") + journalPath()
           + QStringLiteral(", est conservé.");
}

// Begins in lower case because it completes a clause ending in a comma, such as "Pour enregistrer
// de nouveau, ".
const QString RestoreBackup =
    QStringLiteral("récupérez une sauvegarde faite avant cet enregistrement (menu Outils, « Récupération des "
                   "Fichiers ») : les fichiers actuels sont d'abord sauvegardés dans le dossier Sauvegardes, puis le "
                   "journal est mis de côté.");

// Whether the journal could not be removed because of the program folder's
// rights or disk.
bool folderRefusedTheRemoval(const storage::StartCheck &check)
{
    // EACCES and EPERM are refused rights, EROFS a read-only disk. Any other error, such as EIO,
    // gives false, and wayOut then advises another start and, failing that, deleting the journal
    // by hand.
    const int error = check.failed.error;
    return error == EACCES || error == EPERM || error == EROFS;
}

// What the person can do while the journal waits, by why it is kept.
QString wayOut(const storage::StartCheck &check)
{
    // Each text opens with a space, as it follows a finished sentence. Called from
    // interruptedSaveText, the default serves Damaged, FileChanged and Unverifiable, whose only
    // remedy is to recover a backup.
    switch (check.save) {
    case InterruptedSave::ReadOnly:
        return QStringLiteral(" Rendez le dossier accessible en écriture, puis relancez le programme pour que les "
                              "fichiers soient remis dans leur état d'avant.");
    case InterruptedSave::FolderNotWritable:
        // An empty owner means the folder is not another user's, so changing its rights with chmod
        // is enough; otherwise the command is chown under sudo, with the current account as the
        // new owner. Both variants end in a space so that the folder's path completes the command.
        return QStringLiteral(" Rendez le dossier du programme, ses dossiers et ses fichiers ")
               + (check.owner.isEmpty() ? QStringLiteral("modifiables par votre compte (par exemple avec la commande « chmod -R u+w ")
                                        : QStringLiteral("à votre compte (par exemple avec la commande « sudo chown -R ")
                                              + storage::accountName() + u' ')
               + storage::programFolder()
               + QStringLiteral(" »), puis relancez le programme pour que les fichiers soient remis dans leur état "
                                "d'avant.");
    case InterruptedSave::JournalNotRemoved:
        // Deleting the journal by hand may be advised for this verdict alone: the data files are
        // already back in their earlier state. For verdicts where they are not, the journal still
        // holds their old content.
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
    // "Si cela échoue encore" refers to the next start of the program, so the text before it must
    // have spoken of one: keptCopiesText does in interruptedSaveText, and an added sentence does
    // in waitingJournalText.
    case InterruptedSave::NotPutBack: return QStringLiteral(" Si cela échoue encore, ") + RestoreBackup;
    // That save did not change this folder's files, so backing up the present files and recovering
    // that same backup loses nothing and sets the journal aside.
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
    // The check tells whether the journal can be read; that it cannot be modified is taken as
    // given in both wordings.
    const QString refused = check.journalReadable ? QStringLiteral("ne peut pas être modifié depuis votre compte")
                                                  : QStringLiteral("ne peut être ni lu ni modifié depuis votre compte");
    // Both forms start with a comma, as they follow the journal's path. Without another owner, the
    // journal's rights are given as the reason.
    return check.owner.isEmpty() ? QStringLiteral(", ") + refused + QStringLiteral(" (ses droits ne le permettent pas)")
                                 : QStringLiteral(", appartient à l'utilisateur « ") + check.owner
                                       + QStringLiteral(" » et ") + refused;
}

// Who the program folder belongs to, when it is another user.
QString folderOwnerText(const storage::StartCheck &check)
{
    return check.owner.isEmpty() ? QString()
                                 : QStringLiteral(" (il appartient à l'utilisateur « ") + check.owner
                                       + QStringLiteral(" »)");
}

// Why the journal's files alone were judged.
QString identityText(storage::IdentityFile identity)
{
    // Only the file's name is shown, not its full path, and the trailing comma leads into the verb
    // added below.
    const QString file = QStringLiteral("le fichier d'identité du dossier, ")
                         + QFileInfo(storage::folderIdentityPath()).fileName() + QStringLiteral(", ");
    switch (identity) {
    case storage::IdentityFile::Missing: return file + QStringLiteral("est absent");
    case storage::IdentityFile::Unreadable: return file + QStringLiteral("est illisible");
    case storage::IdentityFile::MadeElsewhere: return file + QStringLiteral("est celui d'un autre dossier");
    // An identity file made here explains nothing, so the result is empty. judgedByFilesText tests
    // for this value first, or its sentence would begin with ", et ".
    case storage::IdentityFile::MadeHere: break;
    }
    return {};
}

// Why the journal's files alone were judged, followed by what they told.
QString judgedByFilesText(const storage::StartCheck &check)
{
    // A torn header takes precedence over the identity file: when both apply, only the header is
    // named. A non-empty result ends in ", et " so that the caller's clause can follow directly.
    if (check.headerTorn)
        return QStringLiteral("l'en-tête de son journal, ") + journalPath() + QStringLiteral(", est endommagé, et ");
    return check.identity == storage::IdentityFile::MadeHere ? QString()
                                                             : identityText(check.identity) + QStringLiteral(", et ");
}

// The files the whole entries of a journal with a torn one name.
QString filesOfWholeEntriesText(const storage::StartCheck &check)
{
    // With no file to name, the whole clause is dropped, since it would otherwise end on a colon
    // with nothing after it.
    if (check.filesOfWholeEntries.isEmpty())
        return {};
    return QStringLiteral(", et cet enregistrement a pu modifier les fichiers que nomment les autres : ")
           + check.filesOfWholeEntries.join(QStringLiteral(", "));
}

} // namespace

// "Ils" stands for the files the preceding sentence spoke of, so this text cannot open a message.
// The caller supplies the journal's path.
QString keptCopiesText(const QString &journal)
{
    return QStringLiteral(" Ce qu'ils contenaient avant est conservé dans ") + journal
           + QStringLiteral(" et dans les fichiers cachés « .ancien » de leurs dossiers ; ils seront remis en place "
                            "au prochain démarrage du programme.");
}

// Gives one complete message for each verdict, or an empty text for a verdict with nothing to
// tell. The same check goes on to the helpers, so the reason and the remedy agree.
QString interruptedSaveText(const storage::StartCheck &check)
{
    switch (check.save) {
    case InterruptedSave::None:
    case InterruptedSave::FolderInUse: return {};
    case InterruptedSave::PutBack:
        // A restore's own save put back: restoreUndoneText says what it was.
        if (check.restoreUndone)
            return {};
        return QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données ont "
                              "été remis dans leur état d'avant cet enregistrement.");
    // Does not start from NotPutBack, which would be untrue here: the files are back and only the
    // journal remains, with the failed call given in brackets.
    case InterruptedSave::JournalNotRemoved:
        return QStringLiteral("Le dernier enregistrement a été interrompu avant sa fin : les fichiers de données sont "
                              "dans leur état d'avant cet enregistrement, mais son journal, ")
               + journalPath() + QStringLiteral(", n'a pas pu être supprimé (") + failedCallText(check.failed)
               + QStringLiteral(").") + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::Inaccessible:
        return NotPutBack + QStringLiteral(" : son journal, ") + journalPath() + inaccessibleText(check)
               + QStringLiteral(". Rien n'a été remis en place.") + NoSaveMeanwhile + wayOut(check);
    // An error of 0 means there is no failed call to describe, and the brackets are left out. The
    // advice on the refused file may be empty too; its leading space is added only when there is
    // some, so no double space appears before keptCopiesText.
    case InterruptedSave::NotPutBack: {
        const QString fileWayOut = refusedFileWayOut(check.failed, u"puis relancez le programme");
        return NotPutBack
               + (check.failed.error != 0 ? QStringLiteral(" (") + failedCallText(check.failed) + u')' : QString())
               + u'.' + (fileWayOut.isEmpty() ? QString() : u' ' + fileWayOut) + keptCopiesText(journalPath())
               + wayOut(check);
    }
    case InterruptedSave::Damaged:
        // The first reason that applies is the only one told: a failed read, then a torn header,
        // then a torn entry, then plain damage. With both header and entry torn, the message
        // speaks of the header and lists no files.
        return NotPutBack + QStringLiteral(" : son journal, ") + journalPath()
               + (check.failed.error != 0 ? QStringLiteral(", n'a pas pu être lu (") + failedCallText(check.failed) + u')'
                  : check.headerTorn      ? QStringLiteral(", est endommagé : son en-tête est illisible")
                  : check.entryTorn       ? QStringLiteral(", est endommagé : une de ses entrées est illisible")
                                                + filesOfWholeEntriesText(check)
                                          : QStringLiteral(", est endommagé"))
               + QStringLiteral(". Ce qu'ils contenaient avant est conservé dans ce journal et dans les fichiers "
                                "cachés « .ancien » de leurs dossiers.")
               + NoSaveMeanwhile + wayOut(check);
    case InterruptedSave::OtherFolder:
        return NotPutBack + QStringLiteral(" : cet enregistrement a été fait dans un autre dossier du programme.")
               + keptAsItIs() + NoSaveMeanwhile + wayOut(check);
    // With a whole header and an identity file made here, the reason is just "le fichier X n'est
    // plus tel que...". With the identity file missing, it becomes "le fichier d'identité du
    // dossier, ..., est absent, et le fichier X n'est plus tel que...".
    case InterruptedSave::FileChanged:
        return NotPutBack + QStringLiteral(" : ") + judgedByFilesText(check) + QStringLiteral("le fichier ")
               + check.changedFile + QStringLiteral(" n'est plus tel que cet enregistrement l'a laissé.")
               + keptAsItIs() + NoSaveMeanwhile + wayOut(check);
    // Here changedFile names what the save moved, not a file whose content differs.
    case InterruptedSave::Unverifiable:
        return NotPutBack + QStringLiteral(" : ") + judgedByFilesText(check)
               + QStringLiteral("cet enregistrement a déplacé ") + check.changedFile
               + QStringLiteral(", ce que son journal ne permet pas de vérifier.") + keptAsItIs()
               + NoSaveMeanwhile + wayOut(check);
    // The owner is named in brackets only when it is another user, the same test by which wayOut
    // chooses between chown and chmod.
    case InterruptedSave::FolderNotWritable:
        return NotPutBack + QStringLiteral(" : le dossier du programme, ") + storage::programFolder()
               + QStringLiteral(", ne peut pas être modifié depuis votre compte : ses droits ne le permettent pas")
               + folderOwnerText(check) + u'.' + keptAsItIs() + NoSaveMeanwhile + wayOut(check);
    // The cause is worded for writing, the use a read-only folder refuses.
    case InterruptedSave::ReadOnly:
        return NotPutBack + QStringLiteral(" : le dossier du programme, ") + storage::programFolder()
               + QStringLiteral(", est en lecture seule (")
               + systemCause(check.failed.error, FileUse::Writing) + QStringLiteral(").") + keptAsItIs()
               + wayOut(check);
    }
    // Reached only by a verdict without a case above, which is then told as nothing.
    return {};
}

QString restoreUndoneText(const storage::StartCheck &check)
{
    // Tested whatever the verdict is. In interruptedSaveText this flag silences PutBack alone, so
    // that a restore put back is told once, by this text.
    if (!check.restoreUndone)
        return {};
    return QStringLiteral("La dernière récupération des fichiers a été interrompue avant sa fin : elle n'a pas été "
                          "faite, et les fichiers de données sont dans leur état d'avant cette récupération. "
                          "Refaites-la (menu Outils, « Récupération des Fichiers »).");
}

QString waitingJournalText()
{
    // Takes the verdict at the time of the call, not the one found at the start. It is not tested
    // for None: the text speaks of a waiting journal in any case, so call this only when there is
    // one. Both messages begin in lower case, to continue a sentence of the caller.
    const storage::StartCheck waiting = storage::waitingJournal();
    // Told apart because the data files are already in their earlier state; the general text below
    // says they could not be put back.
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
