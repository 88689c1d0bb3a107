#pragma once

#include <QString>

namespace storage {
struct FailedCall;
}

namespace app {

// The system's errors a call on files meets, in the user's words (a full
// disk, a write error, a read-only disk, a missing folder...); empty for any
// other. What is missing, or refused, depends on the use: a file read is
// missing itself or its access is refused; a file written lacks its folder,
// or the rights to write there.
enum class FileUse { Reading, Writing };
QString systemCause(int error, FileUse use);

// The cause a failed call of storage met, with what it was about:
//   "Place insuffisante sur le disque : …/Enreg/K7Inter.fic",
// the folder that should hold the path when one is missing
// ("Ce dossier n'existe pas : …/Enreg"), and the system's error number
// for an error without words of its own.
QString failedCallText(const storage::FailedCall &call);

} // namespace app
