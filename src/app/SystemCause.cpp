#include "app/SystemCause.h"

#include "storage/FailedCall.h"

#include <QFileInfo>

#include <cerrno>

namespace app {

QString systemCause(int error, MissingPath missing)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return missing == MissingPath::File ? QStringLiteral("Ce fichier n'existe pas")
                                            : QStringLiteral("Ce dossier n'existe pas");
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé");
    case EROFS:
        return QStringLiteral("Le support est protégé en écriture");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Place insuffisante sur le disque");
    case EFBIG:
        return QStringLiteral("Fichier trop gros pour ce support");
    case EIO:
        return QStringLiteral("Erreur de lecture ou d'écriture sur le support");
    case ENAMETOOLONG:
        return QStringLiteral("Nom de fichier trop long");
    case EISDIR:
        return QStringLiteral("Un dossier porte le nom de ce fichier");
    default:
        return {};
    }
}

QString failedCallText(const storage::FailedCall &call)
{
    const bool missing = call.error == ENOENT || call.error == ENOTDIR;
    const QString place = missing ? QFileInfo(call.path).path() : call.path;
    const QString cause = systemCause(call.error, MissingPath::Folder);
    return (cause.isEmpty() ? QStringLiteral("Erreur du système n° %1").arg(call.error) : cause)
           + QStringLiteral(" : ") + place;
}

} // namespace app
