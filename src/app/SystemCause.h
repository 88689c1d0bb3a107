#pragma once

#include <QString>
#include <QStringView>

namespace storage {
struct FailedCall;
}

namespace app {

// The system's errors a call on files meets, in the user's words (a full
// disk, a write error, a read-only disk, a missing folder, a medium no longer
// there...); empty for any other. What is missing, or refused, depends on the use: a file read is
// missing itself or its access is refused; a file written lacks its folder,
// or the rights to write there.
enum class FileUse { Reading, Writing };
QString systemCause(int error, FileUse use);

// The cause a failed call of storage met, with what it was about:
//   "Place insuffisante sur le disque : …/Enreg/K7Inter.fic",
// the folder that should hold the path when one is missing
// ("Ce dossier n'existe pas : …/Enreg"), and the system's error number
// for an error without words of its own.
// A refusal of this account's rights says whose the entry is, when another
// user's:
//   "Droits d'écriture insuffisants : …/Enreg/K7Texto.fic, qui appartient à
//    l'utilisateur « root »";
// a file made immutable is said protected ("Fichier protégé en écriture").
QString failedCallText(const storage::FailedCall &call);

// The cause a read the system refused met, with the file it was about:
//   "Erreur de lecture ou d'écriture sur le support : /media/paul/CLE/ORVA3-….zip",
// the system's error number for an error without words of its own.
QString failedReadText(const storage::FailedCall &call);

// A read the system refused on a medium, said as such, never as a file
// found damaged (the same file reads whole once the medium is back):
//   "Le support n'a pas pu être lu (Ce support n'est plus branché :
//    /media/paul/CLE/ORVA3-….zip)";
// the caller adds what was not done and what to do.
QString unreadMediumText(const storage::FailedCall &call);

// What the person can do about a file that refuses this account its changes
// (another user's, read-only by its mode, immutable), where a call met that
// refusal, with a command that does it, then `then` ("puis enregistrez de
// nouveau"); empty for any other failure.
QString refusedFileWayOut(const storage::FailedCall &call, QStringView then);

} // namespace app
