/*
 * Puts system error numbers into French sentences for failed reads and writes on files.
 * systemCause holds the table, and an empty result from it makes causeOrNumber fall back on the
 * number. failedCallText and failedReadText add the path to the cause, for writing and for reading
 * respectively. refusedFileWayOut completes them with a command the person can run, and its choice
 * depends on the state of the file when it is called.
 */
#include "app/SystemCause.h"

#include "storage/EntryRights.h"
#include "storage/FailedCall.h"

#include <QFileInfo>

#include <cerrno>

namespace app {

namespace {

// The system's words, else its error number.
QString causeOrNumber(const QString &cause, int error)
{
    // EINVAL, for example, has no words in the table and shows as "Erreur du système n° 22" on
    // Linux.
    return cause.isEmpty() ? QStringLiteral("Erreur du système n° %1").arg(error) : cause;
}

} // namespace

QString systemCause(int error, FileUse use)
{
    const bool reading = use == FileUse::Reading;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        // The same error means different things: a file opened for reading is itself missing,
        // while a write creates its file and so fails for want of the folder.
        return reading ? QStringLiteral("Ce fichier n'existe pas") : QStringLiteral("Ce dossier n'existe pas");
    case EACCES:
        return reading ? QStringLiteral("Accès refusé") : QStringLiteral("Droits d'écriture insuffisants");
    case EPERM:
        return reading ? QStringLiteral("Accès refusé") : QStringLiteral("Dossier protégé en écriture");
    case EROFS:
        return QStringLiteral("Le support est protégé en écriture");
    case ENOSPC:
        return QStringLiteral("Place insuffisante sur le disque");
    case EDQUOT:
        return QStringLiteral("Quota de disque dépassé");
    case EFBIG:
        return QStringLiteral("Fichier trop gros pour ce support");
    case EIO:
        return QStringLiteral("Erreur de lecture ou d'écriture sur le support");
    case ENAMETOOLONG:
        return QStringLiteral("Nom de fichier trop long");
    case EISDIR:
        return QStringLiteral("Un dossier porte le nom de ce fichier");
    case EEXIST:
        return QStringLiteral("Un fichier ou un dossier de ce nom existe déjà");
    case ENOTEMPTY:
        return QStringLiteral("Le dossier n'est pas vide");
    case ELOOP:
        return QStringLiteral("Lien symbolique refusé");
    case EXDEV:
        return QStringLiteral("Déplacement impossible d'un disque à un autre");
    case EBUSY:
        return QStringLiteral("Fichier ou dossier occupé par le système");
    // The medium went while it was in use: a stick pulled out, its FUSE
    // process gone (ENOTCONN), its device gone (ENODEV, ENXIO).
    case ENOTCONN:
    case ENODEV:
    case ENXIO:
        return QStringLiteral("Ce support n'est plus branché");
    default:
        // Empty is the signal for causeOrNumber to show the number; a general sentence here would
        // hide it.
        return {};
    }
}

QString failedCallText(const storage::FailedCall &call)
{
    const bool missing = call.error == ENOENT || call.error == ENOTDIR;
    // For a write, systemCause speaks of a missing folder, so the path shown must be the folder
    // and not the file in it.
    const QString place = missing ? QFileInfo(call.path).path() : call.path;
    const bool refused = call.error == EACCES || call.error == EPERM;
    // The table's words for EPERM in writing speak of a protected folder. When the entry itself is
    // immutable they would point to the wrong thing, so they are replaced.
    const bool protectedFile = call.error == EPERM && storage::isImmutable(call.path);
    const QString cause =
        protectedFile ? QStringLiteral("Fichier protégé en écriture") : systemCause(call.error, FileUse::Writing);
    // The owner is looked up only for a refusal of rights; on a full disk, say, it would explain
    // nothing. An empty owner leaves the clause out.
    const QString owner = refused ? storage::otherOwnerOf(call.path) : QString();
    return causeOrNumber(cause, call.error) + QStringLiteral(" : ") + place
           + (owner.isEmpty() ? QString() : QStringLiteral(", qui appartient à l'utilisateur « ") + owner + QStringLiteral(" »"));
}

QString failedReadText(const storage::FailedCall &call)
{
    // Unlike failedCallText, the path stays whole even when missing, since in reading it is the
    // file that does not exist.
    return causeOrNumber(systemCause(call.error, FileUse::Reading), call.error) + QStringLiteral(" : ") + call.path;
}

QString unreadMediumText(const storage::FailedCall &call)
{
    return QStringLiteral("Le support n'a pas pu être lu (") + failedReadText(call) + u')';
}

QString refusedFileWayOut(const storage::FailedCall &call, QStringView then)
{
    // The error alone is not enough: the path must also be one that refuses this account, or the
    // command would be proposed for a file that is not the obstacle.
    if ((call.error != EACCES && call.error != EPERM) || !storage::refusesThisAccount(call.path))
        return {};
    // The order matters: on Linux neither chown nor chmod works on an immutable file, and an
    // ordinary account cannot chmod a file it does not own. So the lock comes first, then the
    // owner, and the mode last.
    const QString command = storage::isImmutable(call.path)            ? QStringLiteral("sudo chattr -i ")
                            : !storage::otherOwnerOf(call.path).isEmpty() ? QStringLiteral("sudo chown ")
                                                                              + storage::accountName() + u' '
                                                                        : QStringLiteral("chmod u+w ");
    // Tests the same conditions in the same order as the command above; change both together, or
    // the sentence will explain one remedy and show another.
    const QString what = storage::isImmutable(call.path)
                             ? QStringLiteral("Ce fichier est verrouillé contre toute modification (attribut immuable) : "
                                              "retirez ce verrou")
                         : !storage::otherOwnerOf(call.path).isEmpty()
                             ? QStringLiteral("Ce fichier ne peut pas être modifié depuis votre compte : rendez-le à "
                                              "votre compte")
                             : QStringLiteral("Ce fichier ne peut pas être modifié : ses droits ne le permettent pas. "
                                              "Rendez-le modifiable par votre compte");
    // The full stop is added here, so `then` is passed without one. failedSaveCause relies on it
    // to end its own text.
    return what + QStringLiteral(" (par exemple avec la commande « ") + command + call.path + QStringLiteral(" »), ")
           + then.toString() + u'.';
}

} // namespace app
